/*
 * Gives a stock reply by its number, converted to code page 1250 at each call. The one reply with
 * a separate wording for men is settled before the table is used.
 */
#include "core/stock_replies.h"

#include "core/cp1250.h"

#include <array>

namespace tarabus {
namespace {

// The position in the table is the reply's number, so kGenderedReply must follow its sentence if
// the order changes.
constexpr std::array<std::string_view, kStockReplyCount> kStockReplies = {
    "Vymysli si něco lepšího.",
    "Líp bych to ani já nenapsal.",
    "Velmi působivé, ale bohužel nerozumím.",
    "Co jsi chtěla touhle větou vyjádřit ?",
    "Umíš psát hezká slova.",
    "Co máš na mysli touhle větou ?",
    "Blbá věta, taky věta.",
    "To bylo sice hezké, ale vůbec jsem ti nerozuměl.",
    "Co to znamená ?",
};
constexpr std::string_view kReplyThreeForMen = "Co jsi chtěl touhle větou vyjádřit ?";
constexpr int kGenderedReply = 3;

} // namespace

std::string stockReply(int number, std::string_view pohlaviUzivatele) {
    if (number == kGenderedReply && pohlaviUzivatele == "muz") {
        return cp1250::literal(kReplyThreeForMen);
    }
    // A negative number turns into a huge index, so at() throws for it just as for 9.
    return cp1250::literal(kStockReplies.at(static_cast<std::size_t>(number)));
}

} // namespace tarabus
