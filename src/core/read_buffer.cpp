/*
 * Hands out one aligned block that grows on demand and otherwise stays put, so pointers from an
 * earlier call dangle once a larger size replaces it.
 */
#include "core/read_buffer.h"

#include <cstring>
#include <new>

namespace tarabus {
namespace {

constexpr std::size_t kAlignment = 64;

} // namespace

char* ReadBuffer::room(std::size_t size, std::size_t kept) {
    if (size > m_size || !m_bytes) {
        // Goes to the next multiple above `size`: 100 gives 128, 128 gives 192, 0 gives 64.
        const std::size_t rounded = (size + kAlignment) / kAlignment * kAlignment;
        std::unique_ptr<char, Free> bytes(
            static_cast<char*>(std::aligned_alloc(kAlignment, rounded)));
        if (!bytes) {
            throw std::bad_alloc();
        }
        // Must precede the move below, which frees the old bytes; `kept` may not exceed their
        // size.
        if (kept > 0) {
            std::memcpy(bytes.get(), m_bytes.get(), kept);
        }
        m_bytes = std::move(bytes);
        m_size = rounded;
    }
    return m_bytes.get();
}

} // namespace tarabus
