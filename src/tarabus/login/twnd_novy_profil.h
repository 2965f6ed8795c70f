#pragma once

#include "core/new_user_name.h"
#include "tarabus/windows/secondary_windows.h"

#include <QDialog>

class QLineEdit;

namespace tarabus {

class TwndPrihlaseni;

// Asks for a new user's name, checks it, and creates the user: the list line,
// the folder and the settings file with the new user's values. The login
// dialog takes no input while this dialog is open.
class TwndNovyProfil : public QDialog {
    Q_OBJECT
public:
    TwndNovyProfil(TwndPrihlaseni& loginDialog, const SecondaryWindowContext& context);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void btnOKClick();
    void refuseName(NewUserNameProblem problem);
    void warn(const QString& text);
    void plainMessage(const QString& text);

    TwndPrihlaseni& m_loginDialog;
    SecondaryWindowContext m_context;
    QLineEdit* m_editJmeno = nullptr;
    // The character refused since the name last changed: with an empty name,
    // the user did type one, in letters the program cannot keep.
    QString m_refusedSinceChange;
};

} // namespace tarabus
