#pragma once

#include "core/mapping_fault_guard.h"
#include "core/read_buffer.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarabus {

// The whole content of a file as one view, for readers that scan it from the
// top at every use. A large file is mapped into memory, so that nothing is
// copied and nothing outlives the object; a small one, or one that cannot be
// mapped, is read into memory, which for it costs less than setting up and
// tearing down a mapping. Anything but a regular file is refused at once, as
// every opening for reading does (see file_opening.h). The view is valid while
// the object lives. A mapped file that shrinks while it is in view reads as
// NUL bytes where it was cut (see MappingFaultGuard).
class MappedFile {
public:
    // Files up to this size are read rather than mapped.
    static constexpr std::size_t kReadUpTo = std::size_t{1} << 20;

    // `readBuffer`, when given, holds the bytes of a file that is read, so
    // that a reader that opens its file at every use keeps its memory; it must
    // outlive the object.
    explicit MappedFile(ReadBuffer* readBuffer = nullptr)
        : m_read(readBuffer != nullptr ? *readBuffer : m_ownBuffer) {}
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // 0 when the file is open and its bytes are in view, otherwise its file
    // error code. A read error raises EInOutError.
    int open(const std::string& path);

    std::string_view bytes() const { return m_bytes; }

private:
    void readAll(int fd, std::size_t expectedSize);

    void* m_mapping = nullptr;
    std::size_t m_mappedSize = 0;
    std::optional<MappingFaultGuard> m_faultGuard;
    ReadBuffer m_ownBuffer;
    ReadBuffer& m_read; // the bytes of a file that is read
    std::string_view m_bytes;
};

} // namespace tarabus
