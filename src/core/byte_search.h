#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Searches over text held in memory, sixteen bytes at a time where the
// processor allows: most of a text file is plain text between the few bytes a
// reader has to stop at.
namespace tarabus::byte_search {

// The first byte in [begin, end) that equals one of `Bytes`, or end.
template <char... Bytes> const char* findFirstOf(const char* begin, const char* end) {
    const char* p = begin;
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
        if (const int mask = _mm_movemask_epi8(hits); mask != 0) {
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        }
    }
#endif
    for (; p != end; ++p) {
        if (((*p == Bytes) || ...)) {
            return p;
        }
    }
    return end;
}

// The searches of a reader: sixteen bytes at a time on every processor.
struct NarrowSearch {
    template <char... Bytes> static const char* findFirstOf(const char* begin, const char* end) {
        return byte_search::findFirstOf<Bytes...>(begin, end);
    }
};

#if defined(__x86_64__)
// Thirty-two bytes at a time, for code compiled for processors with AVX2.
struct WideSearch {
    template <char... Bytes>
    [[gnu::target("avx2")]] static inline const char* findFirstOf(const char* begin,
                                                                  const char* end) {
        const char* p = begin;
        for (; end - p >= 32; p += 32) {
            const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            __m256i hits = _mm256_setzero_si256();
            ((hits = _mm256_or_si256(hits, _mm256_cmpeq_epi8(block, _mm256_set1_epi8(Bytes)))),
             ...);
            if (const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(hits)); mask != 0) {
                return p + __builtin_ctz(mask);
            }
        }
        return byte_search::findFirstOf<Bytes...>(p, end);
    }
};
#endif

// The first byte in [begin, end) that is from 128 up or equals one of `Bytes`,
// or end.
template <char... Bytes> const char* findFirstHighOrOneOf(const char* begin, const char* end) {
    const char* p = begin;
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hits = block; // the sign bit of each byte is its high bit
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
        if (const int mask = _mm_movemask_epi8(hits); mask != 0) {
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        }
    }
#endif
    for (; p != end; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80 || ((*p == Bytes) || ...)) {
            return p;
        }
    }
    return end;
}

} // namespace tarabus::byte_search
