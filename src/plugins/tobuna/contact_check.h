#pragma once

#include "plugins/tobuna/address_book_format.h"

#include <QString>
#include <optional>

namespace tobuna {

// Why the contact, as the user typed it, cannot go into the address book, in
// Czech words for the user; nothing when it can. A contact needs a name, and no
// field may hold a line break, a TAB or a character outside code page 1250.
std::optional<QString> contactProblem(const Contact& contact);

} // namespace tobuna
