/*
 * Decides the encoding of the file's bytes, converts them to code page 1250 and builds the layout
 * from the result.
 */
#include "slovnik_tool/dictionary_source.h"

namespace tarabus::slovnik {

DictionarySource readDictionarySource(std::string_view fileBytes) {
    const TextEncoding encoding = detectTextEncoding(fileBytes);
    // A byte order mark shows as a difference in length once it is stripped.
    const bool byteOrderMark = withoutByteOrderMark(fileBytes).size() != fileBytes.size();
    return DictionarySource{encoding, byteOrderMark,
                            DictionaryLayout(toCp1250Text(fileBytes, encoding))};
}

std::string encodingName(const DictionarySource& source) {
    if (source.encoding == TextEncoding::Cp1250) {
        return "CP1250";
    }
    return source.byteOrderMark ? "UTF-8 s BOM" : "UTF-8";
}

} // namespace tarabus::slovnik
