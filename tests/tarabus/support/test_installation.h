#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string_view>

namespace tarabus::testing {

// A fresh installation folder for one test: the decoder library's file (its
// presence is all the start checks), the sound folder and a small dictionary.
class TestInstallation {
public:
    TestInstallation();

    // The folder with a trailing '/', as the program sees its own folder.
    QString folder() const { return m_folder.path() + QLatin1Char('/'); }
    QString path(const QString& relative) const { return folder() + relative; }

    // Writes the UTF-8 text as code page 1250 with CR LF line ends.
    void writeCp1250(const QString& relative, std::string_view utf8Lines) const;
    void remove(const QString& relative) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_folder;
};

} // namespace tarabus::testing
