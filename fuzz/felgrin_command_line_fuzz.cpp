// Arbitrary command lines for Felgrin. The start checks end the program with
// exactly one message, the one that fits, unless the first parameter names a
// folder whose ErrorLog.txt is a file; then the window opens without a word.
#include "felgrin/message_boxes.h"
#include "felgrin/tform1.h"
#include "scratch_folder.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace {

class RecordedBoxes : public felgrin::MessageBoxes {
public:
    void showMessage(const QString&, const QString& text) override { messages.append(text); }
    void showError(QWidget*, const QString&, const QString& text) override {
        messages.append(text);
    }
    // No send starts here: these are never reached.
    void showInformation(QWidget*, const QString&, const QString& text) override {
        messages.append(text);
    }
    bool offerToSave(QWidget*, const QString&, const QString& text) override {
        messages.append(text);
        return false;
    }
    std::optional<QString> chooseSaveFile(QWidget*, const QString&) override { return {}; }

    QStringList messages;
};

// A folder, ending with "/", that holds an ErrorLog.txt.
const QString& folderWithLog() {
    static const QString folder = [] {
        const std::string path = tarabus::fuzzing::scratchFolder() + "/";
        std::ofstream(path + "ErrorLog.txt") << "log\r\n";
        return QString::fromStdString(path);
    }();
    return folder;
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "felgrin.exe";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The program's name, then one parameter per NUL-separated piece; the first
// parameter starts with the folder that holds a log when `inLogFolder`.
QStringList commandLine(std::string_view pieces, bool inLogFolder) {
    QStringList arguments{QStringLiteral("felgrin.exe")};
    while (true) {
        const auto end = pieces.find('\0');
        const auto piece = pieces.substr(0, end);
        arguments.append(
            QString::fromLocal8Bit(piece.data(), static_cast<qsizetype>(piece.size())));
        if (end == std::string_view::npos) {
            break;
        }
        pieces.remove_prefix(end + 1);
    }
    if (inLogFolder) {
        arguments[1].prepend(folderWithLog());
    }
    return arguments;
}

} // namespace

// Input: one byte whose lowest bit puts the first parameter into the folder
// that holds a log, then the parameters separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    application();
    static RecordedBoxes boxes;
    static felgrin::TForm1 form(felgrin::builtInMailEndpoints(), boxes);
    boxes.messages.clear();
    const QStringList arguments = commandLine(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), (data[0] & 1) != 0);

    const bool opens = form.FormCreate(arguments);
    const QString folder = arguments.value(1);
    const bool logFound = !folder.isEmpty() && QFileInfo(folder + "ErrorLog.txt").isFile();
    if (opens != logFound || boxes.messages.size() != (opens ? 0 : 1)) {
        std::abort();
    }
    if (!opens &&
        boxes.messages.front().startsWith(QStringLiteral("Tento plugin")) != folder.isEmpty()) {
        std::abort();
    }
    return 0;
}
