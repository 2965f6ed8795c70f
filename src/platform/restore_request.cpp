/*
 * Gathers the received pieces and judges the first line as soon as it is complete or too long.
 */
#include "platform/restore_request.h"

namespace tarabus::platform {

RestoreRequest::Verdict RestoreRequest::take(std::string_view bytes) {
    // Only an Incomplete request gets past here, so m_received holds at most 64 bytes and the
    // length computed below, 65 minus its size, cannot wrap.
    if (m_verdict != Verdict::Incomplete) {
        return m_verdict;
    }
    // Bytes past the longest request cannot change the verdict.
    m_received.append(bytes.substr(0, longestRequest + 1 - m_received.size()));
    m_verdict = judge();
    return m_verdict;
}

RestoreRequest::Verdict RestoreRequest::judge() const {
    const auto lineEnd = m_received.find('\n');
    if (lineEnd != std::string::npos) {
        return std::string_view(m_received).substr(0, lineEnd + 1) == restoreLine
                   ? Verdict::Restore
                   : Verdict::Refused;
    }
    return m_received.size() > longestRequest ? Verdict::Refused : Verdict::Incomplete;
}

} // namespace tarabus::platform
