// The real message boxes: each is modal over its owner, shows the caption,
// text and icon asked for and one OK button, and returns when OK is clicked.
#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

using tarabus::platform::MessageIcon;
using tarabus::platform::QtMessageBoxes;

// Lets the test table carry a MessageIcon in a QVariant; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(MessageIcon)

namespace {

// What the open box showed, read while it was open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Not owned; the test just compares its address with the owner it passed.
    QWidget* parent = nullptr;
    QList<QMessageBox::StandardButton> buttons;
};

// Reads the modal box that is open once the event loop runs, then clicks its
// OK button (or closes whatever else is open, so a failing test cannot hang).
void readAndAcceptOpenBox(std::optional<SeenBox>& seen) {
    // Must be called before the box is opened: showMessage blocks until the box closes, and the
    // timer fires in the event loop running meanwhile. `seen` is captured by reference and has to
    // outlive that.
    QTimer::singleShot(0, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            if (modal != nullptr) {
                modal->close();
            }
            // `seen` stays empty, which the test reports as a failure.
            return;
        }
        // Everything is copied before the click, since the click ends the box and it may be gone
        // afterwards.
        SeenBox read{box->windowTitle(), box->text(), box->icon(), box->parentWidget(), {}};
        for (QAbstractButton* button : box->buttons()) {
            // A button that is not a standard one is listed as NoButton, so an extra custom button
            // also spoils the comparison with the single OK.
            read.buttons.append(box->standardButton(button));
        }
        seen = read;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->close();
        }
    });
}

} // namespace

class QtMessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // The row without a caption expects this name as the title of its box.
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Tarabus")); }

    void boxShowsWhatWasAskedWithOneOkButton_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<bool>("owned");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QMessageBox::Icon>("expectedIcon");
        const QString missingLibrary =
            QStringLiteral("V adresáři s programem Tarabus chybí knihovna mpegdll.dll potřebná pro "
                           "přehrávání souborů !!!");
        QTest::newRow("error over the main window")
            << missingLibrary << QStringLiteral("Chybí knihovna") << MessageIcon::Error << true
            << QStringLiteral("Chybí knihovna") << QMessageBox::Critical;
        QTest::newRow("warning") << QStringLiteral("Pozor") << QStringLiteral("Chyba")
                                 << MessageIcon::Warning << true << QStringLiteral("Chyba")
                                 << QMessageBox::Warning;
        QTest::newRow("information without owner")
            << QStringLiteral("Hotovo") << QStringLiteral("Zpráva") << MessageIcon::Information
            << false << QStringLiteral("Zpráva") << QMessageBox::Information;
        // An empty caption goes in and the display name set in initTestCase must come out; the
        // other rows expect their caption unchanged.
        QTest::newRow("no icon, no caption: the application title")
            << QStringLiteral("Rozhovor trval 5 minut.") << QString() << MessageIcon::None << true
            << QStringLiteral("Tarabus") << QMessageBox::NoIcon;
    }
    void boxShowsWhatWasAskedWithOneOkButton() {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(MessageIcon, icon);
        QFETCH(bool, owned);
        QFETCH(QString, expectedTitle);
        QFETCH(QMessageBox::Icon, expectedIcon);
        QWidget mainWindow;
        mainWindow.show();
        // Without an owner the box must report a null parent, even though a window is on screen.
        QWidget* owner = owned ? &mainWindow : nullptr;

        std::optional<SeenBox> seen;
        // Arms the timer first; after showMessage has begun to block, nothing here could click OK.
        readAndAcceptOpenBox(seen);
        QtMessageBoxes().showMessage(owner, text, caption, icon);

        // Checked before the fields are read, because `seen` is empty when no message box was
        // found.
        QVERIFY(seen.has_value());
        QCOMPARE(seen->title, expectedTitle);
        QCOMPARE(seen->text, text);
        QCOMPARE(seen->icon, expectedIcon);
        QCOMPARE(seen->parent, owner);
        QCOMPARE(seen->buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        // The box must be closed by the time showMessage returns, not merely answered.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(QtMessageBoxesTest)
#include "qt_message_boxes_test.moc"
