// Arbitrary texts in the download calculator's two number fields, under every
// pair of units. A number is read or refused without failing; a number read
// is finite; every answer has a text, and an accepted answer only comes from
// two numbers, a size of at least zero and a speed above zero.
#include "plugins/selvano/download_answer.h"
#include "plugins/selvano/number_input.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

QString fieldText(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::optional<double> checkedNumber(const QString& text) {
    const auto number = selvano::parseCzechNumber(text);
    check(!number || std::isfinite(*number));
    return number;
}

} // namespace

// Input: one byte choosing the units, the size field up to the first NUL byte,
// then the speed field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto sizeUnit = static_cast<selvano::SizeUnit>(data[0] % 4);
    const auto speedUnit = static_cast<selvano::SpeedUnit>((data[0] / 4) % 2);
    const std::string_view fields(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto separator = fields.find('\0');
    const QString sizeText = fieldText(fields.substr(0, separator));
    const QString speedText =
        fieldText(separator == std::string_view::npos ? "" : fields.substr(separator + 1));

    const auto fileSize = checkedNumber(sizeText);
    const auto speed = checkedNumber(speedText);
    const selvano::DownloadAnswer answer =
        selvano::downloadAnswer(sizeText, sizeUnit, speedText, speedUnit);
    check(!answer.text.isEmpty());
    if (answer.ok) {
        check(fileSize && *fileSize >= 0 && speed && *speed > 0);
    }
    return 0;
}
