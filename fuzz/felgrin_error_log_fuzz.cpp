// Arbitrary bytes as Tarabus's ErrorLog.txt. Felgrin reads the log whole and
// unchanged, whatever it holds (NUL bytes, code page 1250, no line ends).
#include "felgrin/error_report.h"
#include "scratch_folder.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const QString& errorLogPath() {
    static const QString path =
        QString::fromStdString(tarabus::fuzzing::scratchFolder()) + "/" + felgrin::errorLogFileName;
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarabus::fuzzing::writeFile(errorLogPath().toStdString(),
                                std::string_view(reinterpret_cast<const char*>(data), size));
    QString error;
    const auto log = felgrin::readErrorLog(errorLogPath(), error);
    const QByteArray expected(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!log || *log != expected || !error.isEmpty()) {
        std::abort();
    }
    return 0;
}
