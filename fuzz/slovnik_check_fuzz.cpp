// Arbitrary bytes as a dictionary for the authors' check: it never crashes,
// and every finding names a line of the file.
#include "slovnik_tool/dictionary_check.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tarabus::slovnik::DictionarySource source = tarabus::slovnik::readDictionarySource(bytes);
    for (const auto& diagnostic : tarabus::slovnik::checkDictionary(bytes, source)) {
        if (diagnostic.line < 1 || diagnostic.line > source.layout.lineCount() ||
            diagnostic.message.empty()) {
            std::abort();
        }
    }
    return 0;
}
