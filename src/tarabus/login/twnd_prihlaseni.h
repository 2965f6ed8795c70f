#pragma once

#include "core/profile_store.h"
#include "tarabus/login/login_context.h"

#include <QDialog>
#include <string>

class QFileSystemWatcher;
class QPushButton;
class QTimer;

namespace tarabus {

class UserList;

// The login dialog: the list of users, logging in, creating a user through
// the new-user dialog and deleting a user with all their files. Closing it
// without a login ends the program without saving or writing anything.
// While it is open it follows the list file: when another copy of the
// program adds or deletes a user, the list shows it.
class TwndPrihlaseni : public QDialog {
    Q_OBJECT
public:
    explicit TwndPrihlaseni(const LoginContext& context);

    // Creates a login dialog over the main window, shows it without making
    // it modal and brings it to the front.
    static void open(const LoginContext& context);

    // A name that the new-user dialog has just created; the selection stays.
    void addUser(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildDialog();
    void FormCreate();
    void Timer1Timer();
    void btnPrihlasitClick();
    void btnNovyClick();
    void btnSmazatClick();
    void FormClose();
    bool hasSelectedUser();
    int selectedRow() const;           // -1 when no entry is selected
    std::string userAt(int row) const; // the whole name, in code page 1250
    ProfileStore store() const;
    void watchList();
    void refreshList();

    LoginContext m_context;
    bool m_loggedIn = false;
    bool m_deleting = false; // the list is not followed while a user is deleted
    UserList* m_listUzivatele = nullptr;
    QPushButton* m_btnPrihlasit = nullptr;
    QTimer* m_timer1 = nullptr;
    QFileSystemWatcher* m_listWatcher = nullptr;
};

} // namespace tarabus
