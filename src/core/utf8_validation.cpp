#include "core/utf8_validation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <simdjson.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tarabus {
namespace {

// Small enough to stay in the cache between checking and reading; most files
// that are not UTF-8 show it within their first piece.
constexpr std::size_t kValidationPiece = 64 * 1024;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

#if defined(__x86_64__)
// Czech text in UTF-8 is ASCII and characters of two bytes but for a rare
// quotation mark or dash. Such text is checked here sixty-four bytes at a
// time: it is well-formed when each continuation byte follows a lead byte of
// two (C2..DF) and each such lead is followed by one. A block that holds any
// other byte from 128 up, with the characters it cuts, goes to the general
// validator.
struct ByteKinds {
    std::uint64_t high;          // 80..FF
    std::uint64_t continuations; // 80..BF
    std::uint64_t leadsOfTwo;    // C2..DF
};

[[gnu::target("avx2")]] inline std::uint64_t bitsOf(__m256i mask, int shift) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(mask))} << shift;
}

[[gnu::target("avx2")]] inline void addKindsOf32(const char* p, int shift, ByteKinds& kinds) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    // Signed comparisons: the bytes from 128 up are the negative ones.
    const __m256i continuations =
        _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(0xC0)), block);
    const __m256i leads =
        _mm256_and_si256(_mm256_cmpgt_epi8(block, _mm256_set1_epi8(static_cast<char>(0xC1))),
                         _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(0xE0)), block));
    kinds.high |= bitsOf(block, shift);
    kinds.continuations |= bitsOf(continuations, shift);
    kinds.leadsOfTwo |= bitsOf(leads, shift);
}

[[gnu::target("avx2")]] bool isWellFormedUtf8Wide(std::string_view bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::uint64_t leadBefore = 0; // the block before ended with a lead of two
    while (end - p >= 64) {
        ByteKinds kinds{};
        addKindsOf32(p, 0, kinds);
        addKindsOf32(p + 32, 32, kinds);
        if ((kinds.high & ~(kinds.continuations | kinds.leadsOfTwo)) != 0) {
            const char* from = p - leadBefore;
            const char* to = p + 64;
            for (int i = 0; i < 3 && to < end && isContinuation(*to); ++i) {
                ++to;
            }
            if (!simdjson::validate_utf8(from, static_cast<std::size_t>(to - from))) {
                return false;
            }
            p = to;
            leadBefore = 0;
            continue;
        }
        if (kinds.continuations != ((kinds.leadsOfTwo << 1) | leadBefore)) {
            return false;
        }
        leadBefore = kinds.leadsOfTwo >> 63;
        p += 64;
    }
    return simdjson::validate_utf8(p - leadBefore, static_cast<std::size_t>(end - p) + leadBefore);
}
#endif

bool isWellFormed(std::string_view bytes) {
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) {
        return isWellFormedUtf8Wide(bytes);
    }
#endif
    return simdjson::validate_utf8(bytes.data(), bytes.size());
}

} // namespace

Utf8Validation::Utf8Validation(std::string_view bytes)
    : m_checkedTo(bytes.data()), m_end(bytes.data() + bytes.size()) {}

// A piece ends before a byte that can begin a character. A longer run of
// continuation bytes than a character has is malformed wherever it is cut.
bool Utf8Validation::checkPiecesThrough(const char* position) {
    while (m_wellFormed && m_checkedTo < m_end && m_checkedTo <= position) {
        const char* pieceEnd =
            m_checkedTo + std::min<std::size_t>(m_end - m_checkedTo, kValidationPiece);
        for (int back = 0; back < 3 && pieceEnd < m_end && isContinuation(*pieceEnd); ++back) {
            --pieceEnd;
        }
        m_wellFormed = isWellFormed(
            std::string_view(m_checkedTo, static_cast<std::size_t>(pieceEnd - m_checkedTo)));
        m_checkedTo = pieceEnd;
    }
    return m_wellFormed;
}

} // namespace tarabus
