#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The address book file: code page 1250, one contact a line, the line ended by
// CR LF, the fields name, phone and e-mail separated by TAB. A field never holds
// a TAB, CR or LF, which is why TAB can separate them. Lines ended by LF alone
// are read as well, and a line with only a name, or a name and a phone, is a
// contact whose missing fields are empty.
//
// A line that is not a contact (no name, more than three fields, control
// characters in a field) is "damaged": it is not shown, but kept byte for byte
// and written back after the contacts, so that a hand-edited file loses nothing.
namespace tobuna {

struct Contact {
    std::u16string name;
    std::u16string phone;
    std::u16string email;

    bool operator==(const Contact&) const = default;
};

struct AddressBookContent {
    std::vector<Contact> contacts;
    std::vector<std::string> damagedLines; // as they stood in the file, without line end

    bool operator==(const AddressBookContent&) const = default;
};

enum class FieldProblem {
    None,
    Separator,       // TAB, CR, LF or another control character
    OutsideCodePage, // a character that code page 1250 cannot hold
};

struct FieldCheck {
    FieldProblem problem = FieldProblem::None;
    char32_t character = 0; // the first offending character
};

// Whether `field` can be stored in the file as it is.
FieldCheck checkField(std::u16string_view field);

AddressBookContent parseAddressBook(std::string_view bytes);

// The file's bytes; nothing when a field fails checkField, so that a contact
// that cannot be stored whole is never stored changed.
std::optional<std::string> formatAddressBook(const AddressBookContent& content);

} // namespace tobuna
