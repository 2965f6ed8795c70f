#pragma once

#include "core/wide_readers.h"

#if defined(TARABUS_WIDE_READERS)

#include <immintrin.h>

// Czech text in UTF-8 is ASCII and characters of two bytes but for a rare
// quotation mark or dash. Such text is checked here thirty-two bytes at a
// time, without a branch: it is well-formed when each byte from C0 up is
// followed by a continuation byte (80..BF), each continuation byte follows
// one from C0 up, and each of those is a lead byte of two (C2..DF). Text that
// fails may still be well-formed, with longer characters; the general
// validator tells.
namespace tarabus::utf8_two_byte_check {

class Findings {
public:
    [[gnu::target("avx2")]] Findings() : m_worst(_mm256_setzero_si256()) {}

    // Checks the 32 bytes at `p` and how the last of them pairs with the byte
    // after them, which must be readable.
    [[gnu::target("avx2")]] void add(const char* p) {
        add(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1)));
    }

    // The same for 32 bytes already loaded, and the 32 bytes one further on.
    [[gnu::target("avx2")]] void add(__m256i bytes, __m256i next) {
        const __m256i lowestLead = _mm256_set1_epi8(static_cast<char>(0xC0));
        const __m256i leads = _mm256_cmpeq_epi8(_mm256_max_epu8(bytes, lowestLead), bytes);
        // A signed comparison: 80..BF are the bytes below C0 as signed numbers.
        const __m256i continuationNext = _mm256_cmpgt_epi8(lowestLead, next);
        const __m256i unpaired = _mm256_xor_si256(leads, continuationNext);
        const __m256i aboveLowest = _mm256_and_si256(
            leads, _mm256_sub_epi8(bytes, _mm256_set1_epi8(static_cast<char>(0xC2))));
        m_worst = _mm256_max_epu8(m_worst, _mm256_max_epu8(unpaired, aboveLowest));
    }

    // Whether all the bytes added are well-formed, the first of them not a
    // continuation byte.
    [[gnu::target("avx2")]] bool wellFormed() const {
        // C0, C1 and E0 up lie 1E and more above C2, and a wrong pair is FF.
        const __m256i outOfRange =
            _mm256_cmpeq_epi8(_mm256_max_epu8(m_worst, _mm256_set1_epi8(0x1E)), m_worst);
        return _mm256_movemask_epi8(outOfRange) == 0;
    }

private:
    // For each byte position, the worst of what was found there: FF for a
    // wrong pair, else the largest lead's distance from C2.
    __m256i m_worst;
};

// Where a character begins at or right after `p`, in text that the check
// found well-formed up to the byte before `p`.
inline const char* characterStartFrom(const char* p) {
    return (static_cast<unsigned char>(*p) & 0xC0) == 0x80 ? p + 1 : p;
}

} // namespace tarabus::utf8_two_byte_check

#endif
