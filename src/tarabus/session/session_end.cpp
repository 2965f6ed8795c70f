#include "tarabus/session/session_end.h"

#include "core/log_lines.h"
#include "core/session_summary.h"
#include "tarabus/log_viewer/twnd_zaznam.h"
#include "tarabus/main_window/twnd_hlavni.h"
#include "tarabus/player/player_controls.h"
#include "tarabus/text/qt_text.h"

namespace tarabus {
namespace {

void showSummary(TwndHlavni& mainWindow) {
    const ConversationState& state = mainWindow.state();
    QString summary = toQString(sessionSummary(state.DurationHours, state.DurationMinutes,
                                               state.DurationSeconds, state.SentenceCount));
    summary.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mainWindow.messageBoxes().showMessage(&mainWindow, summary, QStringLiteral("Tarabus"),
                                          platform::MessageIcon::None);
}

// The counters are read again here: the summary box may have been open a
// while, and the timers went on meanwhile.
void writeClosingLine(TwndHlavni& mainWindow) {
    const ConversationState& state = mainWindow.state();
    ConversationLog& log = mainWindow.conversationLog();
    log.writeLine(log_lines::sessionFooter(state.DurationHours, state.DurationMinutes,
                                           state.DurationSeconds, state.SentenceCount));
    log.close();
}

} // namespace

void EndSession(TwndHlavni& mainWindow, SessionEndForm form) {
    const bool closing = form == SessionEndForm::Closing;
    const MainWindowServices& services = mainWindow.services();
    TwndZaznam::closeOpenViewers(mainWindow); // they hold the log closed
    mainWindow.OdstranZkratky();
    if (closing) {
        services.sounds.playAndWait(mainWindow.programFolder() + QStringLiteral("zvuky/konec.wav"));
    }
    mainWindow.guard([&] { mainWindow.SaveUserSettings(); });
    if (closing && mainWindow.userSettings().DeaktivaceSetrice) {
        services.screenSaver.switchOn();
    }
    mainWindow.guard([&] { mainWindow.playerControls().stopMusic(); });
    if (mainWindow.userSettings().InfoODelceRozhovoru) {
        showSummary(mainWindow);
    }
    if (mainWindow.conversationLog().isOpen()) {
        mainWindow.guard([&] { writeClosingLine(mainWindow); });
    }
}

} // namespace tarabus
