// The address book of the Adresář plugin reads a file that users may edit by
// hand. Whatever it holds, reading must not fail, and what the plugin writes
// back must read as the same book: no contact and no damaged line is lost.
#include "plugins/tobuna/address_book_format.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tobuna::AddressBookContent content = tobuna::parseAddressBook(bytes);
    const auto written = tobuna::formatAddressBook(content);
    if (!written || tobuna::parseAddressBook(*written) != content) {
        __builtin_trap();
    }
    return 0;
}
