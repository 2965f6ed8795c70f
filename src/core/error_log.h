#pragma once

#include "core/file_lock.h"

#include <chrono>
#include <exception>
#include <string>
#include <string_view>

// The installation's error log: one record per error that no handler caught,
// oldest first, in code page 1250. Nothing reads it back; it is mailed to the
// author.
namespace tarabus::error_log {

// "date and time : class name - message" followed by CR LF.
std::string record(std::string_view dateTime, std::string_view className, std::string_view message);

// The most derived class of the error, demangled, without the program's own
// namespace: "EInOutError", "EConvertError", "std::bad_alloc".
std::string className(const std::exception& error);

// The error's whole message. The program's own errors keep theirs as it is,
// NUL bytes included, where what() would end at the first NUL; the record
// then holds those bytes unchanged.
std::string message(const std::exception& error);

// The file that the error log at `path` is. An installation may keep its log
// elsewhere through a link of its own named as the log, which is followed
// once; the file it leads to is opened with kFileNotLink, so that no link
// planted there by another user leads on.
std::string throughInstallationLink(const std::string& path);

// Appends the record at the end of the file, creating it when missing. While
// the record is written the file is locked for writing (an fcntl lock, which
// lets others read it), so that the copies of the program that share the
// installation write one record at a time; a copy waits up to `lockWait` for
// another's record, which takes a moment, and loses its own only when the
// lock stays taken longer (a hung writer), as does a file that cannot be
// opened. The record is written whole or not at all. A link named as the
// file is followed once, as an installation may keep its log elsewhere; the
// file it leads to is never a link, nor a named pipe. Never raises; false
// when the record was lost.
bool append(const std::string& path, std::string_view record,
            std::chrono::milliseconds lockWait = kLockWait);

} // namespace tarabus::error_log
