/*
 * Runs the address book's file class against real files in temporary folders and compares raw
 * bytes as well as loaded content. A contact is one line of name, phone and e-mail, split by tabs,
 * ended by CR LF and encoded in code page 1250; damaged lines are kept apart and written back
 * after the contacts. The first group opens a book by its path, the second goes through ofUser
 * with a data folder and a program folder, and the last puts a file into a series of bad states.
 * Loading and saving report trouble as an optional text, empty on success.
 */
#include "plugins/tobuna/address_book_file.h"
#include "tests/core/bad_file_states.h"
#include "tests/core/permissions_enforced.h"
#include "tests/plugins/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace tobuna {
namespace {

class AddressBookFileTest : public ::testing::Test {
protected:
    QString path() const { return m_folder.filePath(QStringLiteral("adresar.txt")); }

    // ASSERT_TRUE leaves just this helper when it fails, and it needs a void function for that.
    // The file is closed, and its bytes flushed, by the destructor.
    void writeBytes(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readBytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
};

TEST_F(AddressBookFileTest, AMissingFileIsAnEmptyBook) {
    const auto loaded = AddressBookFile(path()).load();
    EXPECT_EQ(loaded.error, std::nullopt);
    EXPECT_EQ(loaded.content, AddressBookContent{});
}

TEST_F(AddressBookFileTest, AnEmptyFileIsAnEmptyBook) {
    writeBytes({});
    const auto loaded = AddressBookFile(path()).load();
    EXPECT_EQ(loaded.error, std::nullopt);
    EXPECT_EQ(loaded.content, AddressBookContent{});
}

TEST_F(AddressBookFileTest, SavedContactsComeBackWithTheirCzechLetters) {
    const AddressBookContent content{{{u"Řehoř Žďárský", u"+420 555 010 203", u"rehor@posta.cz"},
                                      {u"Anežka Dvořáková", u"", u"anezka@example.cz"}},
                                     {}};
    const AddressBookFile file(path());
    ASSERT_EQ(file.save(content), std::nullopt);

    // A letter that is also a hex digit has to be escaped when it follows an escape: in \xD8\x65 a
    // plain e would be read as part of the number before it. The missing phone leaves two tabs
    // side by side.
    EXPECT_EQ(readBytes(),
              QByteArray("\xD8\x65ho\xF8 \x8E\xEF\xE1rsk\xFD\t+420 555 010 203\trehor@posta.cz\r\n"
                         "Ane\x9Eka Dvo\xF8\xE1kov\xE1\t\tanezka@example.cz\r\n"));
    const auto loaded = file.load();
    EXPECT_EQ(loaded.error, std::nullopt);
    EXPECT_EQ(loaded.content, content);
}

TEST_F(AddressBookFileTest, ADamagedLineSurvivesLoadingAndSaving) {
    // The second line has four fields instead of three. Its bytes must come back unchanged, and
    // the contact added below lands ahead of it.
    writeBytes("Jan\t1\t2\r\nrozbit\xFD\t\xF8\xE1\x64\x65k\tnavic\tnavic\r\n");
    const AddressBookFile file(path());
    auto loaded = file.load();
    ASSERT_EQ(loaded.content.damagedLines.size(), 1u);
    loaded.content.contacts.push_back({u"Eva", u"3", u""});

    ASSERT_EQ(file.save(loaded.content), std::nullopt);
    EXPECT_EQ(
        readBytes(),
        QByteArray("Jan\t1\t2\r\nEva\t3\t\r\nrozbit\xFD\t\xF8\xE1\x64\x65k\tnavic\tnavic\r\n"));
}

TEST_F(AddressBookFileTest, SavingLeavesNoTemporaryFileBehind) {
    ASSERT_EQ(AddressBookFile(path()).save({{{u"Jan", u"", u""}}, {}}), std::nullopt);
    // QDir::Hidden makes a leftover whose name starts with a dot count as well.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("adresar.txt")});
}

TEST_F(AddressBookFileTest, AContactThatCannotBeStoredLeavesTheFileAsItWas) {
    writeBytes("Jan\t1\t2\r\n");
    // Code page 1250 has é but no ñ, so the name cannot be encoded; the old line must outlive the
    // failed save.
    const auto error = AddressBookFile(path()).save({{{u"José Muñoz", u"", u""}}, {}});
    EXPECT_NE(error, std::nullopt);
    EXPECT_EQ(readBytes(), QByteArray("Jan\t1\t2\r\n"));
}

TEST_F(AddressBookFileTest, AFileThatCannotBeReadIsReportedNotTakenAsEmpty) {
    // A folder under the book's name exists but cannot be opened as a file, whatever rights the
    // test runs with.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("adresar.txt")));
    const auto loaded = AddressBookFile(path()).load();
    ASSERT_NE(loaded.error, std::nullopt);
    EXPECT_TRUE(loaded.error->contains(path()));
}

TEST_F(AddressBookFileTest, SavingIntoAMissingFolderIsReported) {
    const QString missing = m_folder.filePath(QStringLiteral("neni/adresar.txt"));
    const auto error = AddressBookFile(missing).save({{{u"Jan", u"", u""}}, {}});
    ASSERT_NE(error, std::nullopt);
    EXPECT_TRUE(error->startsWith(QStringLiteral("Adresář nejde uložit")));
}

TEST_F(AddressBookFileTest, OnlyOneCopyAtATimeMayChangeTheBook) {
    // Held by pointer so that reset() can end its life in mid-test: the reservation goes with the
    // object, and the copy refused before may then ask again.
    auto first = std::make_unique<AddressBookFile>(path());
    AddressBookFile second(path());
    ASSERT_EQ(first->reserveForChanges(), std::nullopt);
    EXPECT_EQ(
        second.reserveForChanges(),
        QStringLiteral("Adresář je už otevřený v jiném okně, tady si ho můžete jen prohlížet."));

    first.reset();
    EXPECT_EQ(second.reserveForChanges(), std::nullopt);
}

TEST_F(AddressBookFileTest, AFolderWithoutWriteAccessIsNotTakenForAnotherCopy) {
    // The folder does not exist, so the reservation fails with no other holder about, and the
    // reason must differ from the one for a book already open.
    AddressBookFile file(m_folder.filePath(QStringLiteral("neni/adresar.txt")));
    const auto refused = file.reserveForChanges();
    ASSERT_NE(refused, std::nullopt);
    EXPECT_TRUE(refused->startsWith(QStringLiteral("Do složky se souborem")));
}

// A user's book in their own data folder, beside the program folder of an older
// installation that kept one shared adresar.txt.
class UserAddressBookTest : public ::testing::Test {
protected:
    // The fixture does not create this path: m_home starts empty, and reserving or saving has to
    // work all the same.
    QString dataFolder() const { return m_home.filePath(QStringLiteral("share/Tarabus/Adresář")); }
    QString programFolder() const { return m_program.path(); }

    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray readBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString oldBook() const { return m_program.filePath(QStringLiteral("adresar.txt")); }
    QString userBook() const { return QDir(dataFolder()).filePath(QStringLiteral("adresar.txt")); }

    QTemporaryDir m_home;
    QTemporaryDir m_program;
};

TEST_F(UserAddressBookTest, TheBookLivesInTheUsersOwnDataFolder) {
    AddressBookFile file = AddressBookFile::ofUser(dataFolder(), programFolder());
    EXPECT_EQ(file.path(), userBook());
    EXPECT_EQ(file.reserveForChanges(), std::nullopt);
    ASSERT_EQ(file.save({{{u"Jan", u"1", u""}}, {}}), std::nullopt);

    EXPECT_EQ(readBytes(userBook()), QByteArray("Jan\t1\t\r\n"));
    // Hidden entries count, so a lock or temporary file left in the program folder would fail this
    // too.
    EXPECT_TRUE(
        QDir(programFolder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(UserAddressBookTest, TheOldSharedBookIsTheStartingContentAndStaysAsItWas) {
    const QByteArray old("\xD8\x65ho\xF8\t1\t\r\njeden\tdva\ttri\tctyri\r\n");
    writeBytes(oldBook(), old);
    AddressBookFile file = AddressBookFile::ofUser(dataFolder(), programFolder());
    // With no user's book yet, the content comes from the old one, damaged line included; the save
    // below goes to the data folder.
    auto loaded = file.load();
    ASSERT_EQ(loaded.error, std::nullopt);
    ASSERT_EQ(loaded.content.contacts, (std::vector<Contact>{{u"Řehoř", u"1", u""}}));
    ASSERT_EQ(loaded.content.damagedLines.size(), 1u);

    ASSERT_EQ(file.reserveForChanges(), std::nullopt);
    loaded.content.contacts.push_back({u"Eva", u"2", u""});
    ASSERT_EQ(file.save(loaded.content), std::nullopt);

    EXPECT_EQ(readBytes(userBook()),
              QByteArray("\xD8\x65ho\xF8\t1\t\r\nEva\t2\t\r\njeden\tdva\ttri\tctyri\r\n"));
    EXPECT_EQ(readBytes(oldBook()), old);
    EXPECT_EQ(
        QDir(programFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("adresar.txt")});
}

TEST_F(UserAddressBookTest, OnceSavedTheUsersBookIsReadInsteadOfTheOldOne) {
    writeBytes(oldBook(), "Jan\t1\t\r\n");
    // Saves an empty book while the old one still holds Jan. The user's file then exists without
    // contacts, and its existence decides, not its content.
    ASSERT_EQ(AddressBookFile::ofUser(dataFolder(), programFolder()).save({}), std::nullopt);

    const auto loaded = AddressBookFile::ofUser(dataFolder(), programFolder()).load();
    EXPECT_EQ(loaded.error, std::nullopt);
    EXPECT_EQ(loaded.content, AddressBookContent{});
}

TEST_F(UserAddressBookTest, AnOldBookThatCannotBeReadIsReportedNotTakenAsEmpty) {
    // No user's book exists, so the load falls back to the old path, and the error has to name
    // that path.
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("adresar.txt")));
    const auto loaded = AddressBookFile::ofUser(dataFolder(), programFolder()).load();
    ASSERT_NE(loaded.error, std::nullopt);
    EXPECT_TRUE(loaded.error->contains(oldBook()));
}

using tarabus::testing::BadFileState;

class AddressBookFileStates : public ::testing::TestWithParam<BadFileState> {};

// The book in every bad state it may be found in: read as far as it holds
// contacts, or refused with a Czech reason naming it; never waited for.
TEST_P(AddressBookFileStates, AreReadOrReportedNeverWaitedFor) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("adresar.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Jan\t1\t\r\nEva\t2\t\r\n");
    }
    const BadFileState state = GetParam();
    ASSERT_TRUE(tarabus::testing::putInBadState(QFile::encodeName(path).toStdString(), state));
    // Optional because one state needs it; emplaced after the file is prepared, it lives until the
    // test ends and so covers the load.
    std::optional<tarabus::testing::PermissionsEnforced> enforced;
    if (state == BadFileState::Unreadable) {
        enforced.emplace();
    }
    const auto loaded = AddressBookFile(path).load();
    // Opening a pipe that has no writer would block, so Fifo belongs to the refusals.
    const bool refused = state == BadFileState::Unreadable || state == BadFileState::Folder ||
                         state == BadFileState::Fifo;
    ASSERT_EQ(loaded.error.has_value(), refused) << loaded.error.value_or(QString()).toStdString();
    if (refused) {
        EXPECT_TRUE(loaded.error->contains(path));
    } else if (state == BadFileState::Link || state == BadFileState::Cut) {
        // A last line without its line end ("Ev" after the cut) still counts.
        EXPECT_EQ(loaded.content.contacts.size(), 2u);
    } else if (state != BadFileState::Binary10MB) {
        // Binary10MB is left out above: it has to load without an error, but its content is not
        // compared. The remaining states must give neither contacts nor damaged lines.
        EXPECT_EQ(loaded.content, AddressBookContent{});
    }
}

INSTANTIATE_TEST_SUITE_P(States, AddressBookFileStates,
                         ::testing::ValuesIn(tarabus::testing::kBadFileStates),
                         [](const auto& info) {
                             // GoogleTest wants letters, digits and underscores in these names, so
                             // the blanks have to go.
                             std::string name = tarabus::testing::badFileStateName(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace tobuna
