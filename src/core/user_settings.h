#pragma once

#include <cstdint>
#include <string>

namespace tarabus {

class IniFile;

// The user's preferences, one field per key of the settings file's
// [Nastaveni] section, named as the key. Colours are held as their text.
// A fresh object is what the program holds before the first login.
struct UserSettings {
    std::string PohlaviUzivatele; // exactly "muz" is male, any other text female
    bool Pipnuti = false;
    std::string BarvaPisma;
    bool PsaniVtipuPriStartu = false;
    bool InfoODelceRozhovoru = false;
    bool ZapnoutProbouzeni = false;
    std::int32_t PocetSekundDoProbouzeni = 0;
    bool DeaktivaceSetrice = false;
    std::int32_t VelikostPisma = 0;
    bool TucnePismo = false;
    bool PrehratPoSpusteni = false;
    std::string PrehratSoubor;
    std::string BarvaAplikace;
    std::string BarvaBoxu;
    bool NepouzivatOtazniky = false;

    bool operator==(const UserSettings&) const = default;
};

// The main window's position as the [OknoAplikace] section keeps it.
struct WindowPosition {
    std::int32_t LevaPozice = 0;
    std::int32_t HorniPozice = 0;

    bool operator==(const WindowPosition&) const = default;
};

struct StoredSettings {
    WindowPosition window;
    UserSettings settings;
};

// The name of the settings file in a user's folder.
inline constexpr const char* kSettingsFileName = "tarabus.ini";

// Every key of the file; an absent key or a value that is not of its type
// gives the key's default (LevaPozice 217, HorniPozice 116, "muz", "clblack",
// 10 seconds, 8 points, "$00A87038", "$00F0C8A8", ...). Colour texts are not
// checked here: they are converted when applied.
StoredSettings readUserSettings(const IniFile& file);

// Writes the window position and every field, key by key in the file's key
// order (LevaPozice first, NepouzivatOtazniky last), integers in decimal and
// booleans as "1" or "0", then flushes the file. Other keys and lines of the
// file stay. Raises EInOutError when the file cannot be written.
void writeUserSettings(IniFile& file, const UserSettings& settings, std::int32_t left,
                       std::int32_t top);

// The values a new user starts with (NepouzivatOtazniky false), from the one
// table that the reader's defaults also come from.
UserSettings newUserSettings();

// Writes a new user's settings file: the window position 217, 116 and the new
// user's values, without NepouzivatOtazniky, which a new user's file lacks
// until the first session ends. Over an existing file the same keys are
// written and its other lines stay. Raises EInOutError when the file cannot
// be written (for example when the user's folder is missing).
void writeNewUserSettingsFile(const std::string& path);

} // namespace tarabus
