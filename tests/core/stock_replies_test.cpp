// The nine stock replies, pinned letter for letter: the list in the code is
// not the measure of itself.
#include "core/cp1250.h"
#include "core/stock_replies.h"

#include <gtest/gtest.h>

namespace tarabus {
namespace {

// The reply that one number must give to a user of one gender; the Czech text is kept readable as
// UTF-8.
struct StockReplyCase {
    int number;
    const char* pohlaviUzivatele;
    const char* utf8Text;
};

class StockReplyTest : public ::testing::TestWithParam<StockReplyCase> {};

// The expected text goes through the code page 1250 conversion first, so the comparison is byte
// for byte in the encoding that stockReply returns.
TEST_P(StockReplyTest, IsTheTextVerbatim) {
    const StockReplyCase& c = GetParam();
    EXPECT_EQ(stockReply(c.number, c.pohlaviUzivatele), cp1250::literal(c.utf8Text));
}

// Numbers run from 0 to 8. Number 3 stands twice because its verb follows the user's gender:
// "zena" gives "chtěla", "muz" gives "chtěl".
INSTANTIATE_TEST_SUITE_P(
    AllNine, StockReplyTest,
    ::testing::Values(StockReplyCase{0, "zena", "Vymysli si něco lepšího."},
                      StockReplyCase{1, "zena", "Líp bych to ani já nenapsal."},
                      StockReplyCase{2, "zena", "Velmi působivé, ale bohužel nerozumím."},
                      StockReplyCase{3, "zena", "Co jsi chtěla touhle větou vyjádřit ?"},
                      StockReplyCase{3, "muz", "Co jsi chtěl touhle větou vyjádřit ?"},
                      StockReplyCase{4, "zena", "Umíš psát hezká slova."},
                      StockReplyCase{5, "zena", "Co máš na mysli touhle větou ?"},
                      StockReplyCase{6, "zena", "Blbá věta, taky věta."},
                      StockReplyCase{7, "zena", "To bylo sice hezké, ale vůbec jsem ti nerozuměl."},
                      StockReplyCase{8, "muz", "Co to znamená ?"}));

// A reply added or dropped in the code fails here, a sign that the table above needs the same
// change.
TEST(StockReplies, ThereAreNine) {
    EXPECT_EQ(kStockReplyCount, 9);
}

} // namespace
} // namespace tarabus
