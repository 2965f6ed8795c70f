#pragma once

#include "core/conversation_log.h"
#include "core/conversation_state.h"
#include "platform/sounds.h"
#include "tarabus/errors/error_guard.h"

#include <QString>
#include <functional>

namespace tarabus {

class MemoBox;

// Typing on the conversation surface: every typed character is counted and
// folded into the sentence, Backspace takes back only characters of the
// current sentence, and Enter hands the sentence to the reply engine. The
// sentence "konec" closes the window after its reply, and also when it could
// not be logged or answered: the failure is reported first, through `guard`.
class SentenceEntry {
public:
    struct Actions {
        std::function<void()> CteniSlovniku; // writes the reply and its log line
        std::function<void()> closeWindow;
    };

    SentenceEntry(ConversationState& state, MemoBox& memo, ConversationLog& log,
                  platform::Sounds& sounds, const QString& programFolder, const ErrorGuard& guard,
                  Actions actions);

    void memoBoxChange();
    void Vlozeni1Click();
    void Zpatky1Click();
    void memoBoxClick();

private:
    void takeTypedCharacter();
    void answer();
    void startOnFreshLine();

    ConversationState& m_state;
    MemoBox& m_memo;
    ConversationLog& m_log;
    platform::Sounds& m_sounds;
    QString m_programFolder;
    const ErrorGuard& m_guard;
    Actions m_actions;
};

} // namespace tarabus
