#pragma once

#include <cstddef>

namespace tarabus {

// A file mapped for reading can shrink while it is being read: an editor that
// saves in place truncates the file before it writes it anew. Touching a mapped
// page past the new end raises SIGBUS, which would end the program. While a
// range is guarded, a SIGBUS on one of its pages puts a page of zero bytes in
// that page's place instead, so the reader sees NUL bytes where the file was
// cut and goes on; the next reading maps the file afresh. A SIGBUS elsewhere
// goes to whatever handled it before.
//
// Up to kGuardedRanges ranges are guarded at once; a range beyond that is read
// unguarded, as before.
class MappingFaultGuard {
public:
    static constexpr int kGuardedRanges = 8;

    MappingFaultGuard(const void* begin, std::size_t size);
    ~MappingFaultGuard();
    MappingFaultGuard(const MappingFaultGuard&) = delete;
    MappingFaultGuard& operator=(const MappingFaultGuard&) = delete;

private:
    int m_slot = -1;
};

} // namespace tarabus
