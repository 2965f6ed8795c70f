#include "core/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {
namespace {

using Callback = std::function<void()>;

// What the read-only attribute of the original file system means here.
bool isReadOnlyFile(const struct stat& info) {
    return !S_ISLNK(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void removeFolderAt(int parentFd, const char* name, const Callback& processPendingMessages);

void removeEntry(int folderFd, const char* name, const Callback& processPendingMessages) {
    if (name[0] == '.') {
        return;
    }
    struct stat info {};
    if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return;
    }
    if (S_ISDIR(info.st_mode)) {
        removeFolderAt(folderFd, name, processPendingMessages);
        processPendingMessages();
    } else if (!isReadOnlyFile(info)) {
        ::unlinkat(folderFd, name, 0); // what cannot be deleted stays
    }
}

// The folder is opened without following a link, and every entry is reached
// through the open folder, so a link put in place meanwhile is never entered.
void removeFolderAt(int parentFd, const char* name, const Callback& processPendingMessages) {
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    DIR* folder = ::fdopendir(fd);
    if (folder == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        removeEntry(::dirfd(folder), entry->d_name, processPendingMessages);
        processPendingMessages();
    }
    ::closedir(folder);
    ::unlinkat(parentFd, name, AT_REMOVEDIR); // stays when something is left inside
}

} // namespace

void SmazDir(const std::string& path, const std::function<void()>& processPendingMessages) {
    std::string folder = path;
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.pop_back(); // a trailing "/" would make the link's target count
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        return;
    }
    if (S_ISLNK(info.st_mode)) {
        ::unlink(folder.c_str());
    } else if (S_ISDIR(info.st_mode)) {
        removeFolderAt(AT_FDCWD, folder.c_str(), processPendingMessages);
    }
}

} // namespace tarabus
