/*
 * Reads a whole file up to a size limit and returns either its bytes or a Czech message in UTF-8.
 * Obvious misfits such as a missing file, a folder or an oversized file are turned away before
 * reading; other failures get the program's own message for the error code.
 */
#include "slovnik_tool/input_file.h"

#include "core/chyba_text.h"
#include "core/cp1250.h"
#include "core/whole_file.h"

#include <filesystem>
#include <system_error>

namespace tarabus::slovnik {
namespace {

constexpr std::uintmax_t kMegabyte = 1024 * 1024;

InputFile failure(std::string message) {
    return InputFile{std::nullopt, std::move(message)};
}

// Rounds up, so a file one byte over 16 MB is reported as 17 MB and not as equal to the limit.
std::string megabytes(std::uintmax_t bytes) {
    return std::to_string((bytes + kMegabyte - 1) / kMegabyte) + " MB";
}

// The program's own message for the code, with the path as the user wrote it.
std::string readErrorMessage(int code, const std::string& path) {
    // The path is put in after the conversion from code page 1250, because converting it as well
    // would garble its non-ASCII letters.
    constexpr std::string_view kPlaceholder = "\x01";
    std::string message = cp1250::toUtf8(chybaMessage(code, kPlaceholder));
    const std::size_t at = message.find(kPlaceholder);
    if (at == std::string::npos) {
        return "Soubor " + path + " nejde přečíst.";
    }
    return message.replace(at, kPlaceholder.size(), path);
}

} // namespace

InputFile readInputFile(const std::string& path, std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return failure("Soubor " + path + " neexistuje.");
    }
    if (status.type() == fs::file_type::directory) {
        return failure(path + " je složka, ne soubor.");
    }
    // When the status query itself failed, the type says nothing useful, so the read below is left
    // to report the cause.
    if (!error && status.type() != fs::file_type::regular) {
        return failure(path + " není obyčejný soubor.");
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > maxBytes) {
        return failure("Soubor " + path + " je příliš velký (" + megabytes(size) +
                       "); nástroj čte soubory nejvýš do " + megabytes(maxBytes) + ".");
    }
    std::string bytes;
    if (const int code = readWholeFile(path, bytes); code != 0) {
        return failure(readErrorMessage(code, path));
    }
    // Repeats the limit on what was really read: the size query may have failed, or the file may
    // have grown since.
    if (bytes.size() > maxBytes) {
        return failure("Soubor " + path + " je příliš velký; nástroj čte soubory nejvýš do " +
                       megabytes(maxBytes) + ".");
    }
    return InputFile{std::move(bytes), {}};
}

} // namespace tarabus::slovnik
