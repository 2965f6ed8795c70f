#include "tarabus/conversation/sentence_entry.h"

#include "core/letter_folding.h"
#include "core/log_lines.h"
#include "tarabus/conversation/memo_box.h"
#include "tarabus/conversation/session_log.h"
#include "tarabus/text/qt_text.h"

namespace tarabus {
namespace {

// Marks the program's own writing into the memo for as long as it lasts, also
// when an error cuts it short, so that later typing is never taken for it.
class ReplyingScope {
public:
    explicit ReplyingScope(ConversationState& state) : m_state(state) { m_state.Replying = true; }
    ~ReplyingScope() { m_state.Replying = false; }
    ReplyingScope(const ReplyingScope&) = delete;
    ReplyingScope& operator=(const ReplyingScope&) = delete;

private:
    ConversationState& m_state;
};

bool isKonec(std::string sentence) {
    lowerCaseAsciiLetters(sentence);
    return sentence == "konec";
}

} // namespace

SentenceEntry::SentenceEntry(ConversationState& state, MemoBox& memo, ConversationLog& log,
                             platform::Sounds& sounds, const QString& programFolder,
                             const ErrorGuard& guard, Actions actions)
    : m_state(state), m_memo(memo), m_log(log), m_sounds(sounds), m_programFolder(programFolder),
      m_guard(guard), m_actions(std::move(actions)) {}

// The memo reports each edit once, so an edit of the program's own (a reply,
// or the rewrite after Backspace) is exactly one notification to absorb.
void SentenceEntry::memoBoxChange() {
    if (m_state.Replying) {
        m_state.SentenceLength = 0;
    }
    if (m_state.EchoGuard != 0 || m_state.Replying) {
        m_state.EchoGuard = 0;
        return;
    }
    takeTypedCharacter();
}

void SentenceEntry::takeTypedCharacter() {
    if (m_state.SentenceLength == 0) {
        m_state.WakeUpSuspended = true;
    }
    m_sounds.play(m_programFolder + QStringLiteral("zvuky/klep.wav"));
    m_state.SentenceLength += 1;
    const QString typed = m_memo.lineText(m_state.InputLine).mid(m_state.SentenceLength - 1, 1);
    for (const char byte : toCp1250(typed).value_or(std::string())) {
        m_state.Sentence += foldLetter(byte);
    }
}

void SentenceEntry::Vlozeni1Click() {
    if (m_state.Sentence.empty()) {
        return;
    }
    if (!isKonec(m_state.Sentence)) {
        answer();
        return;
    }
    m_guard.run([this] { answer(); });
    m_actions.closeWindow();
}

// A failure to log the user's line leaves the sentence on its line, as typed.
void SentenceEntry::answer() {
    writeSessionLine(m_log,
                     log_lines::userLine(toCp1250Checked(m_memo.lineText(m_state.InputLine))));
    lowerCaseAsciiLetters(m_state.Sentence);
    {
        ReplyingScope replying(m_state);
        m_sounds.play(m_programFolder + QStringLiteral("zvuky/skrt.wav"));
        try {
            m_actions.CteniSlovniku();
        } catch (...) {
            startOnFreshLine();
            throw;
        }
        startOnFreshLine();
    }
    m_state.WakeUpSuspended = false;
    m_state.SentenceCount += 1;
}

// The input line is always the memo's last line: after a reply it is the empty
// line below the reply. When no reply line could be written (the dictionary
// is missing, or reading it failed), the user's line gets a fresh empty line
// below it, so the next sentence starts there and is counted from its start.
void SentenceEntry::startOnFreshLine() {
    if (!m_memo.lineText(m_memo.lastLineNumber()).isEmpty()) {
        m_memo.appendLine(QString());
    }
    m_state.InputLine = m_memo.lastLineNumber();
    m_state.Sentence.clear();
    m_state.SentenceLength = 0;
}

void SentenceEntry::Zpatky1Click() {
    if (m_state.SentenceLength == 0) {
        return;
    }
    const QString line = m_memo.lineText(m_state.InputLine);
    m_state.SentenceLength -= 1;
    m_state.EchoGuard = 1;
    m_state.Sentence.resize(static_cast<std::size_t>(m_state.SentenceLength));
    m_memo.replaceLastLine(line.left(m_state.SentenceLength));
}

void SentenceEntry::memoBoxClick() {
    if (m_memo.textCursor().position() != m_memo.document()->characterCount() - 1 ||
        m_memo.textCursor().hasSelection()) {
        m_memo.moveCaretToEnd();
    }
}

} // namespace tarabus
