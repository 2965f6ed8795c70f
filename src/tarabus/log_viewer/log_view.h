#pragma once

#include "tarabus/log_viewer/log_copy.h"
#include "tarabus/log_viewer/log_file_lines.h"
#include "tarabus/log_viewer/row_selection.h"

#include <QAbstractScrollArea>

class QProgressBar;

namespace tarabus {

// A read-only view of a log file of any size, with both scroll bars: only the
// rows on screen are read and drawn. Whole lines are selected with the mouse
// (Shift extends, Ctrl adds or takes away a line) or the keyboard (arrows,
// Page Up/Down, Home/End, Shift to extend, Ctrl+A for all) and copied with
// Ctrl+C, in the order of the log, one line per line. A copy runs in the
// background with its progress shown beside the scroll bar; a copy of more
// than LogCopy::maxBytes is refused (copyRefused) and copies nothing.
class LogView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LogView(QWidget* parent = nullptr);

    void showFile(const QString& path);
    const LogFileLines& lines() const { return m_lines; }
    const RowSelection& selection() const { return m_selection; }
    // The row under the keyboard cursor.
    int currentRow() const { return m_current; }
    // The rows on screen, whole or in part; none (last < first) for an empty log.
    int firstShownRow() const;
    int lastShownRow() const;
    // The row at a point of the viewport; -1 below the last row.
    int rowAt(const QPoint& point) const;
    QRect rowRect(int row) const;
    bool isCopying() const { return m_copy.isRunning(); }
    QProgressBar& copyProgress() const { return *m_copyProgress; }

signals:
    // The clipboard holds the lines selected at the last Ctrl+C.
    void copyFinished();
    void copyRefused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void linesAdded();
    void updateScrollBars();
    int rowsPerPage() const;
    int rowHeight() const;
    void moveCurrentTo(int row, Qt::KeyboardModifiers modifiers);
    void makeVisible(int row);
    void copySelectedLines();
    void showCopyProgress(qint64 copied, qint64 total);
    void endCopyProgress();

    LogFileLines m_lines;
    RowSelection m_selection;
    int m_current = 0;
    int m_widestRow = -1;
    int m_contentWidth = 0;
    QProgressBar* m_copyProgress = nullptr;
    LogCopy m_copy; // declared after m_lines: a running copy stops before the file closes
};

} // namespace tarabus
