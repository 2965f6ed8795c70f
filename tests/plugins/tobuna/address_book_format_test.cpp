/*
 * Tests the conversion between file bytes and address book content, with no file involved. Parsing
 * splits lines into contacts and damaged lines, formatting writes both back, and checkField tells
 * which character of a field stands in the way. Expected bytes are spelled out in code page 1250,
 * so a mistake made alike in both directions would still show.
 */
#include "plugins/tobuna/address_book_format.h"
#include "tests/plugins/qstring_print.h"

#include <gtest/gtest.h>

namespace tobuna {

// Must stand in the namespace of Contact, outside the unnamed one, for GoogleTest to find it.
void PrintTo(const Contact& contact, std::ostream* out) {
    *out << "{" << ::testing::PrintToString(contact.name) << ", "
         << ::testing::PrintToString(contact.phone) << ", "
         << ::testing::PrintToString(contact.email) << "}";
}

namespace {

struct ParseCase {
    const char* title;
    // A std::string and not a C string, because one case contains a zero byte.
    std::string bytes;
    AddressBookContent expected;
};

void PrintTo(const ParseCase& parseCase, std::ostream* out) {
    *out << parseCase.title;
}

class AddressBookParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AddressBookParsing, ReadsContactsAndKeepsDamagedLines) {
    EXPECT_EQ(parseAddressBook(GetParam().bytes), GetParam().expected);
}

// Missing trailing fields are read as empty, but a fourth field, an empty name or a control
// character makes a line damaged. Damaged lines are kept as raw bytes without their line end. A CR
// counts as a line end only together with LF, so A\rB stays one line. The explicit lengths carry
// the zero byte: 17 bytes for both lines with their ends, 8 for the first line alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, AddressBookParsing,
    ::testing::Values(
        ParseCase{"empty file", "", {}},
        ParseCase{"czech letters in code page 1250",
                  "\x8A\xE1rka \xD8\x65h\xE1kov\xE1\t+420 602 111 222\tsarka@example.cz\r\n",
                  {{{u"Šárka Řeháková", u"+420 602 111 222", u"sarka@example.cz"}}, {}}},
        ParseCase{"two contacts, the last without a line end",
                  "Jan\t1\tj@e.cz\r\nEva\t2\te@e.cz",
                  {{{u"Jan", u"1", u"j@e.cz"}, {u"Eva", u"2", u"e@e.cz"}}, {}}},
        ParseCase{"lines ended by LF alone",
                  "Jan\t1\t\nEva\t\t\n",
                  {{{u"Jan", u"1", u""}, {u"Eva", u"", u""}}, {}}},
        ParseCase{"a name alone and a name with a phone",
                  "Jan\r\nEva\t123\r\n",
                  {{{u"Jan", u"", u""}, {u"Eva", u"123", u""}}, {}}},
        ParseCase{"blank lines are no contacts",
                  "\r\n\r\nJan\t1\t2\r\n\r\n",
                  {{{u"Jan", u"1", u"2"}}, {}}},
        ParseCase{"four fields are damaged",
                  "Jan\t1\t2\t3\r\nEva\t\t\r\n",
                  {{{u"Eva", u"", u""}}, {"Jan\t1\t2\t3"}}},
        ParseCase{"a line without a name is damaged", "\t602\tx@y.cz\r\n", {{}, {"\t602\tx@y.cz"}}},
        ParseCase{"control characters in a field are damaged",
                  std::string("Ja\0n\t1\t2\r\nA\rB\t\t\r\n", 17),
                  {{}, {std::string("Ja\0n\t1\t2", 8), "A\rB\t\t"}}}));

struct FieldCase {
    const char* title;
    std::u16string field;
    FieldProblem problem;
    // The character that caused the problem as a whole code point, or 0 when there is none.
    char32_t character;
};

void PrintTo(const FieldCase& fieldCase, std::ostream* out) {
    *out << fieldCase.title;
}

class AddressBookFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(AddressBookFields, AcceptOnlyWhatTheFileCanHold) {
    const FieldCheck check = checkField(GetParam().field);
    EXPECT_EQ(check.problem, GetParam().problem);
    EXPECT_EQ(check.character, GetParam().character);
}

// The euro sign belongs to code page 1250, ñ does not. A surrogate pair is reported as one
// character, U+1F600, while a lone surrogate is reported by its own value.
INSTANTIATE_TEST_SUITE_P(
    Characters, AddressBookFields,
    ::testing::Values(FieldCase{"empty", u"", FieldProblem::None, 0},
                      FieldCase{"czech", u"Žluťoučký kůň €", FieldProblem::None, 0},
                      FieldCase{"tab", u"a\tb", FieldProblem::Separator, u'\t'},
                      FieldCase{"line feed", u"a\nb", FieldProblem::Separator, u'\n'},
                      FieldCase{"carriage return", u"a\rb", FieldProblem::Separator, u'\r'},
                      FieldCase{"latin-1 only", u"Muñoz", FieldProblem::OutsideCodePage, U'ñ'},
                      FieldCase{"outside the basic plane", u"a\U0001F600",
                                FieldProblem::OutsideCodePage, U'\U0001F600'},
                      FieldCase{"lone surrogate", std::u16string(1, char16_t(0xD800)),
                                FieldProblem::OutsideCodePage, 0xD800}));

TEST(AddressBookFormat, WritesCodePage1250WithTabsAndCrLf) {
    const AddressBookContent content{
        {{u"Čeněk Šťastný", u"777 123", u"c@s.cz"}, {u"Eva", u"", u""}}, {}};
    EXPECT_EQ(formatAddressBook(content),
              "\xC8\x65n\xECk \x8A\x9D\x61stn\xFD\t777 123\tc@s.cz\r\nEva\t\t\r\n");
}

TEST(AddressBookFormat, WritesDamagedLinesBackAfterTheContacts) {
    // The second damaged line has four fields, the first no name, so parsing puts both back among
    // the damaged ones and the round trip gives equal content.
    const AddressBookContent content{{{u"Eva", u"1", u"2"}}, {"\t602\t", "a\tb\tc\td"}};
    const auto bytes = formatAddressBook(content);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "Eva\t1\t2\r\n\t602\t\r\na\tb\tc\td\r\n");
    EXPECT_EQ(parseAddressBook(*bytes), content);
}

TEST(AddressBookFormat, RefusesAFieldItCannotHoldInsteadOfChangingIt) {
    for (const Contact& contact :
         {Contact{u"Jan\tNovák", u"", u""}, Contact{u"Jan", u"1\r\n2", u""},
          Contact{u"Jan", u"", u"muñoz@example.es"}}) {
        // One bad field refuses the whole book with nullopt; nothing is replaced or dropped
        // silently.
        EXPECT_EQ(formatAddressBook({{contact}, {}}), std::nullopt);
    }
}

} // namespace
} // namespace tobuna
