#pragma once

#include <string>

namespace tarabus {

// Creates the folder (one level) unless a folder stands there already.
// 0 when the folder is there afterwards, otherwise the file error code of
// the failure: kPathNotFound for a name longer than the file system allows
// or a missing parent folder, kAccessDenied for a folder that may not be
// written, or for a file or a symbolic link in the folder's place.
int makeFolder(const std::string& path);

} // namespace tarabus
