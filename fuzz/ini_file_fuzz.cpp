// Arbitrary settings-file bytes: every key of the user's settings is read,
// one key is written and the file flushed. Writing one key never changes what
// any other key reads, the written value reads back as stored, and the file
// on disk is exactly the object's text.
#include "core/colors.h"
#include "core/convert_error.h"
#include "core/ini_file.h"
#include "core/user_settings.h"
#include "scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

const std::string& settingsPath() {
    static const std::string path = tarabus::fuzzing::scratchFolder() + "/tarabus.ini";
    return path;
}

std::string readFile() {
    std::ifstream in(settingsPath(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// What a stored value reads back as: up to its first line break, without the
// blanks around it.
std::string storedForm(std::string_view value) {
    value = value.substr(0, value.find_first_of("\r\n"));
    const auto first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(value.substr(first, value.find_last_not_of(" \t") - first + 1));
}

void checkColour(const std::string& text) {
    try {
        tarabus::stringToColor(text);
    } catch (const tarabus::EConvertError&) {
    }
}

} // namespace

// Input: the value to write up to the first NUL byte, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto separator = input.find('\0');
    const std::string_view value = input.substr(0, separator);
    tarabus::fuzzing::writeFile(
        settingsPath(), separator == std::string_view::npos ? "" : input.substr(separator + 1));

    tarabus::IniFile file(settingsPath());
    const tarabus::StoredSettings before = tarabus::readUserSettings(file);
    checkColour(before.settings.BarvaPisma);
    checkColour(before.settings.BarvaAplikace);
    checkColour(before.settings.BarvaBoxu);

    file.writeString("nastaveni", "PREHRATSOUBOR", value);
    tarabus::StoredSettings after = tarabus::readUserSettings(file);
    if (after.settings.PrehratSoubor != storedForm(value)) {
        std::abort();
    }
    after.settings.PrehratSoubor = before.settings.PrehratSoubor;
    if (!(after.window == before.window) || !(after.settings == before.settings)) {
        std::abort();
    }
    file.flush();
    if (readFile() != file.content()) {
        std::abort();
    }
    return 0;
}
