#include "plugins/tobuna/address_book_file.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>

namespace tobuna {

AddressBookFile::AddressBookFile(QString path) : m_path(std::move(path)) {}

AddressBookFile::AddressBookFile(AddressBookFile&&) noexcept = default;

AddressBookFile::~AddressBookFile() = default;

std::optional<QString> AddressBookFile::reserveForChanges() {
    auto lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return std::nullopt;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        return QStringLiteral("Adresář je už otevřený v jiném okně, tady si ho můžete jen "
                              "prohlížet.");
    }
    return QStringLiteral("Do složky se souborem %1 nejde zapisovat.").arg(m_path);
}

AddressBookFile::LoadResult AddressBookFile::load() const {
    QFile file(m_path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{},
                QStringLiteral("Adresář nejde načíst ze souboru %1 (%2).")
                    .arg(m_path, file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {{},
                QStringLiteral("Při čtení souboru %1 nastala chyba (%2).")
                    .arg(m_path, file.errorString())};
    }
    return {parseAddressBook(std::string_view(bytes.constData(), bytes.size())), std::nullopt};
}

std::optional<QString> AddressBookFile::save(const AddressBookContent& content) const {
    const auto bytes = formatAddressBook(content);
    if (!bytes) {
        return QStringLiteral("Adresář obsahuje znaky, které nejde uložit.");
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Adresář nejde uložit do souboru %1 (%2).")
            .arg(m_path, file.errorString());
    }
    file.write(bytes->data(), static_cast<qint64>(bytes->size()));
    if (!file.commit()) {
        return QStringLiteral("Adresář se nepodařilo uložit do souboru %1 (%2).")
            .arg(m_path, file.errorString());
    }
    return std::nullopt;
}

} // namespace tobuna
