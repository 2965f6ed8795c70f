#include "tarabus/main_window/twnd_hlavni.h"

#include "core/chyba_text.h"
#include "core/ini_file.h"
#include "core/log_lines.h"
#include "core/profile_store.h"
#include "tarabus/companions/companions.h"
#include "tarabus/conversation/memo_box.h"
#include "tarabus/conversation/sentence_entry.h"
#include "tarabus/errors/tarabus_application.h"
#include "tarabus/errors/unexpected_error.h"
#include "tarabus/log_viewer/twnd_zaznam.h"
#include "tarabus/look/appearance.h"
#include "tarabus/look/program_pictures.h"
#include "tarabus/look/qt_colors.h"
#include "tarabus/main_window/main_window_layout.h"
#include "tarabus/main_window/plugin_menu.h"
#include "tarabus/main_window/shortcut_table.h"
#include "tarabus/player/player_controls.h"
#include "tarabus/session/session_end.h"
#include "tarabus/settings/twnd_nastaveni.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/text/regional_format.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <stdexcept>

namespace tarabus {
namespace {

constexpr int kTimerInterval = 1000;

// The two one-second timers run from the window's creation to its end.
QTimer* addSecondTimer(QObject& window, const char* name) {
    auto* timer = new QTimer(&window);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(kTimerInterval);
    timer->start();
    return timer;
}

} // namespace

TwndHlavni::TwndHlavni(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)),
      m_engine((m_services.programFolder + QStringLiteral("slovnik.txt")).toStdString(), m_random) {
    buildWindow();
    buildMenus();
    connectHandlers();
    FormCreate();
}

TwndHlavni::~TwndHlavni() {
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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowIcon(program_pictures::programPicture());
    QWidget* client = addClientArea(*this);
    client->installEventFilter(this);
    m_controls = layOutMainWindow(*client);
    m_memoBox = m_controls.memoBox;

    m_tmrHodiny = addSecondTimer(*this, "tmrHodiny");
    m_tmrDobaRozhovoru = addSecondTimer(*this, "tmrDobaRozhovoru");
}

void TwndHlavni::buildMenus() {
    m_menus = buildMainMenu(*menuBar());
    m_shortcuts = std::make_unique<ShortcutTable>(*m_menus.Edit1, *this);
    installPluginsAndHelp(*this);
    connect(m_menus.Konec, &QAction::triggered, this, [this] { guard([this] { KonecClick(); }); });
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(218, 128);
}

void TwndHlavni::connectHandlers() {
    m_companions = std::make_unique<Companions>(*this);
    m_playerControls = new PlayerControls(*this);
    m_sentenceEntry = std::make_unique<SentenceEntry>(
        m_state, *m_memoBox, m_log, m_services.sounds, m_services.programFolder,
        SentenceEntry::Actions{[this] { CteniSlovniku(); },
                               [this] {
                                   close();
                               }});
    SentenceEntry& entry = *m_sentenceEntry;
    const auto guarded = [this](std::function<void()> body) {
        return [this, body] {
            guard(body);
        };
    };
    connect(m_memoBox, &QPlainTextEdit::textChanged, this,
            guarded([&entry] { entry.memoBoxChange(); }));
    connect(m_memoBox, &MemoBox::clicked, this, guarded([&entry] { entry.memoBoxClick(); }));
    connect(m_memoBox, &MemoBox::mouseMoved, this, guarded([this] { FormMouseMove(); }));
    connect(m_shortcuts->Vlozeni1(), &QAction::triggered, this,
            guarded([&entry] { entry.Vlozeni1Click(); }));
    connect(m_shortcuts->Zpatky1(), &QAction::triggered, this,
            guarded([&entry] { entry.Zpatky1Click(); }));
    connect(m_shortcuts->Konec1(), &QAction::triggered, this, guarded([this] { KonecClick(); }));
    Companions& companions = *m_companions;
    connect(m_tmrHodiny, &QTimer::timeout, this,
            guarded([&companions] { companions.tmrHodinyTimer(); }));
    connect(m_tmrDobaRozhovoru, &QTimer::timeout, this,
            guarded([&companions] { companions.tmrDobaRozhovoruTimer(); }));
    connect(m_menus.Prihlaseni, &QAction::triggered, this, guarded([this] { PrihlaseniClick(); }));
    connect(m_menus.Zaznam, &QAction::triggered, this,
            guarded([this] { TwndZaznam::ZaznamClick(*this); }));
    connect(m_menus.Prehled, &QAction::triggered, this,
            guarded([this] { TwndNastaveni::PrehledClick(*this); }));
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState applicationState) {
                guard([this, applicationState] {
                    applicationState == Qt::ApplicationActive ? ApplicationEvents1Activate()
                                                              : ApplicationEvents1Deactivate();
                });
            });
}

void TwndHlavni::FormCreate() {
    TarabusApplication::setErrorHandler(
        [this](const std::exception& error) { AppOnException(error); });
    if (!QFileInfo::exists(m_services.programFolder + QStringLiteral("mpegdll.dll"))) {
        m_services.messageBoxes.showMessage(
            this,
            QStringLiteral("V adresáři s programem Tarabus chybí knihovna mpegdll.dll potřebná pro "
                           "přehrávání souborů !!!"),
            QStringLiteral("Chybí knihovna"), platform::MessageIcon::Error);
        m_ending = true;
        endProgram();
    }
    seedRandomGenerator();
    resetConversation();
    m_companions->tmrHodinyTimer();
    m_companions->showDateAndNameDay();
    OdstranZkratky();
    setEnabled(false);
    if (!m_ending) {
        OpenLoginDialog();
    }
}

void TwndHlavni::seedRandomGenerator() {
    const QDateTime utc = m_services.clock.now().toUTC();
    const auto millisecondsOfDay = static_cast<std::uint32_t>(utc.time().msecsSinceStartOfDay());
    const auto processId = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
    m_random = RandomGenerator(RandomGenerator::startSeed(
        millisecondsOfDay, processId, m_services.clock.millisecondsSinceBoot()));
}

void TwndHlavni::endProgram() {
    if (m_services.endProgram) {
        m_services.endProgram();
    }
}

void TwndHlavni::OpenLoginDialog() {
    if (m_services.openLoginDialog) {
        m_services.openLoginDialog(*this);
    }
}

void TwndHlavni::guard(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        AppOnException(error);
    } catch (...) {
        AppOnException(std::runtime_error("Unknown error"));
    }
}

void TwndHlavni::AppOnException(const std::exception& error) {
    reportUnexpectedError(error, m_services, *this);
}

void TwndHlavni::AppendMemoLine(const std::string& cp1250Text) {
    m_memoBox->appendLine(toQString(cp1250Text));
}

void TwndHlavni::Chyba(int errorCode, const std::string& fileName) {
    if (errorCode == 0) {
        return;
    }
    m_services.messageBoxes.showMessage(this, toQString(chybaMessage(errorCode, fileName)),
                                        QStringLiteral("Chyba"), platform::MessageIcon::Error);
}

void TwndHlavni::CteniSlovniku() {
    const ReplySettings settings{m_userSettings.PohlaviUzivatele,
                                 m_userSettings.NepouzivatOtazniky};
    const Reply reply = m_engine.reply(m_state.Sentence, settings, m_state);
    if (reply.errorCode != 0) {
        Chyba(reply.errorCode, "slovnik.txt");
        return;
    }
    AppendMemoLine(reply.text + "\n");
    m_log.writeLine(log_lines::computerLine(reply.text));
}

std::string TwndHlavni::userFolder() const {
    const ProfileStore store(m_services.programFolder.toStdString());
    return store.userFolder(m_currentUser).value_or(store.profileFolder());
}

// A user whose settings file has gone missing starts with a new user's
// values, so the session has its log like any other.
void TwndHlavni::NacteniINI() {
    setEnabled(true);
    const std::string settingsPath = userFolder() + "/" + kSettingsFileName;
    if (!QFileInfo::exists(QString::fromStdString(settingsPath))) {
        ProfileStore(m_services.programFolder.toStdString()).createUserFolder(m_currentUser);
        writeNewUserSettingsFile(settingsPath);
    }
    const StoredSettings stored = readUserSettings(IniFile(settingsPath));
    move(stored.window.LevaPozice, stored.window.HorniPozice);
    m_userSettings = stored.settings;
    m_companions->userSettingsLoaded();
    if (!m_userSettings.PrehratPoSpusteni) {
        m_services.sounds.play(m_services.programFolder + QStringLiteral("zvuky/start.wav"));
    }
    applyAppearance(m_userSettings, *centralWidget(), *m_memoBox);
    setWindowTitle(QStringLiteral("Tarabus - uživatel ") + toQString(m_currentUser));
    // A player that fails (no sound output) is reported, and the session
    // still gets its log.
    guard([this] { m_playerControls->startAtLogin(); });
    openConversationLog();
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
    if (const int errorCode = m_log.open(conversationLogPath().toStdString()); errorCode != 0) {
        Chyba(errorCode, "zapisy.txt");
        return;
    }
    writeSessionHeader();
}

void TwndHlavni::writeSessionHeader() {
    const QDateTime now = m_services.clock.now();
    m_log.writeLine(log_lines::sessionSeparator());
    m_log.writeLine(
        log_lines::sessionHeader(toCp1250Replacing(regional_format::longDate(now.date())),
                                 toCp1250Replacing(regional_format::longTime(now.time()))));
}

void TwndHlavni::reopenConversationLog() {
    Chyba(m_log.open(conversationLogPath().toStdString()), "zapisy.txt");
}

void TwndHlavni::SaveUserSettings() {
    IniFile file(userFolder() + "/" + kSettingsFileName);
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
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    for (QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
            dialog->raise();
            dialog->activateWindow();
        }
    }
}

void TwndHlavni::KonecClick() {
    close();
}

// Closing ends the running session; before any login there is none to end.
void TwndHlavni::closeEvent(QCloseEvent* event) {
    if (m_sessionOpen) {
        m_sessionOpen = false;
        EndSession(*this, SessionEndForm::Closing);
    }
    QMainWindow::closeEvent(event);
}

void TwndHlavni::PrihlaseniClick() {
    if (!m_sessionOpen) {
        return;
    }
    m_sessionOpen = false;
    EndSession(*this, SessionEndForm::Switching);
    resetConversation();
    m_controls.lblSvatek->setText(toQString(m_companions->NameDayText()));
    setEnabled(false);
    OpenLoginDialog();
}

// The start of a run and a switch of user begin with an empty conversation.
// What the choosers remember of their last choice stays, but the answers.
void TwndHlavni::resetConversation() {
    m_state.Replying = true; // emptying the memo is the program's own edit
    m_memoBox->clear();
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
    m_state.LastAnswer = m_random.draw(3);
}

void TwndHlavni::ApplicationEvents1Activate() {
    m_state.WakeUpSuspended = false;
}

void TwndHlavni::ApplicationEvents1Deactivate() {
    m_state.WakeUpSuspended = true;
}

void TwndHlavni::FormMouseMove() {
    m_state.IdleSeconds = 0;
}

bool TwndHlavni::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        guard([this] { FormMouseMove(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tarabus
