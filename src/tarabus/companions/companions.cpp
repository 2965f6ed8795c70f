/*
 * Drives what happens beside the conversation itself: the clock and date labels, the gong, the
 * wake-up lines and the jokes. The two timer methods are the entry points for time; each passes
 * its readings to a counting helper and acts on the answer. Wake-up lines and jokes write to the
 * memo and the log, and both keep the shared ConversationState in step by moving InputLine on for
 * each line added. A ProgramWriting object marks the time in which they write.
 */
#include "tarabus/companions/companions.h"

#include "core/conversation_log.h"
#include "core/jokes_reader.h"
#include "core/log_lines.h"
#include "core/name_day_calendar.h"
#include "core/random_generator.h"
#include "core/session_clock.h"
#include "core/user_settings.h"
#include "core/wake_up_lines.h"
#include "platform/clock.h"
#include "platform/sounds.h"
#include "tarabus/conversation/memo_box.h"
#include "tarabus/conversation/session_log.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/text/regional_format.h"

#include <QLabel>

namespace tarabus {
namespace {

// The program writes into the memo; a typed sentence in progress keeps its
// count, so that the next typed character is still read from its place.
class ProgramWriting {
public:
    // Saves the sentence length before the memo is touched; whatever the writing does to the count
    // is undone when the object goes.
    explicit ProgramWriting(ConversationState& state)
        : m_state(state), m_sentenceLength(state.SentenceLength) {
        m_state.Replying = true;
    }
    ~ProgramWriting() {
        // Runs on every way out of the block, also by an exception. Replying is set to false and
        // not to its former value, so two of these objects must not be nested.
        m_state.Replying = false;
        m_state.SentenceLength = m_sentenceLength;
    }
    ProgramWriting(const ProgramWriting&) = delete;
    ProgramWriting& operator=(const ProgramWriting&) = delete;

private:
    ConversationState& m_state;
    int m_sentenceLength;
};

std::chrono::year_month_day yearMonthDay(const QDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

void showText(QLabel& label, const QString& text) {
    label.setText(text);
    // The label was sized for the old text; a longer one would be cut off without this.
    label.adjustSize();
}

} // namespace

Companions::Companions(Parts parts) : m_parts(std::move(parts)) {}

void Companions::SvatekDnes() {
    const QDate today = m_parts.clock.now().date();
    // When no text comes back, the previous one is kept and shown again.
    if (auto text = nameDayOf(today.month(), today.day())) {
        m_nameDayText = std::move(*text);
    }
}

void Companions::showDateAndNameDay() {
    const QDate today = m_parts.clock.now().date();
    showText(m_parts.lblDatum, regional_format::longDate(today));
    // The ticks are told which date the label now shows; this has to go with every change of that
    // label.
    m_clockTicks.dateShown(yearMonthDay(today));
    // Must come before the label is filled, since it only updates `m_nameDayText`.
    SvatekDnes();
    showText(m_parts.lblSvatek, toQString(m_nameDayText));
}

void Companions::tmrHodinyTimer() {
    // Read once, so the time shown and the date and time given to the tick belong to the same
    // moment, also around midnight.
    const QDateTime now = m_parts.clock.now();
    const QTime time = now.time();
    showText(m_parts.lblHodiny, regional_format::longTime(time));
    const ClockTickActions actions =
        m_clockTicks.tick(ClockReading{yearMonthDay(now.date()),
                                       TimeOfDay{time.hour(), time.minute(), time.second()}},
                          GongSetting{m_userSettingsLoaded, m_parts.settings.Pipnuti});
    if (actions.refreshDateAndNameDay) {
        showDateAndNameDay();
    }
    if (actions.startGong) {
        // The folder is joined without a separator, so `programFolder` has to end with one;
        // NapisVtip relies on the same.
        m_parts.sounds.play(m_parts.programFolder + QStringLiteral("zvuky/gong.wav"));
    }
}

void Companions::tmrDobaRozhovoruTimer() {
    const UserSettings& settings = m_parts.settings;
    const WakeUpCondition condition{settings.ZapnoutProbouzeni, settings.PocetSekundDoProbouzeni,
                                    m_parts.log.isOpen()};
    // Called on each timer tick, as the count is kept in the state; the condition is built anew so
    // that changed settings and an opened or closed log count at once.
    if (countSessionSecond(m_parts.state, condition)) {
        wakeUp();
    }
}

// The line takes the empty input line's place. When the user has begun a
// sentence (the count goes on after the program regains the focus), the line
// goes above it instead, and the sentence stays as typed on the last line.
void Companions::wakeUp() {
    ConversationState& state = m_parts.state;
    // Has to stand before the memo is changed and live to the end of the method.
    const ProgramWriting writing(state);
    const WakeUpLine line = WakeUpLines::choose(m_parts.random, state.LastWakeUpLine,
                                                m_parts.settings.PohlaviUzivatele);
    if (state.SentenceLength > 0) {
        m_parts.memo.insertLineAboveLast(toQString(line.memoText));
    } else {
        m_parts.memo.appendLine(toQString(line.memoText));
    }
    m_parts.log.writeLine(line.logLine);
    // Both branches add one line to the memo, so the input line is one further down either way.
    state.InputLine += 1;
}

void Companions::NapisVtip() {
    ConversationState& state = m_parts.state;
    // Wake-ups stay suspended through the reading, the error report and the writing, and are
    // allowed again on the last line.
    state.WakeUpSuspended = true;
    const std::string path = (m_parts.programFolder + QStringLiteral("vtipy.txt")).toStdString();
    const Joke joke = JokesReader(path, m_parts.random).read();
    // Three outcomes: an error code is reported under the file's name, a joke is written out, and
    // no joke without an error leaves memo and log as they were.
    if (joke.errorCode != 0) {
        m_parts.Chyba(joke.errorCode, std::string(JokesReader::kFileName));
    } else if (joke.found) {
        const ProgramWriting writing(state);
        for (const std::string& line : joke.lines) {
            m_parts.memo.appendLine(toQString(line));
            writeSessionLine(m_parts.log, log_lines::computerLine(line));
            state.InputLine += 1;
        }
        // The spacer goes to the memo only. A joke of three lines thus gives three log lines but
        // moves InputLine by four.
        m_parts.memo.appendLine(toQString(JokesReader::kSpacerLine));
        state.InputLine += 1;
        state.Sentence.clear();
    }
    state.WakeUpSuspended = false;
}

} // namespace tarabus
