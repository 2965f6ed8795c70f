/*
 * Puts a file's bytes in view by mapping it, or by reading it into m_read when mapping is not
 * possible. Either way m_bytes only points at the storage, which the object owns until it is
 * destroyed.
 */
#include "core/mapped_file.h"

#include "core/file_error.h"
#include "core/file_opening.h"
#include "core/in_out_error.h"

#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarabus {

MappedFile::~MappedFile() {
    // Members are destroyed after this body, so the guard would otherwise outlast the mapping it
    // was made for.
    m_faultGuard.reset();
    if (m_mapping != nullptr) {
        ::munmap(m_mapping, m_mappedSize);
    }
}

int MappedFile::open(const std::string& path) {
    const OpenedFile opened = openForReading(path);
    if (opened.fd < 0) {
        return opened.errorCode;
    }
    const int fd = opened.fd;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const auto size = static_cast<std::size_t>(info.st_size);
    // mmap() rejects a length of zero, so an empty file takes the reading path.
    if (regular && size > 0) {
        void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapping != MAP_FAILED) {
            m_mapping = mapping;
            m_mappedSize = size;
            m_faultGuard.emplace(mapping, size);
            // The mapping stays valid after the descriptor is closed.
            m_bytes = std::string_view(static_cast<const char*>(mapping), size);
            ::close(fd);
            return 0;
        }
    }
    try {
        readAll(fd);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return 0;
}

void MappedFile::readAll(int fd) {
    char buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            throw EInOutError(fileErrorFromErrno(errno));
        }
        if (count == 0) {
            break;
        }
        m_read.append(buffer, static_cast<std::size_t>(count));
    }
    // Set after the last append, since a growing string may move its bytes.
    m_bytes = m_read;
}

} // namespace tarabus
