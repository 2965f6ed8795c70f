// Arbitrary bytes from a peer of the running copy's socket, cut into pieces
// as they might arrive. The verdict never changes once given, a restore is
// granted exactly for a first line "restore\n", and a peer that sends more
// than the longest request without a line end is refused.
#include "platform/restore_request.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using tarabus::platform::RestoreRequest;

namespace {

RestoreRequest::Verdict expectedVerdict(std::string_view bytes) {
    const auto lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) {
        return bytes.size() > RestoreRequest::longestRequest ? RestoreRequest::Verdict::Refused
                                                             : RestoreRequest::Verdict::Incomplete;
    }
    if (lineEnd >= RestoreRequest::longestRequest + 1) {
        return RestoreRequest::Verdict::Refused;
    }
    return bytes.substr(0, lineEnd + 1) == RestoreRequest::restoreLine
               ? RestoreRequest::Verdict::Restore
               : RestoreRequest::Verdict::Refused;
}

} // namespace

// Input: the first byte seeds the lengths of the pieces (1 to 17 bytes); the
// rest is what the peer sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    unsigned pieceSeed = data[0];
    const std::string_view sent(reinterpret_cast<const char*>(data) + 1, size - 1);

    RestoreRequest request;
    auto verdict = RestoreRequest::Verdict::Incomplete;
    std::size_t taken = 0;
    while (taken < sent.size()) {
        const std::size_t piece = 1 + pieceSeed % 17;
        pieceSeed = pieceSeed * 1103515245u + 12345u;
        const auto next = request.take(sent.substr(taken, piece));
        if (verdict != RestoreRequest::Verdict::Incomplete && next != verdict) {
            std::abort(); // a verdict once given stays
        }
        verdict = next;
        taken += piece;
    }
    if (verdict != expectedVerdict(sent)) {
        std::abort();
    }
    return 0;
}
