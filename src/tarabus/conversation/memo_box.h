#pragma once

#include "core/line_archive.h"

#include <QPlainTextEdit>
#include <string>

namespace tarabus {

// The conversation surface: a line-oriented text box into which the user can
// only type, one character at a time and always at the very end. Pasting,
// dropping, deleting, replacing a selection and input-method edits never
// change the text, so every change notification of a typed character adds
// exactly one character at the end of the last line. A character that code
// page 1250 cannot hold is refused. The program itself writes through
// appendLine() and replaceLastLine().
//
// A long conversation costs only its text: the text box holds the latest
// lines, and the earlier ones wait in an archive at the cost of their UTF-8
// bytes. Scrolling to the top of the text box brings earlier lines back into
// it; the next line the program writes sends them back. Line numbers count
// every line of the conversation, archived or not.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent = nullptr);

    // Adds a line: an empty last line is taken by the text followed by a line
    // break; otherwise a line break and the text follow the last line. The
    // caret ends after the inserted text. `text` may end with a line break.
    void appendLine(const QString& text);
    // The text of line `number` (0-based); empty past the end.
    QString lineText(int number) const;
    int lastLineNumber() const;
    // Every line of the conversation, joined by LF.
    QString conversationText() const;
    // Empties the conversation, archive included.
    void clearConversation();
    // Puts a line of its own above the last line, in one edit.
    void insertLineAboveLast(const QString& text);
    // Replaces the whole last line in one edit (one change notification).
    void replaceLastLine(const QString& text);
    void moveCaretToEnd();

signals:
    void clicked();
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void typeText(const QString& text);
    // Moves the earliest lines to the archive when the text box holds more
    // than twice keptLines; part of the caller's edit.
    void archiveEarlyLines(QTextCursor& edit);
    void restoreArchivedLines();

    LineArchive m_archive;
    bool m_archiving = false; // the scroll bar moves while early lines leave
};

} // namespace tarabus
