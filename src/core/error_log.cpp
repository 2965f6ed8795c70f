#include "core/error_log.h"

#include "core/file_error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fcntl.h>
#include <memory>
#include <typeinfo>
#include <unistd.h>

namespace tarabus::error_log {
namespace {

constexpr std::string_view kOwnNamespace = "tarabus::";

bool lockForWriting(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_SETLK, &lock) == 0;
}

} // namespace

std::string record(std::string_view dateTime, std::string_view className,
                   std::string_view message) {
    std::string text;
    text.reserve(dateTime.size() + className.size() + message.size() + 8);
    text.append(dateTime).append(" : ").append(className).append(" - ").append(message);
    text.append("\r\n");
    return text;
}

std::string className(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.starts_with(kOwnNamespace)) {
        name.erase(0, kOwnNamespace.size());
    }
    return name;
}

bool append(const std::string& path, std::string_view record) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    const bool written = lockForWriting(fd) && writeAllBytes(fd, record) == 0;
    return ::close(fd) == 0 && written;
}

} // namespace tarabus::error_log
