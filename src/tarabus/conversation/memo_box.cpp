#include "tarabus/conversation/memo_box.h"

#include "tarabus/text/qt_text.h"
#include "tarabus/text/refused_character_hint.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>

namespace tarabus {
namespace {

// How many lines the text box itself holds at least, and how many come back
// from the archive at a time: a few screens, so that the text box's cost
// per line (its layout) is paid for those only.
constexpr int keptLines = 300;
constexpr int restoredLines = 300;

bool isControl(QChar character) {
    return character.unicode() < 0x20 || character.unicode() == 0x7F;
}

} // namespace

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    viewport()->setMouseTracking(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == 0 && !m_archive.empty() && !m_archiving) {
            restoreArchivedLines();
        }
    });
}

void MemoBox::appendLine(const QString& text) {
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (cursor.block().length() <= 1) {
        cursor.insertText(text + QLatin1Char('\n'));
    } else {
        cursor.insertText(QLatin1Char('\n') + text);
    }
    archiveEarlyLines(cursor);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

QString MemoBox::lineText(int number) const {
    const int archived = static_cast<int>(m_archive.size());
    if (number < 0) {
        return QString();
    }
    if (number < archived) {
        const std::string_view line = m_archive.line(static_cast<std::size_t>(number));
        return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    return document()->findBlockByNumber(number - archived).text();
}

int MemoBox::lastLineNumber() const {
    return static_cast<int>(m_archive.size()) + document()->blockCount() - 1;
}

QString MemoBox::conversationText() const {
    QStringList lines;
    for (std::size_t number = 0; number < m_archive.size(); ++number) {
        const std::string_view line = m_archive.line(number);
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    lines << toPlainText();
    return lines.join(QLatin1Char('\n'));
}

void MemoBox::clearConversation() {
    m_archive.clear();
    clear();
}

void MemoBox::archiveEarlyLines(QTextCursor& edit) {
    if (document()->blockCount() <= 2 * keptLines) {
        return;
    }
    const QTextBlock firstKept =
        document()->findBlockByNumber(document()->blockCount() - keptLines);
    std::vector<std::string> early;
    for (QTextBlock block = document()->firstBlock(); block != firstKept; block = block.next()) {
        early.push_back(block.text().toStdString());
    }
    const QScopedValueRollback archiving(m_archiving, true);
    QTextCursor earlyText(document());
    earlyText.setPosition(firstKept.position(), QTextCursor::KeepAnchor);
    earlyText.removeSelectedText();
    for (const std::string& line : early) {
        m_archive.append(line);
    }
    edit.movePosition(QTextCursor::End);
}

// The lines come back above the ones shown, which stay where they are on
// the screen. Nothing is typed: the change is not announced as an edit.
void MemoBox::restoreArchivedLines() {
    const std::vector<std::string> lines = m_archive.takeLast(restoredLines);
    QStringList text;
    for (const std::string& line : lines) {
        text << QString::fromStdString(line);
    }
    const QSignalBlocker quiet(this); // the caret stays at the end by itself
    QTextCursor top(document());
    top.insertText(text.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    verticalScrollBar()->setValue(static_cast<int>(lines.size()));
}

void MemoBox::insertLineAboveLast(const QString& text) {
    QTextCursor cursor(document()->lastBlock());
    cursor.insertText(text + QLatin1Char('\n'));
    moveCaretToEnd();
}

// Only what follows the part that the old and the new line share is
// rewritten, so a screen reader is told of the removed letters alone and does
// not read the rest of the sentence out once more.
void MemoBox::replaceLastLine(const QString& text) {
    const QTextBlock last = document()->lastBlock();
    const QString old = last.text();
    qsizetype kept = 0;
    while (kept < old.size() && kept < text.size() && old[kept] == text[kept]) {
        ++kept;
    }
    QTextCursor cursor(last);
    cursor.setPosition(last.position() + static_cast<int>(kept));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    if (kept == text.size()) {
        cursor.removeSelectedText();
    } else {
        cursor.insertText(text.mid(kept));
    }
    setTextCursor(cursor);
}

void MemoBox::moveCaretToEnd() {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

// A text box claims its editing keys before shortcuts see them; this one
// leaves Enter, Backspace, Escape and the caret keys to the program's
// shortcuts.
bool MemoBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return false;
    }
    return QPlainTextEdit::event(event);
}

// Only text reaches the box; every other key (and any key with Ctrl or Alt
// that produces no text) is swallowed, so nothing moves or deletes. Tab (in
// QWidget::event) and Ctrl+Tab go on to the next control, Shift with either
// back to the one before: they type nothing either way.
void MemoBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ControlModifier &&
        (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        focusNextPrevChild(event->key() == Qt::Key_Tab &&
                           !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    // Ctrl with a key is a command, never text; Ctrl with Alt is AltGr on
    // some keyboards and may type a character.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) {
        typeText(event->text());
    }
    event->accept();
}

// Composed characters (dead keys, compose sequences) arrive as committed
// text; pre-edit text and replacements of existing text are ignored.
void MemoBox::inputMethodEvent(QInputMethodEvent* event) {
    typeText(event->commitString());
    event->accept();
}

// A character that code page 1250 cannot hold is refused with a tip at the
// caret that says why; control characters are dropped without a word.
void MemoBox::typeText(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isControl(text[i])) {
            continue;
        }
        const QString character = text.mid(i, text[i].isHighSurrogate() ? 2 : 1);
        if (!firstRefusedCharacter(character).isEmpty()) {
            i += character.size() - 1;
            moveCaretToEnd();
            showRefusedCharacterHint(*viewport(), cursorRect().bottomLeft(), character);
            continue;
        }
        moveCaretToEnd();
        textCursor().insertText(QString(text[i]));
    }
}

void MemoBox::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    emit clicked();
}

void MemoBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit clicked();
}

void MemoBox::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    emit mouseMoved();
}

bool MemoBox::canInsertFromMimeData(const QMimeData*) const {
    return false;
}

void MemoBox::insertFromMimeData(const QMimeData*) {}

} // namespace tarabus
