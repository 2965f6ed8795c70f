#pragma once

#include <array>
#include <string>

namespace tarabus::testing {

// The bad states a file of an installation can be found in. A test puts a
// file with its good content into one of them and sees what its reader does.
enum class BadFileState { Missing, Unreadable, Link, Folder, Fifo, Empty, Binary10MB, Cut };

inline constexpr std::array<BadFileState, 8> kBadFileStates = {
    BadFileState::Missing, BadFileState::Unreadable, BadFileState::Link,       BadFileState::Folder,
    BadFileState::Fifo,    BadFileState::Empty,      BadFileState::Binary10MB, BadFileState::Cut};

const char* badFileStateName(BadFileState state);

// Puts the file at `path`, which holds its good content (or nothing), into
// the state: removed; mode 0 (unreadable only while PermissionsEnforced
// lives, when the test runs as root); a symbolic link to a copy of the good
// content beside it; a folder; a named pipe; empty; 10 MB of fixed random
// bytes; or cut in the middle of its content. False when that failed.
bool putInBadState(const std::string& path, BadFileState state);

} // namespace tarabus::testing
