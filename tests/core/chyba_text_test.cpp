/*
 * Checks the text chybaMessage gives for one file name and a list of error codes: a sentence
 * naming the file for 2, 3, 4, 5 and 103, and an empty text for 0, 1 and 1028.
 */
#include "core/chyba_text.h"
#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>

namespace tarabus {
namespace {

using testing::cp;

struct ChybaCase {
    int code;
    const char* utf8Message;
};

class ChybaMessages : public ::testing::TestWithParam<ChybaCase> {};

TEST_P(ChybaMessages, NameTheFile) {
    EXPECT_EQ(chybaMessage(GetParam().code, "zapisy.txt"), cp(GetParam().utf8Message));
}

// 1028 is 4 * 256 + 4, so a lookup that cut the code down to its low byte would return the message
// of code 4 and fail here.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, ChybaMessages,
    ::testing::Values(
        ChybaCase{0, ""}, ChybaCase{2, "Soubor zapisy.txt nenalezen(neexistuje) !"},
        ChybaCase{3, "Neplatné jméno souboru zapisy.txt !"},
        ChybaCase{4, "Příliš mnoho otevřených souborů ! Chyba nastala při otevírání souboru "
                     "zapisy.txt."},
        ChybaCase{5, "Přístup odepřen ! Chyba nastala při otevírání souboru zapisy.txt."},
        ChybaCase{103, "Soubor zapisy.txt nebyl otevřen !"}, ChybaCase{1, ""},
        ChybaCase{1028, ""}));

} // namespace
} // namespace tarabus
