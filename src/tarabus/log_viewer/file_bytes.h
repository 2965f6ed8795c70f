#pragma once

#include "core/line_reader.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace tarabus {

// A file read at any offset without moving a shared position (pread); a
// reader in another thread takes a duplicate() of its own. The
// file stays readable after it has been removed from its folder; a file cut
// short meanwhile reads as shorter.
class FileBytes : public ByteSource {
public:
    explicit FileBytes(const QString& path);
    ~FileBytes() override;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // The same open file for another thread (the file may be gone from its
    // folder by now).
    std::unique_ptr<FileBytes> duplicate() const;

    bool isOpen() const { return m_descriptor >= 0; }
    // The file's size now; 0 when it is not open.
    std::uint64_t size() const;
    std::size_t readAt(std::uint64_t offset, char* into, std::size_t size) override;

private:
    explicit FileBytes(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};

} // namespace tarabus
