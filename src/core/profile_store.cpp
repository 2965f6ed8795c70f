/*
 * Keeps the list of users and their folders. A change to the list takes the FolderLock, clears
 * leftovers and then writes through appendUnlocked or rewriteUnlocked, which rely on the caller's
 * lock because they take none. Paths of user folders come from userFolder, which turns away names
 * that would lead elsewhere. The order of steps matters to a crash: a folder is made before its
 * name is listed, and removed before the name goes.
 */
#include "core/profile_store.h"

#include "core/cp1250.h"
#include "core/file_error.h"
#include "core/folder_removal.h"
#include "core/in_out_error.h"
#include "core/program_error.h"
#include "core/text_file_reader.h"
#include "core/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {
namespace {

// listFile() spells this name out by itself, so the two must change together.
constexpr const char* kListFileName = "profily.txt";

// The length 2 makes the NUL part of the search set; as a plain literal the set would end after
// "/". A NUL in a name would cut the path short at c_str().
bool namesOneFolder(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Reads the rest of one line and its line end (CR LF, CR or LF), taking the
// bytes up to the next line end or Ctrl+Z in bulk.
std::string readLine(TextFileReader& list) {
    const auto isLineStop = [](char byte) {
        return byte == '\r' || byte == '\n' || byte == TextFileReader::kEndOfFile;
    };
    std::string line;
    // A line may run over several buffers: each piece without a stop is added and the next one
    // fetched, until a stop is found or nothing is left.
    for (std::string_view ahead = list.buffered(); !ahead.empty(); ahead = list.buffered()) {
        const auto stop =
            static_cast<std::size_t>(std::ranges::find_if(ahead, isLineStop) - ahead.begin());
        line.append(ahead.substr(0, stop));
        if (stop == ahead.size()) {
            list.consume(ahead.size());
            continue;
        }
        list.consume(stop);
        if (ahead[stop] == TextFileReader::kEndOfFile) {
            break; // the end of the list: Ctrl+Z stays unread
        }
        list.consume(1);
        // The LF may lie in the next buffer, so it is looked for through the reader and not in
        // `ahead`. Left unread, it would show up as an empty name after each CR LF.
        if (ahead[stop] == '\r' && !list.atEnd() && list.buffered().front() == '\n') {
            list.consume(1);
        }
        break;
    }
    return line;
}

// An empty line gives false here and so stays in the list as an empty name.
bool isNulBytesOnly(std::string_view line) {
    return !line.empty() && line.find_first_not_of('\0') == std::string_view::npos;
}

// An empty list counts as closed, so its first name gets no CR LF in front.
bool lastLineIsOpen(std::string_view list) {
    return !list.empty() && list.back() != '\n' && list.back() != '\r';
}

// lstat looks at the link itself, so a symbolic link to a folder gives false.
bool isRealFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

ProfileStore::ProfileStore(std::string programFolder, std::chrono::milliseconds lockWait)
    : m_profileFolder(std::move(programFolder) + "profily"), m_lockWait(lockWait) {}

std::optional<std::string> ProfileStore::userFolder(std::string_view name) const {
    if (!namesOneFolder(name)) {
        return std::nullopt;
    }
    return m_profileFolder + "/" + cp1250::toUtf8(name);
}

void ProfileStore::ensureProfileFolder() const {
    // A folder that exists already makes mkdir fail, and then there is no new entry to flush.
    if (::mkdir(m_profileFolder.c_str(), 0777) == 0) {
        syncFolderOf(m_profileFolder);
    }
}

std::vector<std::string> ProfileStore::readList() const {
    TextFileReader list;
    const int error = list.open(listFile(), kFileNotLink);
    if (error == kFileNotFound || error == kPathNotFound) {
        return {};
    }
    // An unreadable list must not pass for an empty one, or addUser would take a listed name for a
    // new one.
    if (error != 0) {
        throw EInOutError(error);
    }
    std::vector<std::string> names;
    while (!list.atEnd()) {
        std::string line = readLine(list);
        if (!isNulBytesOnly(line)) {
            names.push_back(std::move(line));
        }
    }
    return names;
}

bool ProfileStore::nameExists(std::string_view name) const {
    const auto names = readList();
    return std::ranges::find(names, name) != names.end();
}

std::size_t ProfileStore::longestFolderName() const {
    // pathconf gives -1 on failure, as for a missing folder, and also when there is no limit;
    // NAME_MAX stands in then.
    const long limit = ::pathconf(m_profileFolder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

bool ProfileStore::fitsFolderName(std::string_view name) const {
    // The length counts in UTF-8, where a Czech accented letter takes two bytes instead of one:
    // 130 of them make 260 bytes, too many for a limit of 255.
    return cp1250::toUtf8(name).size() <= longestFolderName();
}

void ProfileStore::appendName(std::string_view name) const {
    const FolderLock lock(m_profileFolder, kListFileName, m_lockWait);
    // Done only under the lock, since a replacement file found beside the list could otherwise
    // belong to a change that another copy is still making.
    removeLeftovers();
    appendUnlocked(name);
}

void ProfileStore::appendUnlocked(std::string_view name) const {
    std::string content;
    const int error = readWholeFile(listFile(), content, kFileNotLink);
    if (error != 0 && error != kFileNotFound) {
        throw EInOutError(error);
    }
    // The list ends at a Ctrl+Z: a name after it would never be read.
    const auto endOfList = content.find(TextFileReader::kEndOfFile);
    // Adding "B" to a list "A" writes "\r\nB\r\n"; to "A\r\n" it writes "B\r\n". Without a Ctrl+Z,
    // endOfList is npos and substr takes the whole content.
    std::string record = lastLineIsOpen(std::string_view(content).substr(0, endOfList))
                             ? "\r\n" // the name must not run on from the last name
                             : "";
    record.append(name).append("\r\n");
    if (endOfList == std::string::npos) {
        appendToFile(listFile(), record, kFileNotLink);
        return;
    }
    // An insertion in the middle cannot be done by appending, so the whole file is replaced.
    content.insert(endOfList, record);
    replaceWholeFile(listFile(), content, kFileNotLink);
}

bool ProfileStore::addUser(std::string_view name) const {
    const auto folder = userFolder(name);
    if (!folder) {
        throw EInOutError(kPathNotFound);
    }
    const FolderLock lock(m_profileFolder, kListFileName, m_lockWait);
    removeLeftovers();
    // The check and the append share one lock; otherwise two copies could both miss the name and
    // list it twice.
    if (const auto names = readList(); std::ranges::find(names, name) != names.end()) {
        return false;
    }
    if (::mkdir(folder->c_str(), 0777) != 0) {
        // errno is saved at once because the lstat in isRealFolder may overwrite it. A real folder
        // in place is accepted, which lets a try that was cut off before the name was listed be
        // repeated.
        const int errnoValue = errno;
        if (errnoValue != EEXIST || !isRealFolder(*folder)) {
            throw EInOutError(errnoValue == EEXIST ? kAccessDenied
                                                   : fileErrorFromErrno(errnoValue, *folder));
        }
    }
    syncFolderOf(*folder); // the folder is on disk before its name is listed
    appendUnlocked(name);
    return true;
}

void ProfileStore::rewriteList(const std::vector<std::string>& names) const {
    const FolderLock lock(m_profileFolder, kListFileName, m_lockWait);
    removeLeftovers();
    rewriteUnlocked(names);
}

void ProfileStore::removeName(std::string_view name) const {
    const FolderLock lock(m_profileFolder, kListFileName, m_lockWait);
    removeLeftovers();
    // The list is read under the lock, so names added by other copies up to now are written back
    // too. Of equal names, just the first goes.
    std::vector<std::string> names = readList();
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) {
        names.erase(found);
        rewriteUnlocked(names);
    }
}

// Writes the given names and nothing else: when they come from readList, lines of NUL bytes and
// whatever followed a Ctrl+Z are gone, and each line end becomes CR LF.
void ProfileStore::rewriteUnlocked(const std::vector<std::string>& names) const {
    std::string content;
    for (const auto& name : names) {
        content += name;
        content += "\r\n";
    }
    replaceWholeFile(listFile(), content, kFileNotLink);
}

void ProfileStore::removeLeftovers() const {
    removeInterruptedReplacements(listFile(), kFileNotLink);
}

void ProfileStore::removeInterruptedChanges() const {
    try {
        // With a wait of zero a busy lock fails at once, and the cleaning is left to a later
        // change.
        const FolderLock lock(m_profileFolder, kListFileName, std::chrono::milliseconds{0});
        removeLeftovers();
    } catch (const ProgramError&) {
        // another copy is changing the list, or there is no profile folder
    }
}

void ProfileStore::createUserFolder(std::string_view name) const {
    if (const auto folder = userFolder(name); folder && ::mkdir(folder->c_str(), 0777) == 0) {
        syncFolderOf(*folder);
    }
}

void ProfileStore::removeUserFolder(std::string_view name,
                                    const std::function<void()>& processPendingMessages) const {
    // A listed ".." would lead to the program folder; userFolder gives nothing for it, so nothing
    // is removed. The list is not touched here: taking the name out is a separate call to
    // removeName.
    const auto folder = userFolder(name);
    struct stat info {};
    if (folder && ::stat(folder->c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        SmazDir(*folder, processPendingMessages);
        syncFolderOf(*folder); // the removal is on disk before the name leaves the list
    }
}

} // namespace tarabus
