#pragma once

#include "core/file_lock.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarabus {

// The users of an installation: the folder "profily" in the program folder,
// the list of user names "profily/profily.txt" and one folder per user,
// named as the user. Names are code page 1250, as the list holds them; on
// disk a user's folder carries the same name in UTF-8. The list and the
// folders are independent: nothing checks that they agree.
//
// Reading and writing the list raise EInOutError on a file error; creating
// and removing folders report nothing, except when a user is added.
//
// What a change reports as done is on disk: the list's bytes, a new or
// removed folder's entry and a replaced list's name are flushed before the
// operation returns, so that a power cut keeps them.
//
// Several copies of the program, run by different users, may change the
// list at once. Every change reads the list afresh and writes it while it
// holds the lock of the profile folder (FolderLock), so that no change is
// lost or undone by another; a copy waits up to the store's lock wait for
// another copy's change and raises EFileLocked when the lock stays taken
// longer, with the list as it was. Reading takes no lock: the list is
// replaced in one step or appended with one write.
//
// Neither the list nor a user's folder is ever reached through a symbolic
// link, which another user of a shared installation may have planted there.
class ProfileStore {
public:
    // `programFolder` is a file-system path that ends with "/".
    explicit ProfileStore(std::string programFolder,
                          std::chrono::milliseconds lockWait = kLockWait);

    const std::string& profileFolder() const { return m_profileFolder; }
    std::string listFile() const { return m_profileFolder + "/profily.txt"; }

    // The user's folder, or nothing for a name that cannot name a folder of
    // its own inside the profile folder: empty, ".", "..", or holding "/" or
    // a NUL byte. Such a name's folder is never created or removed, so a
    // stray line of the list cannot reach the profile folder or beyond.
    std::optional<std::string> userFolder(std::string_view name) const;

    // Creates the profile folder when it is missing; the outcome is not checked.
    void ensureProfileFolder() const;

    // The names of all lines of the list, in file order; nothing is trimmed,
    // and an empty line is a user with an empty name, while a line of NUL
    // bytes only, which a power cut leaves in place of a name being added,
    // is no user. A line ends at CR LF, CR or LF; a last line without its
    // line end counts, while the end of the file right after a line end adds
    // no name. A missing list (or profile folder) is an empty list.
    std::vector<std::string> readList() const;

    // True when some line of the list equals the name exactly, byte for byte.
    bool nameExists(std::string_view name) const;

    // Whether the name, in the file system's encoding, is short enough to
    // name a folder in the profile folder.
    bool fitsFolderName(std::string_view name) const;

    // Appends the name and CR LF, creating the list when it is missing: the
    // whole line or, when it cannot be written, nothing. A list whose last
    // line lacks its line end (edited by hand) gets one first. In a list that
    // holds a Ctrl+Z, where reading stops, the line goes in before the Ctrl+Z,
    // and every byte of the file stays.
    void appendName(std::string_view name) const;

    // Adds a new user, in one step under the lock: when the list, read
    // afresh, holds the name already (another copy has just added it),
    // nothing changes and the result is false. Otherwise it creates the
    // user's folder (one that exists already is taken as it is), then
    // appends the name to the list, so that no name is listed without its
    // folder. Raises EInOutError, before anything is written to the list,
    // when the folder cannot be made.
    bool addUser(std::string_view name) const;

    // Replaces the list by the names, each followed by CR LF, as
    // replaceWholeFile does: the old list stays whole if the new one cannot
    // be written, and a read-only profile folder with a writable list still
    // gets the new list.
    void rewriteList(const std::vector<std::string>& names) const;

    // Takes the first line that equals the name out of the list as it is
    // now, rewriting it as rewriteList does; every other line stays, also
    // those that other copies have added since the caller read the list.
    // A name that is no longer listed leaves the list untouched.
    void removeName(std::string_view name) const;

    // Removes what an interrupted change of the list left beside it (see
    // removeInterruptedReplacements) when no other copy is changing the list
    // at the moment; every change also does so. Reports nothing.
    void removeInterruptedChanges() const;

    // Creates the user's folder (one level); a failure is ignored.
    void createUserFolder(std::string_view name) const;

    // Removes the user's folder with SmazDir when it exists as a folder.
    void removeUserFolder(std::string_view name,
                          const std::function<void()>& processPendingMessages) const;

private:
    void appendUnlocked(std::string_view name) const;
    void rewriteUnlocked(const std::vector<std::string>& names) const;
    // Removes the leftovers of interrupted changes; the caller holds the lock.
    void removeLeftovers() const;

    std::size_t longestFolderName() const;

    std::string m_profileFolder;
    std::chrono::milliseconds m_lockWait;
};

} // namespace tarabus
