/*
 * Answers accessibility queries about one row by asking the LogView at the moment of each call, so
 * the answers follow scrolling, selection and focus. isValid() guards the members that need the
 * row to exist.
 */
#include "tarabus/log_viewer/log_row_accessible.h"

#include "tarabus/log_viewer/log_view.h"

namespace tarabus {

LogRowAccessible::LogRowAccessible(LogView& view, int row) : m_view(&view), m_row(row) {}

bool LogRowAccessible::isValid() const {
    // The QPointer becomes null when the view is destroyed, so an object still held by a client
    // turns invalid instead of dangling.
    return m_view && m_row < m_view->lines().rowCount();
}

QWindow* LogRowAccessible::window() const {
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* LogRowAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString LogRowAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name && isValid() ? m_view->lines().shownLine(m_row) : QString();
}

QRect LogRowAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect inViewport = m_view->rowRect(m_row);
    // Accessibility clients expect screen coordinates, so the corner is mapped from the viewport;
    // the size stays the same.
    return QRect(m_view->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

QAccessible::State LogRowAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.readOnly = true;
    state.selectable = true;
    state.multiSelectable = true;
    state.extSelectable = true;
    state.focusable = true;
    state.selected = m_view->selection().contains(m_row);
    state.active = m_row == m_view->currentRow();
    // The keyboard focus belongs to the view, so a row is focused when it is the current row of a
    // focused view.
    state.focused = state.active && m_view->hasFocus();
    const QRect shown = m_view->viewport()->rect();
    // A row showing only in part still counts as visible.
    state.invisible = !shown.intersects(m_view->rowRect(m_row));
    state.offscreen = state.invisible;
    return state;
}

} // namespace tarabus
