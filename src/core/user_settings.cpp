/*
 * Moves the user's settings between their structure and the keys of the settings file. One table
 * holds a new user's values and serves twice: it is written out for a new user and supplies
 * defaults when a key is absent. Both writers share a helper for the keys they have in common, and
 * each flushes the file itself once its last key is written.
 */
#include "core/user_settings.h"

#include "core/ini_file.h"

namespace tarabus {
namespace {

constexpr const char* kOknoAplikace = "OknoAplikace";
constexpr const char* kNastaveni = "Nastaveni";
// Written to a new user's file and also the default for each coordinate by itself: a file that
// holds only LevaPozice 50 reads as 50, 116.
constexpr WindowPosition kNewWindowPosition{217, 116};

// The one table of a new user's values, in the file's key order.
const UserSettings kNewUserSettings{
    .PohlaviUzivatele = "muz",
    .Pipnuti = true,
    .BarvaPisma = "clBlack",
    .PsaniVtipuPriStartu = true,
    .InfoODelceRozhovoru = true,
    .ZapnoutProbouzeni = true,
    .PocetSekundDoProbouzeni = 10,
    .DeaktivaceSetrice = false,
    .VelikostPisma = 8,
    .TucnePismo = false,
    .PrehratPoSpusteni = false,
    .PrehratSoubor = "",
    .BarvaAplikace = "$00A87038",
    .BarvaBoxu = "$00F0C8A8",
    .NepouzivatOtazniky = false,
};

// An absent key reads as a new user's value, but for the text colour, whose
// default has always been written in lower case.
constexpr const char* kReadDefaultBarvaPisma = "clblack";

// The sixteen keys that a new user's file holds, in the file's key order.
void writeAllButQuestionMarks(IniFile& file, const UserSettings& s, WindowPosition window) {
    // The key names are spelled out here and again in readUserSettings. They must agree, or a
    // saved value would not be found again and the default would take its place.
    file.writeInteger(kOknoAplikace, "LevaPozice", window.LevaPozice);
    file.writeInteger(kOknoAplikace, "HorniPozice", window.HorniPozice);
    file.writeString(kNastaveni, "PohlaviUzivatele", s.PohlaviUzivatele);
    file.writeBool(kNastaveni, "Pipnuti", s.Pipnuti);
    file.writeString(kNastaveni, "BarvaPisma", s.BarvaPisma);
    file.writeBool(kNastaveni, "PsaniVtipuPriStartu", s.PsaniVtipuPriStartu);
    file.writeBool(kNastaveni, "InfoODelceRozhovoru", s.InfoODelceRozhovoru);
    file.writeBool(kNastaveni, "ZapnoutProbouzeni", s.ZapnoutProbouzeni);
    file.writeInteger(kNastaveni, "PocetSekundDoProbouzeni", s.PocetSekundDoProbouzeni);
    file.writeBool(kNastaveni, "DeaktivaceSetrice", s.DeaktivaceSetrice);
    file.writeInteger(kNastaveni, "VelikostPisma", s.VelikostPisma);
    file.writeBool(kNastaveni, "TucnePismo", s.TucnePismo);
    file.writeBool(kNastaveni, "PrehratPoSpusteni", s.PrehratPoSpusteni);
    file.writeString(kNastaveni, "PrehratSoubor", s.PrehratSoubor);
    file.writeString(kNastaveni, "BarvaAplikace", s.BarvaAplikace);
    file.writeString(kNastaveni, "BarvaBoxu", s.BarvaBoxu);
}

} // namespace

StoredSettings readUserSettings(const IniFile& file) {
    // Every field is assigned below, so the structure's own initial values of false and 0 do not
    // show in the result. A field added to UserSettings needs a line here as well as in the
    // writer.
    StoredSettings stored;
    const WindowPosition& w = kNewWindowPosition;
    stored.window.LevaPozice = file.readInteger(kOknoAplikace, "LevaPozice", w.LevaPozice);
    stored.window.HorniPozice = file.readInteger(kOknoAplikace, "HorniPozice", w.HorniPozice);
    const UserSettings& d = kNewUserSettings;
    UserSettings& s = stored.settings;
    s.PohlaviUzivatele = file.readString(kNastaveni, "PohlaviUzivatele", d.PohlaviUzivatele);
    s.Pipnuti = file.readBool(kNastaveni, "Pipnuti", d.Pipnuti);
    // Differs from the table's "clBlack" in letter case, so settings read from a file without this
    // key do not compare equal to newUserSettings().
    s.BarvaPisma = file.readString(kNastaveni, "BarvaPisma", kReadDefaultBarvaPisma);
    s.PsaniVtipuPriStartu = file.readBool(kNastaveni, "PsaniVtipuPriStartu", d.PsaniVtipuPriStartu);
    s.InfoODelceRozhovoru = file.readBool(kNastaveni, "InfoODelceRozhovoru", d.InfoODelceRozhovoru);
    s.ZapnoutProbouzeni = file.readBool(kNastaveni, "ZapnoutProbouzeni", d.ZapnoutProbouzeni);
    s.PocetSekundDoProbouzeni =
        file.readInteger(kNastaveni, "PocetSekundDoProbouzeni", d.PocetSekundDoProbouzeni);
    s.DeaktivaceSetrice = file.readBool(kNastaveni, "DeaktivaceSetrice", d.DeaktivaceSetrice);
    s.VelikostPisma = file.readInteger(kNastaveni, "VelikostPisma", d.VelikostPisma);
    s.TucnePismo = file.readBool(kNastaveni, "TucnePismo", d.TucnePismo);
    // The default is given directly here and equals the table's value.
    s.PrehratPoSpusteni = file.readBool(kNastaveni, "PrehratPoSpusteni", false);
    s.PrehratSoubor = file.readString(kNastaveni, "PrehratSoubor", d.PrehratSoubor);
    s.BarvaAplikace = file.readString(kNastaveni, "BarvaAplikace", d.BarvaAplikace);
    s.BarvaBoxu = file.readString(kNastaveni, "BarvaBoxu", d.BarvaBoxu);
    // A file fresh from writeNewUserSettingsFile has no such key, so there the default decides.
    s.NepouzivatOtazniky = file.readBool(kNastaveni, "NepouzivatOtazniky", d.NepouzivatOtazniky);
    return stored;
}

void writeUserSettings(IniFile& file, const UserSettings& settings, std::int32_t left,
                       std::int32_t top) {
    // The braces fill WindowPosition in the order of its fields, so the left edge must come first.
    writeAllButQuestionMarks(file, settings, {left, top});
    // Kept out of the shared helper because the file of a new user must lack this key; written
    // after it, the key stays last in the order.
    file.writeBool(kNastaveni, "NepouzivatOtazniky", settings.NepouzivatOtazniky);
    file.flush();
}

// Returns a copy, so a caller may change the values without touching the table.
UserSettings newUserSettings() {
    return kNewUserSettings;
}

void writeNewUserSettingsFile(const std::string& path) {
    IniFile file(path);
    // The new user's values go through the same helper as a later save, so the keys of both files
    // keep one order and one format.
    writeAllButQuestionMarks(file, newUserSettings(), kNewWindowPosition);
    file.flush();
}

} // namespace tarabus
