#include "tarabus/log_viewer/file_bytes.h"

#include "core/file_opening.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {

// A pipe or device put in the log's place never stops the window, and no
// link planted in the profile is followed; only a regular file is read.
FileBytes::FileBytes(const QString& path)
    : m_descriptor(
          openForReading(QFile::encodeName(path).toStdString(), kFolderAndFileNotLinks).fd) {}

FileBytes::~FileBytes() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

std::unique_ptr<FileBytes> FileBytes::duplicate() const {
    const int descriptor = m_descriptor < 0 ? -1 : ::fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0);
    return std::unique_ptr<FileBytes>(new FileBytes(descriptor));
}

std::uint64_t FileBytes::size() const {
    struct stat status {};
    if (m_descriptor < 0 || ::fstat(m_descriptor, &status) != 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

std::size_t FileBytes::readAt(std::uint64_t offset, char* into, std::size_t size) {
    if (m_descriptor < 0) {
        return 0;
    }
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read =
            ::pread(m_descriptor, into + got, size - got, static_cast<off_t>(offset + got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    return got;
}

} // namespace tarabus
