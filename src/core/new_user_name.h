#pragma once

#include <string_view>

namespace tarabus {

class ProfileStore;

// The first rule that a new user's name breaks, in the order in which they
// are checked.
enum class NewUserNameProblem {
    None,
    Empty,
    ForbiddenCharacter, // ".", "?" or "*"
    PathSeparator,      // "/" or "\": the name becomes a folder
    ControlCharacter,   // a byte below 32, or 127
    OnlyBlanks,         // spaces (and no-break spaces) only
    AlreadyExists,      // a line of the list equals it exactly
    TooLongForFolder,   // longer than a folder name can be on the file system
};

// The first rule that the name breaks by itself, before the list and the
// file system are looked at: any problem but AlreadyExists and
// TooLongForFolder.
NewUserNameProblem problemOfTheNameItself(std::string_view name);

// Checks a name in code page 1250 for a new user. Whether the typed text fits
// the code page at all is the window's check, made when it converts the text.
// Reading the list may raise EInOutError.
NewUserNameProblem validateNewUserName(std::string_view name, const ProfileStore& store);

} // namespace tarabus
