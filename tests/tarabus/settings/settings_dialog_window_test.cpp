// The settings dialog as a window: its opening and closing around the main
// window's shortcuts and idle count, its captions and layout, and the colour
// and file dialogs it asks.
#include "tarabus/look/tri_d_label.h"
#include "tests/tarabus/settings/settings_dialog_driver.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using tarabus::TTriDLabel;
using tarabus::TwndNastaveni;
using tarabus::UserSettings;
using tarabus::testing::distinctiveSettings;
using tarabus::testing::SettingsDialogDriver;

namespace {

// What activeShortcuts() gives while no settings dialog is open. Adding an action with a shortcut
// to the Edit1 menu, or removing one, changes this number.
constexpr int kAllShortcuts = 13;

// The field of the settings that a colour button edits.
using ColorField = std::string UserSettings::*;

} // namespace

// Makes a pointer to a settings field usable as a table column, so that a row can name the field
// its button edits.
Q_DECLARE_METATYPE(ColorField)

class SettingsDialogWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SettingsDialogDriver> d;

    // Being a child of the window does not mean being open: the tests still read dialogs after
    // closing them. Visibility is what tells the open ones apart.
    QList<TwndNastaveni*> openDialogs() {
        QList<TwndNastaveni*> visible;
        for (TwndNastaveni* dialog : d->harness.window().findChildren<TwndNastaveni*>()) {
            if (dialog->isVisible()) {
                visible << dialog;
            }
        }
        return visible;
    }
    // Creates an empty file in the harness's installation folder and returns its full path.
    // Opening for writing is enough to create it, and the QFile closes it when it goes out of
    // scope.
    QString existingFile(const QString& name) {
        const QString path = d->harness.installation.path(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

private slots:
    void init() { d = std::make_unique<SettingsDialogDriver>(); }
    void cleanup() { d.reset(); }

    void openingTurnsTheShortcutsOffAndSuspendsTheWakeUp() {
        // Checked before opening, so that the zero below is known to come from the dialog.
        QCOMPARE(d->activeShortcuts(), kAllShortcuts);
        TwndNastaveni& dialog = d->open();
        QVERIFY(dialog.isVisible());
        // The main window stays usable beside the dialog, which is why further dialogs can be
        // opened and why its shortcuts have to be turned off separately.
        QVERIFY(!dialog.isModal());
        QCOMPARE(dialog.parent(), &d->harness.window());
        QVERIFY(d->harness.window().isEnabled());
        QCOMPARE(d->activeShortcuts(), 0);
        QVERIFY(d->harness.window().state().WakeUpSuspended);
    }

    void everyWayOfClosingRestoresThemAndTakesOnlyOnSave_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("taken");
        // The numbers are the cases of the switch in the test function; 4 is handled by its
        // default branch.
        QTest::newRow("close button") << 0 << false;
        QTest::newRow("Escape") << 1 << false;
        QTest::newRow("Storno") << 2 << false;
        QTest::newRow("Enter") << 3 << true;
        QTest::newRow("Uložit") << 4 << true;
    }
    void everyWayOfClosingRestoresThemAndTakesOnlyOnSave() {
        QFETCH(int, way);
        QFETCH(bool, taken);
        TwndNastaveni& dialog = d->open();
        // The stored value is 25, so 3 in memory afterwards means that the edit was taken and 25
        // that it was dropped.
        d->setText("editProbouzeni", QStringLiteral("3"));
        QLineEdit& seconds = d->control<QLineEdit>("editProbouzeni");
        switch (way) {
        case 0:
            dialog.close();
            break;
        case 1:
            // Keys go to the edit, where the user would be typing, so this also checks that the
            // edit lets Escape and Enter through to the dialog.
            QTest::keyClick(&seconds, Qt::Key_Escape);
            break;
        case 2:
            d->click("btnStorno");
            break;
        case 3:
            QTest::keyClick(&seconds, Qt::Key_Return);
            break;
        default:
            d->click("btnUloz");
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(d->settings().PocetSekundDoProbouzeni, taken ? 3 : 25);
        QCOMPARE(d->activeShortcuts(), kAllShortcuts);
        QVERIFY(!d->harness.window().state().WakeUpSuspended);
        // A save switches the screen saver once; closing without saving must not touch it.
        QCOMPARE(d->harness.screenSaver.calls.size(), taken ? 1 : 0);
    }

    void eachOpeningCreatesAFreshDialog() {
        // The reference is kept because the driver follows the latest open(): from the next line
        // on, its helpers act on the second dialog.
        TwndNastaveni& first = d->open();
        TwndNastaveni& second = d->open();
        QVERIFY(&first != &second);
        QCOMPARE(openDialogs().size(), 2);
        d->setText("editVelikost", QStringLiteral("20"));
        d->click("btnUloz");
        // Saving closes the dialog whose button was clicked and leaves the other one open.
        QCOMPARE(openDialogs(), QList<TwndNastaveni*>{&first});
        d->open();
        // The third dialog loads the saved size 20, not the 14 that the first one was opened with.
        QCOMPARE(d->text("editVelikost"), QStringLiteral("20"));
        QCOMPARE(openDialogs().size(), 2);
    }

    void theLastDialogSavedWinsForEachField() {
        // Each dialog saves all its fields, not just the edited ones. The first holds size 20 and
        // seconds 25, the second size 14 and seconds 40. Saving the second gives 14 and 40; saving
        // the first afterwards gives 20 and 25, so the 40 is lost.
        d->open();
        d->setText("editVelikost", QStringLiteral("20"));
        TwndNastaveni& first = d->dialog();
        d->open();
        d->setText("editProbouzeni", QStringLiteral("40"));
        d->click("btnUloz");
        // Clicked directly, because d->click() would look for the button in the second dialog.
        QTest::mouseClick(first.findChild<QAbstractButton*>(QStringLiteral("btnUloz")),
                          Qt::LeftButton);
        QCOMPARE(d->settings().VelikostPisma, 20);
        QCOMPARE(d->settings().PocetSekundDoProbouzeni, 25);
    }

    void captionsAndSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Object names are plain ASCII, while the captions are UTF-8 text and have to be converted
        // with fromUtf8 to keep their Czech letters.
        const std::pair<const char*, const char*> captions[] = {
            {"checkMuz", "Muž"},
            {"checkZena", "Žena"},
            {"Label1", "Barva písma:"},
            {"btnZmenaBarvy", "Změnit"},
            {"Label2", "Velikost písma:"},
            {"checkTucne", "Tučné písmo"},
            {"checkPsaniVtipu", "Psaní vtipu při startu"},
            {"checkInfo", "Při ukončení programu informovat o délce rozhovoru"},
            {"checkProbouzet", "\"Probouzet\" uživatele každých"},
            {"Label3", "sekund"},
            {"checkSetric", "Deaktivovat šetřič při spuštění programu"},
            {"checkZvukAno", "Pípnout každou hodinu"},
            {"checkPrehrat", "Po spuštění přehrát soubor"},
            {"btnZmenitSoubor", "Změnit"},
            {"checkOtazniky", "Nechci používat otazníky při větě tázací"},
            {"Label4", "Barva pozadí aplikace:"},
            {"btnZmenaBarvyAplikace", "Změnit"},
            {"Label5", "Barva pozadí boxu, do kterého se píše:"},
            {"btnZmenaBarvyBoxu", "Změnit"},
            {"btnUloz", "Uložit"},
            {"btnStorno", "Storno"},
            {"btnStandard", "Standardní hodnoty"},
        };
        for (const auto& [name, text] : captions) {
            // The row carries the control's name, so a failure tells at once which caption is
            // wrong.
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
        }
    }
    void captionsAndSize() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        TwndNastaveni& dialog = d->open();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Nastavení"));
        QCOMPARE(dialog.size(), QSize(445, 379));
        QWidget* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // A caption belongs either to a button, which includes the check boxes, or to a label. The
        // cast to the wrong class gives null, and that decides which text() is read.
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const auto* label = qobject_cast<QLabel*>(control);
        QCOMPARE(button != nullptr ? button->text() : label->text(), text);
    }

    void theGroupsHaveRaisedFrames() {
        TwndNastaveni& dialog = d->open();
        // The indexes below depend on the order in which the frames come back: gender first, then
        // the font, then the colours. Creating the groups in another order would break these
        // checks.
        const auto frames = dialog.findChildren<TTriDLabel*>();
        QCOMPARE(frames.size(), 3);
        for (TTriDLabel* frame : frames) {
            QCOMPARE(frame->offset(), 4);
        }
        QCOMPARE(frames[0]->caption(), QStringLiteral("Vaše pohlaví:"));
        QCOMPARE(d->control<QWidget>("checkMuz").parent(), frames[0]);
        QCOMPARE(d->control<QWidget>("editVelikost").parent(), frames[1]);
        QCOMPARE(d->control<QWidget>("lblBarvaBoxu").parent(), frames[2]);
    }

    // A screen reader hears what each field and button is for; the gender
    // choice is read within its group "Vaše pohlaví:".
    void controlsSayWhatTheyChange_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Four buttons share the visible caption "Změnit", so their accessible names have to say
        // what each one changes.
        QTest::newRow("font colour") << "btnZmenaBarvy" << QStringLiteral("Změnit barvu písma");
        QTest::newRow("window colour")
            << "btnZmenaBarvyAplikace" << QStringLiteral("Změnit barvu pozadí aplikace");
        QTest::newRow("box colour")
            << "btnZmenaBarvyBoxu"
            << QStringLiteral("Změnit barvu pozadí boxu, do kterého se píše");
        QTest::newRow("music file") << "btnZmenitSoubor" << QStringLiteral("Změnit hudební soubor");
        // The same text as the visible label beside the edit, whereas the seconds and the music
        // path get names that appear in none of the dialog's captions.
        QTest::newRow("font size") << "editVelikost" << QStringLiteral("Velikost písma:");
        QTest::newRow("wake-up seconds")
            << "editProbouzeni" << QStringLiteral("Počet sekund do probuzení");
        QTest::newRow("music path")
            << "editHudba" << QStringLiteral("Hudební soubor k přehrání po spuštění");
        QTest::newRow("gender group") << "TriDLabel1" << QStringLiteral("Vaše pohlaví:");
    }
    void controlsSayWhatTheyChange() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        d->open();
        // The interface belongs to Qt's accessibility cache and must not be deleted here. The
        // bytes from qPrintable live until the end of this statement, which is long enough for the
        // lookup.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(&d->control<QWidget>(qPrintable(control)));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void aSwatchTellsItsColourInNumbers() {
        d->open();
        // The answer has to be in place before the click, because the button asks for the colour
        // while the click is being handled. Three different numbers make swapped components show.
        d->harness.colorDialogs.answer = QColor(1, 20, 255);
        d->click("btnZmenaBarvyBoxu");
        QAccessibleInterface* swatch =
            QAccessible::queryAccessibleInterface(&d->control<QWidget>("lblBarvaBoxu"));
        QCOMPARE(swatch->text(QAccessible::Name),
                 QStringLiteral("Barva: červená 1, zelená 20, modrá 255"));
    }

    void theGenderChoiceIsAGroup() {
        d->open();
        QAccessibleInterface* man =
            QAccessible::queryAccessibleInterface(&d->control<QWidget>("checkMuz"));
        // Both pointers are checked first, since the lines below would otherwise dereference null
        // and end the whole run.
        QVERIFY(man && man->parent());
        QCOMPARE(man->parent()->role(), QAccessible::Grouping);
        QCOMPARE(man->parent()->text(QAccessible::Name), QStringLiteral("Vaše pohlaví:"));
    }

    // Every control lies inside its parent's face and on no other control.
    void nothingOverlapsOrIsCutOff() {
        TwndNastaveni& dialog = d->open();
        // findChildren() leaves out the dialog itself, so it is put in front; its direct children
        // are checked like those of the frames.
        for (QWidget* parent : QList<QWidget*>{&dialog} + dialog.findChildren<QWidget*>()) {
            // contentsRect() of the parent and geometry() of a child use the same coordinates, so
            // they compare directly. The area excludes a frame's border.
            const QRect inside = parent->contentsRect();
            const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (qsizetype i = 0; i < children.size(); ++i) {
                QVERIFY2(inside.contains(children[i]->geometry()),
                         qPrintable(children[i]->objectName()));
                // Starting behind i compares each pair once and no control with itself: four
                // children give six pairs. Controls that merely touch do not intersect and pass.
                for (qsizetype j = i + 1; j < children.size(); ++j) {
                    QVERIFY2(!children[i]->geometry().intersects(children[j]->geometry()),
                             qPrintable(children[i]->objectName() + QLatin1Char('/') +
                                        children[j]->objectName()));
                }
            }
        }
    }

    void aChosenColourIsStoredAsItsText_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<ColorField>("field");
        QTest::addColumn<QColor>("before");
        QTest::addColumn<std::optional<QColor>>("answer");
        QTest::addColumn<QString>("stored");
        // A row's value needs exactly the column's type, so cancelling is an empty optional of
        // QColor; std::nullopt has a type of its own and would be rejected.
        const std::optional<QColor> cancelled;
        // Red goes into the lowest byte, so (1, 2, 3) becomes $00030201. A colour that has a name,
        // such as (0, 0, 128), is stored under it as clNavy.
        QTest::newRow("font, unnamed")
            << QByteArray("btnZmenaBarvy") << &UserSettings::BarvaPisma << QColor(255, 0, 0)
            << std::optional(QColor(1, 2, 3)) << "$00030201";
        QTest::newRow("font, named")
            << QByteArray("btnZmenaBarvy") << &UserSettings::BarvaPisma << QColor(255, 0, 0)
            << std::optional(QColor(0, 0, 128)) << "clNavy";
        QTest::newRow("font, cancelled") << QByteArray("btnZmenaBarvy") << &UserSettings::BarvaPisma
                                         << QColor(255, 0, 0) << cancelled << "clRed";
        QTest::newRow("application")
            << QByteArray("btnZmenaBarvyAplikace") << &UserSettings::BarvaAplikace
            << QColor(255, 255, 0) << std::optional(QColor(56, 112, 168)) << "$00A87038";
        QTest::newRow("application, cancelled")
            << QByteArray("btnZmenaBarvyAplikace") << &UserSettings::BarvaAplikace
            << QColor(255, 255, 0) << cancelled << "clYellow";
        QTest::newRow("box") << QByteArray("btnZmenaBarvyBoxu") << &UserSettings::BarvaBoxu
                             << QColor(255, 255, 255) << std::optional(QColor(0, 0, 0))
                             << "clBlack";
    }
    void aChosenColourIsStoredAsItsText() {
        QFETCH(QByteArray, button);
        QFETCH(ColorField, field);
        QFETCH(QColor, before);
        QFETCH(std::optional<QColor>, answer);
        QFETCH(QString, stored);
        // A copy, not a reference: it has to keep the old values while the dialog changes those in
        // memory.
        const UserSettings original = d->settings();
        d->open();
        d->harness.colorDialogs.answer = answer;
        d->click(button.constData());
        // The colour dialog was asked once and started from the colour in use, not from a fixed
        // one.
        QCOMPARE(d->harness.colorDialogs.initialColors, std::vector<QColor>{before});
        QCOMPARE(d->settings(), original); // nothing is taken before "Uložit"
        d->click("btnUloz");
        QCOMPARE(QString::fromStdString(d->settings().*field), stored);
        // With the edited field put back in a copy, everything else must equal the original. This
        // catches a button that writes to the wrong field or to a second one.
        UserSettings others = d->settings();
        others.*field = original.*field;
        QCOMPARE(others, original);
    }

    void theMusicFileIsTakenOnlyWhenItExists_data() {
        QTest::addColumn<QString>("answer"); // empty: the dialog is cancelled
        QTest::addColumn<bool>("taken");
        QTest::newRow("existing file") << "pisen.mp3" << true;
        QTest::newRow("name of no file") << "chybi.mp3" << false;
        QTest::newRow("folder") << "zvuky" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void theMusicFileIsTakenOnlyWhenItExists() {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        // Created for each row, so "chybi.mp3" is refused for its own absence and not because the
        // folder holds no music.
        existingFile(QStringLiteral("pisen.mp3"));
        // For the cancelled row the answer is left unset, which is how the harness's file dialog
        // reports a cancel.
        if (!answer.isEmpty()) {
            d->harness.fileDialogs.answer = d->harness.installation.path(answer);
        }
        d->open();
        d->click("btnZmenitSoubor");
        QCOMPARE(d->harness.fileDialogs.requests.size(), std::size_t{1});
        QCOMPARE(d->harness.fileDialogs.requests[0].filter, QStringLiteral("Soubory MP3|*.mp3"));
        QCOMPARE(d->text("editHudba"),
                 taken ? d->harness.installation.path(answer) : QStringLiteral("/hudba/pisen.mp3"));
        // A missing file or a folder is ignored without a message, unlike a path outside the code
        // page, which the next test covers.
        QVERIFY(d->harness.boxes.shown.empty());
        d->click("btnUloz");
        QCOMPARE(QString::fromStdString(d->settings().PrehratSoubor), d->text("editHudba"));
    }

    void aFilePathOutsideTheCodePageIsRefusedWithAMessage() {
        // The file does exist, so the refusal comes from its name: 音 has no place in the code
        // page, while the Czech letters have.
        d->harness.fileDialogs.answer = existingFile(QStringLiteral("píseň_音.mp3"));
        d->open();
        d->click("btnZmenitSoubor");
        QCOMPARE(d->text("editHudba"), QStringLiteral("/hudba/pisen.mp3"));
        QCOMPARE(d->harness.boxes.shown.size(), std::size_t{1});
        QCOMPARE(d->harness.boxes.shown[0].caption, QStringLiteral("Chyba"));
    }

    void aTypedPathIsTakenUnchangedWithCzechLetters() {
        d->open();
        QLineEdit& edit = d->control<QLineEdit>("editHudba");
        edit.clear();
        edit.setFocus();
        // Typed as key events because setText() skips the check made on typed characters. These
        // letters have no key code of their own, so the text of the event carries them.
        for (const QString& key :
             {QStringLiteral("ř"), QStringLiteral("音"), QStringLiteral("x")}) {
            QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, key, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &edit, Qt::Key_unknown, key, Qt::NoModifier);
        }
        // The character that the code page lacks is dropped as it is typed, while the letters
        // around it stay.
        QCOMPARE(edit.text(), QStringLiteral("řx"));
        d->click("btnUloz");
        // Stored in the single-byte code page: ř is the one byte F8, so the path has two bytes,
        // where UTF-8 would need three. The escape ends before the x, as x is no hexadecimal
        // digit.
        QCOMPARE(d->settings().PrehratSoubor, std::string("\xF8x"));
    }
};

QTEST_MAIN(SettingsDialogWindowTest)
#include "settings_dialog_window_test.moc"
