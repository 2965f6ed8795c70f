/*
 * Converts between the bytes of the address book file and contacts held as UTF-16. Reading cuts
 * the bytes into lines, splits each at its TABs, then decodes and checks every field; a line that
 * fails goes to the damaged lines. Writing runs the same checkField before encoding, so both
 * directions keep one rule about what a field may hold.
 */
#include "plugins/tobuna/address_book_format.h"

#include "core/cp1250.h"

namespace tobuna {

namespace {

constexpr char fieldSeparator = '\t';
constexpr std::size_t fieldsPerLine = 3;

// Covers the range below the space, DEL and 0x80 to 0x9F. TAB, CR and LF fall in the first range,
// which keeps separators out of fields.
bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

// The code point at `index`, joining a surrogate pair; `index` moves past it.
char32_t nextCodePoint(std::u16string_view text, std::size_t& index) {
    const char16_t first = text[index++];
    // Only a high surrogate followed by a low one is joined: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600. A lone surrogate is returned as it is, and `index` still moves on, so
    // the caller's loop ends.
    const bool highSurrogate = first >= 0xD800 && first <= 0xDBFF;
    if (highSurrogate && index < text.size() && text[index] >= 0xDC00 && text[index] <= 0xDFFF) {
        const char16_t second = text[index++];
        return 0x10000 + ((char32_t(first) - 0xD800) << 10) + (char32_t(second) - 0xDC00);
    }
    return first;
}

// Gives one field more than there are TABs and keeps empty ones: "A", TAB, TAB, "B" yields "A", ""
// and "B". The views point into `line`, so they must not outlive its bytes.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find(fieldSeparator, start)) != std::string_view::npos;
         start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::optional<Contact> parseContact(std::string_view line) {
    const auto fields = splitFields(line);
    // This must come before the loop, since `decoded` has room for three fields only. Fewer are
    // fine: the rest stay empty.
    if (fields.size() > fieldsPerLine) {
        return std::nullopt;
    }
    std::u16string decoded[fieldsPerLine];
    for (std::size_t i = 0; i < fields.size(); ++i) {
        decoded[i] = tarabus::cp1250::decode(fields[i]);
        if (checkField(decoded[i]).problem != FieldProblem::None) {
            return std::nullopt;
        }
    }
    if (decoded[0].empty()) {
        return std::nullopt;
    }
    return Contact{decoded[0], decoded[1], decoded[2]};
}

std::optional<std::string> encodeField(const std::u16string& field) {
    if (checkField(field).problem != FieldProblem::None) {
        return std::nullopt;
    }
    return tarabus::cp1250::encode(field);
}

} // namespace

FieldCheck checkField(std::u16string_view field) {
    for (std::size_t index = 0; index < field.size();) {
        const char32_t character = nextCodePoint(field, index);
        if (isControl(character)) {
            return {FieldProblem::Separator, character};
        }
        if (!tarabus::cp1250::fromUnicode(character)) {
            return {FieldProblem::OutsideCodePage, character};
        }
    }
    return {};
}

AddressBookContent parseAddressBook(std::string_view bytes) {
    AddressBookContent content;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // Without a line feed `end` is npos, and substr then takes all that is left, so a last
        // line without a line end is read too.
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // A blank line counts neither as a contact nor as a damaged line.
        if (line.empty()) {
            continue;
        }
        if (auto contact = parseContact(line)) {
            content.contacts.push_back(std::move(*contact));
        } else {
            // Copies the undecoded bytes, because `line` is only a view into the caller's buffer.
            content.damagedLines.emplace_back(line);
        }
    }
    return content;
}

// All or nothing: one field that cannot be stored in any contact gives no bytes at all, so a save
// cannot silently drop that contact.
std::optional<std::string> formatAddressBook(const AddressBookContent& content) {
    std::string bytes;
    for (const Contact& contact : content.contacts) {
        const auto name = encodeField(contact.name);
        const auto phone = encodeField(contact.phone);
        const auto email = encodeField(contact.email);
        if (!name || !phone || !email) {
            return std::nullopt;
        }
        // Both TABs are written even around empty fields. "Jana" with phone "123" and no e-mail
        // becomes "Jana", TAB, "123", TAB, CR LF, which reads back as the same three fields.
        bytes += *name + fieldSeparator + *phone + fieldSeparator + *email + "\r\n";
    }
    for (const std::string& line : content.damagedLines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

} // namespace tobuna
