/*
 * Turns an exception into one line of text and adds it to a log file. className and message supply
 * two of the parts that record joins, and append writes the finished line while holding a write
 * lock. The functions share no state, and append reports failure through its result.
 */
#include "core/error_log.h"

#include "core/file_error.h"
#include "core/file_lock.h"
#include "core/file_opening.h"
#include "core/program_error.h"

#include <climits>
#include <cstdlib>
#include <cxxabi.h>
#include <fcntl.h>
#include <memory>
#include <typeinfo>
#include <unistd.h>

namespace tarabus::error_log {
namespace {

constexpr std::string_view kOwnNamespace = "tarabus::";

} // namespace

std::string throughInstallationLink(const std::string& path) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    // readlink adds no NUL and cuts a long target silently, so a full buffer counts as failure,
    // just as -1 does for a path that is no link.
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) {
        return path;
    }
    const std::string linked(target, static_cast<std::size_t>(length));
    const auto slash = path.find_last_of('/');
    // A relative target counts from the link's folder: data/a.log linking to b.log gives
    // data/b.log.
    if (linked.starts_with('/') || slash == std::string::npos) {
        return linked;
    }
    return path.substr(0, slash + 1) + linked;
}

std::string record(std::string_view dateTime, std::string_view className,
                   std::string_view message) {
    std::string text;
    // The 8 covers " : ", " - " and CR LF: 3 + 3 + 2.
    text.reserve(dateTime.size() + className.size() + message.size() + 8);
    text.append(dateTime).append(" : ").append(className).append(" - ").append(message);
    text.append("\r\n");
    return text;
}

std::string className(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.starts_with(kOwnNamespace)) {
        name.erase(0, kOwnNamespace.size());
    }
    return name;
}

std::string message(const std::exception& error) {
    if (const auto* own = dynamic_cast<const ProgramError*>(&error)) {
        return own->message();
    }
    return error.what();
}

bool append(const std::string& path, std::string_view record, std::chrono::milliseconds lockWait) {
    const OpenedFile log =
        openForWriting(throughInstallationLink(path), O_APPEND | O_CREAT, kFileNotLink);
    if (log.fd < 0) {
        return false;
    }
    const bool written =
        lockForWritingWithin(log.fd, lockWait) && appendAllOrNothing(log.fd, record) == 0;
    // close stands first so that it runs even when nothing was written; it also drops the lock.
    return ::close(log.fd) == 0 && written;
}

} // namespace tarabus::error_log
