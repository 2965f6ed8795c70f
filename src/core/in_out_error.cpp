/*
 * Turns a file error code into an exception whose message is settled at construction, while the
 * code itself stays available to handlers.
 */
#include "core/in_out_error.h"

#include "core/file_error.h"

namespace tarabus {

EInOutError::EInOutError(int errorCode)
    : ProgramError(inOutErrorMessage(errorCode)), m_errorCode(errorCode) {}

std::string inOutErrorMessage(int errorCode) {
    switch (errorCode) {
    case kFileNotFound:
        return "File not found";
    case kPathNotFound:
        return "Invalid filename";
    case kTooManyOpenFiles:
        return "Too many open files";
    case kAccessDenied:
        return "File access denied";
    case kDiskFull:
        return "Disk full";
    case kFileNotOpen:
        return "File not open";
    // The number is shown as it came: errno 5 arrives as 1005 and gives "I/O error 1005".
    default:
        return "I/O error " + std::to_string(errorCode);
    }
}

} // namespace tarabus
