#pragma once

#include "core/wide_readers.h"

#if defined(TARABUS_WIDE_READERS)

#include "core/utf8_two_byte_check.h"
#include "core/utf8_validation.h"

#include <cstddef>

namespace tarabus::utf8_two_byte_check {

// For a reader that goes through UTF-8 text sixty-four bytes at a time, in
// stretches of up to 16 KB: checks each block that ends past what the
// validation checked, with the fast check, and tells the validation how the
// blocks were found at the end of each stretch and at the end. Where the fast
// check fails, the validation checks those bytes itself; stretchEnded() is
// false when they are malformed.
class CheckAlong {
public:
    // Often enough to tell a text that is not UTF-8 early.
    static constexpr std::ptrdiff_t kStretchBlocks = 16 * 1024 / 64;

    [[gnu::target("avx2")]] explicit CheckAlong(Utf8Validation* validation)
        : m_validation(validation), m_checkedTo(validation->checkedTo()) {}

    // The 64 bytes at `p`, loaded as two halves, each with the 32 bytes one
    // further on. Calls nothing, so that a reader's loop keeps its registers.
    [[gnu::target("avx2"), gnu::always_inline]] void block(const char* p, const __m256i (&bytes)[2],
                                                           const __m256i (&next)[2]) {
        if (p + 64 <= m_checkedTo) {
            return;
        }
        if (m_from == nullptr) {
            // Bytes before the validation's point were checked with the
            // byte before them; the one at that point begins a character.
            m_from = p;
            m_beginsInACharacter =
                p >= m_checkedTo && (static_cast<unsigned char>(*p) & 0xC0) == 0x80;
        }
        m_findings.add(bytes[0], next[0]);
        m_findings.add(bytes[1], next[1]);
    }

    // The blocks of a stretch up to `blocksEnd` are all in.
    [[gnu::target("avx2")]] bool stretchEnded(const char* blocksEnd) {
        if (m_from == nullptr) {
            return true;
        }
        const bool blocksWellFormed = wellFormed();
        m_findings = {};
        m_from = nullptr;
        if (blocksWellFormed) {
            m_validation->checkedByReader(characterStartFrom(blocksEnd));
        } else if (!m_validation->checkThrough(blocksEnd)) {
            return false;
        }
        m_checkedTo = m_validation->checkedTo();
        return true;
    }

    [[gnu::target("avx2"), gnu::always_inline]] void done(const char* blocksEnd) {
        if (m_from != nullptr && wellFormed()) {
            m_validation->checkedByReader(characterStartFrom(blocksEnd));
        }
    }

private:
    [[gnu::target("avx2")]] bool wellFormed() const {
        return !m_beginsInACharacter && m_findings.wellFormed();
    }

    Utf8Validation* m_validation;
    const char* m_checkedTo; // the validation's, but for the blocks of this stretch
    utf8_two_byte_check::Findings m_findings;
    const char* m_from = nullptr; // the first block checked in this stretch
    bool m_beginsInACharacter = false;
};

} // namespace tarabus::utf8_two_byte_check

#endif
