// The plugins menu and the help item as a user drives them: which program
// starts with which arguments, and what the user is told when nothing starts.
// The installation folder's path holds a blank and a '#', as a user's folder
// may, so that a path cut or misread on the way shows.
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using tarabus::platform::MessageIcon;
using tarabus::testing::MainWindowHarness;

namespace {

// All three causes of a manual that does not open share this one text, so every row of the failure
// test below compares against it.
const QString kManualMessage =
    QStringLiteral("Nápověda k programu Tarabus nejde spustit ! Buď chybí složka manual nebo "
                   "nemáte naistalován prohlížeč internetových stránek.");

} // namespace

// The parent folder lives as long as the whole class, while the harness is built anew for each
// test, so starts, opened addresses and message boxes recorded by one test cannot reach the next.
class PluginsAndHelpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tempParent;
    // TMPDIR as it was before initTestCase changed it, kept for cleanupTestCase.
    QByteArray m_oldTmpDir;
    std::unique_ptr<MainWindowHarness> h;

    // Looks an action up by its object name, not its caption. The callers use the result without a
    // check, so the name must belong to an action under the window.
    QAction* item(const QString& name) { return h->window().findChild<QAction*>(name); }
    // Puts a first page into the installation folder. mkpath also succeeds on a folder that
    // already exists, so calling this after the manual folder was made does no harm.
    void writeManual() {
        QDir(h->installation.folder()).mkpath(QStringLiteral("manual"));
        h->installation.writeCp1250(QStringLiteral("manual/index.htm"), "<html></html>");
    }

private slots:
    // Every installation folder of this test lies under a path with a blank
    // and a '#'.
    void initTestCase() {
        // QTemporaryDir replaces the six X's at the end with random characters and keeps the rest,
        // so the folder becomes something like "/tmp/Moje programy #a1B2c3". The X's must stay
        // last in the template.
        m_tempParent = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                       QStringLiteral("/Moje programy #XXXXXX"));
        QVERIFY(m_tempParent->isValid());
        m_oldTmpDir = qgetenv("TMPDIR");
        // On Unix QDir::tempPath() follows TMPDIR, so temporary folders made from here on land in
        // the parent folder. This has to happen before the first init, and after the template
        // above was formed from the old temporary path.
        qputenv("TMPDIR", m_tempParent->path().toLocal8Bit());
    }
    void cleanupTestCase() {
        // The variable is put back before the folder is deleted, so TMPDIR does not name a folder
        // that is gone.
        qputenv("TMPDIR", m_oldTmpDir);
        m_tempParent.reset();
    }
    void init() {
        h = std::make_unique<MainWindowHarness>();
        h->create();
        h->startSession();
        // Checks that the harness really took the redirected temporary folder. Otherwise the path
        // tests would run on a plain path and pass without proving anything.
        QVERIFY(h->installation.folder().contains(QLatin1Char(' ')));
    }
    // Qt Test calls this after every test function and data row, failed ones included.
    void cleanup() { h.reset(); }

    void pluginsMenuHoldsItsFourItemsInOrderWithPictures() {
        const QList<QAction*> actions = h->window().menus().Pluginy->actions();
        QStringList names;
        QStringList captions;
        for (QAction* action : actions) {
            names << action->objectName();
            captions << action->text();
            // The object name is given as the failure text, since the loop alone would not tell
            // which action lacks its picture.
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
            QVERIFY(action->shortcut().isEmpty());
        }
        // Comparing whole lists checks the order and the number of entries together: an added,
        // missing or moved item fails here.
        QCOMPARE(names, (QStringList{"Tobuna", "Svet_cas", "Selvano", "Felgrin"}));
        // The ampersand marks the letter used with Alt and is part of what text() returns, so it
        // belongs in the expected captions.
        QCOMPARE(captions, (QStringList{QStringLiteral("&Adresář"), QStringLiteral("&Světové časy"),
                                        QStringLiteral("&Výpočet doby stahování"),
                                        QStringLiteral("&Pošli chyby")}));
        QVERIFY(!item("Obsah")->icon().isNull());
        QVERIFY(!item("Oprogramu")->icon().isNull());
    }

    void eachPluginStartsItsProgram_data() {
        QTest::addColumn<QString>("item");
        // Only the file name is given. The test puts "pluginy/" before it and resolves it against
        // the installation folder.
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("getsProgramFolder");
        QTest::newRow("address book") << "Tobuna"
                                      << "tobuna.exe" << false;
        QTest::newRow("world clocks") << "Svet_cas"
                                      << "morvana.exe" << false;
        QTest::newRow("download time") << "Selvano"
                                       << "selvano.exe" << false;
        // The only row whose program is handed an argument; the others must start with an empty
        // list.
        QTest::newRow("error report") << "Felgrin"
                                      << "felgrin.exe" << true;
    }
    void eachPluginStartsItsProgram() {
        QFETCH(QString, item);
        QFETCH(QString, program);
        QFETCH(bool, getsProgramFolder);
        // QFETCH has declared a local string named item, which hides the method of the same name,
        // hence the explicit this.
        this->item(item)->trigger();
        // QCOMPARE leaves the test function when it fails, so the element access below is not
        // reached with an empty record.
        QCOMPARE(h->shell.starts.size(), 1u);
        QCOMPARE(h->shell.starts[0].program, h->installation.path("pluginy/" + program));
        const QStringList expected =
            getsProgramFolder ? QStringList{h->installation.folder()} : QStringList{};
        QCOMPARE(h->shell.starts[0].arguments, expected);
        QVERIFY(h->boxes.shown.empty());
    }

    // Felgrin forms its log's path by appending ErrorLog.txt to its argument.
    void felgrinGetsTheWholeFolderWithItsTrailingSlashAsOneArgument() {
        item("Felgrin")->trigger();
        const QStringList arguments = h->shell.starts.at(0).arguments;
        // A single argument shows that the blank in the path did not split it in two.
        QCOMPARE(arguments.size(), 1);
        // The receiver only appends, so the slash decides the result: "/x/" gives
        // "/x/ErrorLog.txt", but "/x" would give "/xErrorLog.txt".
        QVERIFY(arguments[0].endsWith(QLatin1Char('/')));
        QCOMPARE(arguments[0] + QStringLiteral("ErrorLog.txt"),
                 h->installation.path(QStringLiteral("ErrorLog.txt")));
    }

    // Nothing holds back a second start while an earlier copy may still be running: two triggers
    // make two starts.
    void startingAgainStartsAnotherCopy() {
        item("Selvano")->trigger();
        item("Selvano")->trigger();
        QCOMPARE(h->shell.starts.size(), 2u);
    }

    // The messages quote the menu caption without its ampersand and name the program relative to
    // the installation folder, so each row spells out its full text.
    void aPluginThatDoesNotStartIsReported_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("message");
        QTest::newRow("address book")
            << "Tobuna"
            << QStringLiteral("Plugin „Adresář“ nejde spustit ! Buď chybí soubor "
                              "pluginy/tobuna.exe nebo ho nelze spustit.");
        QTest::newRow("world clocks")
            << "Svet_cas"
            << QStringLiteral("Plugin „Světové časy“ nejde spustit ! Buď chybí soubor "
                              "pluginy/morvana.exe nebo ho nelze spustit.");
        QTest::newRow("download time")
            << "Selvano"
            << QStringLiteral("Plugin „Výpočet doby stahování“ nejde spustit ! Buď chybí soubor "
                              "pluginy/selvano.exe nebo ho nelze spustit.");
        QTest::newRow("error report")
            << "Felgrin"
            << QStringLiteral("Plugin „Pošli chyby“ nejde spustit ! Buď chybí soubor "
                              "pluginy/felgrin.exe nebo ho nelze spustit.");
    }
    void aPluginThatDoesNotStartIsReported() {
        QFETCH(QString, item);
        QFETCH(QString, message);
        // Has to be set before the trigger, because the attempt to start the program happens
        // within it.
        h->shell.succeeds = false;
        this->item(item)->trigger();
        QCOMPARE(h->boxes.shown.size(), 1u);
        QCOMPARE(h->boxes.shown[0].text, message);
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Nejde spustit plugin"));
        QCOMPARE(h->boxes.shown[0].icon, MessageIcon::Error);
        // The box must belong to the main window, not stand without an owner.
        QCOMPARE(h->boxes.shown[0].owner, &h->window());
    }

    // The opener gets a file address that leads back to the very file, even
    // through the blank and the '#' of the folder's path.
    void f1OpensTheManualsFirstPageAsAFileAddress() {
        // The page has to exist before the key is pressed; without it F1 ends in the message box
        // tested further down.
        writeManual();
        QTest::keyClick(&h->window(), Qt::Key_F1);
        QCOMPARE(h->shell.openedUrls.size(), 1);
        // Parsing the address again exposes a bare '#'. It would begin the fragment, and
        // toLocalFile() would give back only the part of the path before it.
        const QUrl url(h->shell.openedUrls[0]);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), h->installation.path(QStringLiteral("manual/index.htm")));
        QVERIFY(h->boxes.shown.empty());
    }

    // The first two rows leave the opener working, so the report must come from the absent page.
    // The third supplies the page and makes only the opener fail.
    void theManualThatCannotBeOpenedIsReported_data() {
        QTest::addColumn<bool>("manualFolder");
        QTest::addColumn<bool>("firstPage");
        QTest::addColumn<bool>("openerStarts");
        QTest::newRow("no manual folder") << false << false << true;
        QTest::newRow("manual folder without its first page") << true << false << true;
        QTest::newRow("no program for web pages") << true << true << false;
    }
    void theManualThatCannotBeOpenedIsReported() {
        QFETCH(bool, manualFolder);
        QFETCH(bool, firstPage);
        QFETCH(bool, openerStarts);
        if (manualFolder) {
            QDir(h->installation.folder()).mkpath(QStringLiteral("manual"));
        }
        if (firstPage) {
            // The third row gets here with the folder already made above, which writeManual
            // allows.
            writeManual();
        }
        h->shell.succeeds = openerStarts;
        QTest::keyClick(&h->window(), Qt::Key_F1);
        QCOMPARE(h->boxes.shown.size(), 1u);
        QCOMPARE(h->boxes.shown[0].text, kManualMessage);
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Nejde otevřít manuál"));
        QCOMPARE(h->boxes.shown[0].icon, MessageIcon::Error);
        QCOMPARE(h->boxes.shown[0].owner, &h->window());
    }

    // The menu item must lead to the same file as the key, so it is checked against the same path.
    void theMenuItemOpensTheManualAsF1Does() {
        writeManual();
        item("Obsah")->trigger();
        QCOMPARE(h->shell.openedUrls.size(), 1);
        QCOMPARE(QUrl(h->shell.openedUrls[0]).toLocalFile(),
                 h->installation.path(QStringLiteral("manual/index.htm")));
    }
};

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PluginsAndHelpTest)
#include "plugins_and_help_test.moc"
