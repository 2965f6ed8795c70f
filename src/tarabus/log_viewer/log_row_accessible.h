#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace tarabus {

class LogView;

// One row of a log view as a screen reader sees it: a list item named by the
// line it shows. It holds only the row's number; the line is read from the
// file when it is asked for.
class LogRowAccessible : public QAccessibleInterface {
public:
    LogRowAccessible(LogView& view, int row);

    int row() const { return m_row; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<LogView> m_view;
    int m_row;
};

} // namespace tarabus
