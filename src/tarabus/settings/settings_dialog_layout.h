#pragma once

class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarabus {

class ColorSwatch;

// The controls of the settings dialog, each named after the setting it edits.
struct SettingsDialogControls {
    QRadioButton* checkMuz;
    QRadioButton* checkZena;
    ColorSwatch* lblBarva;
    QPushButton* btnZmenaBarvy;
    QLineEdit* editVelikost;
    QCheckBox* checkTucne;
    QCheckBox* checkPsaniVtipu;
    QCheckBox* checkInfo;
    QCheckBox* checkProbouzet;
    QLineEdit* editProbouzeni;
    QCheckBox* checkSetric;
    QCheckBox* checkZvukAno;
    QCheckBox* checkPrehrat;
    QLineEdit* editHudba;
    QPushButton* btnZmenitSoubor;
    QCheckBox* checkOtazniky;
    ColorSwatch* lblBarvaAplikace;
    QPushButton* btnZmenaBarvyAplikace;
    ColorSwatch* lblBarvaBoxu;
    QPushButton* btnZmenaBarvyBoxu;
    QPushButton* btnUloz;
    QPushButton* btnStorno;
    QPushButton* btnStandard;
};

inline constexpr int kSettingsClientWidth = 445;
inline constexpr int kSettingsClientHeight = 379;

// Places every control from top to bottom: the gender frame and the font
// frame side by side, the column of check boxes with the wake-up seconds and
// the music file, the frame of the two background colours, the button row.
// The creation order is the tab order. The text edits refuse characters that
// code page 1250 cannot hold.
SettingsDialogControls layOutSettingsDialog(QDialog& dialog);

} // namespace tarabus
