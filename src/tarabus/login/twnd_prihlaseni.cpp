#include "tarabus/login/twnd_prihlaseni.h"

#include "core/file_locked_error.h"
#include "tarabus/errors/error_guard.h"
#include "tarabus/errors/file_error_message.h"
#include "tarabus/login/twnd_novy_profil.h"
#include "tarabus/login/user_list.h"
#include "tarabus/main_window/main_window_services.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/windows/dialog_layout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>

namespace tarabus {
namespace {

constexpr int kItemHeight = 13;
// The list shows the beginning of a very long name, so that painting the
// list never lays out a whole line of the list file; the name itself stays
// whole in the entry's data.
constexpr qsizetype kShownNameLength = 300;
constexpr int kUserNameRole = Qt::UserRole;

QString shownName(const QString& name) {
    return name.size() <= kShownNameLength ? name : name.left(kShownNameLength) + QChar(0x2026);
}

} // namespace

TwndPrihlaseni::TwndPrihlaseni(const LoginContext& context)
    : QDialog(&context.window.mainWindow), m_context(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A window of its own: it takes input while the main window is disabled.
    setEnabled(true);
    buildDialog();
    FormCreate();
}

void TwndPrihlaseni::open(const LoginContext& context) {
    auto* dialog = new TwndPrihlaseni(context);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TwndPrihlaseni::buildDialog() {
    using namespace dialog_layout;
    setUpFixedDialog(*this, "wndPrihlaseni", QStringLiteral("Přihlášení uživatele"), 192, 107, 243,
                     245);
    QLabel* caption = addLabel(*this, "Label1", QStringLiteral("Seznam uživatelů:"), 24, 8);
    m_listUzivatele = new UserList(this);
    caption->setBuddy(m_listUzivatele);
    // A list takes no name from its caption on the accessibility bus.
    m_listUzivatele->setAccessibleName(QStringLiteral("Seznam uživatelů"));
    m_listUzivatele->setObjectName(QStringLiteral("listUzivatele"));
    m_listUzivatele->setGeometry(24, 24, 193, 129);
    m_listUzivatele->setUniformItemSizes(true);
    m_btnPrihlasit =
        addButton(*this, "btnPrihlasit", QStringLiteral("Přihlásit se"), 24, 176, 75, 25);
    m_btnPrihlasit->setDefault(true);
    auto* btnNovy =
        addButton(*this, "btnNovy", QStringLiteral("Vytvořit nový profil"), 120, 176, 99, 25);
    auto* btnSmazat =
        addButton(*this, "btnSmazat", QStringLiteral("Smazat profil"), 80, 208, 75, 25);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(10);
    m_listWatcher = new QFileSystemWatcher(this);

    const ErrorGuard& guard = m_context.window.guard;
    connectGuarded(m_btnPrihlasit, &QPushButton::clicked, this, guard,
                   [this] { btnPrihlasitClick(); });
    connectGuarded(btnNovy, &QPushButton::clicked, this, guard, [this] { btnNovyClick(); });
    connectGuarded(btnSmazat, &QPushButton::clicked, this, guard, [this] { btnSmazatClick(); });
    connectGuarded(m_timer1, &QTimer::timeout, this, guard, [this] { Timer1Timer(); });
    connectGuarded(m_listWatcher, &QFileSystemWatcher::directoryChanged, this, guard,
                   [this] { refreshList(); });
    connectGuarded(m_listWatcher, &QFileSystemWatcher::fileChanged, this, guard,
                   [this] { refreshList(); });
}

void TwndPrihlaseni::FormCreate() {
    m_timer1->start();
    const ProfileStore profiles = store();
    profiles.ensureProfileFolder();
    profiles.removeInterruptedChanges();
    watchList();
    // A list that cannot be read (unreadable, a link, a folder) goes to the
    // unhandled-error path, and the dialog opens with no user to offer: a
    // new user can still be made once the list is mended.
    m_context.window.guard.run([this, &profiles] {
        for (const std::string& name : profiles.readList()) {
            addUser(toQString(name));
        }
    });
    if (m_listUzivatele->count() > 0) {
        m_listUzivatele->setCurrentRow(0);
    }
}

ProfileStore TwndPrihlaseni::store() const {
    return ProfileStore(m_context.window.services.programFolder.toStdString());
}

// The profile folder tells of a list that is created or replaced, the list
// file of a name appended to it; a replaced file is no longer watched, so
// its new self is watched anew at every change.
void TwndPrihlaseni::watchList() {
    const ProfileStore profiles = store();
    for (const std::string& path : {profiles.profileFolder(), profiles.listFile()}) {
        const QString watched = QString::fromStdString(path);
        if (!m_listWatcher->files().contains(watched) &&
            !m_listWatcher->directories().contains(watched) && QFileInfo::exists(watched)) {
            m_listWatcher->addPath(watched);
        }
    }
}

// Shows the list as the file holds it now, after another copy has changed
// it; the selected user stays selected while listed.
void TwndPrihlaseni::refreshList() {
    watchList();
    if (m_deleting) {
        return;
    }
    const std::vector<std::string> names = store().readList();
    std::vector<std::string> shown;
    for (int row = 0; row < m_listUzivatele->count(); ++row) {
        shown.push_back(userAt(row));
    }
    if (names == shown) {
        return;
    }
    const int selected = selectedRow();
    const std::string selectedName = selected >= 0 ? userAt(selected) : std::string();
    m_listUzivatele->clear();
    for (const std::string& name : names) {
        addUser(toQString(name));
    }
    const auto found = std::ranges::find(names, selectedName);
    if (selected >= 0 && found != names.end()) {
        m_listUzivatele->setCurrentRow(static_cast<int>(found - names.begin()));
    } else {
        m_listUzivatele->setCurrentRow(-1);
        m_listUzivatele->clearSelection();
    }
}

void TwndPrihlaseni::addUser(const QString& name) {
    auto* item = new QListWidgetItem(shownName(name), m_listUzivatele);
    item->setData(kUserNameRole, name);
    const int insideFrame = m_listUzivatele->width() - 2 * m_listUzivatele->frameWidth();
    item->setSizeHint(QSize(insideFrame, kItemHeight));
}

void TwndPrihlaseni::Timer1Timer() {
    raise();
    activateWindow();
    m_timer1->stop();
}

int TwndPrihlaseni::selectedRow() const {
    return m_listUzivatele->selectedRow();
}

bool TwndPrihlaseni::hasSelectedUser() {
    if (selectedRow() >= 0) {
        return true;
    }
    m_context.window.services.messageBoxes.showMessage(
        this, QStringLiteral("Musíte nejdřív vybrat nějakého uživatele !!"),
        QStringLiteral("Tarabus"), platform::MessageIcon::None);
    return false;
}

std::string TwndPrihlaseni::userAt(int row) const {
    return toCp1250Checked(m_listUzivatele->item(row)->data(kUserNameRole).toString());
}

// A user whose folder cannot be made gets the message of a log that cannot be
// opened, and the dialog stays for another choice.
void TwndPrihlaseni::btnPrihlasitClick() {
    if (!hasSelectedUser()) {
        return;
    }
    m_loggedIn = true;
    if (const int errorCode = m_context.logIn(userAt(selectedRow())); errorCode != 0) {
        m_loggedIn = false;
        showFileError(m_context.window.services.messageBoxes, this, errorCode, "zapisy.txt");
        return;
    }
    close();
}

void TwndPrihlaseni::btnNovyClick() {
    (new TwndNovyProfil(*this, m_context.window))->show();
}

// Deletes without asking: the entry goes at once, then the user's folder
// with everything in it, then the user's line of the list file as it is now,
// so that users that other copies have added or deleted meanwhile stay as
// they are; the list then shows the file.
void TwndPrihlaseni::btnSmazatClick() {
    if (!hasSelectedUser()) {
        return;
    }
    const std::string name = userAt(selectedRow());
    delete m_listUzivatele->takeItem(selectedRow());
    m_listUzivatele->setCurrentRow(-1);
    m_listUzivatele->clearSelection();
    const ProfileStore profiles = store();
    {
        m_deleting = true;
        const auto followAgain = qScopeGuard([this] { m_deleting = false; });
        profiles.removeUserFolder(name, [] { QCoreApplication::processEvents(); });
        try {
            profiles.removeName(name);
        } catch (const EFileLocked& error) {
            m_context.window.services.messageBoxes.showMessage(this, toQString(error.message()),
                                                               QStringLiteral("Tarabus"),
                                                               platform::MessageIcon::None);
        }
    }
    refreshList();
}

void TwndPrihlaseni::closeEvent(QCloseEvent* event) {
    // A closed dialog must not bring itself back to the front: that would
    // take the activation from the main window the user is now typing in.
    m_timer1->stop();
    m_context.window.guard.run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

// After a login the session goes on; closing without one ends the program
// at once, past the main window's close handler, so nothing is saved.
void TwndPrihlaseni::FormClose() {
    m_context.window.windows.loginClosed();
    if (!m_loggedIn && m_context.window.services.endProgram) {
        m_context.window.services.endProgram();
    }
}

void TwndPrihlaseni::keyPressEvent(QKeyEvent* event) {
    if (!dialog_layout::swallowEscape(*event)) {
        QDialog::keyPressEvent(event);
    }
}

} // namespace tarabus
