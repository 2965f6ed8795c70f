// The settings dialog's values: what it shows from the settings in memory,
// what "Standardní hodnoty" puts in, and what "Uložit" takes, applies and
// switches, including a number that does not convert.
#include "tarabus/conversation/memo_box.h"
#include "tests/tarabus/settings/settings_dialog_driver.h"

#include <QTest>

using tarabus::UserSettings;
using tarabus::testing::distinctiveSettings;
using tarabus::testing::SettingsDialogDriver;

// Lets a whole settings value be a column of a test table, as in aBadNumberStopsTheSave_data. The
// macro has to stand outside every namespace.
Q_DECLARE_METATYPE(UserSettings)

namespace {

// Compared in full with the box shown after a failed save. The box does not name the rejected
// number; that text is looked for in the error log.
const QString kUnexpectedError =
    QStringLiteral("V programu došlo k neočekávané chybě. Pokud budete té ochoty, pošlete prosím "
                   "tyto chyby autorovi pomocí pluginu Poslání chyb.");

// The standard values as the user gets them after "Standardní hodnoty" and
// "Uložit".
UserSettings standardSettings() {
    // Taken from the settings of a new user, so a changed default is followed here, while the
    // colours and font size expected by standardThenSaveGivesTheStandardValues are literals and
    // need changing by hand.
    return tarabus::newUserSettings();
}

// What the settings change in the main window's appearance, taken as one value. Comparing a copy
// from before with one from after shows whether a cancelled or failed save has applied anything.
struct MemoLook {
    QColor text;
    QColor base;
    QColor window;
    int pointSize;
    bool bold;
    bool operator==(const MemoLook&) const = default;
};

} // namespace

// Most tests follow one path: change the settings in memory if needed, open the dialog, edit
// controls, click a button, then compare the memory, the window's look and the calls recorded by
// the harness. Memory has to be prepared before open(), because the dialog loads its controls from
// it on opening.
class SettingsDialogValuesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SettingsDialogDriver> d;

    MemoLook look() {
        tarabus::MemoBox& memo = d->harness.memo();
        return MemoLook{memo.palette().color(QPalette::Text), memo.palette().color(QPalette::Base),
                        d->harness.window().centralWidget()->palette().color(QPalette::Window),
                        memo.font().pointSize(), memo.font().bold()};
    }
    // A swatch shows its colour as its background, so the palette's Window role is read. QWidget
    // as the type lets the name alone decide.
    QColor swatch(const char* name) {
        return d->control<QWidget>(name).palette().color(QPalette::Window);
    }
    QByteArray errorLog() { return d->harness.installation.read(QStringLiteral("ErrorLog.txt")); }

private slots:
    // Qt Test runs this before each data row too, so checks such as "exactly one message box"
    // count from zero in each row.
    void init() { d = std::make_unique<SettingsDialogDriver>(); }
    void cleanup() { d.reset(); }

    void showsEveryStoredValue() {
        d->open();
        QVERIFY(d->isChecked("checkZena"));
        QVERIFY(!d->isChecked("checkMuz"));
        QCOMPARE(swatch("lblBarva"), QColor(255, 0, 0));
        QCOMPARE(d->text("editVelikost"), QStringLiteral("14"));
        QVERIFY(d->isChecked("checkTucne"));
        QVERIFY(!d->isChecked("checkPsaniVtipu"));
        QVERIFY(!d->isChecked("checkInfo"));
        QVERIFY(!d->isChecked("checkProbouzet"));
        QCOMPARE(d->text("editProbouzeni"), QStringLiteral("25"));
        QVERIFY(d->isChecked("checkSetric"));
        QVERIFY(!d->isChecked("checkZvukAno"));
        QVERIFY(d->isChecked("checkPrehrat"));
        QCOMPARE(d->text("editHudba"), QStringLiteral("/hudba/pisen.mp3"));
        QVERIFY(d->isChecked("checkOtazniky"));
        QCOMPARE(swatch("lblBarvaAplikace"), QColor(255, 255, 0));
        QCOMPARE(swatch("lblBarvaBoxu"), QColor(255, 255, 255));
    }

    void savingUnchangedKeepsEveryValue() {
        d->open();
        d->click("btnUloz");
        // The colours make a round trip here: "clRed" becomes a colour for the swatch and has to
        // come back under the same name.
        QCOMPARE(d->settings(), distinctiveSettings());
        // DeaktivaceSetrice is true in these settings, so the save asks for "off" although nothing
        // was edited.
        QCOMPARE(d->harness.screenSaver.calls, QStringList{QStringLiteral("off")});
    }

    void standardThenCancelChangesNothing() {
        const MemoLook before = look();
        d->open();
        d->click("btnStandard");
        // The stored gender is "zena", so this tick proves that the button did fill the controls
        // before they are abandoned.
        QVERIFY(d->isChecked("checkMuz"));
        d->click("btnStorno");
        QVERIFY(!d->dialog().isVisible());
        QCOMPARE(d->settings(), distinctiveSettings());
        QVERIFY(look() == before);
        QVERIFY(d->harness.screenSaver.calls.isEmpty());
    }

    void standardThenSaveGivesTheStandardValues() {
        d->open();
        d->click("btnStandard");
        d->click("btnUloz");
        QVERIFY(!d->dialog().isVisible());
        QCOMPARE(d->settings(), standardSettings());
        // The box colour $00F0C8A8 holds blue, green, red from high to low: F0 is 240, C8 is 200
        // and A8 is 168, hence (168, 200, 240). The extra parentheses keep the macro from
        // splitting its argument at the commas inside the braces.
        QVERIFY(look() ==
                (MemoLook{QColor(0, 0, 0), QColor(168, 200, 240), QColor(56, 112, 168), 8, false}));
        QCOMPARE(d->harness.screenSaver.calls, QStringList{QStringLiteral("on")});
    }

    void aBiggerBoldFontShowsAtOnce() {
        // Starts from size 8 and not bold, so that both edits are real changes; the distinctive
        // settings are bold already.
        d->harness.window().userSettings() = standardSettings();
        d->open();
        d->setText("editVelikost", QStringLiteral("12"));
        d->setChecked("checkTucne", true);
        d->click("btnUloz");
        QCOMPARE(d->harness.memo().font().pointSize(), 12);
        QVERIFY(d->harness.memo().font().bold());
    }

    void numbersAreTakenStrictly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // What counts is whether the text converts, not whether the value makes sense: zero and
        // negative numbers are stored as they are. In hexadecimal, $1F gives 1 * 16 + 15 = 31.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("leading blanks and plus") << "  +7" << 7;
        QTest::newRow("dollar hexadecimal") << "$1F" << 31;
        QTest::newRow("0x hexadecimal") << "0x10" << 16;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
        // applied to the literal only afterwards.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    }
    void numbersAreTakenStrictly() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        d->open();
        // Both number fields get the same text, so one row checks that they follow the same rules.
        d->setText("editProbouzeni", text);
        d->setText("editVelikost", text);
        d->click("btnUloz");
        QCOMPARE(d->settings().PocetSekundDoProbouzeni, expected);
        QCOMPARE(d->settings().VelikostPisma, expected);
        QVERIFY(errorLog().isEmpty());
    }

    // The dialog shows the standard values and one edit a bad text; the
    // fields before the failing one are taken, the rest keep their values.
    void aBadNumberStopsTheSave_data() {
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<UserSettings>("expected");
        // Pins the order in which the save takes the fields. Gender, font colour, joke and info
        // come before the seconds, so they already hold standard values when the seconds fail.
        // Pipnuti and ZapnoutProbouzeni come later and stay false.
        UserSettings secondsFail = distinctiveSettings();
        secondsFail.PohlaviUzivatele = "muz";
        secondsFail.BarvaPisma = "clBlack";
        secondsFail.PsaniVtipuPriStartu = true;
        secondsFail.InfoODelceRozhovoru = true;
        // When the size fails, the seconds (10) and the screen saver flag have been taken as well.
        // The fields not named here or above, such as TucnePismo, still hold their distinctive
        // values.
        UserSettings sizeFails = secondsFail;
        sizeFails.PocetSekundDoProbouzeni = 10;
        sizeFails.DeaktivaceSetrice = false;
        // The name is wrapped in QByteArray because a bare literal would enter the row as a
        // QString and not match the column's type.
        QTest::newRow("size abc") << QByteArray("editVelikost") << "abc" << sizeFails;
        QTest::newRow("size empty") << QByteArray("editVelikost") << "" << sizeFails;
        // Blanks are accepted before a number, as in "  +7", but not after it.
        QTest::newRow("size trailing blank") << QByteArray("editVelikost") << "12 " << sizeFails;
        QTest::newRow("seconds abc") << QByteArray("editProbouzeni") << "abc" << secondsFail;
        // One more than the largest value accepted by numbersAreTakenStrictly.
        QTest::newRow("seconds beyond 32 bits")
            << QByteArray("editProbouzeni") << "2147483648" << secondsFail;
        QTest::newRow("seconds decimal point")
            << QByteArray("editProbouzeni") << "1.5" << secondsFail;
    }
    void aBadNumberStopsTheSave() {
        QFETCH(QByteArray, edit);
        QFETCH(QString, text);
        QFETCH(UserSettings, expected);
        const MemoLook before = look();
        d->open();
        // Has to come before setText(): the button refills the edits and would overwrite the bad
        // text.
        d->click("btnStandard");
        d->setText(edit.constData(), text);
        d->click("btnUloz");
        QCOMPARE(d->settings(), expected);
        // Only the end of the log is compared, since other text stands before the " : ". The count
        // below makes sure that the failure wrote a single line.
        QVERIFY(errorLog().endsWith(" : EConvertError - '" + text.toLatin1() +
                                    "' is not a valid integer value\r\n"));
        QCOMPARE(errorLog().count("\r\n"), 1);
        QCOMPARE(d->harness.soundsPlayed(QStringLiteral("pozor.wav")), 1);
        QCOMPARE(d->harness.boxes.shown.size(), std::size_t{1});
        QCOMPARE(d->harness.boxes.shown[0].text, kUnexpectedError);
        QVERIFY(d->dialog().isVisible());
        QCOMPARE(d->text(edit.constData()), text);
        // Fields reach memory one by one, but nothing is applied until all have converted. In the
        // size rows DeaktivaceSetrice is already false in memory, yet no "on" was sent.
        QVERIFY(look() == before);
        QVERIFY(d->harness.screenSaver.calls.isEmpty());
        // The dialog is still open, so the main window stays in the state that opening put it in.
        QCOMPARE(d->activeShortcuts(), 0);
        QVERIFY(d->harness.window().state().WakeUpSuspended);
    }

    void aCorrectedNumberSavesOnTheSecondTry() {
        d->open();
        d->setText("editVelikost", QStringLiteral("abc"));
        d->click("btnUloz");
        d->setText("editVelikost", QStringLiteral("9"));
        d->click("btnUloz");
        QVERIFY(!d->dialog().isVisible());
        QCOMPARE(d->harness.memo().font().pointSize(), 9);
        // Still the one box from the first try; the second save added none.
        QCOMPARE(d->harness.boxes.shown.size(), std::size_t{1});
    }

    void theGenderIsLoadedAndStored_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("saved");
        // Only the exact text "muz" counts as male. Any other text shows as female and is replaced
        // by "zena" on saving, even if the user touches nothing.
        QTest::newRow("muz") << "muz" << true << "muz";
        QTest::newRow("zena") << "zena" << false << "zena";
        QTest::newRow("capital M counts as female") << "Muz" << false << "zena";
        QTest::newRow("empty counts as female") << "" << false << "zena";
        QTest::newRow("trailing blank counts as female") << "muz " << false << "zena";
    }
    void theGenderIsLoadedAndStored() {
        QFETCH(QString, stored);
        QFETCH(bool, male);
        QFETCH(QString, saved);
        d->settings().PohlaviUzivatele = stored.toStdString();
        d->open();
        QCOMPARE(d->isChecked("checkMuz"), male);
        QCOMPARE(d->isChecked("checkZena"), !male);
        d->click("btnUloz");
        QCOMPARE(QString::fromStdString(d->settings().PohlaviUzivatele), saved);
    }

    void theScreenSaverIsSwitchedOnEverySave_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("call");
        // The call follows the tick alone, not a change of it: stored true and ticked true still
        // sends "off".
        QTest::newRow("ticked") << false << true << "off";
        QTest::newRow("ticked again") << true << true << "off";
        QTest::newRow("unticked") << true << false << "on";
        QTest::newRow("unticked again") << false << false << "on";
    }
    void theScreenSaverIsSwitchedOnEverySave() {
        QFETCH(bool, stored);
        QFETCH(bool, ticked);
        QFETCH(QString, call);
        d->settings().DeaktivaceSetrice = stored;
        d->open();
        d->setChecked("checkSetric", ticked);
        d->click("btnUloz");
        // A list of exactly one call also shows that opening the dialog sends nothing.
        QCOMPARE(d->harness.screenSaver.calls, QStringList{call});
        QCOMPARE(d->settings().DeaktivaceSetrice, ticked);
    }

    // A stored colour text is shown by its colour and, unchanged, stored
    // back under the first name of its value; a text that does not convert
    // shows the standard colour.
    void storedColoursAreShownAndKept_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<QString>("saved");
        QTest::newRow("name in any case") << "CLRED" << QColor(255, 0, 0) << "clRed";
        QTest::newRow("hexadecimal of a named colour")
            << "$0000FF00" << QColor(0, 255, 0) << "clLime";
        // The lowest byte is red: $00123456 gives red 56, green 34 and blue 12 in hexadecimal. In
        // the same way the decimal 255 is $FF, pure red.
        QTest::newRow("hexadecimal") << "$00123456" << QColor(0x56, 0x34, 0x12) << "$00123456";
        QTest::newRow("decimal") << "255" << QColor(255, 0, 0) << "clRed";
        // The expected colour is read from the palette, as it depends on the desktop style. The
        // name is kept on saving and not turned into fixed numbers.
        QTest::newRow("system colour")
            << "clBtnFace" << QApplication::palette().color(QPalette::Button) << "clBtnFace";
        // The save then writes the standard colour's number over the text that did not convert.
        QTest::newRow("malformed") << "modra" << QColor(168, 200, 240) << "$00F0C8A8";
        QTest::newRow("empty") << "" << QColor(168, 200, 240) << "$00F0C8A8";
    }
    void storedColoursAreShownAndKept() {
        QFETCH(QString, stored);
        QFETCH(QColor, shown);
        QFETCH(QString, saved);
        d->settings().BarvaBoxu = stored.toStdString();
        d->open();
        QCOMPARE(swatch("lblBarvaBoxu"), shown);
        d->click("btnUloz");
        QCOMPARE(QString::fromStdString(d->settings().BarvaBoxu), saved);
        // The colour shown in the swatch is the one the memo gets, including the fallback for bad
        // texts.
        QCOMPARE(d->harness.memo().palette().color(QPalette::Base), shown);
    }
};

// Supplies the QApplication that widgets need and runs the private slots. The .moc include after
// it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SettingsDialogValuesTest)
#include "settings_dialog_values_test.moc"
