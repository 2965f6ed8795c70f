#pragma once

#include <string_view>

namespace tarabus {

// Checks bytes for well-formed UTF-8 piece by piece, each cut so that no
// character is split, so that a reader can check each piece right before it
// reads it, while it is in the cache, and so that malformed bytes are told
// without checking the rest.
class Utf8Validation {
public:
    explicit Utf8Validation(std::string_view bytes);

    // Checks the pieces up to and including the one that holds `position`,
    // unless a piece was malformed; whether all the pieces checked were well-formed.
    bool checkThrough(const char* position) {
        return position < m_checkedTo || m_checkedTo == m_end ? m_wellFormed
                                                              : checkPiecesThrough(position);
    }
    bool checkAll() { return checkThrough(m_end); }

    // Where the bytes checked so far end; a character begins there.
    const char* checkedTo() const { return m_checkedTo; }

    // A reader checked the bytes from checkedTo() or before up to `to` by
    // itself and found them well-formed; a character begins at `to`.
    void checkedByReader(const char* to) {
        if (to > m_checkedTo) {
            m_checkedTo = to;
        }
    }

private:
    bool checkPiecesThrough(const char* position);

    const char* m_checkedTo;
    const char* m_end;
    bool m_wellFormed = true;
};

} // namespace tarabus
