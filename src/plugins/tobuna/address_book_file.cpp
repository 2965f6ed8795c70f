/*
 * Reads and writes one user's address book, leaving the byte format to parseAddressBook and
 * formatAddressBook. Loading and saving never look at the lock, so the caller has to reserve the
 * book first and save only when that succeeded. Failures come back as Czech text for the user.
 */
#include "plugins/tobuna/address_book_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace tobuna {

namespace {

const QString kFileName = QStringLiteral("adresar.txt");

} // namespace

AddressBookFile::AddressBookFile(QString path, QString startingPath)
    : m_path(std::move(path)), m_startingPath(std::move(startingPath)) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the whole
// QLockFile type, which the header only declares.
AddressBookFile::AddressBookFile(AddressBookFile&&) noexcept = default;

AddressBookFile::~AddressBookFile() = default;

AddressBookFile AddressBookFile::ofUser(const QString& dataFolder, const QString& programFolder) {
    // A folder that cannot be made shows when the book is reserved for changes.
    QDir().mkpath(dataFolder);
    return AddressBookFile(QDir(dataFolder).filePath(kFileName),
                           QDir(programFolder).filePath(kFileName));
}

std::optional<QString> AddressBookFile::reserveForChanges() {
    auto lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    // A wait of 0 makes tryLock answer at once, so the window is not held up while another copy
    // has the book. The lock is kept in m_lock only on success; on failure the local object just
    // goes away.
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return std::nullopt;
    }
    // LockFailedError means that somebody else holds the lock. The other errors mean that the lock
    // file itself could not be made, hence the different text.
    if (lock->error() == QLockFile::LockFailedError) {
        return QStringLiteral("Adresář je už otevřený v jiném okně, tady si ho můžete jen "
                              "prohlížet.");
    }
    return QStringLiteral("Do složky se souborem %1 nejde zapisovat.").arg(m_path);
}

AddressBookFile::LoadResult AddressBookFile::load() const {
    QFile file(m_path);
    if (!file.exists()) {
        if (m_startingPath.isEmpty() || !QFile::exists(m_startingPath)) {
            return {};
        }
        // From here on the checks and messages name the starting file, because it is the one being
        // read.
        file.setFileName(m_startingPath);
    }
    // A named pipe in the book's place would be waited on for ever.
    if (!QFileInfo(file.fileName()).isFile()) {
        return {{},
                QStringLiteral("Adresář nejde načíst ze souboru %1 (není to obyčejný soubor).")
                    .arg(file.fileName())};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{},
                QStringLiteral("Adresář nejde načíst ze souboru %1 (%2).")
                    .arg(file.fileName(), file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    // readAll gives no sign of a failure and may return only part of the file. Without this check
    // a half-read book could be shown as whole and later saved over the full one.
    if (file.error() != QFileDevice::NoError) {
        return {{},
                QStringLiteral("Při čtení souboru %1 nastala chyba (%2).")
                    .arg(file.fileName(), file.errorString())};
    }
    return {parseAddressBook(std::string_view(bytes.constData(), bytes.size())), std::nullopt};
}

std::optional<QString> AddressBookFile::save(const AddressBookContent& content) const {
    // Formatted before the file is opened, so a field that cannot be stored leaves the disk
    // untouched.
    const auto bytes = formatAddressBook(content);
    if (!bytes) {
        return QStringLiteral("Adresář obsahuje znaky, které nejde uložit.");
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Adresář nejde uložit do souboru %1 (%2).")
            .arg(m_path, file.errorString());
    }
    // The result needs no check here: QSaveFile remembers a failed write, and commit then reports
    // it and keeps the old file.
    file.write(bytes->data(), static_cast<qint64>(bytes->size()));
    if (!file.commit()) {
        return QStringLiteral("Adresář se nepodařilo uložit do souboru %1 (%2).")
            .arg(m_path, file.errorString());
    }
    return std::nullopt;
}

} // namespace tobuna
