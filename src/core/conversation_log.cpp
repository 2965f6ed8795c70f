#include "core/conversation_log.h"

#include "core/file_error.h"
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
    m_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    return m_fd >= 0 ? 0 : fileErrorFromErrno(errno, path);
}

void ConversationLog::writeLine(std::string_view line) {
    if (m_fd < 0) {
        throw EInOutError(kFileNotOpen);
    }
    std::string record(line);
    record += "\r\n";
    if (const int errorCode = writeAllBytes(m_fd, record); errorCode != 0) {
        throw EInOutError(errorCode);
    }
}

void ConversationLog::close() {
    if (m_fd < 0) {
        throw EInOutError(kFileNotOpen);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        throw EInOutError(fileErrorFromErrno(errno));
    }
}

} // namespace tarabus
