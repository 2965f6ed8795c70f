#pragma once

#include <QAccessibleWidget>
#include <map>
#include <vector>

namespace tarabus {

class LogView;
class LogRowAccessible;

// A log view as a screen reader sees it: a list whose items are the rows on
// screen and the current row, however long the log is (a row elsewhere is
// reached by moving the current row to it). The list's name and description
// are the view's.
class LogViewAccessible : public QAccessibleWidget {
public:
    // Makes every log view answer a screen reader through this class; calling
    // it again does no harm.
    static void install();
    // Tells a screen reader that the current row of `view` has changed, so
    // that it reads the line now under the cursor.
    static void announceCurrentRow(LogView& view);

    explicit LogViewAccessible(LogView& view);
    ~LogViewAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    LogView& view() const;
    // The rows exposed as children, in order.
    std::vector<int> rows() const;
    LogRowAccessible* rowInterface(int row) const;
    void forgetRowsOtherThan(const std::vector<int>& kept) const;

    // The interfaces handed out so far, by row; Qt's registry owns them.
    mutable std::map<int, QAccessible::Id> m_rowIds;
};

} // namespace tarabus
