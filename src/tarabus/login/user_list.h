#pragma once

#include <QListWidget>

namespace tarabus {

// The list of users of the login dialog, which selects as lists of the
// program's first desktop did: the keys that move in the list and a click
// select the entry they reach, also when the list holds only one, so that
// Enter then logs in. With nobody selected, Down, Up, Home and Page Up
// select the first entry, End and Page Down the last.
// Only a selected entry looks chosen: an entry that is merely current (where
// the list would go on from) carries no mark, and a list that has the focus
// with nobody selected shows a dotted frame inside its border instead.
class UserList : public QListWidget {
public:
    explicit UserList(QWidget* parent);

    // The row of the selected entry, -1 when nobody is selected.
    int selectedRow() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void selectRow(int row);
    bool showsFocusFrame() const;
};

} // namespace tarabus
