#pragma once

#include <string>
#include <string_view>

namespace tarabus {

// Error codes of failed file operations, as the messages of the program know
// them. Operating-system failures without a code of their own are reported as
// kOtherErrorBase + errno, which no message names.
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kDiskFull = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kOtherErrorBase = 1000;

// Maps the errno of a failed opening of `path` to its code. A missing file is
// kFileNotFound when its folder exists and kPathNotFound when the folder is
// missing too.
int fileErrorFromErrno(int errnoValue, const std::string& path);

// The errno of a failed read, write or close.
int fileErrorFromErrno(int errnoValue);

// Writes every byte to the open file, going on after interruptions and short
// writes. 0 when all were written, otherwise the file error code.
int writeAllBytes(int fd, std::string_view bytes);

// Appends every byte at the end of the file, or none: when a write fails part
// of the way (the disk full), the file is cut back to its length before, so
// that no partial line stays behind to run into the next one. A file that
// another writer has lengthened meanwhile is left as it is. 0 when all were
// written, otherwise the file error code.
int appendAllOrNothing(int fd, std::string_view bytes);

} // namespace tarabus
