#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <vector>

namespace tarabus {

// The lines of one long text, found once: each line is cut out of the text
// only when the view paints it, so a log of many megabytes shows at once.
class LogLines : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Lines end at LF; a CR before it is not part of the line.
    void setText(QString text);
    QString line(int row) const;
    int longestLineRow() const { return m_longestLineRow; }
    // Every row is as wide as the widest line, so the view scrolls sideways.
    void setRowSize(const QSize& size) { m_rowSize = size; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString m_text;
    std::vector<qsizetype> m_lineStarts;
    qsizetype m_textEnd = 0; // the end of the last line
    int m_longestLineRow = 0;
    QSize m_rowSize;
};

// A read-only view of a long text with both scroll bars. Whole lines are
// selected with the mouse or the keyboard and copied with Ctrl+C.
class LogView : public QListView {
    Q_OBJECT
public:
    explicit LogView(QWidget* parent = nullptr);

    void setText(QString text);
    const LogLines& lines() const { return m_lines; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void copySelectedLines() const;

    LogLines m_lines;
};

} // namespace tarabus
