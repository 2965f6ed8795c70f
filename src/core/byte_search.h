#pragma once

#include <cstddef>
#include <cstdint>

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

// Finds the bytes equal to one of `Bytes` in a text one after another,
// sixteen bytes at a time on every processor. Each search goes forward from
// where the one before stopped.
template <char... Bytes> class NarrowCursor {
public:
    explicit NarrowCursor(const char* end) : m_end(end) {}
    const char* next(const char* p) { return findFirstOf<Bytes...>(p, m_end); }

private:
    const char* m_end;
};

#if defined(__x86_64__)
// The same for code compiled for processors with AVX2, sixty-four bytes at a
// time. The block where a byte was found is kept, so that the next searches
// within it take the hits already found.
template <char... Bytes> class WideCursor {
public:
    explicit WideCursor(const char* end) : m_end(end) {}

    [[gnu::target("avx2")]] const char* next(const char* p) {
        if (m_block != nullptr && p >= m_block && p - m_block < 64) {
            const std::uint64_t rest = m_hits >> (p - m_block);
            if (rest != 0) {
                return p + __builtin_ctzll(rest);
            }
            p = m_block + 64;
        }
        m_block = nullptr;
        for (; m_end - p >= 64; p += 64) {
            if (const std::uint64_t hits = hitsIn32(p) | std::uint64_t{hitsIn32(p + 32)} << 32;
                hits != 0) {
                m_block = p;
                m_hits = hits;
                return p + __builtin_ctzll(hits);
            }
        }
        return findFirstOf<Bytes...>(p, m_end);
    }

private:
    [[gnu::target("avx2")]] static std::uint32_t hitsIn32(const char* p) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        __m256i hits = _mm256_setzero_si256();
        ((hits = _mm256_or_si256(hits, _mm256_cmpeq_epi8(block, _mm256_set1_epi8(Bytes)))), ...);
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(hits));
    }

    const char* m_end;
    const char* m_block = nullptr; // a whole block of the text, with its hits
    std::uint64_t m_hits = 0;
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
