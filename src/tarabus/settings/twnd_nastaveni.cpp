#include "tarabus/settings/twnd_nastaveni.h"

#include "core/colors.h"
#include "core/convert_error.h"
#include "core/user_settings.h"
#include "tarabus/errors/error_guard.h"
#include "tarabus/look/color_swatch.h"
#include "tarabus/main_window/main_window_services.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/windows/dialog_layout.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarabus {
namespace {

// The colour of a stored text. A text that does not convert (a settings
// file with a damaged colour) shows the standard colour instead, so that the
// dialog still opens and "Uložit" stores a valid colour.
Color storedColor(const std::string& text, const std::string& standardText) {
    try {
        return stringToColor(text);
    } catch (const EConvertError&) {
        return stringToColor(standardText);
    }
}

// The strict integer conversion: leading blanks, a sign, "$" or "0x" for
// hexadecimal; anything else raises EConvertError naming the text.
std::int32_t integerOf(const QLineEdit& edit) {
    return strToInt(toCp1250Checked(edit.text()));
}

QString decimal(std::int32_t number) {
    return QString::number(number);
}

} // namespace

TwndNastaveni::TwndNastaveni(const SecondaryWindowContext& context, Target target)
    : QDialog(&context.mainWindow), m_context(context), m_target(std::move(target)) {
    dialog_layout::setUpFixedDialog(*this, "wndNastaveni", QStringLiteral("Nastavení"), 0, 0,
                                    kSettingsClientWidth, kSettingsClientHeight);
    move(context.mainWindow.geometry().center() - rect().center());
    m_controls = layOutSettingsDialog(*this);
    connectHandlers();
    FormCreate();
}

TwndNastaveni* TwndNastaveni::open(const SecondaryWindowContext& context, Target target) {
    context.windows.opening();
    auto* dialog = new TwndNastaveni(context, std::move(target));
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

void TwndNastaveni::connectHandlers() {
    const auto connectClick = [this](QPushButton* button, void (TwndNastaveni::*handler)()) {
        connectGuarded(button, &QPushButton::clicked, this, m_context.guard,
                       [this, handler] { (this->*handler)(); });
    };
    connectClick(m_controls.btnZmenaBarvy, &TwndNastaveni::btnZmenaBarvyClick);
    connectClick(m_controls.btnZmenaBarvyAplikace, &TwndNastaveni::btnZmenaBarvyAplikaceClick);
    connectClick(m_controls.btnZmenaBarvyBoxu, &TwndNastaveni::btnZmenaBarvyBoxuClick);
    connectClick(m_controls.btnZmenitSoubor, &TwndNastaveni::btnZmenitSouborClick);
    connectClick(m_controls.btnUloz, &TwndNastaveni::btnUlozClick);
    connectClick(m_controls.btnStandard, &TwndNastaveni::btnStandardClick);
    connectClick(m_controls.btnStorno, &TwndNastaveni::btnStornoClick);
    // Every way of closing ends in done(): the buttons, Escape, the close
    // button. Destroying the dialog with the main window does not.
    connectGuarded(this, &QDialog::finished, this, m_context.guard, [this] { FormClose(); });
}

void TwndNastaveni::FormCreate() {
    showValues(m_target.settings);
}

// Fills the controls in the order the program has always loaded them.
void TwndNastaveni::showValues(const UserSettings& settings) {
    const UserSettings standard = newUserSettings();
    SettingsDialogControls& c = m_controls;
    c.lblBarva->setColor(storedColor(settings.BarvaPisma, standard.BarvaPisma));
    c.editVelikost->setText(decimal(settings.VelikostPisma));
    c.checkTucne->setChecked(settings.TucnePismo);
    c.checkZvukAno->setChecked(settings.Pipnuti);
    c.checkPrehrat->setChecked(settings.PrehratPoSpusteni);
    c.editHudba->setText(toQString(settings.PrehratSoubor));
    c.lblBarvaAplikace->setColor(storedColor(settings.BarvaAplikace, standard.BarvaAplikace));
    c.lblBarvaBoxu->setColor(storedColor(settings.BarvaBoxu, standard.BarvaBoxu));
    c.checkProbouzet->setChecked(settings.ZapnoutProbouzeni);
    c.editProbouzeni->setText(decimal(settings.PocetSekundDoProbouzeni));
    c.checkPsaniVtipu->setChecked(settings.PsaniVtipuPriStartu);
    c.checkInfo->setChecked(settings.InfoODelceRozhovoru);
    c.checkSetric->setChecked(settings.DeaktivaceSetrice);
    c.checkOtazniky->setChecked(settings.NepouzivatOtazniky);
    const bool male = settings.PohlaviUzivatele == "muz";
    c.checkMuz->setChecked(male);
    c.checkZena->setChecked(!male);
}

// One field after another, straight into the main window's settings: when a
// number does not convert, the fields before it are already taken.
void TwndNastaveni::takeValues() {
    UserSettings& s = m_target.settings;
    const SettingsDialogControls& c = m_controls;
    s.PohlaviUzivatele = c.checkMuz->isChecked() ? "muz" : "zena";
    s.BarvaPisma = colorToString(c.lblBarva->color());
    s.PsaniVtipuPriStartu = c.checkPsaniVtipu->isChecked();
    s.InfoODelceRozhovoru = c.checkInfo->isChecked();
    s.PocetSekundDoProbouzeni = integerOf(*c.editProbouzeni);
    s.DeaktivaceSetrice = c.checkSetric->isChecked();
    s.VelikostPisma = integerOf(*c.editVelikost);
    s.TucnePismo = c.checkTucne->isChecked();
    s.Pipnuti = c.checkZvukAno->isChecked();
    s.PrehratPoSpusteni = c.checkPrehrat->isChecked();
    s.PrehratSoubor = toCp1250Checked(c.editHudba->text());
    s.BarvaAplikace = colorToString(c.lblBarvaAplikace->color());
    s.BarvaBoxu = colorToString(c.lblBarvaBoxu->color());
    s.ZapnoutProbouzeni = c.checkProbouzet->isChecked();
    s.NepouzivatOtazniky = c.checkOtazniky->isChecked();
}

// The one colour dialog of the program opens on the swatch's colour.
void TwndNastaveni::chooseColor(ColorSwatch& swatch) {
    const auto chosen = m_context.services.colorDialogs.chooseColor(this, swatch.shownColor());
    if (chosen) {
        swatch.setColor(fromRgb(Rgb{static_cast<std::uint8_t>(chosen->red()),
                                    static_cast<std::uint8_t>(chosen->green()),
                                    static_cast<std::uint8_t>(chosen->blue())}));
    }
}

void TwndNastaveni::btnZmenaBarvyClick() {
    chooseColor(*m_controls.lblBarva);
}

void TwndNastaveni::btnZmenaBarvyAplikaceClick() {
    chooseColor(*m_controls.lblBarvaAplikace);
}

void TwndNastaveni::btnZmenaBarvyBoxuClick() {
    chooseColor(*m_controls.lblBarvaBoxu);
}

// Only an existing file is taken. Its path must fit the settings file's code
// page; a path that does not is refused with a message rather than stored
// with its characters lost.
void TwndNastaveni::btnZmenitSouborClick() {
    const auto chosen = m_context.services.fileDialogs.chooseFileToOpen(
        this, QStringLiteral("Soubory MP3|*.mp3"), QString());
    if (!chosen || !QFileInfo(*chosen).isFile()) {
        return;
    }
    if (!toCp1250(*chosen)) {
        m_context.services.messageBoxes.showMessage(
            this,
            QStringLiteral("Cesta k souboru obsahuje znaky, které program neumí uložit. "
                           "Vyberte prosím jiný soubor."),
            QStringLiteral("Chyba"), platform::MessageIcon::Error);
        return;
    }
    m_controls.editHudba->setText(*chosen);
}

void TwndNastaveni::btnUlozClick() {
    takeValues();
    m_target.applyLook();
    if (m_target.settings.DeaktivaceSetrice) {
        m_context.services.screenSaver.switchOff();
    } else {
        m_context.services.screenSaver.switchOn();
    }
    accept();
}

// The standard values are a new user's values; nothing is taken until "Uložit".
void TwndNastaveni::btnStandardClick() {
    showValues(newUserSettings());
}

void TwndNastaveni::btnStornoClick() {
    reject();
}

// The dialog is hidden, not freed: it stays owned by the main window.
void TwndNastaveni::FormClose() {
    m_context.windows.closed();
}

} // namespace tarabus
