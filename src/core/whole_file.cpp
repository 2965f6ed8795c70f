#include "core/whole_file.h"

#include "core/file_error.h"
#include "core/in_out_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarabus {
namespace {

// Closes the descriptor it holds when it goes out of scope.
class ScopedFd {
public:
    explicit ScopedFd(int fd) : m_fd(fd) {}
    ~ScopedFd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    ScopedFd(const ScopedFd&) = delete;
    ScopedFd& operator=(const ScopedFd&) = delete;

    int get() const { return m_fd; }

    // 0 or the file error code of closing.
    int close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : fileErrorFromErrno(errno);
    }

private:
    int m_fd;
};

int errorOf(bool failed) {
    return failed ? fileErrorFromErrno(errno) : 0;
}

// Flushes the folder's entries to disk. The folder is reached through a
// descriptor of its own that reads it; a folder this user may not read stays
// as durable as the file system makes it by itself.
void syncFolderAt(int folderFd) {
    const int readable = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0) {
        ::fsync(readable);
        ::close(readable);
    }
}

// Creates a file in the folder beside `name` under a name that no other file
// has; its descriptor, or -1 with errno.
int createSibling(int folderFd, const std::string& name, std::string& siblingName) {
    static unsigned counter = 0;
    for (int attempt = 0;; ++attempt) {
        siblingName = name + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::openat(folderFd, siblingName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 100) {
            return fd;
        }
    }
}

// Writes the content into a new file beside `name`, with the permission bits
// of the file it replaces, if any, makes it durable and renames it over
// `name`. 0 or the file error code; the new file is gone after a failure.
int replaceThroughSibling(int folderFd, const std::string& name, std::string_view content,
                          const struct stat* replaced) {
    std::string siblingName;
    ScopedFd sibling(createSibling(folderFd, name, siblingName));
    if (sibling.get() < 0) {
        return fileErrorFromErrno(errno);
    }
    int error = writeAllBytes(sibling.get(), content);
    if (error == 0 && replaced != nullptr) {
        error = errorOf(::fchmod(sibling.get(), replaced->st_mode & 07777) != 0);
    }
    if (error == 0) {
        error = errorOf(::fsync(sibling.get()) != 0);
    }
    const int closeError = sibling.close();
    error = error != 0 ? error : closeError;
    if (error == 0) {
        error = errorOf(::renameat(folderFd, siblingName.c_str(), folderFd, name.c_str()) != 0);
    }
    if (error != 0) {
        ::unlinkat(folderFd, siblingName.c_str(), 0);
        return error;
    }
    // The rename is durable only once the folder's entry has reached the disk.
    syncFolderAt(folderFd);
    return 0;
}

// Rewrites the open file where it stands and flushes it. The space a longer
// content needs is reserved first, so that a full disk fails before any byte
// has changed. 0 or the file error code.
int rewriteInPlace(int fd, std::string_view content, off_t oldSize) {
    const auto newSize = static_cast<off_t>(content.size());
    if (newSize > oldSize && ::fallocate(fd, 0, 0, newSize) != 0 && errno != EOPNOTSUPP) {
        return fileErrorFromErrno(errno);
    }
    int error = errorOf(::lseek(fd, 0, SEEK_SET) != 0);
    if (error == 0) {
        error = writeAllBytes(fd, content);
    }
    if (error == 0) {
        error = errorOf(::ftruncate(fd, newSize) != 0);
    }
    if (error == 0) {
        error = errorOf(::fsync(fd) != 0);
    }
    return error;
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether `entry` is named as createSibling names the new files of `name`.
bool isSiblingName(std::string_view entry, std::string_view name) {
    const std::string prefix = std::string(name) + ".new-";
    if (!entry.starts_with(prefix)) {
        return false;
    }
    entry.remove_prefix(prefix.size());
    const auto dash = entry.find('-');
    return dash != std::string_view::npos && isDigits(entry.substr(0, dash)) &&
           isDigits(entry.substr(dash + 1));
}

} // namespace

void removeInterruptedReplacements(const std::string& path, int unfollowedNames) {
    std::string name;
    const OpenedFile folderOpening = openFolderOf(path, unfollowedNames, name);
    if (folderOpening.fd < 0) {
        return;
    }
    const ScopedFd folder(folderOpening.fd);
    // The listing needs a descriptor of its own that may read the folder.
    const int listingFd = ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listingFd >= 0 ? ::fdopendir(listingFd) : nullptr;
    if (listing == nullptr) {
        if (listingFd >= 0) {
            ::close(listingFd);
        }
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (isSiblingName(entry->d_name, name) &&
            ::fstatat(folder.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            leftovers.emplace_back(entry->d_name);
        }
    }
    ::closedir(listing);
    for (const auto& leftover : leftovers) {
        ::unlinkat(folder.get(), leftover.c_str(), 0);
    }
}

int readWholeFile(const std::string& path, std::string& content, int unfollowedNames) {
    content.clear();
    const OpenedFile opened = openForReading(path, unfollowedNames);
    if (opened.fd < 0) {
        return opened.errorCode;
    }
    ScopedFd file(opened.fd);
    char buffer[64 * 1024];
    int error = 0;
    while (true) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            error = errorOf(count < 0);
            break;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    if (error != 0) {
        content.clear();
    }
    return error;
}

void replaceWholeFile(const std::string& path, std::string_view content, int unfollowedNames) {
    std::string name;
    const OpenedFile folderOpening = openFolderOf(path, unfollowedNames, name);
    if (folderOpening.fd < 0) {
        throw EInOutError(folderOpening.errorCode);
    }
    const ScopedFd folder(folderOpening.fd);
    // Opening the old file first proves that it may be written where it is.
    const OpenedFile old = openInFolderForWriting(folder.get(), name, 0);
    if (old.fd < 0 && old.errorCode != kFileNotFound) {
        throw EInOutError(old.errorCode);
    }
    ScopedFd oldFile(old.fd);
    struct stat oldStatus {};
    const bool exists = old.fd >= 0;
    if (exists && (::fstat(old.fd, &oldStatus) != 0 || !S_ISREG(oldStatus.st_mode))) {
        throw EInOutError(kAccessDenied);
    }
    int error = replaceThroughSibling(folder.get(), name, content, exists ? &oldStatus : nullptr);
    if (error != 0 && exists) {
        error = rewriteInPlace(old.fd, content, oldStatus.st_size);
    }
    const int closeError = exists ? oldFile.close() : 0;
    if (error != 0 || closeError != 0) {
        throw EInOutError(error != 0 ? error : closeError);
    }
}

void syncFolderOf(const std::string& path) {
    std::string name;
    const OpenedFile folder = openFolderOf(path, kFollowLinks, name);
    if (folder.fd >= 0) {
        syncFolderAt(folder.fd);
        ::close(folder.fd);
    }
}

void appendToFile(const std::string& path, std::string_view content, int unfollowedNames) {
    const OpenedFile opened = openForWriting(path, O_APPEND | O_CREAT, unfollowedNames);
    if (opened.fd < 0) {
        throw EInOutError(opened.errorCode);
    }
    ScopedFd file(opened.fd);
    int error = appendAllOrNothing(file.get(), content);
    if (error == 0) {
        error = errorOf(::fdatasync(file.get()) != 0);
    }
    const bool created = opened.size == 0;
    const int closeError = file.close();
    if (error == 0 && closeError == 0 && created) {
        syncFolderOf(path); // a file that was just created is durable with its entry
    }
    if (error != 0 || closeError != 0) {
        throw EInOutError(error != 0 ? error : closeError);
    }
}

} // namespace tarabus
