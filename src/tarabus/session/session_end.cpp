/*
 * Ends a session as one fixed sequence over the parts it is handed, keeping no state of its own.
 * Saving the settings, stopping the music and writing the closing line each run through the guard,
 * so an error in one does not keep the later ones from their turn. The summary and the closing
 * line read the same counters, each at its own moment.
 */
#include "tarabus/session/session_end.h"

#include "core/conversation_log.h"
#include "core/log_lines.h"
#include "core/session_summary.h"
#include "core/user_settings.h"
#include "tarabus/errors/error_guard.h"
#include "tarabus/text/qt_text.h"

namespace tarabus {
namespace {

void showSummary(const SessionEndParts& session) {
    const ConversationState& state = session.state;
    QString summary =
        toQString(sessionSummary(state.DurationHours, state.DurationMinutes, state.DurationSeconds,
                                 state.SentenceCount, session.settings.PohlaviUzivatele));
    // A summary "a\r\nb" reaches the box as "a\nb"; the message text uses bare line feeds.
    summary.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    session.services.messageBoxes.showMessage(
        &session.mainWindow, summary, QStringLiteral("Tarabus"), platform::MessageIcon::None);
}

// The counters are read again here: the summary box may have been open a
// while, and the timers went on meanwhile.
void writeClosingLine(const SessionEndParts& session) {
    const ConversationState& state = session.state;
    session.log.writeLine(log_lines::sessionFooter(state.DurationHours, state.DurationMinutes,
                                                   state.DurationSeconds, state.SentenceCount));
    session.log.close();
}

} // namespace

void EndSession(const SessionEndParts& session, SessionEndForm form) {
    const bool closing = form == SessionEndForm::Closing;
    const MainWindowServices& services = session.services;
    session.closeLogViewers(); // they hold the log closed
    session.removeShortcuts();
    if (closing) {
        services.sounds.playAndWait(services.programFolder + QStringLiteral("zvuky/konec.wav"));
    }
    session.guard.run(session.saveSettings);
    // A switch leaves the screen saver as it is, and so does closing when the setting is off.
    if (closing && session.settings.DeaktivaceSetrice) {
        services.screenSaver.switchOn();
    }
    session.guard.run(session.stopMusic);
    if (session.settings.InfoODelceRozhovoru) {
        showSummary(session);
    }
    if (session.log.isOpen()) {
        session.guard.run([&] { writeClosingLine(session); });
    }
}

} // namespace tarabus
