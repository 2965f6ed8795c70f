#pragma once

#include "plugins/tobuna/address_book_format.h"

#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace tobuna {

// The address book on disk. Reading a missing file gives the starting content:
// the contacts of the starting file when one is given and exists, otherwise an
// empty book (the first start). Saving writes only the book's own file and
// replaces it only once the new content is wholly written, so an interrupted
// save leaves the previous file as it was.
//
// Only one window at a time may change the book: two copies saving in turn
// would each throw away the other's changes. A lock file beside the book
// marks the one that may; the lock of a copy that died is taken over.
class AddressBookFile {
public:
    explicit AddressBookFile(QString path, QString startingPath = {});

    // The book of the user who runs the program: adresar.txt in their own data
    // folder DATA_FOLDER, which is created when missing, so that the program
    // folder never has to be writable. Until that file is first saved, an
    // adresar.txt that an older installation kept in PROGRAM_FOLDER is the
    // starting content; it is read, never changed.
    static AddressBookFile ofUser(const QString& dataFolder, const QString& programFolder);

    AddressBookFile(AddressBookFile&&) noexcept;
    ~AddressBookFile();

    const QString& path() const { return m_path; }

    struct LoadResult {
        AddressBookContent content;
        std::optional<QString> error; // Czech text; set when the file exists but cannot be read
    };
    LoadResult load() const;

    // Takes the right to change the book for as long as this object lives.
    // Nothing on success, otherwise a Czech text saying why the book can only be read.
    std::optional<QString> reserveForChanges();

    // Nothing on success, otherwise a Czech text saying why the file was left as it was.
    std::optional<QString> save(const AddressBookContent& content) const;

private:
    QString m_path;
    QString m_startingPath;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace tobuna
