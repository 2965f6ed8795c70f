#include "core/user_settings.h"

#include "core/ini_file.h"

namespace tarabus {
namespace {

constexpr const char* kOknoAplikace = "OknoAplikace";
constexpr const char* kNastaveni = "Nastaveni";
constexpr WindowPosition kNewWindowPosition{217, 116};

// The sixteen keys that a new user's file holds, in the file's key order.
void writeAllButQuestionMarks(IniFile& file, const UserSettings& s, WindowPosition window) {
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
    StoredSettings stored;
    stored.window.LevaPozice = file.readInteger(kOknoAplikace, "LevaPozice", 217);
    stored.window.HorniPozice = file.readInteger(kOknoAplikace, "HorniPozice", 116);
    UserSettings& s = stored.settings;
    s.PohlaviUzivatele = file.readString(kNastaveni, "PohlaviUzivatele", "muz");
    s.Pipnuti = file.readBool(kNastaveni, "Pipnuti", true);
    s.BarvaPisma = file.readString(kNastaveni, "BarvaPisma", "clblack");
    s.PsaniVtipuPriStartu = file.readBool(kNastaveni, "PsaniVtipuPriStartu", true);
    s.InfoODelceRozhovoru = file.readBool(kNastaveni, "InfoODelceRozhovoru", true);
    s.ZapnoutProbouzeni = file.readBool(kNastaveni, "ZapnoutProbouzeni", true);
    s.PocetSekundDoProbouzeni = file.readInteger(kNastaveni, "PocetSekundDoProbouzeni", 10);
    s.DeaktivaceSetrice = file.readBool(kNastaveni, "DeaktivaceSetrice", false);
    s.VelikostPisma = file.readInteger(kNastaveni, "VelikostPisma", 8);
    s.TucnePismo = file.readBool(kNastaveni, "TucnePismo", false);
    s.PrehratPoSpusteni = file.readBool(kNastaveni, "PrehratPoSpusteni", false);
    s.PrehratSoubor = file.readString(kNastaveni, "PrehratSoubor", "");
    s.BarvaAplikace = file.readString(kNastaveni, "BarvaAplikace", "$00A87038");
    s.BarvaBoxu = file.readString(kNastaveni, "BarvaBoxu", "$00F0C8A8");
    s.NepouzivatOtazniky = file.readBool(kNastaveni, "NepouzivatOtazniky", false);
    return stored;
}

void writeUserSettings(IniFile& file, const UserSettings& settings, std::int32_t left,
                       std::int32_t top) {
    writeAllButQuestionMarks(file, settings, {left, top});
    file.writeBool(kNastaveni, "NepouzivatOtazniky", settings.NepouzivatOtazniky);
    file.flush();
}

UserSettings newUserSettings() {
    UserSettings s;
    s.PohlaviUzivatele = "muz";
    s.Pipnuti = true;
    s.BarvaPisma = "clBlack";
    s.PsaniVtipuPriStartu = true;
    s.InfoODelceRozhovoru = true;
    s.ZapnoutProbouzeni = true;
    s.PocetSekundDoProbouzeni = 10;
    s.VelikostPisma = 8;
    s.BarvaAplikace = "$00A87038";
    s.BarvaBoxu = "$00F0C8A8";
    return s;
}

void writeNewUserSettingsFile(const std::string& path) {
    IniFile file(path);
    writeAllButQuestionMarks(file, newUserSettings(), kNewWindowPosition);
    file.flush();
}

} // namespace tarabus
