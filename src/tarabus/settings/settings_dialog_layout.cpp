/*
 * Builds the widgets of the settings dialog at fixed pixel positions and returns pointers to those
 * the dialog works with. One function per area fills its part of a shared controls structure,
 * using small helpers that create, name and place a widget. Widgets inside a frame are its
 * children, so their coordinates count from the frame's corner, while the check column and the
 * button row count from the dialog's. No values are loaded and no signals connected here; that is
 * left to the caller.
 */
#include "tarabus/settings/settings_dialog_layout.h"

#include "tarabus/look/color_swatch.h"
#include "tarabus/look/tri_d_label.h"
#include "tarabus/text/cp1250_validator.h"
#include "tarabus/windows/dialog_layout.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarabus {
namespace {

using dialog_layout::addButton;
using dialog_layout::addLabel;

constexpr int kFrameOffset = 4;
constexpr int kEditHeight = 21;
constexpr int kSmallButtonWidth = 75;
constexpr int kSmallButtonHeight = 23;
constexpr int kSwatchWidth = 32;
constexpr int kSwatchHeight = 13;
constexpr int kCheckLeft = 16;
constexpr int kGap = 6;

TTriDLabel* addFrame(QWidget& parent, const char* objectName, const QRect& place) {
    auto* frame = new TTriDLabel(&parent, kFrameOffset);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setGeometry(place);
    return frame;
}

// Serves both QRadioButton and QCheckBox, which share the constructor and calls used here. No
// width is passed, because the button takes its size from its text.
template <typename Button>
Button* addCheck(QWidget& parent, const char* objectName, const QString& text, int left, int top) {
    auto* button = new Button(text, &parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->move(left, top);
    // Without this the geometry would not yet match the text, and layOutCheckColumn, which places
    // a field by the right edge of a check box, would put it in the wrong place.
    button->adjustSize();
    return button;
}

QLineEdit* addEdit(QWidget& parent, const char* objectName, const QRect& place) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setGeometry(place);
    // setValidator does not take ownership, so the edit is made the validator's parent and deletes
    // it with itself.
    edit->setValidator(new Cp1250Validator(edit));
    return edit;
}

// A row of a colour frame: the label, the swatch and its "Změnit" button,
// which tells a screen reader what it changes.
struct ColorRow {
    ColorSwatch* swatch;
    QPushButton* button;
};

// The offsets put the three parts of a row on about the same middle line. With top 9 the swatch
// covers y 10 to 22 and the button y 4 to 26. With swatchLeft 112 the button starts at x 156,
// which is 112 + 32 + 12.
ColorRow addColorRow(QWidget& frame, const char* labelName, const QString& labelText,
                     const char* swatchName, const char* buttonName, const QString& changes,
                     int swatchLeft, int top) {
    addLabel(frame, labelName, labelText, 12, top);
    auto* swatch = new ColorSwatch(&frame);
    swatch->setObjectName(QString::fromLatin1(swatchName));
    swatch->setGeometry(swatchLeft, top + 1, kSwatchWidth, kSwatchHeight);
    auto* button =
        addButton(frame, buttonName, QStringLiteral("Změnit"), swatchLeft + kSwatchWidth + 12,
                  top - 5, kSmallButtonWidth, kSmallButtonHeight);
    button->setAccessibleName(QStringLiteral("Změnit ") + changes);
    return ColorRow{swatch, button};
}

void layOutGenderFrame(QDialog& dialog, SettingsDialogControls& c) {
    TTriDLabel* frame = addFrame(dialog, "TriDLabel1", QRect(8, 8, 137, 81));
    frame->setCaption(QStringLiteral("Vaše pohlaví:"));
    // Radio buttons with the same parent exclude each other in Qt, so sharing this frame is what
    // makes the two a single choice. An unrelated radio button added to the frame would join that
    // choice.
    c.checkMuz = addCheck<QRadioButton>(*frame, "checkMuz", QStringLiteral("Muž"), 24, 28);
    c.checkZena = addCheck<QRadioButton>(*frame, "checkZena", QStringLiteral("Žena"), 24, 50);
}

void layOutFontFrame(QDialog& dialog, SettingsDialogControls& c) {
    TTriDLabel* frame = addFrame(dialog, "TriDLabel2", QRect(153, 8, 284, 81));
    // This frame has no visible caption, so its name is given for screen readers alone.
    frame->setAccessibleName(QStringLiteral("Písmo"));
    const ColorRow color = addColorRow(*frame, "Label1", QStringLiteral("Barva písma:"), "lblBarva",
                                       "btnZmenaBarvy", QStringLiteral("barvu písma"), 112, 9);
    c.lblBarva = color.swatch;
    c.btnZmenaBarvy = color.button;
    QLabel* size = addLabel(*frame, "Label2", QStringLiteral("Velikost písma:"), 12, 33);
    c.editVelikost = addEdit(*frame, "editVelikost", QRect(112, 29, 33, kEditHeight));
    // The buddy ties the label to the field, which gives the field its name for screen readers;
    // the edit must exist first, hence the order.
    size->setBuddy(c.editVelikost);
    c.checkTucne = addCheck<QCheckBox>(*frame, "checkTucne", QStringLiteral("Tučné písmo"), 12, 53);
}

void layOutCheckColumn(QDialog& dialog, SettingsDialogControls& c) {
    c.checkPsaniVtipu = addCheck<QCheckBox>(
        dialog, "checkPsaniVtipu", QStringLiteral("Psaní vtipu při startu"), kCheckLeft, 97);
    c.checkInfo = addCheck<QCheckBox>(
        dialog, "checkInfo", QStringLiteral("Při ukončení programu informovat o délce rozhovoru"),
        kCheckLeft, 118);
    c.checkProbouzet =
        addCheck<QCheckBox>(dialog, "checkProbouzet",
                            QStringLiteral("\"Probouzet\" uživatele každých"), kCheckLeft, 139);
    // The field follows the check box, whose width depends on font and translation. If the box is
    // 200 wide, right() is 215, the field starts at 221 and the word after it at 268.
    const int secondsLeft = c.checkProbouzet->geometry().right() + kGap;
    c.editProbouzeni = addEdit(dialog, "editProbouzeni", QRect(secondsLeft, 137, 41, kEditHeight));
    // The visible word stands after the field and is not its buddy, so the field needs a name of
    // its own.
    c.editProbouzeni->setAccessibleName(QStringLiteral("Počet sekund do probuzení"));
    addLabel(dialog, "Label3", QStringLiteral("sekund"), secondsLeft + 41 + kGap, 140);
    c.checkSetric = addCheck<QCheckBox>(dialog, "checkSetric",
                                        QStringLiteral("Deaktivovat šetřič při spuštění programu"),
                                        kCheckLeft, 162);
    c.checkZvukAno = addCheck<QCheckBox>(dialog, "checkZvukAno",
                                         QStringLiteral("Pípnout každou hodinu"), kCheckLeft, 183);
    c.checkPrehrat = addCheck<QCheckBox>(
        dialog, "checkPrehrat", QStringLiteral("Po spuštění přehrát soubor"), kCheckLeft, 204);
    // Indented under its check box. The field ends at x 350 and the button starts at 358, ending
    // at 433, inside the right edge of 437 that the frames keep.
    c.editHudba = addEdit(dialog, "editHudba", QRect(32, 225, 318, kEditHeight));
    c.editHudba->setAccessibleName(QStringLiteral("Hudební soubor k přehrání po spuštění"));
    c.btnZmenitSoubor = addButton(dialog, "btnZmenitSoubor", QStringLiteral("Změnit"), 358, 224,
                                  kSmallButtonWidth, kSmallButtonHeight);
    c.btnZmenitSoubor->setAccessibleName(QStringLiteral("Změnit hudební soubor"));
    c.checkOtazniky = addCheck<QCheckBox>(
        dialog, "checkOtazniky", QStringLiteral("Nechci používat otazníky při větě tázací"),
        kCheckLeft, 251);
}

void layOutBackgroundFrame(QDialog& dialog, SettingsDialogControls& c) {
    TTriDLabel* frame = addFrame(dialog, "TriDLabel3", QRect(8, 274, 429, 63));
    frame->setAccessibleName(QStringLiteral("Barvy pozadí"));
    const ColorRow application =
        addColorRow(*frame, "Label4", QStringLiteral("Barva pozadí aplikace:"), "lblBarvaAplikace",
                    "btnZmenaBarvyAplikace", QStringLiteral("barvu pozadí aplikace"), 232, 11);
    c.lblBarvaAplikace = application.swatch;
    c.btnZmenaBarvyAplikace = application.button;
    // The rows lie 24 pixels apart and the buttons are 23 high, so this button starts at y 30,
    // just below the first, which covers y 6 to 28. A smaller step would make them overlap.
    const ColorRow box = addColorRow(
        *frame, "Label5", QStringLiteral("Barva pozadí boxu, do kterého se píše:"), "lblBarvaBoxu",
        "btnZmenaBarvyBoxu", QStringLiteral("barvu pozadí boxu, do kterého se píše"), 232, 35);
    c.lblBarvaBoxu = box.swatch;
    c.btnZmenaBarvyBoxu = box.button;
}

void layOutButtonRow(QDialog& dialog, SettingsDialogControls& c) {
    c.btnUloz = addButton(dialog, "btnUloz", QStringLiteral("Uložit"), 79, 346, 75, 25);
    // Enter pressed in one of the edit fields triggers this button.
    c.btnUloz->setDefault(true);
    c.btnStorno = addButton(dialog, "btnStorno", QStringLiteral("Storno"), 162, 346, 75, 25);
    c.btnStandard =
        addButton(dialog, "btnStandard", QStringLiteral("Standardní hodnoty"), 245, 346, 120, 25);
}

} // namespace

SettingsDialogControls layOutSettingsDialog(QDialog& dialog) {
    // The braces set the pointers to null, so one that no layout function fills is not left
    // indeterminate.
    SettingsDialogControls controls{};
    // Qt's default tab order follows the order in which widgets are created, so reordering these
    // calls, or the lines within them, also changes how the keyboard moves through the dialog.
    layOutGenderFrame(dialog, controls);
    layOutFontFrame(dialog, controls);
    layOutCheckColumn(dialog, controls);
    layOutBackgroundFrame(dialog, controls);
    layOutButtonRow(dialog, controls);
    return controls;
}

} // namespace tarabus
