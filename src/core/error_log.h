#pragma once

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
// the file is open others may read it but not write it (a write lock); a file
// that cannot be opened or is locked by another writer loses the record. The
// record is written whole or not at all. A link named as the file is
// followed once, as an installation may keep its log elsewhere; the file it
// leads to is never a link, nor a named pipe. Never raises; false when the
// record was lost.
bool append(const std::string& path, std::string_view record);

} // namespace tarabus::error_log
