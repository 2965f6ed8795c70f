/*
 * Drives the address book window through its own widgets, found by object name, and checks the
 * bytes in adresar.txt, the rows of the list and the text of the message label. A test first
 * writes the file, if it needs one, then calls openWindow, which reads it; after that it fills the
 * fields, picks a row or clicks. The question asked before deleting goes to a callback that
 * records it and returns m_answer. The last two tests cover windows whose changes are disabled.
 */
#include "plugins/tobuna/twnd_adresar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace tobuna {

// Each test gets a fresh folder and a window over adresar.txt in it; deleting
// asks a recording fake that answers as the test says.
class AdresarWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and around each row of a
    // data-driven one, so no row sees another's file.
    void init();
    void cleanup();

    void addedContactIsSavedInCodePage1250();
    void changedContactReplacesItsLine();
    void deletingAsksAndKeepsTheContactOnNo();
    void deletingAsksAndRemovesTheContactOnYes();
    void refusedInputChangesNothing_data();
    void refusedInputChangesNothing();
    void searchShowsOnlyMatchingContacts();
    void searchIgnoresDiacriticsAndCase_data();
    void searchIgnoresDiacriticsAndCase();
    void damagedLinesAreReportedAndKept();
    void unreadableFileDisablesChanges();
    void aSecondWindowOnlyShowsTheBook();

private:
    void openWindow();
    void writeFile(const QByteArray& bytes) const;
    QByteArray fileBytes() const;
    QString path() const { return m_folder->filePath(QStringLiteral("adresar.txt")); }
    void type(const QString& name, const QString& phone, const QString& email);
    void click(const char* button);
    void select(int row);
    QString message() const;
    QTreeWidget* list() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TwndAdresar> m_window;
    // The callback reaches this list and m_answer through the test object at the moment of the
    // question, so the answer may be set before or after openWindow.
    QStringList m_questions;
    bool m_answer = false;
};

void AdresarWindowTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    m_questions.clear();
    m_answer = false;
}

void AdresarWindowTest::cleanup() {
    // The window goes first because its AddressBookFile works in the folder that is deleted next.
    m_window.reset();
    m_folder.reset();
}

void AdresarWindowTest::openWindow() {
    // Construction loads the book and reserves it for changes, so the file must already be in the
    // state under test.
    m_window = std::make_unique<TwndAdresar>(AddressBookFile(path()),
                                             [this](QWidget*, const QString& question) {
                                                 m_questions << question;
                                                 return m_answer;
                                             });
}

void AdresarWindowTest::writeFile(const QByteArray& bytes) const {
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray AdresarWindowTest::fileBytes() const {
    QFile file(path());
    // The marker tells a missing file from an empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// setText puts the string in without key presses, which the row with a tab needs: a pressed Tab
// key would move the focus instead.
void AdresarWindowTest::type(const QString& name, const QString& phone, const QString& email) {
    m_window->findChild<QLineEdit*>(QStringLiteral("editJmeno"))->setText(name);
    m_window->findChild<QLineEdit*>(QStringLiteral("editTelefon"))->setText(phone);
    m_window->findChild<QLineEdit*>(QStringLiteral("editEmail"))->setText(email);
}

// A disabled button ignores the click, so a test that sees a change also shows that its button was
// enabled.
void AdresarWindowTest::click(const char* button) {
    QTest::mouseClick(m_window->findChild<QPushButton*>(QString::fromLatin1(button)),
                      Qt::LeftButton);
}

// Rows count from zero. Making one current also loads its contact into the edit fields, which
// changedContactReplacesItsLine relies on.
void AdresarWindowTest::select(int row) {
    list()->setCurrentItem(list()->topLevelItem(row));
}

QString AdresarWindowTest::message() const {
    return m_window->findChild<QLabel*>(QStringLiteral("lblZprava"))->text();
}

QTreeWidget* AdresarWindowTest::list() const {
    return m_window->findChild<QTreeWidget*>(QStringLiteral("listKontakty"));
}

void AdresarWindowTest::addedContactIsSavedInCodePage1250() {
    openWindow();
    // The outer blanks must be trimmed while the one between the names stays. In the expected
    // bytes \x65 and \x61 are e and a, escaped because a plain hex digit would run on into the
    // escape before it.
    type(QStringLiteral("  Čeněk Šťastný "), QStringLiteral("777 123 456"),
         QStringLiteral("cenek@posta.cz"));
    click("btnPridat");

    QCOMPARE(fileBytes(),
             QByteArray("\xC8\x65n\xECk \x8A\x9D\x61stn\xFD\t777 123 456\tcenek@posta.cz\r\n"));
    QCOMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("Čeněk Šťastný"));
    QCOMPARE(message(), QStringLiteral("Kontakt „Čeněk Šťastný“ byl přidán."));
}

void AdresarWindowTest::changedContactReplacesItsLine() {
    writeFile("Jan\t1\tj@a.cz\r\nEva\t2\te@a.cz\r\n");
    openWindow();
    // Row 1 is Eva. Just the phone is typed over; name and e-mail reach the saved line from what
    // the selection filled in.
    select(1);
    QCOMPARE(m_window->findChild<QLineEdit*>(QStringLiteral("editTelefon"))->text(),
             QStringLiteral("2"));
    m_window->findChild<QLineEdit*>(QStringLiteral("editTelefon"))->setText(QStringLiteral("222"));
    click("btnZmenit");

    QCOMPARE(fileBytes(), QByteArray("Jan\t1\tj@a.cz\r\nEva\t222\te@a.cz\r\n"));
}

void AdresarWindowTest::deletingAsksAndKeepsTheContactOnNo() {
    writeFile("Jan\t1\t\r\n");
    openWindow();
    select(0);
    click("btnSmazat");

    QCOMPARE(m_questions, QStringList{QStringLiteral("Opravdu smazat kontakt „Jan“?")});
    QCOMPARE(fileBytes(), QByteArray("Jan\t1\t\r\n"));
    QCOMPARE(list()->topLevelItemCount(), 1);
}

void AdresarWindowTest::deletingAsksAndRemovesTheContactOnYes() {
    writeFile("Jan\t1\t\r\nEva\t2\t\r\n");
    m_answer = true;
    openWindow();
    select(0);
    click("btnSmazat");

    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(fileBytes(), QByteArray("Eva\t2\t\r\n"));
    QCOMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(message(), QStringLiteral("Kontakt „Jan“ byl smazán."));
}

void AdresarWindowTest::refusedInputChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no name") << QStringLiteral("   ") << QStringLiteral("1") << QString()
                             << QStringLiteral("Vyplňte prosím jméno.");
    QTest::newRow("tab in the phone")
        << QStringLiteral("Jan") << QStringLiteral("1\t2") << QString()
        << QStringLiteral(
               "Pole „Telefon“ nesmí obsahovat tabulátor, konec řádku ani jiný řídicí znak.");
    QTest::newRow("line break in the name")
        << QStringLiteral("Jan\nNovák") << QString() << QString()
        << QStringLiteral(
               "Pole „Jméno“ nesmí obsahovat tabulátor, konec řádku ani jiný řídicí znak.");
    // Code page 1250 has ú but not ñ, so the message has to name the ñ.
    QTest::newRow("character outside the code page")
        << QStringLiteral("Jan") << QString() << QStringLiteral("jan@ñandú.es")
        << QStringLiteral("Znak „ñ“ v poli „E-mail“ nejde uložit: adresář ukládá jen znaky české "
                          "kódové stránky 1250. Použijte prosím jiný znak.");
}

void AdresarWindowTest::refusedInputChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QString, phone);
    QFETCH(QString, email);
    QFETCH(QString, expected);
    writeFile("Eva\t2\t\r\n");
    openWindow();
    type(name, phone, email);
    click("btnPridat");
    QCOMPARE(message(), expected);
    // Selecting overwrites the fields with Eva's data, so the refused input is typed a second time
    // before the change is tried.
    select(0);
    type(name, phone, email);
    click("btnZmenit");
    QCOMPARE(message(), expected);

    QCOMPARE(fileBytes(), QByteArray("Eva\t2\t\r\n"));
    QCOMPARE(list()->topLevelItemCount(), 1);
}

void AdresarWindowTest::searchShowsOnlyMatchingContacts() {
    writeFile("Jan Nov\xE1k\t111\t\r\nEva Dvo\xF8\xE1kov\xE1\t222\teva@nova.cz\r\nPetr\t333\t\r\n");
    openWindow();
    m_window->findChild<QLineEdit*>(QStringLiteral("editHledat"))->setText(QStringLiteral("NOV"));

    // Rows that do not match are hidden, not removed, so the row numbers still follow the file.
    QVERIFY(!list()->topLevelItem(0)->isHidden());
    QVERIFY(!list()->topLevelItem(1)->isHidden()); // matched by the e-mail
    QVERIFY(list()->topLevelItem(2)->isHidden());
}

void AdresarWindowTest::searchIgnoresDiacriticsAndCase_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<bool>>("shown");
    // Accents and case must not count on either side of the comparison: sarka and ŠÁRKA each find
    // both Šárka and Sarka, and Novák finds Novak.
    QTest::newRow("plain finds Czech letters")
        << QStringLiteral("sarka") << QList{true, true, false};
    QTest::newRow("Czech letters find plain")
        << QStringLiteral("ŠÁRKA") << QList{true, true, false};
    QTest::newRow("Slovak letter") << QStringLiteral("lubos") << QList{false, false, true};
    QTest::newRow("inside a word") << QStringLiteral("ruzick") << QList{true, false, false};
    QTest::newRow("accent only in the filter")
        << QStringLiteral("Novák") << QList{false, true, false};
}

// "Šárka Růžičková", "Sarka Novak" and "Ľuboš".
void AdresarWindowTest::searchIgnoresDiacriticsAndCase() {
    QFETCH(QString, filter);
    QFETCH(QList<bool>, shown);
    writeFile("\x8A\xE1rka R\xF9\x9Ei\xE8kov\xE1\t111\t\r\nSarka Novak\t222\t\r\n"
              "\xBCubo\x9A\t333\t\r\n");
    openWindow();
    m_window->findChild<QLineEdit*>(QStringLiteral("editHledat"))->setText(filter);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(!list()->topLevelItem(row)->isHidden(), shown[row]);
    }
}

void AdresarWindowTest::damagedLinesAreReportedAndKept() {
    // Four fields make the first line damaged: it is counted in the message, gets no row, and
    // moves behind the contacts when the book is saved.
    writeFile("a\tb\tc\td\r\nJan\t1\t\r\n");
    openWindow();
    QVERIFY(message().contains(QStringLiteral("počet: 1")));
    QCOMPARE(list()->topLevelItemCount(), 1);

    type(QStringLiteral("Eva"), QString(), QString());
    click("btnPridat");
    QCOMPARE(fileBytes(), QByteArray("Jan\t1\t\r\nEva\t\t\r\na\tb\tc\td\r\n"));
}

void AdresarWindowTest::unreadableFileDisablesChanges() {
    // The folder of that name makes the load fail. Changes are then locked, since a save would
    // start from a list that lacks whatever the book holds.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("adresar.txt")));
    openWindow();
    QVERIFY(message().endsWith(QStringLiteral("Změny teď nejde ukládat.")));
    for (const char* button : {"btnPridat", "btnZmenit", "btnSmazat"}) {
        QVERIFY(!m_window->findChild<QPushButton*>(QString::fromLatin1(button))->isEnabled());
    }
}

void AdresarWindowTest::aSecondWindowOnlyShowsTheBook() {
    writeFile("Jan\t1\t\r\n");
    openWindow();
    // The first window is still open and holds the reservation, so this one may load and list the
    // book but not change it.
    TwndAdresar second(AddressBookFile(path()), [](QWidget*, const QString&) { return true; });

    QVERIFY(second.findChild<QLabel*>(QStringLiteral("lblZprava"))
                ->text()
                .startsWith(QStringLiteral("Adresář je už otevřený v jiném okně")));
    QVERIFY(!second.findChild<QPushButton*>(QStringLiteral("btnPridat"))->isEnabled());
    QCOMPARE(second.findChild<QTreeWidget*>(QStringLiteral("listKontakty"))->topLevelItemCount(),
             1);
    QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("btnPridat"))->isEnabled());
}

} // namespace tobuna

QTEST_MAIN(tobuna::AdresarWindowTest)
#include "adresar_window_test.moc"
