#pragma once

#include "core/wide_readers.h"

#if defined(TARABUS_WIDE_READERS)

#include <array>
#include <cstdint>
#include <immintrin.h>

namespace tarabus::byte_search {

// A set of bytes that the processor looks up thirty-two at a time: a byte's
// low four bits choose a row of eight bits, from a table for the bytes below
// 128 or one for the rest, and its high four bits, less the highest, the bit.
class ByteSet {
public:
    explicit ByteSet(const std::array<bool, 256>& members) {
        for (int byte = 0; byte < 256; ++byte) {
            if (members[byte]) {
                auto& rows = byte < 128 ? m_rowsBelow128 : m_rowsFrom128;
                const auto bit = static_cast<std::uint8_t>(1u << ((byte >> 4) & 7));
                rows[byte & 15] |= bit;
                rows[16 + (byte & 15)] |= bit; // the same for the upper lane
            }
        }
    }

    // For each of 32 bytes, all bits set where it is a member.
    [[gnu::target("avx2")]] __m256i membersIn(__m256i bytes) const {
        const __m256i nibbles = _mm256_set1_epi8(0x0F);
        const __m256i rowIndex = _mm256_and_si256(bytes, nibbles);
        const __m256i bitIndex = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibbles);
        const __m256i bitOfIndex =
            _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8,
                             16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
        const __m256i rows = _mm256_blendv_epi8(_mm256_shuffle_epi8(load(m_rowsBelow128), rowIndex),
                                                _mm256_shuffle_epi8(load(m_rowsFrom128), rowIndex),
                                                bytes); // by each byte's high bit
        const __m256i bit = _mm256_shuffle_epi8(bitOfIndex, bitIndex);
        return _mm256_cmpeq_epi8(_mm256_and_si256(rows, bit), bit);
    }

    bool contains(unsigned char byte) const {
        const auto& rows = byte < 128 ? m_rowsBelow128 : m_rowsFrom128;
        return (rows[byte & 15] >> ((byte >> 4) & 7) & 1) != 0;
    }

private:
    [[gnu::target("avx2")]] static __m256i load(const std::array<std::uint8_t, 32>& rows) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows.data()));
    }

    std::array<std::uint8_t, 32> m_rowsBelow128{};
    std::array<std::uint8_t, 32> m_rowsFrom128{};
};

} // namespace tarabus::byte_search

#endif
