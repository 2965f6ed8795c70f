#pragma once

#include <string>
#include <string_view>

namespace tarabus {

// A user's conversation log, open for appending for the whole session. Each
// line goes to the file as it is written, so a crash loses nothing already
// said.
class ConversationLog {
public:
    ConversationLog() = default;
    ~ConversationLog();
    ConversationLog(const ConversationLog&) = delete;
    ConversationLog& operator=(const ConversationLog&) = delete;

    // Opens the file for appending, creating it when it does not exist.
    // 0 on success, otherwise the file error code; the log then stays closed.
    int open(const std::string& path);
    bool isOpen() const { return m_fd >= 0; }

    // Appends the line and CR LF. Raises EInOutError when the log is not open
    // (code 103) or the write fails.
    void writeLine(std::string_view line);

    // Raises EInOutError when the log is not open (code 103) or closing fails.
    void close();

private:
    int m_fd = -1;
};

} // namespace tarabus
