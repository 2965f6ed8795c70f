#pragma once

#include <string>
#include <string_view>

namespace tarabus {

// A user's conversation log, open for appending for the whole session. Each
// line goes to the file as it is written, so a crash loses nothing already
// said, and it goes whole or not at all, so a full disk leaves no part of a
// line for the next one to run into.
//
// Each line also reaches the disk before writeLine returns (fdatasync), and
// so does the line end that open() adds, so that a power cut loses at most
// the line being written. A flush every few seconds instead would not keep
// the log whole: the file system commits the file's new size on its own
// (its journal's periodic commit, or any other file's flush) before the
// unflushed bytes are written, and the log would end in NUL bytes.
class ConversationLog {
public:
    ConversationLog() = default;
    ~ConversationLog();
    ConversationLog(const ConversationLog&) = delete;
    ConversationLog& operator=(const ConversationLog&) = delete;

    // Opens the file for appending, creating it when it does not exist. A
    // file that does not end with a line end (its last line cut off by a
    // crash, or NUL bytes left by a power cut) is ended first, so that the
    // session starts on a line of its own.
    // Neither the file nor the user's folder that holds it may be a symbolic
    // link (kAccessDenied), and a named pipe in its place is refused at once.
    // 0 on success, otherwise the file error code; the log then stays closed.
    int open(const std::string& path);
    bool isOpen() const { return m_fd >= 0; }

    // Appends the line and CR LF and flushes it to disk. Raises EInOutError
    // when the log is not open (code 103) or the write or the flush fails;
    // after a failed write the file ends as it did before.
    void writeLine(std::string_view line);

    // Raises EInOutError when the log is not open (code 103) or closing fails.
    void close();

private:
    int m_fd = -1;
};

} // namespace tarabus
