#include "tarabus/log_viewer/log_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <algorithm>

namespace tarabus {

void LogLines::setText(QString text) {
    beginResetModel();
    m_text = std::move(text);
    m_lineStarts.assign(1, 0);
    qsizetype longest = -1;
    for (qsizetype position = m_text.indexOf(QLatin1Char('\n')); position >= 0;
         position = m_text.indexOf(QLatin1Char('\n'), position + 1)) {
        const qsizetype length = position - m_lineStarts.back();
        if (length > longest) {
            longest = length;
            m_longestLineRow = static_cast<int>(m_lineStarts.size()) - 1;
        }
        m_lineStarts.push_back(position + 1);
    }
    m_textEnd = m_text.size();
    if (m_lineStarts.back() == m_text.size() && m_lineStarts.size() > 1) {
        m_lineStarts.pop_back(); // the text ends with its last line's break
        m_textEnd -= 1;
    }
    endResetModel();
}

QString LogLines::line(int row) const {
    const qsizetype start = m_lineStarts.at(static_cast<std::size_t>(row));
    const bool last = static_cast<std::size_t>(row) + 1 == m_lineStarts.size();
    qsizetype end = last ? m_textEnd : m_lineStarts[static_cast<std::size_t>(row) + 1] - 1;
    if (end > start && m_text.at(end - 1) == QLatin1Char('\r')) {
        --end;
    }
    return m_text.mid(start, end - start);
}

int LogLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lineStarts.size());
}

QVariant LogLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        return line(index.row());
    }
    if (role == Qt::SizeHintRole && m_rowSize.isValid()) {
        return m_rowSize;
    }
    return QVariant();
}

LogView::LogView(QWidget* parent) : QListView(parent) {
    setModel(&m_lines);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void LogView::setText(QString text) {
    m_lines.setText(std::move(text));
    const QString widest =
        m_lines.rowCount() > 0 ? m_lines.line(m_lines.longestLineRow()) : QString();
    m_lines.setRowSize(
        QSize(fontMetrics().horizontalAdvance(widest) + 2 * spacing() + 8, fontMetrics().height()));
    scrollToBottom();
}

void LogView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copySelectedLines();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void LogView::copySelectedLines() const {
    QModelIndexList selected = selectedIndexes();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList text;
    for (const QModelIndex& index : selected) {
        text << m_lines.line(index.row());
    }
    QApplication::clipboard()->setText(text.join(QLatin1Char('\n')));
}

} // namespace tarabus
