#include "core/ini_file.h"

#include "core/ascii_case.h"
#include "core/convert_error.h"
#include "core/file_error.h"
#include "core/file_lock.h"
#include "core/in_out_error.h"
#include "core/whole_file.h"

namespace tarabus {
namespace {

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // For "  a b " the first kept position is 2 and the last is 4, so 3 characters remain; inner
    // blanks stay.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The name of a "[Section]" line; text after the "]" does not count.
std::optional<std::string_view> sectionNameOf(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    const auto close = text.find(']');
    if (!text.starts_with('[') || close == std::string_view::npos) {
        return std::nullopt;
    }
    // For "[Main] x" the "]" is at 5, so the four characters from 1 give "Main".
    return trimBlanks(text.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "Key=Value" line; comments (";") and lines that begin
// with "[" are never keys, nor is a line without "=" or without a key name.
std::optional<KeyValue> keyValueOf(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    // Only the first "=" splits the line: "a = b=c" gives the key "a" and the value "b=c".
    const auto equals = text.find('=');
    if (text.starts_with(';') || text.starts_with('[') || equals == std::string_view::npos) {
        return std::nullopt;
    }
    const KeyValue entry{trimBlanks(text.substr(0, equals)), trimBlanks(text.substr(equals + 1))};
    if (entry.key.empty()) {
        return std::nullopt;
    }
    return entry;
}

// Accepts CR LF and bare LF alike. A final line break adds no empty line: "a\n" gives one line,
// "a\n\nb" gives three.
std::vector<std::string> splitLines(std::string_view content) {
    std::vector<std::string> lines;
    while (!content.empty()) {
        const auto lineFeed = content.find('\n');
        std::string_view line = content.substr(0, lineFeed);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        if (lineFeed == std::string_view::npos) {
            break;
        }
        content.remove_prefix(lineFeed + 1);
    }
    return lines;
}

char lowerAscii(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

// FNV-1a over the bytes of a name folded to lower case.
std::size_t addFoldedHash(std::size_t hash, std::string_view name) {
    constexpr std::size_t kPrime = 1099511628211u;
    for (const char byte : name) {
        hash = (hash ^ static_cast<unsigned char>(lowerAscii(byte))) * kPrime;
    }
    return hash;
}

bool isMissingFile(int errorCode) {
    return errorCode == kFileNotFound || errorCode == kPathNotFound;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes the lock of the settings file's folder, which every copy of the
// program takes to read or save the file, so that a save in place is never
// read or written half done by another copy. A folder that cannot be opened
// is left for the reading or writing to report; a lock that another copy
// keeps past the wait raises EFileLocked.
void lockFolderOf(const std::string& path, std::chrono::milliseconds wait,
                  std::optional<FolderLock>& lock) {
    try {
        lock.emplace(folderOf(path), fileNameOf(path), wait);
    } catch (const EInOutError&) {
    }
}

} // namespace

// Names that KeyNameEqual treats as equal must hash alike, hence the folding to lower case.
std::size_t IniFile::KeyNameHash::operator()(const KeyName& name) const {
    constexpr std::size_t kOffsetBasis = 14695981039346656037u;
    // The line break between the names cannot be part of either.
    return addFoldedHash(addFoldedHash(kOffsetBasis, name.section) ^ '\n', name.key);
}

bool IniFile::KeyNameEqual::operator()(const KeyName& a, const KeyName& b) const {
    return equalIgnoringAsciiCase(a.section, b.section) && equalIgnoringAsciiCase(a.key, b.key);
}

IniFile::IniFile(std::string path, int unfollowedNames, std::chrono::milliseconds lockWait)
    : m_path(std::move(path)), m_unfollowedNames(unfollowedNames), m_lockWait(lockWait) {
    std::optional<FolderLock> lock;
    lockFolderOf(m_path, m_lockWait, lock);
    std::string content;
    const int error = readWholeFile(m_path, content, m_unfollowedNames);
    m_readError = isMissingFile(error) ? 0 : error;
    m_lines = splitLines(content);
}

// keyLine is set when the key is found. Otherwise insertAt tells where a new key goes, and with
// neither set the section does not exist. The index cannot serve here, as it holds no insertion
// places.
IniFile::KeySearch IniFile::search(std::string_view section, std::string_view key) const {
    KeySearch result;
    int matchingSections = 0;
    bool inMatchingSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view line = m_lines[i];
        if (const auto name = sectionNameOf(line)) {
            inMatchingSection = equalIgnoringAsciiCase(*name, section);
            // The section may occur in several blocks, and only the first sets insertAt, which
            // then points right below its header even if the block is empty.
            if (inMatchingSection && ++matchingSections == 1) {
                result.insertAt = i + 1;
            }
            continue;
        }
        if (!inMatchingSection) {
            continue;
        }
        // New keys go to the first of the section's blocks, before its trailing blank lines.
        if (matchingSections == 1 && !trimBlanks(line).empty()) {
            result.insertAt = i + 1;
        }
        const auto entry = keyValueOf(line);
        if (entry && equalIgnoringAsciiCase(entry->key, key)) {
            result.keyLine = i;
            return result;
        }
    }
    return result;
}

// The first key of a name counts, in whichever block of its section it stands.
void IniFile::indexKeyLines() const {
    m_keyLines.emplace();
    m_keyLines->reserve(m_lines.size());
    std::optional<std::string_view> section;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (const auto name = sectionNameOf(m_lines[i])) {
            section = name;
        } else if (const auto entry = keyValueOf(m_lines[i]); entry && section) {
            // emplace leaves an existing entry alone, so the first key wins, as in search. Keys
            // above the first section header are left out.
            m_keyLines->emplace(KeyName{*section, entry->key}, i);
        }
    }
}

std::optional<std::size_t> IniFile::keyLine(std::string_view section, std::string_view key) const {
    if (!m_keyLines) {
        indexKeyLines();
    }
    const auto found = m_keyLines->find(KeyName{section, key});
    if (found == m_keyLines->end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string_view> IniFile::value(std::string_view section,
                                               std::string_view key) const {
    const auto found = keyLine(section, key);
    if (!found) {
        return std::nullopt;
    }
    // The returned view points into m_lines, so it must not be used after a later write.
    return keyValueOf(m_lines[*found])->value;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return std::string(value(section, key).value_or(defaultValue));
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    const auto text = value(section, key);
    // A missing key and text that does not convert both give the default.
    return text ? tryStrToInt(*text).value_or(defaultValue) : defaultValue;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string line =
        std::string(key) + "=" + std::string(value.substr(0, value.find_first_of("\r\n")));
    const KeySearch found = search(section, key);
    if (found.keyLine) {
        m_lines[*found.keyLine] = line;
    } else if (found.insertAt) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*found.insertAt), line);
    } else {
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(line);
    }
    // An insertion shifts the line numbers held in the index, so it is dropped and built anew at
    // the next lookup.
    m_keyLines.reset();
    m_changed = true;
}

void IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

// Lines get CR LF whatever ending they had when read, the last one included.
std::string IniFile::content() const {
    std::string text;
    for (const auto& line : m_lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void IniFile::flush() {
    if (!m_changed) {
        return;
    }
    if (m_readError != 0) {
        throw EInOutError(m_readError);
    }
    std::optional<FolderLock> lock;
    lockFolderOf(m_path, m_lockWait, lock);
    if (lock) {
        removeInterruptedReplacements(m_path, m_unfollowedNames);
    }
    replaceWholeFile(m_path, content(), m_unfollowedNames);
    m_changed = false;
}

} // namespace tarabus
