// The about box: what it shows, where, in which colours and fonts, and that
// however it closes the main window gets its editing shortcuts and its idle
// wake-up back.
#include "tarabus/about/twnd_oprogramu.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using tarabus::TwndOProgramu;
using tarabus::testing::MainWindowHarness;

namespace {

// The ways of closing that the data rows of the closing test name; the test's switch turns each
// into a mouse click, a key press or a close of the window.
enum class Closing { OkButton, EnterKey, CloseButton };

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kOlive(128, 128, 0);
const QColor kGray(128, 128, 128);
const QColor kGreen(0, 128, 0);

} // namespace

// QTest::addColumn and QFETCH pass values through Qt's meta-type system, which has to know the
// enum. The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Closing)

class AboutBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

    // Takes the one action Vlozeni1 as the sign for the editing shortcuts: its list of key
    // sequences is empty while they are off.
    bool shortcutsOn() {
        return !h->window().findChild<QAction*>(QStringLiteral("Vlozeni1"))->shortcuts().isEmpty();
    }
    // Closed boxes stay children of the main window, so a plain search could return an old one.
    // The children are listed before the menu item is triggered, and the box that was not among
    // them is the new one; null means that none appeared.
    TwndOProgramu* open() {
        const auto before = h->window().findChildren<TwndOProgramu*>();
        h->window().menus().Oprogramu->trigger();
        for (TwndOProgramu* box : h->window().findChildren<TwndOProgramu*>()) {
            if (!before.contains(box)) {
                return box;
            }
        }
        return nullptr;
    }
    // For tests that send keys or close the window as a user would, which need the box active. A
    // timeout only warns: the test goes on and its own checks decide.
    TwndOProgramu* openActive() {
        TwndOProgramu* box = open();
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box)) {
            qWarning("the about box did not become active");
        }
        return box;
    }
    // Looks the child up by object name and type, a QLabel unless the caller says otherwise. The
    // result is null when no child has both.
    template <typename Widget = QLabel> Widget* part(QWidget* box, const char* name) {
        return box->findChild<Widget*>(QString::fromLatin1(name));
    }

private slots:
    // As the program does, so that the box is laid out in the font users see.
    void initTestCase() {
        // Runs once, before the first init(), so the substitution is in place before any window is
        // built. The checks of label widths and overlaps depend on the width of the font really
        // used.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("DejaVu Sans Condensed"));
    }
    // Runs before each test and before each data row, so boxes left open or hidden by one case are
    // not there in the next.
    void init() {
        h = std::make_unique<MainWindowHarness>();
        h->create();
        h->startSession();
    }
    // Ends the old harness before init() makes the next. The assignment in init() alone would
    // build the new one while the old one still lived.
    void cleanup() { h.reset(); }

    void openingSwitchesTheShortcutsAndTheWakeUpOffAndLeavesTheWindowUsable() {
        // Checked before opening, so that the later check for missing shortcuts shows a change
        // made by the box and not a state that was there from the start.
        QVERIFY(shortcutsOn());
        TwndOProgramu* box = open();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->parent(), &h->window());
        QVERIFY(h->window().isEnabled());
        QVERIFY(!shortcutsOn());
        QVERIFY(h->window().state().WakeUpSuspended);
    }

    void everyWayOfClosingGivesTheShortcutsAndTheWakeUpBack_data() {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("OK button") << Closing::OkButton;
        QTest::newRow("Enter presses OK") << Closing::EnterKey;
        QTest::newRow("close button") << Closing::CloseButton;
    }
    void everyWayOfClosingGivesTheShortcutsAndTheWakeUpBack() {
        QFETCH(Closing, closing);
        TwndOProgramu* box = openActive();
        switch (closing) {
        case Closing::OkButton:
            QTest::mouseClick(part<QPushButton>(box, "Button1"), Qt::LeftButton);
            break;
        case Closing::EnterKey:
            // The key goes to the box, not to the button, so this row also needs the box to pass
            // Enter on to OK.
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Closing::CloseButton:
            // Closes the QWindow behind the widget instead of calling QWidget::close() directly.
            // That handle exists only once the box has been shown, which openActive() sees to.
            box->windowHandle()->close();
            break;
        }
        QVERIFY(!box->isVisible());
        QVERIFY(shortcutsOn());
        QVERIFY(!h->window().state().WakeUpSuspended);
        QCOMPARE(box->parent(), &h->window()); // kept, hidden, until the program ends
    }

    // Escape closes an ordinary Qt dialog; this box has to ignore it. As it stays open, the
    // shortcuts and the wake-up must stay off too.
    void escapeLeavesTheBoxOpen() {
        TwndOProgramu* box = openActive();
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(box->isVisible());
        QVERIFY(!shortcutsOn());
        QVERIFY(h->window().state().WakeUpSuspended);
    }

    // Closing a box that is already closed must not give back shortcuts that
    // another box has just taken.
    void aClosedBoxClosedAgainChangesNothing() {
        TwndOProgramu* first = open();
        first->close();
        open();
        // The first box gave everything back when it closed, and the second has since taken it.
        // The pointer is still valid because a closed box is kept as a hidden child of the main
        // window.
        first->close();
        QVERIFY(!shortcutsOn());
        QVERIFY(h->window().state().WakeUpSuspended);
    }

    void eachOpeningMakesANewBox() {
        TwndOProgramu* first = open();
        first->close();
        TwndOProgramu* second = open();
        // Comparing the addresses proves something only because the first box still exists: the
        // address of a deleted one could have been used again.
        QVERIFY(second && second != first);
        QVERIFY(second->isVisible());
        QVERIFY(!first->isVisible());
    }

    // Two boxes at once: the editing shortcuts stay off until the last box
    // closes, so that Enter and Escape typed in the other box never reach the
    // conversation; the idle wake-up comes back with the first close.
    void withTwoBoxesTheShortcutsComeBackWithTheLast() {
        TwndOProgramu* first = open();
        TwndOProgramu* second = open();
        QVERIFY(first && second && first != second);
        QVERIFY(first->isVisible() && second->isVisible());
        first->close();
        QVERIFY(second->isVisible());
        QVERIFY(!shortcutsOn());
        QVERIFY(!h->window().state().WakeUpSuspended);
        second->close();
        QVERIFY(shortcutsOn());
        // The flag was already cleared by the first close; the last close must leave it so.
        QVERIFY(!h->window().state().WakeUpSuspended);
    }

    void helpStillOpensWhileTheBoxIsActive() {
        // A small page is put into the installation folder before F1 is pressed, so that there is
        // a manual to open.
        QDir(h->installation.folder()).mkpath(QStringLiteral("manual"));
        h->installation.writeCp1250(QStringLiteral("manual/index.htm"), "<html></html>");
        TwndOProgramu* box = openActive();
        QTest::keyClick(box, Qt::Key_F1);
        // h->shell lists the addresses the program asked to have opened. Exactly one entry means
        // that F1 worked once, although the box is active and the editing shortcuts are off.
        QCOMPARE(h->shell.openedUrls.size(), 1);
    }

    void theBoxIsAFixedLightGreenWindowWithOnlyTheCloseButton() {
        TwndOProgramu* box = open();
        QCOMPARE(box->windowTitle(), QStringLiteral("O programu"));
        QCOMPARE(box->size(), QSize(369, 323));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->palette().color(QPalette::Window), QColor(165, 205, 167));
        QVERIFY(box->autoFillBackground());
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        auto* ok = part<QPushButton>(box, "Button1");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // Enter presses the default button, which the "Enter presses OK" row above relies on.
        QVERIFY(ok->isDefault());
    }

    // Each row must give its values in the order of the columns and with their types. Plain string
    // literals are taken as UTF-8 for the QString columns, which the Czech texts need.
    void theTextsInTheirColoursAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text"); // empty: the maker's own words
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("pointSize");
        const QColor black(Qt::black);
        QTest::newRow("description") << "lblPopis"
                                     << "Simulace rozhovoru s počítačem." << black << false << 9;
        QTest::newRow("credits heading") << "lblTvurci"
                                         << "" << kNavy << true << 8;
        QTest::newRow("first maker") << "lblTvurce1"
                                     << "" << kRed << false << 8;
        QTest::newRow("second maker") << "lblTvurce2"
                                      << "" << kRed << false << 8;
        QTest::newRow("third maker") << "lblTvurce3"
                                     << "" << kRed << false << 8;
        QTest::newRow("author contact")
            << "lblDotaz"
            << "Pokud máte nějaký dotaz nebo námět ke zlepšení, pište na e-mail:" << black << false
            << 8;
        QTest::newRow("author's mailbox")
            << "aslAutor" << EXPECTED_AUTHOR_MAILBOX << black << true << 8;
        QTest::newRow("makers' contact") << "lblSpolecny"
                                         << "Společný e-mail všech členů:" << black << false << 8;
        QTest::newRow("makers' mailbox") << "aslSpolecny"
                                         << "" << black << true << 8;
        QTest::newRow("web site") << "lblWeb"
                                  << "" << black << false << 8;
        QTest::newRow("web address") << "aslWeb" << EXPECTED_WEB_ADDRESS << black << true << 8;
        QTest::newRow("release month caption") << "lblMesic"
                                               << "Měsíc vydání:" << kOlive << true << 8;
        QTest::newRow("release month") << "lblKveten"
                                       << "Květen 2002" << kGray << false << 8;
        QTest::newRow("makers' notice") << "lblTym"
                                        << "" << kGreen << true << 10;
    }
    void theTextsInTheirColoursAndFonts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QFETCH(bool, bold);
        QFETCH(int, pointSize);
        auto* label = open()->findChild<QLabel*>(name);
        QVERIFY(label);
        QVERIFY(!label->text().isEmpty());
        // A row with an empty text leaves the wording open; the check above still demands that the
        // label shows something.
        if (!text.isEmpty()) {
            QCOMPARE(label->text(), text);
        }
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        QCOMPARE(label->font().bold(), bold);
        // pointSize() gives -1 for a font sized in pixels, so this also requires that the size was
        // set in points.
        QCOMPARE(label->font().pointSize(), pointSize);
    }

    void theMakersNoticeIsInSerifType() {
        // The style hint is what the label asks for, so the result does not depend on which serif
        // font the machine has.
        QCOMPARE(part(open(), "lblTym")->font().styleHint(), QFont::Serif);
    }

    // Top to bottom in this order; a row's second element stands to the right
    // of its first, on the same line.
    void theElementsFollowEachOtherDownTheBox() {
        TwndOProgramu* box = open();
        const QStringList order{"TextAnimator1", "lblPopis",   "lblTvurci", "lblTvurce1",
                                "lblTvurce2",    "lblTvurce3", "lblDotaz",  "aslAutor",
                                "lblSpolecny",   "lblWeb",     "lblMesic",  "lblTym"};
        // Starts above the box, so that a first element at y 0 passes. After that each y must be
        // strictly greater than the one before: two elements at the same height fail.
        int top = -1;
        for (const QString& name : order) {
            auto* widget = box->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            QVERIFY2(widget->y() > top, qPrintable(name));
            top = widget->y();
        }
        for (const auto& [left, right] :
             {std::pair{"lblSpolecny", "aslSpolecny"}, std::pair{"lblWeb", "aslWeb"},
              std::pair{"lblMesic", "lblKveten"}}) {
            QCOMPARE(part<QWidget>(box, right)->y(), part<QWidget>(box, left)->y());
            // Qt's right() is x + width - 1: a left element at x 10 that is 50 wide gives 59, and
            // a neighbour starting at 60 passes.
            QVERIFY(part<QWidget>(box, right)->x() >= part<QWidget>(box, left)->geometry().right());
        }
        auto* picture = part(box, "imgIkona");
        QCOMPARE(picture->pixmap().size(), QSize(32, 32));
        // The picture belongs in the top right corner: with a width of 369 its x must be above
        // 184.
        QVERIFY(picture->x() > box->width() / 2 && picture->y() < 16);
        QVERIFY(part<QWidget>(box, "TextAnimator1")->x() < box->width() / 2);
        auto* ok = part<QPushButton>(box, "Button1");
        // The button belongs at the bottom right: with a height of 323 its y must be above 242.
        QVERIFY(ok->x() > box->width() / 2 && ok->y() > box->height() * 3 / 4);
    }

    // Every element fits in the box and no two cover each other.
    void nothingOverlapsOrIsCutOff() {
        TwndOProgramu* box = open();
        // Direct children only: a widget nested in an element has coordinates relative to that
        // element and would seem to overlap it.
        const QList<QWidget*> parts = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The elements named in the order test come to 17: twelve down the box, three to the right
        // of another, the picture and the OK button. The check also keeps the loops below from
        // passing on an empty list.
        QVERIFY(parts.size() >= 17);
        for (QWidget* part : parts) {
            QVERIFY2(box->rect().contains(part->geometry()), qPrintable(part->objectName()));
            // A label narrower than its size hint would cut its text; the label with the picture
            // has no text to measure. In this loop "part" is the widget and hides the helper of
            // the same name.
            if (auto* label = qobject_cast<QLabel*>(part); label && label->pixmap().isNull()) {
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(part->objectName()));
            }
            for (QWidget* other : parts) {
                // A widget always intersects itself, so that pair is left out. Rectangles that
                // only touch, one ending at pixel 59 and the next starting at 60, do not
                // intersect.
                QVERIFY2(part == other || !part->geometry().intersects(other->geometry()),
                         qPrintable(part->objectName() + " / " + other->objectName()));
            }
        }
    }

    void theLinksOpenTheirAddresses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("author's mailbox") << "aslAutor"
                                          << "mailto:";
        QTest::newRow("makers' mailbox") << "aslSpolecny"
                                         << "mailto:";
        QTest::newRow("web site") << "aslWeb"
                                  << "http://";
    }
    void theLinksOpenTheirAddresses() {
        QFETCH(QString, name);
        QFETCH(QString, scheme);
        auto* link = open()->findChild<QLabel*>(name);
        QTest::mouseClick(link, Qt::LeftButton);
        // The address must be the scheme followed by the very text on the label, so the visible
        // text and the target cannot drift apart. Comparing the whole list also rules out a second
        // opening by the same click.
        QCOMPARE(h->shell.openedUrls, QStringList{scheme + link->text()});
    }
};

// Makes the main() that creates the QApplication and runs the private slots. The class is defined
// in a .cpp file, so moc's output for it has to be included at the end of that file.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
