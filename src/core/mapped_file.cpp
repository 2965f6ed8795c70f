/*
 * Brings a file's bytes into view, by a mapping above kReadUpTo and by reading otherwise. A failed
 * mapping falls through to readAll, so it is no error to the caller. The descriptor is closed on
 * each way out of open, since a mapping outlives it. Call open once per object: the destructor
 * releases a single mapping.
 */
#include "core/mapped_file.h"

#include "core/file_error.h"
#include "core/file_opening.h"
#include "core/in_out_error.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace tarabus {

MappedFile::~MappedFile() {
    // The guard goes first, since the addresses may serve another mapping as soon as they are
    // unmapped.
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
    const std::size_t size = opened.size;
    if (opened.regular && size > kReadUpTo) {
        void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapping != MAP_FAILED) {
            m_mapping = mapping;
            m_mappedSize = size;
            m_faultGuard.emplace(mapping, size);
            m_bytes = std::string_view(static_cast<const char*>(mapping), size);
            ::close(fd);
            return 0;
        }
    }
    try {
        readAll(fd, size);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return 0;
}

// Reads up to the end, which a read that returns nothing shows; the file
// may have grown or shrunk since its size was taken.
void MappedFile::readAll(int fd, std::size_t expectedSize) {
    // The spare byte lets an unchanged file end without growing the buffer: for 100 bytes, the
    // first read can fill 100 of 101 and the next returns 0.
    std::size_t size = expectedSize + 1;
    char* bytes = m_read.room(size, 0);
    std::size_t filled = 0;
    while (true) {
        if (filled == size) {
            size *= 2;
            bytes = m_read.room(size, filled);
        }
        const ssize_t count = ::read(fd, bytes + filled, size - filled);
        // A signal came before any byte was read; the same read is tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            throw EInOutError(fileErrorFromErrno(errno));
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    m_bytes = std::string_view(bytes, filled);
}

} // namespace tarabus
