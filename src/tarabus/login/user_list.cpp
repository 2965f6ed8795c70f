#include "tarabus/login/user_list.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tarabus {
namespace {

// Draws an entry without the style's mark of the current entry unless the
// entry is also selected.
class SelectionOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shown = option;
        if (!shown.state.testFlag(QStyle::State_Selected)) {
            shown.state &= ~QStyle::State_HasFocus;
        }
        QStyledItemDelegate::paint(painter, shown, index);
    }
};

enum class Reach { None, First, Last };

// Where a key that moves in the list goes when nobody is selected yet.
Reach reachWithoutSelection(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return Reach::None;
    }
    switch (event.key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        return Reach::First;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        return Reach::Last;
    default:
        return Reach::None;
    }
}

} // namespace

UserList::UserList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new SelectionOnlyDelegate(this));
}

int UserList::selectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void UserList::selectRow(int row) {
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// The list moves the current entry and the selection together, but not where
// the current entry stays put: on the only entry, or at the end it stands on.
void UserList::keyPressEvent(QKeyEvent* event) {
    const Reach reach = reachWithoutSelection(*event);
    if (reach != Reach::None && count() > 0 && selectedRow() < 0) {
        selectRow(reach == Reach::First ? 0 : count() - 1);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
    if (reach != Reach::None && currentItem() != nullptr && !currentItem()->isSelected()) {
        selectRow(currentRow());
    }
}

bool UserList::showsFocusFrame() const {
    return hasFocus() && selectedRow() < 0;
}

void UserList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (showsFocusFrame()) {
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
    }
}

// The frame lies on the whole inside of the list, so whatever may make it
// come or go, or would move it with the entries, repaints all of it.
void UserList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void UserList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

void UserList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListWidget::selectionChanged(selected, deselected);
    viewport()->update();
}

void UserList::scrollContentsBy(int dx, int dy) {
    QListWidget::scrollContentsBy(dx, dy);
    if (showsFocusFrame()) {
        viewport()->update();
    }
}

} // namespace tarabus
