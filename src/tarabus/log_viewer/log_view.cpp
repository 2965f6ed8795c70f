/*
 * Draws the rows of a log that fit the viewport and turns keys and mouse into a current row, a
 * selection and background copies. The vertical scroll bar counts rows, so its value is the first
 * row shown, and painting, hit testing and row rectangles are all worked out from it; the
 * horizontal bar counts pixels. As m_lines reports new lines, linesAdded() refits the bars and
 * keeps a view at the end there. Ctrl+C hands m_copy a file of its own and the selected spans, and
 * m_copy's signals drive the progress bar.
 */
#include "tarabus/log_viewer/log_view.h"

#include "tarabus/log_viewer/log_view_accessible.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>

namespace tarabus {
namespace {

// Pixels left of the text; m_contentWidth counts it twice, so the widest line also ends clear of
// the right edge.
constexpr int kTextMargin = 3;
constexpr int kProgressWidth = 120;

} // namespace

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent) {
    LogViewAccessible::install();
    // Bars that never come and go keep the viewport's size, and with it rowsPerPage(), the same
    // while lines are being added.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    connect(&m_lines, &LogFileLines::linesAdded, this, &LogView::linesAdded);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
    m_copyProgress = new QProgressBar(this);
    m_copyProgress->setObjectName(QStringLiteral("prgKopirovani"));
    m_copyProgress->setAccessibleName(QStringLiteral("Kopírování záznamu"));
    m_copyProgress->setFixedWidth(kProgressWidth);
    m_copyProgress->setFormat(QStringLiteral("Kopíruji %p %"));
    m_copyProgress->hide();
    addScrollBarWidget(m_copyProgress, Qt::AlignLeft);
    connect(&m_copy, &LogCopy::progress, this, &LogView::showCopyProgress);
    // Connected before copyFinished, so the progress bar is already hidden when a listener hears
    // of the finished copy.
    connect(&m_copy, &LogCopy::finished, this, &LogView::endCopyProgress);
    connect(&m_copy, &LogCopy::finished, this, &LogView::copyFinished);
}

void LogView::showFile(const QString& path) {
    m_lines.open(path);
}

// While the view stands at the end, it stays there as more lines are found.
void LogView::linesAdded() {
    // Must be asked before updateScrollBars() moves the maximum. An empty view counts as at the
    // end (0 == 0), so a newly opened log goes to its last line.
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    const int widest = m_lines.longestLineRow();
    // Measuring reads the line from the file, so it is done only when another row has become the
    // longest.
    if (widest != m_widestRow && widest < m_lines.rowCount()) {
        m_widestRow = widest;
        m_contentWidth =
            fontMetrics().horizontalAdvance(m_lines.shownLine(widest)) + 2 * kTextMargin;
    }
    updateScrollBars();
    if (atEnd) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        m_current = std::max(0, m_lines.rowCount() - 1);
    }
    viewport()->update();
}

int LogView::rowHeight() const {
    return fontMetrics().height();
}

int LogView::rowsPerPage() const {
    // At least 1, so that paging still moves in a viewport lower than one row.
    return std::max(1, viewport()->height() / rowHeight());
}

void LogView::updateScrollBars() {
    // The last page is the furthest scroll: 100 rows at 20 a page give a maximum of 80, which
    // shows rows 80 to 99.
    verticalScrollBar()->setRange(0, std::max(0, m_lines.rowCount() - rowsPerPage()));
    verticalScrollBar()->setPageStep(rowsPerPage());
    horizontalScrollBar()->setRange(0, std::max(0, m_contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth());
}

int LogView::rowAt(const QPoint& point) const {
    // A point above the viewport counts as its top row. With rows 16 pixels high and the bar at
    // 10, y = 40 gives 10 + 2 = 12.
    const int row = verticalScrollBar()->value() + std::max(0, point.y()) / rowHeight();
    return row < m_lines.rowCount() ? row : -1;
}

int LogView::firstShownRow() const {
    return verticalScrollBar()->value();
}

int LogView::lastShownRow() const {
    // One row more than a whole page, for the row cut off by the bottom edge. An empty log gives
    // -1, below firstShownRow(), so the paint loop does not run.
    return std::min(m_lines.rowCount() - 1, firstShownRow() + rowsPerPage());
}

QRect LogView::rowRect(int row) const {
    return QRect(0, (row - verticalScrollBar()->value()) * rowHeight(), viewport()->width(),
                 rowHeight());
}

void LogView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // Only the text moves sideways; the highlight and the focus frame keep the viewport's width.
    const int x = kTextMargin - horizontalScrollBar()->value();
    for (int row = firstShownRow(); row <= lastShownRow(); ++row) {
        const QRect rect = rowRect(row);
        const bool selected = m_selection.contains(row);
        if (selected) {
            painter.fillRect(rect, palette().brush(QPalette::Highlight));
        }
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(x, rect.top() + fontMetrics().ascent(), m_lines.shownLine(row));
        if (row == m_current && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence
            // one pixel less each way.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void LogView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copySelectedLines();
    } else if (event == QKeySequence::SelectAll) {
        m_selection.selectAll(m_lines.rowCount());
        viewport()->update();
    } else {
        const int page = rowsPerPage();
        switch (event->key()) {
        case Qt::Key_Up:
            moveCurrentTo(m_current - 1, event->modifiers());
            break;
        case Qt::Key_Down:
            moveCurrentTo(m_current + 1, event->modifiers());
            break;
        case Qt::Key_PageUp:
            moveCurrentTo(m_current - page, event->modifiers());
            break;
        case Qt::Key_PageDown:
            moveCurrentTo(m_current + page, event->modifiers());
            break;
        case Qt::Key_Home:
            moveCurrentTo(0, event->modifiers());
            break;
        case Qt::Key_End:
            moveCurrentTo(m_lines.rowCount() - 1, event->modifiers());
            break;
        default:
            // An unhandled key returns before accept(), so the base class decides whether it is
            // passed on.
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
    }
    event->accept();
}

void LogView::moveCurrentTo(int row, Qt::KeyboardModifiers modifiers) {
    // Without rows the clamp below would have an upper limit of -1, under its lower one, which
    // std::clamp does not allow.
    if (m_lines.rowCount() == 0) {
        return;
    }
    // Callers may pass rows outside the log: Page Up from row 5 with 20 rows a page asks for -15
    // and lands on 0.
    m_current = std::clamp(row, 0, m_lines.rowCount() - 1);
    (modifiers & Qt::ShiftModifier) ? m_selection.extendTo(m_current)
                                    : m_selection.selectOnly(m_current);
    makeVisible(m_current);
    viewport()->update();
    LogViewAccessible::announceCurrentRow(*this);
}

void LogView::makeVisible(int row) {
    QScrollBar& bar = *verticalScrollBar();
    if (row < bar.value()) {
        bar.setValue(row);
    } else if (row >= bar.value() + rowsPerPage()) {
        // Scrolls just far enough to make `row` the last whole row: row 30 at 20 a page sets the
        // bar to 11, which shows 11 to 30.
        bar.setValue(row - rowsPerPage() + 1);
    }
}

void LogView::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || row < 0) {
        return;
    }
    m_current = row;
    if (event->modifiers() & Qt::ShiftModifier) {
        m_selection.extendTo(row);
    } else if (event->modifiers() & Qt::ControlModifier) {
        m_selection.toggle(row);
    } else {
        m_selection.selectOnly(row);
    }
    viewport()->update();
    LogViewAccessible::announceCurrentRow(*this);
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    // Acts only when the pointer reaches another row. The press has set the anchor, so a drag
    // selects from there; below the viewport rowAt() gives rows past the page, which makeVisible()
    // scrolls in.
    if ((event->buttons() & Qt::LeftButton) && row >= 0 && row != m_current) {
        m_current = row;
        m_selection.extendTo(row);
        makeVisible(row);
        viewport()->update();
    }
}

void LogView::copySelectedLines() {
    // The copy reads through a duplicate of the file, since it runs in another thread while this
    // view goes on reading m_lines.
    if (!m_copy.start(m_lines.duplicateFile(), m_lines.spansOf(m_selection.ranges()))) {
        emit copyRefused();
        return;
    }
    m_copyProgress->setValue(0);
    m_copyProgress->show();
    viewport()->setCursor(Qt::BusyCursor);
}

// The bar counts in thousandths, since a log's size does not fit its int range.
void LogView::showCopyProgress(qint64 copied, qint64 total) {
    m_copyProgress->setRange(0, 1000);
    // A total of 0 shows as done and avoids dividing by zero; 3 MB copied of 12 MB gives 250, a
    // quarter of the bar.
    m_copyProgress->setValue(total == 0 ? 1000 : static_cast<int>(copied * 1000 / total));
}

void LogView::endCopyProgress() {
    m_copyProgress->hide();
    viewport()->unsetCursor();
}

} // namespace tarabus
