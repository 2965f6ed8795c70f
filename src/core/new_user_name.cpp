/*
 * Checks a proposed user name from the cheapest rule to the dearest and reports the first one
 * broken. The rules on the bytes alone come first, so the list file is read only for a name that
 * passes them.
 */
#include "core/new_user_name.h"

#include "core/profile_store.h"

#include <algorithm>

namespace tarabus {
namespace {

constexpr char kNoBreakSpace = '\xA0';

// Where char is signed, bytes from 128 up are negative and would pass for control characters; the
// cast turns -102 into 154.
bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < 32 || byte == 127;
}

bool isBlank(char byte) {
    return byte == ' ' || byte == kNoBreakSpace;
}

} // namespace

NewUserNameProblem problemOfTheNameItself(std::string_view name) {
    if (name.empty()) {
        return NewUserNameProblem::Empty;
    }
    if (name.find_first_of(".?*") != std::string_view::npos) {
        return NewUserNameProblem::ForbiddenCharacter;
    }
    if (name.find_first_of("/\\") != std::string_view::npos) {
        return NewUserNameProblem::PathSeparator;
    }
    if (std::ranges::any_of(name, isControl)) {
        return NewUserNameProblem::ControlCharacter;
    }
    // all_of is true for an empty name too, so Empty must be ruled out earlier.
    if (std::ranges::all_of(name, isBlank)) {
        return NewUserNameProblem::OnlyBlanks;
    }
    return NewUserNameProblem::None;
}

NewUserNameProblem validateNewUserName(std::string_view name, const ProfileStore& store) {
    if (const NewUserNameProblem problem = problemOfTheNameItself(name);
        problem != NewUserNameProblem::None) {
        return problem;
    }
    if (store.nameExists(name)) {
        return NewUserNameProblem::AlreadyExists;
    }
    if (!store.fitsFolderName(name)) {
        return NewUserNameProblem::TooLongForFolder;
    }
    return NewUserNameProblem::None;
}

} // namespace tarabus
