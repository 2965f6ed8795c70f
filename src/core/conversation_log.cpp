#include "core/conversation_log.h"

#include "core/file_error.h"
#include "core/file_opening.h"
#include "core/in_out_error.h"
#include "core/whole_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace tarabus {
namespace {

// What the log needs so that the next line starts on a line of its own: CR
// LF after a line that a crash cut off, LF after a lone CR, nothing after a
// line end or in an empty file. NUL bytes at the end, which a power cut
// leaves where lines were being written, count as no line end; they are
// ended, not cut off, so that the log only ever grows and no line that
// another copy is appending at the same moment can be cut. A log that this
// user may not read is taken as it is.
std::string_view lineEndMissingAtEnd(const std::string& path) {
    const OpenedFile log = openForReading(path, kFolderAndFileNotLinks);
    if (log.fd < 0) {
        return {};
    }
    char tail = '\n';
    if (log.size > 0 && ::pread(log.fd, &tail, 1, static_cast<off_t>(log.size - 1)) != 1) {
        tail = '\n';
    }
    ::close(log.fd);
    if (tail == '\n') {
        return {};
    }
    return tail == '\r' ? "\n" : "\r\n";
}

// Appends the bytes whole or not at all and flushes them to disk; 0 or the
// file error code. A file that keeps nothing to flush (a device) reports no
// error for the flush.
int appendDurably(int fd, std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    if (const int errorCode = appendAllOrNothing(fd, bytes); errorCode != 0) {
        return errorCode;
    }
    if (::fdatasync(fd) == 0 || errno == EINVAL || errno == EROFS) {
        return 0;
    }
    return fileErrorFromErrno(errno);
}

} // namespace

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
    if (m_fd < 0) {
        return log.errorCode;
    }
    if (log.size == 0) {
        syncFolderOf(path); // a log just created is durable with its folder's entry
    }
    const int errorCode = appendDurably(m_fd, lineEndMissingAtEnd(path));
    if (errorCode != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return errorCode;
}

void ConversationLog::writeLine(std::string_view line) {
    if (m_fd < 0) {
        throw EInOutError(kFileNotOpen);
    }
    std::string record(line);
    record += "\r\n";
    if (const int errorCode = appendDurably(m_fd, record); errorCode != 0) {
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
