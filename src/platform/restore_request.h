#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarabus::platform {

// Reads what a later copy sends the running one over the local socket. The
// only request is the line "restore\n"; the bytes may arrive in any number of
// pieces. Anything else, and a first line longer than any request, is refused
// as soon as it shows, so that a peer can neither make the running copy act nor
// make it keep an endless line.
class RestoreRequest {
public:
    enum class Verdict { Incomplete, Restore, Refused };

    static constexpr std::string_view restoreLine = "restore\n";
    static constexpr std::size_t longestRequest = 64;

    // Takes the next bytes received and says what the request is so far. Once
    // the verdict is Restore or Refused it stays so, whatever follows.
    Verdict take(std::string_view bytes);

private:
    Verdict judge() const;

    std::string m_received;
    Verdict m_verdict = Verdict::Incomplete;
};

} // namespace tarabus::platform
