/*
 * Takes a new user's name and turns it into a profile. The login dialog is disabled from
 * FormCreate() until closeEvent(), so every way out has to pass through the latter. btnOKClick()
 * converts the name to CP1250, validates it, has the ProfileStore add the user, then updates the
 * login dialog's list, writes the settings file and closes. A refused name goes to refuseName()
 * and leaves the dialog open for another try.
 */
#include "tarabus/login/twnd_novy_profil.h"

#include "core/file_locked_error.h"
#include "core/profile_store.h"
#include "core/user_settings.h"
#include "tarabus/errors/error_guard.h"
#include "tarabus/login/twnd_prihlaseni.h"
#include "tarabus/main_window/main_window_services.h"
#include "tarabus/text/cp1250_validator.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/windows/dialog_layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarabus {

TwndNovyProfil::TwndNovyProfil(TwndPrihlaseni& loginDialog, const SecondaryWindowContext& context)
    : QDialog(&loginDialog), m_loginDialog(loginDialog), m_context(context) {
    using namespace dialog_layout;
    setAttribute(Qt::WA_DeleteOnClose);
    setUpFixedDialog(*this, "wndNovyProfil", QStringLiteral("Nový uživatel"), 203, 132, 233, 105);
    QLabel* prompt = addLabel(*this, "Label1", QStringLiteral("Zadejte Vaše jméno:"), 16, 8);
    m_editJmeno = new QLineEdit(this);
    prompt->setBuddy(m_editJmeno);
    m_editJmeno->setObjectName(QStringLiteral("editJmeno"));
    m_editJmeno->setGeometry(16, 24, 169, 21);
    auto* validator = new Cp1250Validator(m_editJmeno);
    m_editJmeno->setValidator(validator);
    // A refused input leaves the text as it was, so it changes nothing.
    connect(m_editJmeno, &QLineEdit::inputRejected, this,
            [this, validator] { m_refusedSinceChange = validator->lastRefused(); });
    // Once the text changes, the refused character no longer explains an empty name. A Cyrillic
    // letter typed into the empty field is remembered until then, and OK can name it.
    connect(m_editJmeno, &QLineEdit::textChanged, this, [this] { m_refusedSinceChange.clear(); });
    auto* btnOK = addButton(*this, "btnOK", QStringLiteral("OK"), 80, 64, 75, 25);
    btnOK->setDefault(true);
    // The click runs under the guard, which takes the errors that btnOKClick() does not catch
    // itself.
    connectGuarded(btnOK, &QPushButton::clicked, this, m_context.guard, [this] { btnOKClick(); });
    FormCreate();
}

void TwndNovyProfil::FormCreate() {
    // Disabling a widget reaches its children too, so this dialog is enabled after it, and the
    // focus is set last because a disabled field cannot take it.
    m_loginDialog.setEnabled(false);
    setEnabled(true); // a child of the login dialog, yet it takes input
    m_editJmeno->setFocus();
}

void TwndNovyProfil::btnOKClick() {
    const std::string name = toCp1250Checked(m_editJmeno->text());
    const ProfileStore store(m_context.services.programFolder.toStdString());
    // Checked before anything is written, so a name refused here leaves no trace on disk.
    if (const auto problem = validateNewUserName(name, store);
        problem != NewUserNameProblem::None) {
        refuseName(problem);
        return;
    }
    try {
        // The folder first: no name is listed without its folder.
        if (!store.addUser(name)) {
            refuseName(NewUserNameProblem::AlreadyExists); // another copy has just made it
            return;
        }
    } catch (const EFileLocked& error) {
        // The name stays in the field, unlike after refuseName(), so OK can simply be pressed
        // again once the file is free.
        plainMessage(toQString(error.message()));
        return;
    }
    // Puts the entry straight at the end of the login dialog's list; a later refreshList() that
    // finds the file and the list equal leaves it alone.
    m_loginDialog.addUser(m_editJmeno->text());
    writeNewUserSettingsFile(store.userFolder(name).value_or(std::string()) + "/" +
                             kSettingsFileName);
    // Reached only after success; closeEvent() then gives the login dialog its input back.
    close();
}

// Tells the user why the name was refused, then empties the field and puts the cursor back in it.
// AlreadyExists comes here from the validation and also from a failed addUser().
void TwndNovyProfil::refuseName(NewUserNameProblem problem) {
    switch (problem) {
    case NewUserNameProblem::Empty:
        // An empty name has two causes: nothing was typed, or what was typed was refused by the
        // validator. The second message shows the refused character in place of %1.
        warn(m_refusedSinceChange.isEmpty()
                 ? QStringLiteral("Nebylo zadáno jméno uživatele !!!")
                 : QStringLiteral("Jméno je napsané znaky, které Tarabus neumí uložit (například "
                                  "„%1“). Napište ho prosím latinkou; česká a slovenská písmena "
                                  "jdou.")
                       .arg(m_refusedSinceChange));
        break;
    case NewUserNameProblem::ForbiddenCharacter:
        warn(QStringLiteral("Jméno uživatele nesmí obsahovat znaky .?* !!!"));
        break;
    case NewUserNameProblem::PathSeparator:
        warn(QStringLiteral("Jméno uživatele nesmí obsahovat znaky / a \\ !!!"));
        break;
    case NewUserNameProblem::ControlCharacter:
        warn(QStringLiteral("Jméno uživatele nesmí obsahovat řídicí znaky !!!"));
        break;
    case NewUserNameProblem::OnlyBlanks:
        warn(QStringLiteral("Jméno uživatele nesmí být jen z mezer !!!"));
        break;
    case NewUserNameProblem::TooLongForFolder:
        warn(QStringLiteral("Jméno uživatele je příliš dlouhé !!!"));
        break;
    case NewUserNameProblem::AlreadyExists:
        plainMessage(QStringLiteral("Toto jméno již existuje, zvolte prosím jiné."));
        break;
    case NewUserNameProblem::None:
        // Not a refusal, so the field keeps its text and the focus is left alone.
        return;
    }
    // An empty name has nothing to clear. In the other cases clear() also fires textChanged, which
    // forgets a refused character.
    if (problem != NewUserNameProblem::Empty) {
        m_editJmeno->clear();
    }
    m_editJmeno->setFocus();
}

void TwndNovyProfil::warn(const QString& text) {
    m_context.services.messageBoxes.showMessage(
        this, text, QStringLiteral("Chyba ve jméně uživatele"), platform::MessageIcon::Warning);
}

// For a name already taken and for a locked file: no icon, and the program's name as the caption,
// where warn() speaks of an error in the name.
void TwndNovyProfil::plainMessage(const QString& text) {
    m_context.services.messageBoxes.showMessage(this, text, QStringLiteral("Tarabus"),
                                                platform::MessageIcon::None);
}

void TwndNovyProfil::closeEvent(QCloseEvent* event) {
    // Undoes FormCreate(), whether the dialog was closed after success or by its close button;
    // without it the login dialog would stay dead to input.
    m_loginDialog.setEnabled(true);
    QDialog::closeEvent(event);
}

void TwndNovyProfil::keyPressEvent(QKeyEvent* event) {
    // Escape kept from QDialog cannot end the dialog by reject(), which would skip closeEvent()
    // and leave the login dialog disabled.
    if (!dialog_layout::swallowEscape(*event)) {
        QDialog::keyPressEvent(event);
    }
}

} // namespace tarabus
