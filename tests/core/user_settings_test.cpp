/*
 * Pins how user settings are read from and written to an INI file, down to the exact bytes on
 * disk. The fixture gives each test its own folder with a tarabus.ini that does not exist until
 * the test writes it. Reading is checked for missing files, missing keys and odd values; writing
 * is checked both by comparing the file's bytes and by reading it back through a new IniFile. The
 * defaults for reading and the values of a new user differ in one place, the letter case of the
 * text colour.
 */
#include "core/colors.h"
#include "core/in_out_error.h"
#include "core/ini_file.h"
#include "core/user_settings.h"
#include "tests/core/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>

namespace tarabus {
namespace {

using testing::readFile;
using testing::TempFolder;

// Compared byte for byte, so the order of keys, their spelling and the CR LF ends all matter. Two
// window keys and fourteen settings make sixteen; NepouzivatOtazniky is not among them.
constexpr std::string_view kNewUserFile = "[OknoAplikace]\r\n"
                                          "LevaPozice=217\r\n"
                                          "HorniPozice=116\r\n"
                                          "[Nastaveni]\r\n"
                                          "PohlaviUzivatele=muz\r\n"
                                          "Pipnuti=1\r\n"
                                          "BarvaPisma=clBlack\r\n"
                                          "PsaniVtipuPriStartu=1\r\n"
                                          "InfoODelceRozhovoru=1\r\n"
                                          "ZapnoutProbouzeni=1\r\n"
                                          "PocetSekundDoProbouzeni=10\r\n"
                                          "DeaktivaceSetrice=0\r\n"
                                          "VelikostPisma=8\r\n"
                                          "TucnePismo=0\r\n"
                                          "PrehratPoSpusteni=0\r\n"
                                          "PrehratSoubor=\r\n"
                                          "BarvaAplikace=$00A87038\r\n"
                                          "BarvaBoxu=$00F0C8A8\r\n";

// What a file without keys reads as: a new user's values (pinned by
// kNewUserFile), but for the text colour in lower case.
UserSettings readDefaults() {
    UserSettings s = newUserSettings();
    // UserSettings compares colours as text, so "clBlack" here would make the comparisons with the
    // defaults fail although both names mean black.
    s.BarvaPisma = "clblack";
    return s;
}

class UserSettingsTest : public ::testing::Test {
protected:
    std::string path() const { return m_folder.file("tarabus.ini"); }
    // Replaces the whole file before reading, so nothing from an earlier call remains.
    StoredSettings readFrom(std::string_view content) {
        m_folder.write("tarabus.ini", content);
        return readUserSettings(IniFile(path()));
    }

    TempFolder m_folder;
};

TEST_F(UserSettingsTest, AMissingFileReadsTheDefaults) {
    // Nothing has been written yet, so this also shows that opening a missing file is no error.
    const StoredSettings stored = readUserSettings(IniFile(path()));
    EXPECT_EQ(stored.window, (WindowPosition{217, 116}));
    EXPECT_EQ(stored.settings, readDefaults());
}

TEST_F(UserSettingsTest, AFileWithOnlyTheWindowSectionReadsTheDefaultsOfTheRest) {
    const StoredSettings stored =
        readFrom("[OknoAplikace]\r\nLevaPozice=-20\r\nHorniPozice=$10\r\n");
    // Positions may be negative, and "$" marks a hexadecimal number: $10 is 16.
    EXPECT_EQ(stored.window, (WindowPosition{-20, 16}));
    EXPECT_EQ(stored.settings, readDefaults());
    // The lower-case default must still resolve to a colour, here black.
    EXPECT_EQ(stringToColor(stored.settings.BarvaPisma), 0x000000U);
}

// One line of the settings section and a check of the field it should affect.
struct OneKeyCase {
    const char* line;
    std::function<bool(const UserSettings&)> holds;
};

void PrintTo(const OneKeyCase& c, std::ostream* out) {
    *out << c.line;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class OneKeyRead : public UserSettingsTest, public ::testing::WithParamInterface<OneKeyCase> {};

TEST_P(OneKeyRead, TakesTheValueOrTheDefault) {
    // The section name is in lower case on purpose: sections are found whatever their letter case.
    const auto stored = readFrom("[nastaveni]\r\n" + std::string(GetParam().line) + "\r\n");
    EXPECT_TRUE(GetParam().holds(stored.settings));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneKeyRead,
    ::testing::Values(OneKeyCase{"Pipnuti=yes",
                                 [](const UserSettings& s) {
                                     // "yes" is not a number, so the default applies, and that is
                                     // true.
                                     return s.Pipnuti;
                                 }},
                      OneKeyCase{"Pipnuti=0",
                                 [](const UserSettings& s) {
                                     return !s.Pipnuti;
                                 }},
                      OneKeyCase{"PohlaviUzivatele=Muz",
                                 [](const UserSettings& s) {
                                     // The value keeps its letter case; nothing normalises it to
                                     // "muz" on reading.
                                     return s.PohlaviUzivatele == "Muz";
                                 }},
                      OneKeyCase{"BarvaBoxu=$0000FF00",
                                 [](const UserSettings& s) {
                                     return stringToColor(s.BarvaBoxu) == 0x00FF00;
                                 }},
                      OneKeyCase{"BarvaPisma=CLRED",
                                 [](const UserSettings& s) {
                                     // Colour names ignore letter case. Red sits in the lowest
                                     // byte, so clRed is 0x0000FF and not 0xFF0000.
                                     return stringToColor(s.BarvaPisma) == 0x0000FF;
                                 }},
                      OneKeyCase{"BarvaAplikace=255",
                                 [](const UserSettings& s) {
                                     // A plain decimal number is a colour too: 255 is 0x0000FF,
                                     // whose low byte is red.
                                     return toRgb(stringToColor(s.BarvaAplikace)) == Rgb{255, 0, 0};
                                 }},
                      OneKeyCase{"velikostpisma=0x0C",
                                 [](const UserSettings& s) {
                                     // Key names ignore letter case, and 0x is accepted as a
                                     // hexadecimal prefix beside "$": 0x0C is 12.
                                     return s.VelikostPisma == 12;
                                 }},
                      OneKeyCase{"VelikostPisma=velke",
                                 [](const UserSettings& s) {
                                     // Text that is no number falls back to the default size.
                                     return s.VelikostPisma == 8;
                                 }},
                      OneKeyCase{"PocetSekundDoProbouzeni=-5",
                                 [](const UserSettings& s) {
                                     // Negative seconds are not clamped or replaced on reading.
                                     return s.PocetSekundDoProbouzeni == -5;
                                 }},
                      OneKeyCase{"PrehratSoubor= /hudba/moje p\xEDsni\xE8ka.mp3 ",
                                 [](const UserSettings& s) {
                                     // Blanks around the value are trimmed, the one inside the
                                     // path stays, and the code page bytes come through
                                     // unconverted.
                                     return s.PrehratSoubor == "/hudba/moje p\xEDsni\xE8ka.mp3";
                                 }},
                      OneKeyCase{"NepouzivatOtazniky=1", [](const UserSettings& s) {
                                     // The default is false, so a true here can only come from the
                                     // file.
                                     return s.NepouzivatOtazniky;
                                 }}));

TEST_F(UserSettingsTest, TheNewUsersFileHoldsSixteenKeysWithoutTheQuestionMarks) {
    writeNewUserSettingsFile(path());
    EXPECT_EQ(readFile(path()), kNewUserFile);
    const StoredSettings stored = readUserSettings(IniFile(path()));
    EXPECT_EQ(stored.window, (WindowPosition{217, 116}));
    // Compared with newUserSettings and not readDefaults, because the colour is now read from the
    // file as "clBlack".
    EXPECT_EQ(stored.settings, newUserSettings());
    EXPECT_EQ(stored.settings.BarvaPisma, "clBlack"); // the read default is "clblack"
    EXPECT_FALSE(stored.settings.NepouzivatOtazniky);
}

TEST_F(UserSettingsTest, TheFirstSaveAddsTheQuestionMarksKeyAsZero) {
    writeNewUserSettingsFile(path());
    IniFile file(path());
    const StoredSettings stored = readUserSettings(file);
    // The save reaches the disk within this call, as the file is read back while the IniFile is
    // still alive.
    writeUserSettings(file, stored.settings, 300, 200);
    std::string expected(kNewUserFile);
    // Only the first match is replaced, which is the window position because that section opens
    // the file.
    expected.replace(expected.find("217"), 3, "300");
    expected.replace(expected.find("116"), 3, "200");
    // The new key lands at the very end because its section is the last one in the file.
    EXPECT_EQ(readFile(path()), expected + "NepouzivatOtazniky=0\r\n");
}

TEST_F(UserSettingsTest, WritingKeepsUnknownLinesAndReadsBackWhatWasWritten) {
    m_folder.write("tarabus.ini", "; pozn\xE1mka\r\n[Nastaveni]\r\nCizi=1\r\nPipnuti=1\r\n"
                                  "[Jine]\r\nA=b\r\n");
    // Flags not set below stay false and must be written as 0, which turns the file's Pipnuti=1
    // into Pipnuti=0.
    UserSettings settings;
    settings.PohlaviUzivatele = "zena";
    settings.BarvaPisma = "$00123456";
    settings.PocetSekundDoProbouzeni = -5;
    settings.VelikostPisma = 12;
    settings.TucnePismo = true;
    settings.PrehratSoubor = "/hudba/a.mp3";
    settings.BarvaAplikace = "clNavy";
    settings.BarvaBoxu = "clInfoBk";
    settings.NepouzivatOtazniky = true;
    IniFile file(path());
    writeUserSettings(file, settings, -8, 0);

    const std::string written = readFile(path());
    // Existing keys are replaced where they stand, so Pipnuti stays second, and missing keys are
    // added at the end of their section, before [Jine]. The window section is new and goes after
    // everything else; the comparison stops there, and its values are checked by reading them
    // back.
    EXPECT_EQ(written.substr(0, written.find("[OknoAplikace]")),
              "; pozn\xE1mka\r\n[Nastaveni]\r\nCizi=1\r\nPipnuti=0\r\nPohlaviUzivatele=zena\r\n"
              "BarvaPisma=$00123456\r\nPsaniVtipuPriStartu=0\r\nInfoODelceRozhovoru=0\r\n"
              "ZapnoutProbouzeni=0\r\nPocetSekundDoProbouzeni=-5\r\nDeaktivaceSetrice=0\r\n"
              "VelikostPisma=12\r\nTucnePismo=1\r\nPrehratPoSpusteni=0\r\n"
              "PrehratSoubor=/hudba/a.mp3\r\nBarvaAplikace=clNavy\r\nBarvaBoxu=clInfoBk\r\n"
              "NepouzivatOtazniky=1\r\n[Jine]\r\nA=b\r\n");
    const StoredSettings stored = readUserSettings(IniFile(path()));
    EXPECT_EQ(stored.window, (WindowPosition{-8, 0}));
    EXPECT_EQ(stored.settings, settings);
}

// Only the sixteen keys of a new file are overwritten: the size goes from 20 back to 8, while
// NepouzivatOtazniky keeps its 1.
TEST_F(UserSettingsTest, ANewUsersFileOverAnOldOneResetsTheValuesAndKeepsTheRest) {
    m_folder.write("tarabus.ini", "[Nastaveni]\r\nNepouzivatOtazniky=1\r\nVelikostPisma=20\r\n");
    writeNewUserSettingsFile(path());
    const StoredSettings stored = readUserSettings(IniFile(path()));
    EXPECT_EQ(stored.settings.VelikostPisma, 8);
    EXPECT_TRUE(stored.settings.NepouzivatOtazniky);
}

TEST_F(UserSettingsTest, WritingIntoAMissingUserFolderRaises) {
    EXPECT_THROW(writeNewUserSettingsFile(m_folder.file("nikdo/tarabus.ini")), EInOutError);
    // Opening a path in a missing folder does not raise; only the write does, so the constructor
    // stands outside the check.
    IniFile file(m_folder.file("nikdo/tarabus.ini"));
    EXPECT_THROW(writeUserSettings(file, readDefaults(), 0, 0), EInOutError);
}

} // namespace
} // namespace tarabus
