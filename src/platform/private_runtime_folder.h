#pragma once

#include <QString>

namespace tarabus::platform {

// The folder for the files that mark the user's running copy: the session's
// XDG_RUNTIME_DIR when it is the user's own private folder, otherwise
// ~/.cache/tarabus-runtime, made on first use. A folder counts only when it is
// a real folder (not a link), owned by the user, and closed to everyone else
// (mode 0700); the fallback, being the program's own, is closed if it is not.
// Empty when neither counts: the caller then goes without, rather than put
// its files where others could reach them (the working folder, /tmp).
QString privateRuntimeFolder();

} // namespace tarabus::platform
