// A login starts the user's session: settings read and applied, the log
// opened with its header, the screen saver switched off on request.
#include "core/cp1250.h"
#include "tarabus/conversation/memo_box.h"
#include "tarabus/login/twnd_prihlaseni.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using tarabus::TwndPrihlaseni;
using tarabus::testing::MainWindowHarness;

class SessionStartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    TwndPrihlaseni* dialog() { return h->window().findChild<TwndPrihlaseni*>(); }
    // A user "Eva" with these lines in the [Nastaveni] section.
    void userWithSettings(const char* settingsLines) {
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Eva"));
        h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), "Eva\n");
        h->installation.writeCp1250(
            QStringLiteral("profily/Eva/tarabus.ini"),
            std::string("[OknoAplikace]\nLevaPozice=40\nHorniPozice=30\n[Nastaveni]\n") +
                settingsLines);
    }
    void logIn() {
        h->create(&TwndPrihlaseni::open);
        QTest::keyClick(dialog(), Qt::Key_Return);
    }
    QStringList log(const QString& user) {
        const QByteArray bytes =
            h->installation.read(QStringLiteral("profily/%1/zapisy.txt").arg(user));
        QStringList lines = QString::fromStdU16String(tarabus::cp1250::decode(bytes.toStdString()))
                                .split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
    QPalette memoPalette() { return h->memo().palette(); }

private slots:
    void init() { h = std::make_unique<MainWindowHarness>(); }
    void cleanup() { h.reset(); }

    void aNewUserConversesAndEverythingLandsInTheirLog() {
        h->create(&TwndPrihlaseni::open);
        QTest::mouseClick(dialog()->findChild<QPushButton*>(QStringLiteral("btnNovy")),
                          Qt::LeftButton);
        auto* newUser = dialog()->findChild<QDialog*>(QStringLiteral("wndNovyProfil"));
        newUser->findChild<QLineEdit*>()->setText(QStringLiteral("Růžena"));
        QTest::keyClick(newUser->findChild<QLineEdit*>(), Qt::Key_Return);
        auto* list = dialog()->findChild<QListWidget*>();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTest::keyClick(dialog(), Qt::Key_Return);
        h->memo().setFocus();
        h->type(QStringLiteral("Čau"));
        h->pressEnter();
        const QStringList lines = log(QStringLiteral("Růžena"));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral(" "));
        QVERIFY(lines[1].startsWith(QStringLiteral("* Program Tarabus spuštěn dne ")));
        QVERIFY(lines[1].endsWith(QStringLiteral(" v 11:42:05.")));
        QCOMPARE(lines[2], QStringLiteral("C: Čau"));
        QCOMPARE(lines[3], QStringLiteral("P: ") + h->memoLines()[1]);
        QCOMPARE(h->soundsPlayed(QStringLiteral("start.wav")), 1);
    }

    void theSettingsAreApplied() {
        userWithSettings("BarvaPisma=CLRED\nBarvaBoxu=$0000FF00\nBarvaAplikace=255\n"
                         "VelikostPisma=12\nTucnePismo=1\n");
        logIn();
        QCOMPARE(memoPalette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(memoPalette().color(QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(h->window().centralWidget()->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(h->memo().font().pointSize(), 12);
        QVERIFY(h->memo().font().bold());
        QCOMPARE(h->window().pos(), QPoint(40, 30));
        QVERIFY(h->screenSaver.calls.isEmpty());
    }

    void aBadColourStopsTheStartAtThatStep() {
        userWithSettings("BarvaPisma=clRed\nBarvaAplikace=fialova\n");
        logIn();
        const QByteArray errors = h->installation.read(QStringLiteral("ErrorLog.txt"));
        QVERIFY(errors.endsWith(" : EConvertError - 'fialova' is not a valid integer value\r\n"));
        QCOMPARE(memoPalette().color(QPalette::Text),
                 QColor(255, 0, 0)); // applied before the error
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus"));
        QVERIFY(!QFileInfo::exists(h->installation.path(QStringLiteral("profily/Eva/zapisy.txt"))));
        QVERIFY(h->window().isEnabled());
    }

    void theScreenSaverIsSwitchedOffOnRequest() {
        userWithSettings("DeaktivaceSetrice=1\n");
        logIn();
        QCOMPARE(h->screenSaver.calls, QStringList{QStringLiteral("off")});
    }

    void aMissingSettingsFileIsCreatedWithANewUsersValues() {
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily"));
        h->installation.writeCp1250(QStringLiteral("profily/profily.txt"), "Eva\n");
        logIn();
        QVERIFY(h->installation.read(QStringLiteral("profily/Eva/tarabus.ini"))
                    .contains("BarvaPisma=clBlack\r\n"));
        QCOMPARE(log(QStringLiteral("Eva")).size(), 2);
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus - uživatel Eva"));
    }

    void aLogThatCannotBeOpenedIsReported() {
        userWithSettings("PsaniVtipuPriStartu=0\n");
        QDir(h->installation.folder()).mkpath(QStringLiteral("profily/Eva/zapisy.txt"));
        logIn();
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(
            h->boxes.shown[0].text,
            QStringLiteral("Přístup odepřen ! Chyba nastala při otevírání souboru zapisy.txt."));
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Chyba"));
        QCOMPARE(h->window().windowTitle(), QStringLiteral("Tarabus - uživatel Eva"));
    }

    void musicAtTheStartReplacesTheStartSound() {
        userWithSettings("PrehratPoSpusteni=1\n");
        logIn();
        QCOMPARE(h->soundsPlayed(QStringLiteral("start.wav")), 0);
    }
};

QTEST_MAIN(SessionStartTest)
#include "session_start_test.moc"
