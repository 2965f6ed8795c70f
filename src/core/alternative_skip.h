#pragma once

#include "core/wide_readers.h"

#if defined(TARABUS_WIDE_READERS)

#include "core/byte_set.h"
#include "core/utf8_check_along.h"
#include "core/utf8_validation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>
#include <limits>
#include <type_traits>

// Most alternatives of a dictionary are ruled out by their first byte alone.
// Reading from one such alternative to the next one by one costs a few
// branches each; this skip looks at sixty-four bytes at a time instead and
// stops only where the reading has something to do: at a marker whose
// alternative may begin a match, or at Ctrl+Z.
//
// Which markers begin an alternative: an "&" always, a "#" only outside an
// alternative, that is when a line has ended since the marker before it. That
// rule looks no further back than the marker before, as long as every
// alternative passed is ruled out by its first byte: that byte is a letter or
// a space, so no marker and no line end comes right after a marker.
namespace tarabus::alternative_skip {

// Skips through code page 1250 text, or through UTF-8 text, with LF line
// ends, which it checks for well-formed UTF-8 along the way where the
// validation has not checked it yet.
//
// `MayGoOn` says of an alternative whose first byte may begin a match whether
// its next bytes may still match (`bool operator()(const char* alternative)`);
// the skip passes over those it rules out too. It may rule out only an
// alternative whose first byte is a letter, so that the rule above holds.
template <bool Utf8Text, typename MayGoOn> class Skip {
public:
    // `mayBegin`: the bytes an alternative that may match can begin with.
    Skip(const std::array<bool, 256>& mayBegin, MayGoOn mayGoOn, const char* end)
        : m_mayBegin(mayBegin), m_mayGoOn(mayGoOn), m_end(end) {}

    // From a marker whose alternative its first byte rules out: the next
    // marker that begins an alternative that may match, a Ctrl+Z, or end.
    // With a validation, end as well when the text turns out not to be
    // well-formed UTF-8.
    [[gnu::target("avx2")]] const char* next(const char* marker, Utf8Validation* validation) {
        if (Utf8Text && validation != nullptr) {
            return skipFrom<utf8_two_byte_check::CheckAlong>(marker + 2, validation);
        }
        return skipFrom<NoCheck>(marker + 2, validation);
    }

private:
    static constexpr char kEndOfFile = 26;

    // The code page 1250 text needs no check.
    struct NoCheck {
        static constexpr std::ptrdiff_t kStretchBlocks =
            std::numeric_limits<std::ptrdiff_t>::max() / 64;
        explicit NoCheck(Utf8Validation*) {}
        void block(const char*, const __m256i (&)[2], const __m256i (&)[2]) {}
        bool stretchEnded(const char*) { return true; }
        void done(const char*) {}
    };

    // The check lives here alone, so that it stays in registers. The skip goes
    // through stretches of blocks, and the check has its say after each: it
    // may call on the validation there, and no vector register outlives a
    // call, so a call within the loop would cost it all its constants.
    template <typename Check>
    [[gnu::target("avx2")]] const char* skipFrom(const char* from, Utf8Validation* validation) {
        Check check(validation);
        const char* p = from;
        while (m_end - p > 64) { // each block is read with the byte after it
            const std::ptrdiff_t blocks = std::min((m_end - p - 1) / 64, Check::kStretchBlocks);
            if (const char* stop = stopInStretch(from, p, p + 64 * blocks, check)) {
                check.done(p);
                return stop;
            }
            if (!check.stretchEnded(p)) {
                return m_end;
            }
        }
        check.done(p);
        const char* stop = p < m_end ? firstStop(from, p, stopsInTail(p)) : nullptr;
        return stop != nullptr ? stop : m_end;
    }

    // The first stop in the blocks from `p` to `stretchEnd`, with `p` past
    // its block; or none, with `p` at `stretchEnd`. Nothing here calls out,
    // so that the tables and constants stay in registers.
    template <typename Check>
    [[gnu::target("avx2"), gnu::always_inline]] const char*
    stopInStretch(const char* from, const char*& p, const char* stretchEnd, Check& check) const {
        while (p != stretchEnd) {
            const char* block = p;
            p += 64;
            const __m256i bytes[2] = {load(block), load(block + 32)};
            const __m256i next[2] = {load(block + 1), load(block + 33)};
            check.block(block, bytes, next);
            const __m256i low = stopsIn32(bytes[0], next[0]);
            const __m256i high = stopsIn32(bytes[1], next[1]);
            const __m256i both = _mm256_or_si256(low, high);
            if (!_mm256_testz_si256(both, both)) {
                if (const char* stop = firstStop(from, block, bits(low) | bits(high) << 32)) {
                    return stop;
                }
            }
        }
        return nullptr;
    }

    static bool isMarker(char byte) { return byte == '#' || byte == '&'; }
    static bool isLineEnd(char byte) { return byte == '\r' || (Utf8Text && byte == '\n'); }

    // Of the candidate stops of the block at `p`, one bit each, the first that
    // is one: Ctrl+Z always; an "&", or a "#" that begins an alternative, when
    // the alternative's next bytes may still match.
    const char* firstStop(const char* from, const char* p, std::uint64_t stops) const {
        for (; stops != 0; stops &= stops - 1) {
            const char* stop = p + __builtin_ctzll(stops);
            if (*stop == kEndOfFile) {
                return stop;
            }
            if ((*stop == '&' || lineEndedSinceMarker(from, stop)) && m_mayGoOn(stop + 1)) {
                return stop;
            }
        }
        return nullptr;
    }

    // Whether a line ended between the marker before `hash` and it. Markers
    // and line ends are seldom far apart, so looking back is short.
    static bool lineEndedSinceMarker(const char* from, const char* hash) {
        for (const char* p = hash; p != from;) {
            --p;
            if (isLineEnd(*p)) {
                return true;
            }
            if (isMarker(*p) || *p == kEndOfFile) {
                return false;
            }
        }
        return false; // back to the marker the skip began at
    }

    // One bit for each of the 32 bytes, set where the byte is not zero.
    [[gnu::target("avx2")]] static std::uint64_t bits(__m256i bytes) {
        const __m256i zeros = _mm256_cmpeq_epi8(bytes, _mm256_setzero_si256());
        return static_cast<std::uint32_t>(~_mm256_movemask_epi8(zeros));
    }

    [[gnu::target("avx2")]] static __m256i equal(__m256i bytes, char byte) {
        return _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(byte));
    }

    [[gnu::target("avx2")]] static __m256i load(const char* p) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }

    // Not zero at the candidate stops among 32 bytes, given with the 32 bytes
    // one further on.
    [[gnu::target("avx2")]] __m256i stopsIn32(__m256i bytes, __m256i next) const {
        // "#" and "&" differ in their low four bits: a byte is one of them when
        // it equals the one its low bits choose here. A byte from 128 up
        // chooses zero.
        constexpr char none = static_cast<char>(0x80);
        const __m256i chosen =
            _mm256_setr_epi8(none, none, none, '#', none, none, '&', none, none, none, none, none,
                             none, none, none, none, none, none, none, '#', none, none, '&', none,
                             none, none, none, none, none, none, none, none);
        const __m256i markers = _mm256_cmpeq_epi8(bytes, _mm256_shuffle_epi8(chosen, bytes));
        return _mm256_or_si256(_mm256_and_si256(markers, m_mayBegin.membershipIn(next)),
                               equal(bytes, kEndOfFile));
    }

    // The same for the last bytes, up to sixty-four; a marker that ends the
    // text is a candidate too.
    std::uint64_t stopsInTail(const char* p) const {
        std::uint64_t stops = 0;
        for (int at = 0; p + at < m_end; ++at) {
            const bool nextMayBegin =
                p + at + 1 == m_end || m_mayBegin.contains(static_cast<unsigned char>(p[at + 1]));
            if ((isMarker(p[at]) && nextMayBegin) || p[at] == kEndOfFile) {
                stops |= std::uint64_t{1} << at;
            }
        }
        return stops;
    }

    // In UTF-8 text every byte from 128 up may begin a character that matches.
    using MayBegin =
        std::conditional_t<Utf8Text, byte_search::ByteSetWithEveryHighByte, byte_search::ByteSet>;

    MayBegin m_mayBegin;
    MayGoOn m_mayGoOn;
    const char* m_end;
};

} // namespace tarabus::alternative_skip

#endif
