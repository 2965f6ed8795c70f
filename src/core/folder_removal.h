#pragma once

#include <functional>
#include <string>

namespace tarabus {

// Removes a folder with everything in it, as far as it can, and reports
// nothing:
// - an entry whose name begins with "." is skipped, file or folder, and stays;
// - a subfolder is removed the same way, recursively;
// - a file is deleted unless it is read-only (no write permission for anyone)
//   or cannot be deleted; such a file stays, silently;
// - a symbolic link is never followed: it is deleted as a link, whether it
//   points to a file or a folder, and its target stays; `path` itself may be
//   such a link;
// - the folder itself goes last, and only when nothing stayed inside.
// `processPendingMessages` runs once after every entry of a folder, skipped
// ones (".", ".." included) too, and once more after each subfolder's
// removal, so that the windows stay responsive during a long removal.
void SmazDir(const std::string& path, const std::function<void()>& processPendingMessages);

} // namespace tarabus
