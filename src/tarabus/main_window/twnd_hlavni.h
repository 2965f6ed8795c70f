#pragma once

#include "core/conversation_log.h"
#include "core/conversation_state.h"
#include "core/random_generator.h"
#include "core/reply_engine.h"
#include "core/user_settings.h"
#include "tarabus/main_window/main_window_layout.h"
#include "tarabus/main_window/main_window_services.h"

#include <QMainWindow>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QTimer;

namespace tarabus {

class Companions;
class MemoBox;
class PlayerControls;
class SentenceEntry;
class ShortcutTable;

// The main window: the conversation surface, the date, clock and name-day
// labels, the player row and the menus. It owns the session's state, the open
// conversation log and the reply engine.
class TwndHlavni : public QMainWindow {
    Q_OBJECT
public:
    explicit TwndHlavni(MainWindowServices services, QWidget* parent = nullptr);
    ~TwndHlavni() override;

    // Runs a handler's body; an error that escapes it goes to AppOnException
    // and the program goes on.
    void guard(const std::function<void()>& body);
    void AppOnException(const std::exception& error);

    void AppendMemoLine(const std::string& cp1250Text);
    void Chyba(int errorCode, const std::string& fileName);
    void CteniSlovniku();
    void OdstranZkratky();
    void PridejZkratky();

    // Starts the session of CurrentUser: enables the window, reads and applies
    // the user's settings, opens the conversation log with its header and
    // switches the screen saver off when the user wants that.
    void NacteniINI();
    // Writes the window's position and every setting to the user's file.
    void SaveUserSettings();
    // The menu item "Přihlásit se jako jiný uživatel": ends the session,
    // clears the conversation and offers the login again.
    void PrihlaseniClick();

    // The user's conversation log, and opening it again for appending after
    // the log viewer held it closed (a failure is reported with Chyba).
    QString conversationLogPath() const;
    void reopenConversationLog();

    // Brings the window back from the task bar and to the front; a second
    // start of the program asks for this.
    void restoreFromTaskBar();

    ConversationState& state() { return m_state; }
    RandomGenerator& random() { return m_random; }
    Companions& companions() { return *m_companions; }
    PlayerControls& playerControls() { return *m_playerControls; }
    ConversationLog& conversationLog() { return m_log; }
    UserSettings& userSettings() { return m_userSettings; }
    const std::string& currentUser() const { return m_currentUser; }
    void setCurrentUser(std::string cp1250Name) { m_currentUser = std::move(cp1250Name); }
    bool loginPending() const { return m_loginPending; }
    void setLoginPending(bool pending) { m_loginPending = pending; }
    MainWindowServices& services() { return m_services; }
    platform::MessageBoxes& messageBoxes() { return m_services.messageBoxes; }
    // The controls of the client area, for the parts of the program that
    // drive them (the player row, the settings dialog).
    const MainWindowControls& controls() const { return m_controls; }
    const MainWindowMenus& menus() const { return m_menus; }
    MemoBox& memoBox() { return *m_controls.memoBox; }
    // Ends the program without closing the main window, so that nothing is
    // saved or written.
    void endProgram();
    const QString& programFolder() const { return m_services.programFolder; }
    // True when the start found the installation incomplete and the program
    // is ending without a session.
    bool isEnding() const { return m_ending; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void connectHandlers();
    void FormCreate();
    void FormDestroy();
    void seedRandomGenerator();
    void OpenLoginDialog();
    void KonecClick();
    void ApplicationEvents1Activate();
    void ApplicationEvents1Deactivate();
    void FormMouseMove();
    std::string userFolder() const;
    void openConversationLog();
    void writeSessionHeader();
    void resetConversation();

    MainWindowServices m_services;
    ConversationState m_state;
    ConversationLog m_log;
    RandomGenerator m_random;
    UserSettings m_userSettings;
    std::string m_currentUser;
    bool m_loginPending = false;
    ReplyEngine m_engine;
    bool m_ending = false;
    bool m_sessionOpen = false; // from a login to the end of its session

    MainWindowControls m_controls{};
    MainWindowMenus m_menus{};
    MemoBox* m_memoBox = nullptr;
    QTimer* m_tmrHodiny = nullptr;
    QTimer* m_tmrDobaRozhovoru = nullptr;
    std::unique_ptr<ShortcutTable> m_shortcuts;
    std::unique_ptr<SentenceEntry> m_sentenceEntry;
    std::unique_ptr<Companions> m_companions;
    PlayerControls* m_playerControls = nullptr; // a child of the window
};

} // namespace tarabus
