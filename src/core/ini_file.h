#pragma once

#include "core/file_lock.h"
#include "core/file_opening.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarabus {

// A settings file in the INI form: "[Section]" lines, each followed by
// "Key=Value" lines. Section and key names are compared without regard to the
// case of A..Z; blanks around a name and around a value do not count. Every
// other line (comments, unknown keys and sections, text before the first
// section, lines without "=") is kept as it is and written back unchanged.
// When a key appears twice, the first one counts, for reading and writing.
//
// The file is read once, when the object is made; a missing file reads as an
// empty one. Lines may end with CR LF or LF alone; the file is written with
// CR LF. Writes change the object's copy; flush() puts them on disk at once,
// so that the file on disk is always either the old one or the new one.
//
// Copies of the program run by different users may read and save one
// settings file at once. Reading and saving take the lock of the file's
// folder (FolderLock), waiting for another copy's save up to the bound and
// raising EFileLocked past it, so that no copy sees or makes a mix of two
// versions, also where the file is saved in place; a save first removes
// what an interrupted save left beside the file.
//
// A settings file lies in a user's folder, where other users of a shared
// installation may plant links: by default neither the file nor its folder
// is followed through a symbolic link (see file_opening.h); a link there
// reads as a file that cannot be read.
class IniFile {
public:
    explicit IniFile(std::string path, int unfollowedNames = kFolderAndFileNotLinks,
                     std::chrono::milliseconds lockWait = kLockWait);

    const std::string& path() const { return m_path; }

    // The value as stored, without the blanks around it; the default when the
    // key is absent.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    // Decimal with an optional sign, or hexadecimal after "$" or "0x"; the
    // default when the key is absent or its value is not such a number.
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;

    // An integer value: 0 is false, any other number true.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Sets one key: its line is replaced where it stands, or a new line is added
    // at the end of its section, or the section is added at the end of the
    // file. A value ends at its first line break, as a stored value must.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Writes the changed file to disk (see replaceWholeFile: in one step where
    // the folder allows, otherwise in place); does nothing when nothing was
    // written. Raises EInOutError when the file cannot be written, or when it
    // existed but could not be read (writing then would lose its unread
    // content).
    void flush();

    // The text that flush() writes.
    std::string content() const;

private:
    struct KeySearch {
        std::optional<std::size_t> keyLine;  // the key's line, when present
        std::optional<std::size_t> insertAt; // after the last line of the section
    };

    // A key's place by name: the names are views into the lines they stand in.
    struct KeyName {
        std::string_view section;
        std::string_view key;
    };
    // Hashing and equality of key names without regard to the case of A..Z.
    struct KeyNameHash {
        std::size_t operator()(const KeyName& name) const;
    };
    struct KeyNameEqual {
        bool operator()(const KeyName& a, const KeyName& b) const;
    };
    using KeyLines = std::unordered_map<KeyName, std::size_t, KeyNameHash, KeyNameEqual>;

    KeySearch search(std::string_view section, std::string_view key) const;
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    std::optional<std::size_t> keyLine(std::string_view section, std::string_view key) const;
    void indexKeyLines() const;

    std::string m_path;
    int m_unfollowedNames;
    std::chrono::milliseconds m_lockWait;
    std::vector<std::string> m_lines;
    // The line of every key by its section's and its own name; made on the
    // first read after the lines have changed, so that reading all settings
    // takes time linear in the file's size.
    mutable std::optional<KeyLines> m_keyLines;
    int m_readError = 0;
    bool m_changed = false;
};

} // namespace tarabus
