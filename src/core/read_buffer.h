#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace tarabus {

// Memory that files are read into, kept from one reading to the next. Its
// bytes begin at a multiple of 64: the kernel copies a file into such memory
// several times faster than into memory 16 bytes past a page's start, which is
// where a large allocation of the C library begins.
class ReadBuffer {
public:
    // Room for at least `size` bytes, of which the first `kept` stay as they were.
    char* room(std::size_t size, std::size_t kept);

private:
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<char, Free> m_bytes;
    std::size_t m_size = 0;
};

} // namespace tarabus
