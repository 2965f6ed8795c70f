/*
 * Feeds names in code page 1250 to validateNewUserName and checks which problem it reports. Each
 * case gets a fresh store whose list holds Petr, an empty name and Jiří; the last test leaves the
 * list out.
 */
#include "core/new_user_name.h"
#include "core/profile_store.h"
#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>

namespace tarabus {
namespace {

using testing::cp;
using testing::TempFolder;
using Problem = NewUserNameProblem;

struct NameCase {
    std::string name; // code page 1250
    Problem problem;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.name);
}

class NewUserName : public ::testing::TestWithParam<NameCase> {};

TEST_P(NewUserName, BreaksTheFirstRuleInOrder) {
    TempFolder programFolder;
    const ProfileStore store(programFolder.path() + "/");
    // The list file lies in this folder, so the folder has to exist before the write below.
    store.ensureProfileFolder();
    // The blank line lists the empty name, so the case "" also shows that Empty is reported before
    // AlreadyExists.
    programFolder.write("profily/profily.txt", "Petr\r\n\r\n" + cp("Jiří") + "\r\n");
    EXPECT_EQ(validateNewUserName(GetParam().name, store), GetParam().problem);
}

// Names that break two rules fix the order: "./x" reports the dot before the slash, "/\t" the
// slash before the tab, and " \x1F" the control character before the blank. Byte A0 counts as a
// blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewUserName,
    ::testing::Values(
        NameCase{"", Problem::Empty}, NameCase{"a.b", Problem::ForbiddenCharacter},
        NameCase{"Kdo?", Problem::ForbiddenCharacter}, NameCase{"*", Problem::ForbiddenCharacter},
        NameCase{"..", Problem::ForbiddenCharacter}, NameCase{"./x", Problem::ForbiddenCharacter},
        NameCase{"/", Problem::PathSeparator}, NameCase{"a/b", Problem::PathSeparator},
        NameCase{"a\\b", Problem::PathSeparator}, NameCase{"/\t", Problem::PathSeparator},
        NameCase{"a\tb", Problem::ControlCharacter}, NameCase{"a\r\nb", Problem::ControlCharacter},
        NameCase{std::string("a\0b", 3), Problem::ControlCharacter},
        NameCase{"\x7F", Problem::ControlCharacter}, NameCase{" \x1F", Problem::ControlCharacter},
        NameCase{" ", Problem::OnlyBlanks}, NameCase{"  \xA0 ", Problem::OnlyBlanks},
        // A folder name holds at most 255 bytes; "ř" takes two in UTF-8.
        NameCase{std::string(127, '\xF8'), Problem::None},
        NameCase{std::string(128, '\xF8'), Problem::TooLongForFolder},
        NameCase{std::string(255, 'a'), Problem::None},
        NameCase{std::string(256, 'a'), Problem::TooLongForFolder},
        NameCase{"Petr", Problem::AlreadyExists}, NameCase{cp("Jiří"), Problem::AlreadyExists},
        NameCase{"petr", Problem::None}, NameCase{"Petr ", Problem::None},
        NameCase{" a ", Problem::None}, NameCase{cp("Jiří Čech"), Problem::None},
        NameCase{"\x81\x98", Problem::None}));

TEST(NewUserName, WithoutAListEveryWellFormedNameIsNew) {
    TempFolder programFolder;
    const ProfileStore store(programFolder.path() + "/");
    // A missing list means that no name is taken; it is not an error.
    EXPECT_EQ(validateNewUserName("Petr", store), Problem::None);
}

} // namespace
} // namespace tarabus
