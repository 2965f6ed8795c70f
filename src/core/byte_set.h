#pragma once

#include "core/wide_readers.h"

#if defined(TARABUS_WIDE_READERS)

#include <array>
#include <cassert>
#include <cstdint>
#include <immintrin.h>

// Sets of bytes that the processor looks up thirty-two at a time: a byte's low
// four bits choose a row of eight bits, and its high four bits, less the
// highest, the bit. A lookup gives, for each of the 32 bytes, a value that is
// not zero exactly where the byte is a member.
namespace tarabus::byte_search {

namespace byte_set_rows {

// Rows of the members from `first` to `first` + 127, each of the sixteen
// twice, for the two lanes.
using Rows = std::array<std::uint8_t, 32>;

inline Rows rowsOf(const std::array<bool, 256>& members, int first) {
    Rows rows{};
    for (int byte = first; byte < first + 128; ++byte) {
        if (members[byte]) {
            const auto bit = static_cast<std::uint8_t>(1u << ((byte >> 4) & 7));
            rows[byte & 15] |= bit;
            rows[16 + (byte & 15)] |= bit;
        }
    }
    return rows;
}

inline bool rowsHold(const Rows& rows, unsigned char byte) {
    return (rows[byte & 15] >> ((byte >> 4) & 7) & 1) != 0;
}

[[gnu::target("avx2")]] inline __m256i load(const Rows& rows) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows.data()));
}

// For each byte, the bit its high four bits choose.
[[gnu::target("avx2")]] inline __m256i bitOf(__m256i bytes) {
    const __m256i highNibbles = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(15));
    const __m256i bitOfIndex =
        _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16,
                         32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    return _mm256_shuffle_epi8(bitOfIndex, highNibbles);
}

} // namespace byte_set_rows

// Any set: one table of rows for the bytes below 128, one for the rest.
class ByteSet {
public:
    explicit ByteSet(const std::array<bool, 256>& members)
        : m_rowsBelow128(byte_set_rows::rowsOf(members, 0)),
          m_rowsFrom128(byte_set_rows::rowsOf(members, 128)) {}

    [[gnu::target("avx2")]] __m256i membershipIn(__m256i bytes) const {
        using namespace byte_set_rows;
        const __m256i rowIndex = _mm256_and_si256(bytes, _mm256_set1_epi8(15));
        const __m256i rows = _mm256_blendv_epi8(_mm256_shuffle_epi8(load(m_rowsBelow128), rowIndex),
                                                _mm256_shuffle_epi8(load(m_rowsFrom128), rowIndex),
                                                bytes); // by each byte's high bit
        return _mm256_and_si256(rows, bitOf(bytes));
    }

    bool contains(unsigned char byte) const {
        return byte_set_rows::rowsHold(byte < 128 ? m_rowsBelow128 : m_rowsFrom128, byte);
    }

private:
    byte_set_rows::Rows m_rowsBelow128;
    byte_set_rows::Rows m_rowsFrom128;
};

// A set that holds every byte from 128 up, which needs the rows of the bytes
// below 128 alone.
class ByteSetWithEveryHighByte {
public:
    explicit ByteSetWithEveryHighByte(const std::array<bool, 256>& members)
        : m_rowsBelow128(byte_set_rows::rowsOf(members, 0)) {
        for (int byte = 128; byte < 256; ++byte) {
            assert(members[byte]);
        }
    }

    [[gnu::target("avx2")]] __m256i membershipIn(__m256i bytes) const {
        using namespace byte_set_rows;
        // A byte from 128 up looks up no row: the shuffle gives zero for it,
        // and the byte itself, never zero, stands for its membership.
        const __m256i rows = _mm256_shuffle_epi8(load(m_rowsBelow128), bytes);
        return _mm256_blendv_epi8(_mm256_and_si256(rows, bitOf(bytes)), bytes, bytes);
    }

    bool contains(unsigned char byte) const {
        return byte >= 128 || byte_set_rows::rowsHold(m_rowsBelow128, byte);
    }

private:
    byte_set_rows::Rows m_rowsBelow128;
};

} // namespace tarabus::byte_search

#endif
