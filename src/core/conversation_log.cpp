/*
 * Keeps one descriptor through open, writeLine and close, with a negative number meaning closed;
 * the destructor closes what is still open and ignores any error.
 */
#include "core/conversation_log.h"

#include "core/file_error.h"
#include "core/file_opening.h"
#include "core/in_out_error.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tarabus {

ConversationLog::~ConversationLog() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int ConversationLog::open(const std::string& path) {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    const OpenedFile log = openForWriting(path, O_APPEND | O_CREAT, kFolderAndFileNotLinks);
    m_fd = log.fd;
    return log.errorCode;
}

void ConversationLog::writeLine(std::string_view line) {
    if (m_fd < 0) {
        throw EInOutError(kFileNotOpen);
    }
    // Line and CR LF go out in one append; with two, a failure between them could leave a line
    // without its ending.
    std::string record(line);
    record += "\r\n";
    if (const int errorCode = appendAllOrNothing(m_fd, record); errorCode != 0) {
        throw EInOutError(errorCode);
    }
}

void ConversationLog::close() {
    if (m_fd < 0) {
        throw EInOutError(kFileNotOpen);
    }
    // The member is cleared first, so after a failed close the log counts as closed and the
    // destructor does not close the same number again.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        throw EInOutError(fileErrorFromErrno(errno));
    }
}

} // namespace tarabus
