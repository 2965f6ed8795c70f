/*
 * Gives the core tests a private folder on disk, files written and read byte for byte, and Czech
 * text in code page 1250. A TempFolder owns its folder from constructor to destructor, so paths it
 * hands out are useful only while it lives.
 */
#include "tests/core/temp_folder.h"

#include "core/cp1250.h"
#include "core/letter_folding.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarabus::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarabus-test-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a writable buffer, which then holds the
    // real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A folder without owner rights could not be emptied, so they are added first. Errors are
    // swallowed because a destructor must not throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const std::string path = file(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string cp(std::string_view utf8) {
    return cp1250::literal(utf8);
}

std::string typedSentence(std::string_view utf8) {
    std::string sentence;
    for (const char byte : cp(utf8)) {
        sentence += foldLetter(byte);
    }
    lowerCaseAsciiLetters(sentence);
    return sentence;
}

} // namespace tarabus::testing
