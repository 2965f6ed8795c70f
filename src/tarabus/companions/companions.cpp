#include "tarabus/companions/companions.h"

#include "core/clock_rules.h"
#include "core/jokes_reader.h"
#include "core/log_lines.h"
#include "core/name_day_calendar.h"
#include "core/session_clock.h"
#include "core/wake_up_lines.h"
#include "tarabus/conversation/memo_box.h"
#include "tarabus/main_window/twnd_hlavni.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/text/regional_format.h"

#include <QLabel>

namespace tarabus {
namespace {

// The program writes into the memo; a typed sentence in progress keeps its
// count, so that the next typed character is still read from its place.
class ProgramWriting {
public:
    explicit ProgramWriting(ConversationState& state)
        : m_state(state), m_sentenceLength(state.SentenceLength) {
        m_state.Replying = true;
    }
    ~ProgramWriting() {
        m_state.Replying = false;
        m_state.SentenceLength = m_sentenceLength;
    }
    ProgramWriting(const ProgramWriting&) = delete;
    ProgramWriting& operator=(const ProgramWriting&) = delete;

private:
    ConversationState& m_state;
    int m_sentenceLength;
};

void showText(QLabel& label, const QString& text) {
    label.setText(text);
    label.adjustSize();
}

} // namespace

Companions::Companions(TwndHlavni& mainWindow) : m_mainWindow(mainWindow) {}

void Companions::SvatekDnes() {
    const QDate today = m_mainWindow.services().clock.now().date();
    if (auto text = nameDayOf(today.month(), today.day())) {
        m_nameDayText = std::move(*text);
    }
}

void Companions::showDateAndNameDay() {
    const MainWindowControls& controls = m_mainWindow.controls();
    showText(*controls.lblDatum,
             regional_format::longDate(m_mainWindow.services().clock.now().date()));
    SvatekDnes();
    showText(*controls.lblSvatek, toQString(m_nameDayText));
}

void Companions::tmrHodinyTimer() {
    const QTime now = m_mainWindow.services().clock.now().time();
    showText(*m_mainWindow.controls().lblHodiny, regional_format::longTime(now));
    const ClockTickActions actions =
        clockTickActions(TimeOfDay{now.hour(), now.minute(), now.second()},
                         GongSetting{m_userSettingsLoaded, m_mainWindow.userSettings().Pipnuti});
    if (actions.refreshDateAndNameDay) {
        showDateAndNameDay();
    }
    if (actions.startGong) {
        m_mainWindow.services().sounds.play(m_mainWindow.programFolder() +
                                            QStringLiteral("zvuky/gong.wav"));
    }
}

void Companions::tmrDobaRozhovoruTimer() {
    const UserSettings& settings = m_mainWindow.userSettings();
    const WakeUpCondition condition{settings.ZapnoutProbouzeni, settings.PocetSekundDoProbouzeni,
                                    m_mainWindow.conversationLog().isOpen()};
    if (countSessionSecond(m_mainWindow.state(), condition)) {
        wakeUp();
    }
}

// The line takes the empty input line's place. When the user has begun a
// sentence (the count goes on after the program regains the focus), the line
// goes above it instead, and the sentence stays as typed on the last line.
void Companions::wakeUp() {
    ConversationState& state = m_mainWindow.state();
    const ProgramWriting writing(state);
    const WakeUpLine line = WakeUpLines::choose(m_mainWindow.random(), state.LastWakeUpLine,
                                                m_mainWindow.userSettings().PohlaviUzivatele);
    if (state.SentenceLength > 0) {
        m_mainWindow.memoBox().insertLineAboveLast(toQString(line.memoText));
    } else {
        m_mainWindow.AppendMemoLine(line.memoText);
    }
    m_mainWindow.conversationLog().writeLine(line.logLine);
    state.InputLine += 1;
}

void Companions::NapisVtip() {
    ConversationState& state = m_mainWindow.state();
    state.WakeUpSuspended = true;
    const std::string path =
        (m_mainWindow.programFolder() + QStringLiteral("vtipy.txt")).toStdString();
    const Joke joke = JokesReader(path, m_mainWindow.random()).read();
    if (joke.errorCode != 0) {
        m_mainWindow.Chyba(joke.errorCode, std::string(JokesReader::kFileName));
    } else if (joke.found) {
        const ProgramWriting writing(state);
        for (const std::string& line : joke.lines) {
            m_mainWindow.AppendMemoLine(line);
            m_mainWindow.conversationLog().writeLine(log_lines::computerLine(line));
            state.InputLine += 1;
        }
        m_mainWindow.AppendMemoLine(std::string(JokesReader::kSpacerLine));
        state.InputLine += 1;
        state.Sentence.clear();
    }
    state.WakeUpSuspended = false;
}

} // namespace tarabus
