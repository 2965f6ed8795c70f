#pragma once

#include "core/conversation_log.h"
#include "core/conversation_state.h"
#include "core/random_generator.h"
#include "core/reply_engine.h"
#include "core/user_settings.h"
#include "tarabus/errors/error_guard.h"
#include "tarabus/main_window/main_window_layout.h"
#include "tarabus/main_window/main_window_services.h"
#include "tarabus/main_window/plugin_menu.h"
#include "tarabus/session/session_end.h"

#include <QMainWindow>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace tarabus {

class Companions;
class MemoBox;
class PlayerControls;
class SecondaryWindows;
class SentenceEntry;
class ShortcutTable;
struct SecondaryWindowContext;

// The main window: the conversation surface, the date, clock and name-day
// labels, the player row and the menus. It owns the session's state, the open
// conversation log and the reply engine, and hands each collaborator only
// the parts it works on.
class TwndHlavni : public QMainWindow {
    Q_OBJECT
public:
    explicit TwndHlavni(MainWindowServices services, QWidget* parent = nullptr);
    ~TwndHlavni() override;

    // Brings the window back from the task bar and to the front; a second
    // start of the program asks for this.
    void restoreFromTaskBar();
    // True when the start found the installation incomplete and the program
    // is ending without a session.
    bool isEnding() const { return m_ending; }

    // The window as its tests and benchmarks drive and inspect it.
    void guard(const std::function<void()>& body) const { m_errorGuard.run(body); }
    void PridejZkratky();
    void endSession(SessionEndForm form);
    QString conversationLogPath() const;
    ConversationState& state() { return m_state; }
    UserSettings& userSettings() { return m_userSettings; }
    ConversationLog& conversationLog() { return m_log; }
    const std::string& currentUser() const { return m_currentUser; }
    Companions& companions() { return *m_companions; }
    PlayerControls& playerControls() { return *m_playerControls; }
    const MainWindowControls& controls() const { return m_controls; }
    const MainWindowMenus& menus() const { return m_menus; }
    MemoBox& memoBox() { return *m_controls.memoBox; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void createCollaborators();
    void connectHandlers();
    void connectMenuItem(QAction* item, void (TwndHlavni::*handler)());
    SecondaryWindowContext secondaryWindowContext();
    void FormCreate();
    void FormDestroy();
    void seedRandomGenerator();
    void endProgram();
    void OpenLoginDialog();
    // Starts the user's session; 0, or the file error code of the user's
    // folder that cannot be made, and then no session has started.
    int logIn(const std::string& cp1250User);

    void AppOnException(const std::exception& error);
    void AppendMemoLine(const std::string& cp1250Text);
    void Chyba(int errorCode, const std::string& fileName);
    void CteniSlovniku();
    void OdstranZkratky();

    // Starts the session of the current user: enables the window, reads and
    // applies the user's settings, opens the conversation log with its header
    // and switches the screen saver off when the user wants that.
    void NacteniINI();
    // Writes the window's position and every setting to the user's file.
    void SaveUserSettings();
    std::string userFolderOf(const std::string& cp1250User) const;
    std::string userFolder() const;
    void openConversationLog();
    void writeSessionHeader();
    void resetConversation();

    // The menu items' handlers, in the order of the menus.
    void ZaznamClick();
    // "Přihlásit se jako jiný uživatel": ends the session, clears the
    // conversation and offers the login again.
    void PrihlaseniClick();
    void KonecClick();
    void TobunaClick();
    void Svet_casClick();
    void SelvanoClick();
    void FelgrinClick();
    void PrehledClick();
    void ObsahClick();
    void OprogramuClick();

    void ApplicationEvents1Activate();
    void ApplicationEvents1Deactivate();
    void FormMouseMove();

    MainWindowServices m_services;
    ErrorGuard m_errorGuard;
    ConversationState m_state;
    ConversationLog m_log;
    RandomGenerator m_random;
    UserSettings m_userSettings;
    std::string m_currentUser;
    ReplyEngine m_engine;
    bool m_ending = false;
    bool m_sessionOpen = false; // from a login to the end of its session

    MainWindowControls m_controls{};
    MainWindowMenus m_menus{};
    QTimer* m_tmrHodiny = nullptr;
    QTimer* m_tmrDobaRozhovoru = nullptr;
    std::unique_ptr<ShortcutTable> m_shortcuts;
    std::unique_ptr<SecondaryWindows> m_secondaryWindows;
    std::unique_ptr<PluginMenu> m_pluginMenu;
    PluginMenu::Items m_pluginItems{};
    std::unique_ptr<SentenceEntry> m_sentenceEntry;
    std::unique_ptr<Companions> m_companions;
    PlayerControls* m_playerControls = nullptr; // a child of the window
};

} // namespace tarabus
