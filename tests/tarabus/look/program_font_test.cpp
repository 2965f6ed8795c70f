// One font for the menu bar and its menus, the message boxes and the dialogs:
// menus and message boxes are windows of their own, which take the
// application's font and not that of the window they belong to.
#include "platform/qt_message_boxes.h"
#include "tarabus/login/twnd_prihlaseni.h"
#include "tarabus/look/program_font.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using tarabus::TwndPrihlaseni;
using tarabus::testing::MainWindowHarness;

namespace {

QString shownFont(const QWidget& widget) {
    const QFontInfo font(widget.font());
    return QStringLiteral("%1 %2 pt").arg(font.family()).arg(font.pointSizeF());
}

} // namespace

class ProgramFontTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    // The font of the text of a message box as the program shows it, read
    // while it is open.
    QString messageBoxFont(QWidget* owner) {
        QString font;
        QTimer::singleShot(0, this, [&font] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            font = shownFont(*box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            box->accept();
        });
        tarabus::platform::QtMessageBoxes().showMessage(
            owner, QStringLiteral("Musíte nejdřív vybrat nějakého uživatele !!"), QString(),
            tarabus::platform::MessageIcon::None);
        return font;
    }

private slots:
    void initTestCase() { tarabus::useProgramFont(); }
    void init() { h = std::make_unique<MainWindowHarness>(); }
    void cleanup() { h.reset(); }

    void menusMessageBoxesAndDialogsShareOneFont() {
        h->create(&TwndPrihlaseni::open);
        auto* login = h->window().findChild<TwndPrihlaseni*>();
        QVERIFY(login != nullptr);
        const QString dialogFont =
            shownFont(*login->findChild<QPushButton*>(QStringLiteral("btnPrihlasit")));
        QCOMPARE(shownFont(*h->window().menuBar()), dialogFont);
        for (const char* menu : {"Rozhovor", "Pluginy", "Nastaveni", "Napoveda"}) {
            auto* dropDown = h->window().findChild<QMenu*>(QString::fromLatin1(menu));
            QVERIFY2(dropDown != nullptr, menu);
            QCOMPARE(shownFont(*dropDown), dialogFont);
        }
        QCOMPARE(messageBoxFont(login), dialogFont);
        QCOMPARE(messageBoxFont(&h->window()), dialogFont);
    }
};

QTEST_MAIN(ProgramFontTest)
#include "program_font_test.moc"
