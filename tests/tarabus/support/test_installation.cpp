/*
 * Builds a throwaway installation folder on disk and lets a test change or inspect files in it by
 * relative path. The constructor fills the folder, and the text goes through writeCp1250, which
 * re-encodes it line by line before writeFile stores the bytes. Failed writes throw
 * std::runtime_error, so a test never starts on a half-written file. The folder goes away with the
 * object, because QTemporaryDir deletes its contents on destruction.
 */
#include "tests/tarabus/support/test_installation.h"

#include "core/cp1250.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <string>

namespace tarabus::testing {
namespace {

// Accented letters take two bytes each in UTF-8 but one in code page 1250, so the stored file is
// no byte copy of this text.
constexpr std::string_view kDictionary = "#ahoj&cau&nazdar\n"
                                         "Ahoj, rád tě vidím.\n"
                                         "Nazdar!\n"
                                         "Čau, jak se máš?\n"
                                         "#jak mas?\n"
                                         "Mám se dobře, díky.\n"
                                         "Ujde to.\n"
                                         "Nic moc, a ty?\n"
                                         "#konec\n"
                                         "Měj se hezky!\n"
                                         "Na shledanou!\n"
                                         "Ahoj příště!\n";

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too, not just a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace

TestInstallation::TestInstallation() {
    if (!m_folder.isValid()) {
        throw std::runtime_error("cannot create a temporary installation folder");
    }
    QDir(m_folder.path()).mkpath(QStringLiteral("zvuky"));
    writeFile(path(QStringLiteral("mpegdll.dll")), QByteArray());
    writeCp1250(QStringLiteral("slovnik.txt"), kDictionary);
}

void TestInstallation::writeCp1250(const QString& relative, std::string_view utf8Lines) const {
    std::string bytes;
    std::string_view rest = utf8Lines;
    // A last line without '\n' still gets a line end: "a\nb" becomes "a\r\nb\r\n", while empty
    // text gives an empty file.
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        bytes += cp1250::literal(rest.substr(0, end)) + "\r\n";
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    writeFile(path(relative), QByteArray::fromStdString(bytes));
}

void TestInstallation::remove(const QString& relative) const {
    QFile::remove(path(relative));
}

QByteArray TestInstallation::read(const QString& relative) const {
    QFile file(path(relative));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tarabus::testing
