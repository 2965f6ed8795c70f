/*
 * Runs the main window and the user sessions held in it. The constructor builds controls, menus
 * and helper objects, connects them and ends by opening the login dialog over the disabled window.
 * The dialog calls back into logIn(), which makes the user's folder and loads the settings, and
 * that opens the log and the session. A session ends by closing the window or by switching the
 * user, which leads back to the login. The helpers are handed the same conversation state,
 * settings and log, so the order in which these are set, used and reset matters throughout.
 */
#include "tarabus/main_window/twnd_hlavni.h"

#include "core/in_out_error.h"
#include "core/ini_file.h"
#include "core/log_lines.h"
#include "core/make_folder.h"
#include "core/profile_store.h"
#include "tarabus/about/twnd_oprogramu.h"
#include "tarabus/companions/companions.h"
#include "tarabus/conversation/memo_box.h"
#include "tarabus/conversation/sentence_entry.h"
#include "tarabus/conversation/session_log.h"
#include "tarabus/errors/file_error_message.h"
#include "tarabus/errors/tarabus_application.h"
#include "tarabus/errors/unexpected_error.h"
#include "tarabus/log_viewer/twnd_zaznam.h"
#include "tarabus/login/login_context.h"
#include "tarabus/look/appearance.h"
#include "tarabus/look/program_font.h"
#include "tarabus/look/program_pictures.h"
#include "tarabus/main_window/plugin_menu.h"
#include "tarabus/main_window/shortcut_table.h"
#include "tarabus/player/player_controls.h"
#include "tarabus/settings/twnd_nastaveni.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/text/regional_format.h"
#include "tarabus/windows/screen_placement.h"
#include "tarabus/windows/secondary_windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace tarabus {
namespace {

constexpr int kTimerInterval = 1000;

// The two one-second timers run from the window's creation to its end.
QTimer* addSecondTimer(QObject& window, const char* name) {
    // The timer starts before its handler is connected, but no tick is lost: timeouts are
    // delivered by the event loop, which cannot run until the constructor's later steps are done
    // or a dialog opens.
    auto* timer = new QTimer(&window);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(kTimerInterval);
    timer->start();
    return timer;
}

} // namespace

// The dictionary path is taken from m_services because the parameter has been moved from by then,
// so m_services has to be declared ahead of m_engine in the class. The steps in the body build on
// each other: the helpers take the controls and the shortcut table, the connections take the
// helpers, and FormCreate() uses all of them.
TwndHlavni::TwndHlavni(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)),
      m_errorGuard([this](const std::exception& error) { AppOnException(error); }),
      m_engine((m_services.programFolder + QStringLiteral("slovnik.txt")).toStdString(), m_random) {
    buildWindow();
    buildMenus();
    createCollaborators();
    connectHandlers();
    FormCreate();
}

TwndHlavni::~TwndHlavni() {
    // Members are still alive here, so the handler, which captures this window, is taken away
    // before anything it uses is destroyed.
    FormDestroy();
}

// The window's error handler goes with the window: an error raised while the
// program shuts down gets the platform's default treatment.
void TwndHlavni::FormDestroy() {
    TarabusApplication::setErrorHandler(nullptr);
}

void TwndHlavni::buildWindow() {
    setObjectName(QStringLiteral("wndHlavni"));
    setWindowTitle(QStringLiteral("Tarabus"));
    // CustomizeWindowHint turns the default decorations off, so just the listed ones remain. There
    // is no maximize button, in keeping with the fixed size set in buildMenus().
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(programFont());
    setWindowIcon(program_pictures::programPicture());
    QWidget* client = addClientArea(*this);
    // Mouse moves over the client area are sent to that widget and not to the window; the filter
    // lets eventFilter() see them.
    client->installEventFilter(this);
    m_controls = layOutMainWindow(*client);

    m_tmrHodiny = addSecondTimer(*this, "tmrHodiny");
    m_tmrDobaRozhovoru = addSecondTimer(*this, "tmrDobaRozhovoru");
}

void TwndHlavni::buildMenus() {
    m_menus = buildMainMenu(*menuBar());
    // The table puts its actions both into the hidden Edit1 menu and on this window, which is what
    // keeps the keys working while the menu is not shown.
    m_shortcuts = std::make_unique<ShortcutTable>(*m_menus.Edit1, *this);
    m_pluginMenu = std::make_unique<PluginMenu>(*this, m_services);
    m_pluginItems = m_pluginMenu->addItems(*m_menus.Pluginy);
    m_menus.Obsah->setIcon(program_pictures::manual());
    m_menus.Oprogramu->setIcon(program_pictures::about());
    // The bar's height depends on its menus, so it is asked for after they are built. With a bar
    // 22 pixels high the window is 351 + 22 = 373 high, and the client area keeps its full size.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // A first position only; NacteniINI() moves the window to the user's stored one after the
    // login.
    move(218, 128);
}

void TwndHlavni::createCollaborators() {
    // Takes the shortcut table, so buildMenus() must have run.
    m_secondaryWindows = std::make_unique<SecondaryWindows>(*m_shortcuts, m_state);
    m_companions = std::make_unique<Companions>(Companions::Parts{
        m_state, *m_controls.memoBox, m_log, m_random, m_userSettings, *m_controls.lblDatum,
        *m_controls.lblSvatek, *m_controls.lblHodiny, m_services.clock, m_services.sounds,
        m_services.programFolder, [this](int errorCode, const std::string& fileName) {
            Chyba(errorCode, fileName);
        }});
    m_playerControls = new PlayerControls(PlayerControls::Parts{
        *this, *m_controls.btnPlay, *m_controls.btnStop, *m_controls.btnOtevrit,
        *m_controls.lblCesta, m_userSettings, m_state, m_services, m_errorGuard});
    // Two ways back into the window: the first looks up a reply to the sentence in m_state, the
    // second closes the window and so ends the session through closeEvent().
    SentenceEntry::Actions sentenceActions{[this] { CteniSlovniku(); },
                                           [this] {
                                               close();
                                           }};
    m_sentenceEntry = std::make_unique<SentenceEntry>(m_state, *m_controls.memoBox, m_log,
                                                      m_services.sounds, m_services.programFolder,
                                                      m_errorGuard, std::move(sentenceActions));
}

// The handler pointer is captured by value, since this function has long returned when the item is
// triggered.
void TwndHlavni::connectMenuItem(QAction* item, void (TwndHlavni::*handler)()) {
    connectGuarded(item, &QAction::triggered, this, m_errorGuard,
                   [this, handler] { (this->*handler)(); });
}

void TwndHlavni::connectHandlers() {
    // The lambdas below refer to the objects behind m_sentenceEntry and m_companions, not to the
    // smart pointers, so neither object may be replaced once the handlers are connected.
    SentenceEntry& entry = *m_sentenceEntry;
    MemoBox* memo = m_controls.memoBox;
    connectGuarded(memo, &QPlainTextEdit::textChanged, this, m_errorGuard,
                   [&entry] { entry.memoBoxChange(); });
    connectGuarded(memo, &MemoBox::clicked, this, m_errorGuard, [&entry] { entry.memoBoxClick(); });
    connectGuarded(memo, &MemoBox::mouseMoved, this, m_errorGuard, [this] { FormMouseMove(); });
    connectGuarded(m_shortcuts->Vlozeni1(), &QAction::triggered, this, m_errorGuard,
                   [&entry] { entry.Vlozeni1Click(); });
    connectGuarded(m_shortcuts->Zpatky1(), &QAction::triggered, this, m_errorGuard,
                   [&entry] { entry.Zpatky1Click(); });
    connectMenuItem(m_shortcuts->Konec1(), &TwndHlavni::KonecClick);
    Companions& companions = *m_companions;
    connectGuarded(m_tmrHodiny, &QTimer::timeout, this, m_errorGuard,
                   [&companions] { companions.tmrHodinyTimer(); });
    connectGuarded(m_tmrDobaRozhovoru, &QTimer::timeout, this, m_errorGuard,
                   [&companions] { companions.tmrDobaRozhovoruTimer(); });

    connectMenuItem(m_menus.Zaznam, &TwndHlavni::ZaznamClick);
    connectMenuItem(m_menus.Prihlaseni, &TwndHlavni::PrihlaseniClick);
    connectMenuItem(m_menus.Konec, &TwndHlavni::KonecClick);
    connectMenuItem(m_pluginItems.Tobuna, &TwndHlavni::TobunaClick);
    connectMenuItem(m_pluginItems.Svet_cas, &TwndHlavni::Svet_casClick);
    connectMenuItem(m_pluginItems.Selvano, &TwndHlavni::SelvanoClick);
    connectMenuItem(m_pluginItems.Felgrin, &TwndHlavni::FelgrinClick);
    connectMenuItem(m_menus.Prehled, &TwndHlavni::PrehledClick);
    connectMenuItem(m_menus.Obsah, &TwndHlavni::ObsahClick);
    connectMenuItem(m_menus.Oprogramu, &TwndHlavni::OprogramuClick);

    // The signal follows the change, so the application's state is the new one.
    connectGuarded(qApp, &QGuiApplication::applicationStateChanged, this, m_errorGuard, [this] {
        // Anything but ApplicationActive counts as deactivated: inactive, hidden and suspended
        // alike.
        QGuiApplication::applicationState() == Qt::ApplicationActive
            ? ApplicationEvents1Activate()
            : ApplicationEvents1Deactivate();
    });
}

SecondaryWindowContext TwndHlavni::secondaryWindowContext() {
    return SecondaryWindowContext{*this, m_services, m_errorGuard, *m_secondaryWindows};
}

void TwndHlavni::FormCreate() {
    // Installed first, so that an error in a later step already has a handler.
    TarabusApplication::setErrorHandler(
        [this](const std::exception& error) { AppOnException(error); });
    // A missing library does not leave the function: the steps below still run, but m_ending keeps
    // the login dialog from opening, and main() then returns without showing the window.
    if (!QFileInfo::exists(m_services.programFolder + QStringLiteral("mpegdll.dll"))) {
        m_services.messageBoxes.showMessage(
            this,
            QStringLiteral("V adresáři s programem Tarabus chybí knihovna mpegdll.dll potřebná pro "
                           "přehrávání souborů !!!"),
            QStringLiteral("Chybí knihovna"), platform::MessageIcon::Error);
        m_ending = true;
        endProgram();
    }
    // Must come before resetConversation(), which already draws a number from the generator.
    seedRandomGenerator();
    resetConversation();
    // Runs the handler of the clock timer once by hand, as the timer's own first tick is a second
    // away.
    m_companions->tmrHodinyTimer();
    m_companions->showDateAndNameDay();
    // The table counts removals, so this one needs a PridejZkratky() of its own before the keys
    // work again.
    OdstranZkratky();
    // The window stays disabled until NacteniINI() enables it for a user who has logged in.
    setEnabled(false);
    if (!m_ending) {
        OpenLoginDialog();
    }
}

void TwndHlavni::seedRandomGenerator() {
    // UTC keeps the time zone out of the seed. The milliseconds of a day stay below 86,400,000 and
    // fit 32 bits: 01:00:00.500 gives 3,600,500. The process id and the time since boot tell apart
    // two starts at the same time of day.
    const QDateTime utc = m_services.clock.now().toUTC();
    const auto millisecondsOfDay = static_cast<std::uint32_t>(utc.time().msecsSinceStartOfDay());
    const auto processId = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
    m_random = RandomGenerator(RandomGenerator::startSeed(
        millisecondsOfDay, processId, m_services.clock.millisecondsSinceBoot()));
}

// Ends the program without closing the main window, so that nothing is
// saved or written.
void TwndHlavni::endProgram() {
    // Calling an empty std::function throws, so a window made without this service skips the call.
    if (m_services.endProgram) {
        m_services.endProgram();
    }
}

void TwndHlavni::OpenLoginDialog() {
    if (m_services.openLoginDialog) {
        // The dialog starts the session through this callback. It gets back 0 on success and
        // otherwise the error code of the folder that could not be made.
        m_services.openLoginDialog(
            LoginContext{secondaryWindowContext(), [this](const std::string& cp1250User) {
                             return logIn(cp1250User);
                         }});
    }
}

// A user whose folder cannot be made (a name longer than the file system
// allows, a profile folder that may not be written) has no session: nothing
// starts and the main window stays as it was.
int TwndHlavni::logIn(const std::string& cp1250User) {
    // The folder is worked out from the new name and not through userFolder(), because
    // m_currentUser must keep its old value if this fails.
    if (const int errorCode = makeFolder(userFolderOf(cp1250User)); errorCode != 0) {
        return errorCode;
    }
    // Set before NacteniINI(), which finds the settings and the log through m_currentUser.
    m_currentUser = cp1250User;
    NacteniINI();
    return 0;
}

// Reached by two routes: from m_errorGuard, for the guarded handlers, and from the application's
// error handler set in FormCreate().
void TwndHlavni::AppOnException(const std::exception& error) {
    reportUnexpectedError(error, m_services, *this);
}

void TwndHlavni::AppendMemoLine(const std::string& cp1250Text) {
    m_controls.memoBox->appendLine(toQString(cp1250Text));
}

void TwndHlavni::Chyba(int errorCode, const std::string& fileName) {
    showFileError(m_services.messageBoxes, this, errorCode, fileName);
}

void TwndHlavni::CteniSlovniku() {
    const ReplySettings settings{m_userSettings.PohlaviUzivatele,
                                 m_userSettings.NepouzivatOtazniky};
    // On an error neither the conversation box nor the log gets a line; the user sees just the
    // message.
    const Reply reply = m_engine.reply(m_state.Sentence, settings, m_state);
    if (reply.errorCode != 0) {
        Chyba(reply.errorCode, "slovnik.txt");
        return;
    }
    // The extra line end is for the box alone; the log gets its own form of the reply from
    // computerLine().
    AppendMemoLine(reply.text + "\n");
    writeSessionLine(m_log, log_lines::computerLine(reply.text));
}

std::string TwndHlavni::userFolderOf(const std::string& cp1250User) const {
    const ProfileStore store(m_services.programFolder.toStdString());
    // When the store has no folder for the name, the profile folder itself is used, so callers
    // always have a path to work with.
    return store.userFolder(cp1250User).value_or(store.profileFolder());
}

std::string TwndHlavni::userFolder() const {
    return userFolderOf(m_currentUser);
}

// A user whose settings file has gone missing starts with a new user's
// values, so the session has its log like any other. Where the file cannot
// be written, the session still starts with those values; the end of the
// session reports the file when it cannot write it either. The stored window
// position is taken as far as it keeps the window on a screen.
void TwndHlavni::NacteniINI() {
    setEnabled(true);
    const std::string settingsPath = userFolder() + "/" + kSettingsFileName;
    if (!QFileInfo::exists(QString::fromStdString(settingsPath))) {
        try {
            writeNewUserSettingsFile(settingsPath);
        } catch (const EInOutError&) {
        }
    }
    const StoredSettings stored = readUserSettings(IniFile(settingsPath));
    // The frame's size is used, not the client area's, so the title bar counts when the window is
    // fitted to the screens.
    move(screen_placement::placeOnScreens(
        QPoint(stored.window.LevaPozice, stored.window.HorniPozice), frameGeometry().size()));
    m_userSettings = stored.settings;
    // Called once m_userSettings holds the new user's values, as the companions were handed that
    // same object.
    m_companions->userSettingsLoaded();
    if (!m_userSettings.PrehratPoSpusteni) {
        m_services.sounds.play(m_services.programFolder + QStringLiteral("zvuky/start.wav"));
    }
    applyAppearance(m_userSettings, *centralWidget(), *m_controls.memoBox);
    setWindowTitle(QStringLiteral("Tarabus - uživatel ") + toQString(m_currentUser));
    // A player that fails (no sound output) is reported, and the session
    // still gets its log.
    guard([this] { m_playerControls->startAtLogin(); });
    openConversationLog();
    // Set even when the log could not be opened, since openConversationLog() only reports that;
    // closing the window then still ends the session and saves the settings.
    m_sessionOpen = true;
    if (m_userSettings.DeaktivaceSetrice) {
        m_services.screenSaver.switchOff();
    }
    if (m_userSettings.PsaniVtipuPriStartu) {
        m_companions->NapisVtip();
    }
}

QString TwndHlavni::conversationLogPath() const {
    return QString::fromStdString(userFolder() + "/zapisy.txt");
}

void TwndHlavni::openConversationLog() {
    // If the log does not open, the error is shown and no header is written.
    if (const int errorCode = m_log.open(conversationLogPath().toStdString()); errorCode != 0) {
        Chyba(errorCode, "zapisy.txt");
        return;
    }
    writeSessionHeader();
}

void TwndHlavni::writeSessionHeader() {
    // The time is read once for both parts of the header. Two readings around midnight could join
    // the old day's date to a time just after 00:00.
    const QDateTime now = m_services.clock.now();
    m_log.writeLine(log_lines::sessionSeparator());
    m_log.writeLine(
        log_lines::sessionHeader(toCp1250Replacing(regional_format::longDate(now.date())),
                                 toCp1250Replacing(regional_format::longTime(now.time()))));
}

void TwndHlavni::SaveUserSettings() {
    IniFile file(userFolder() + "/" + kSettingsFileName);
    // x() and y() include the window frame, as does move() in NacteniINI(), so the window does not
    // creep by the height of its title bar from one session to the next.
    writeUserSettings(file, m_userSettings, x(), y());
}

void TwndHlavni::OdstranZkratky() {
    m_shortcuts->OdstranZkratky();
}

void TwndHlavni::PridejZkratky() {
    m_shortcuts->PridejZkratky();
}

// The login dialog, when one is open, stays in front of the main window.
void TwndHlavni::restoreFromTaskBar() {
    // Clears the minimized bit alone and leaves other state bits as they are. show() by itself
    // would not bring back a minimized window.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Searches the whole tree below the window. Hidden dialogs are passed over, so that they are
    // not activated by mistake.
    for (QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
            dialog->raise();
            dialog->activateWindow();
        }
    }
}

void TwndHlavni::endSession(SessionEndForm form) {
    // EndSession() decides the order of the steps and what differs between closing and switching;
    // this method lends it the window's state and the actions that need private members.
    EndSession(SessionEndParts{*this, m_services, m_errorGuard, m_state, m_userSettings, m_log,
                               [this] { TwndZaznam::closeOpenViewers(*this); },
                               [this] { OdstranZkratky(); }, [this] { SaveUserSettings(); },
                               [this] {
                                   m_playerControls->stopMusic();
                               }},
               form);
}

// Closing ends the running session; before any login there is none to end.
void TwndHlavni::closeEvent(QCloseEvent* event) {
    if (m_sessionOpen) {
        // Cleared before the work starts, so a second close that arrives while the session is
        // being ended does not end it again.
        m_sessionOpen = false;
        endSession(SessionEndForm::Closing);
    }
    // Passed on in either case: ending the session has no say in whether the window closes.
    QMainWindow::closeEvent(event);
}

void TwndHlavni::ZaznamClick() {
    TwndZaznam::open(secondaryWindowContext(), TwndZaznam::Target{m_log, conversationLogPath()});
}

void TwndHlavni::PrihlaseniClick() {
    if (!m_sessionOpen) {
        return;
    }
    // The session is ended before the conversation is reset, because EndSession() is handed
    // m_state, and a reset would already have emptied its counters. The window is then disabled
    // and the login opened, as at the start of the program.
    m_sessionOpen = false;
    endSession(SessionEndForm::Switching);
    resetConversation();
    m_controls.lblSvatek->setText(toQString(m_companions->NameDayText()));
    setEnabled(false);
    OpenLoginDialog();
}

void TwndHlavni::KonecClick() {
    // Leads to closeEvent(), so the menu item, Escape and the title bar's button end a session in
    // the same way.
    close();
}

void TwndHlavni::TobunaClick() {
    m_pluginMenu->start(PluginMenu::Plugin::Tobuna);
}

void TwndHlavni::Svet_casClick() {
    m_pluginMenu->start(PluginMenu::Plugin::SvetCas);
}

void TwndHlavni::SelvanoClick() {
    m_pluginMenu->start(PluginMenu::Plugin::Selvano);
}

void TwndHlavni::FelgrinClick() {
    m_pluginMenu->start(PluginMenu::Plugin::Felgrin);
}

void TwndHlavni::PrehledClick() {
    TwndNastaveni::open(secondaryWindowContext(),
                        TwndNastaveni::Target{m_userSettings, [this] {
                                                  // The same call as at login, so changed settings
                                                  // show in the open window without a new session.
                                                  applyAppearance(m_userSettings, *centralWidget(),
                                                                  *m_controls.memoBox);
                                              }});
}

void TwndHlavni::ObsahClick() {
    m_pluginMenu->openManual();
}

void TwndHlavni::OprogramuClick() {
    TwndOProgramu::open(secondaryWindowContext());
}

// The start of a run and a switch of user begin with an empty conversation.
// What the choosers remember of their last choice stays, but the answers.
void TwndHlavni::resetConversation() {
    m_state.Replying = true; // emptying the memo is the program's own edit
    // Emptying the box can emit textChanged, which is connected to memoBoxChange(), so Replying
    // has to stay set until the sentence fields below are reset as well.
    m_controls.memoBox->clearConversation();
    m_state.InputLine = 0;
    m_state.Sentence.clear();
    m_state.SentenceLength = 0;
    m_state.EchoGuard = 0;
    m_state.Replying = false;
    m_state.IdleSeconds = 0;
    m_state.DurationSeconds = 0;
    m_state.DurationMinutes = 0;
    m_state.DurationHours = 0;
    m_state.SentenceCount = 0;
    // Uses up one number of the generator, at the start of the program and at each switch of user.
    m_state.LastAnswer = m_random.draw(3);
}

void TwndHlavni::ApplicationEvents1Activate() {
    m_state.WakeUpSuspended = false;
}

void TwndHlavni::ApplicationEvents1Deactivate() {
    // The flag lives in m_state, so the helpers that were handed the state can see it; the next
    // activation clears it.
    m_state.WakeUpSuspended = true;
}

void TwndHlavni::FormMouseMove() {
    // Called for moves over the client area, from eventFilter(), and for moves over the
    // conversation box, from its mouseMoved signal.
    m_state.IdleSeconds = 0;
}

bool TwndHlavni::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // The filter only watches: the event goes on to the base class and from there to the
        // client area. The guard is there because an exception must not pass through Qt's event
        // delivery.
        guard([this] { FormMouseMove(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tarabus
