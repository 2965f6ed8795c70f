#pragma once

#include "core/line_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace tarabus::testing {

// A text in memory read through the line reader's interface, counting its
// reads; it can be cut short while a reader holds it.
class TextSource : public ByteSource {
public:
    explicit TextSource(std::string text) : m_text(std::move(text)) {}
    std::size_t readAt(std::uint64_t offset, char* into, std::size_t size) override {
        ++reads;
        if (offset >= m_text.size()) {
            return 0;
        }
        const std::size_t got = std::min<std::size_t>(size, m_text.size() - offset);
        std::copy_n(m_text.data() + offset, got, into);
        return got;
    }
    void cutTo(std::size_t size) { m_text.resize(size); }
    int reads = 0;

private:
    std::string m_text;
};

} // namespace tarabus::testing
