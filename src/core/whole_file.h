#pragma once

#include <string>
#include <string_view>

namespace tarabus {

// Reads every byte of the file into `content`. 0 on success, otherwise the
// file error code of the opening or reading (kFileNotFound or kPathNotFound
// when the file or its folder does not exist); `content` is then empty.
int readWholeFile(const std::string& path, std::string& content);

// Replaces the file with `content` so that no reader and no crash ever sees a
// half-written file: the bytes go to a new file in the same folder, reach the
// disk, and the new file is then renamed over the old one. An existing file
// keeps its permission bits. Raises EInOutError when any step fails; the old
// file is then untouched and the new one is removed.
void replaceWholeFile(const std::string& path, std::string_view content);

// Appends `content` to the file, creating it when it does not exist. Raises
// EInOutError when opening, writing or closing fails.
void appendToFile(const std::string& path, std::string_view content);

} // namespace tarabus
