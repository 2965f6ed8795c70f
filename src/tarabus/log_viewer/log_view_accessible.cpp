/*
 * Presents a log view to screen readers as a list through Qt's accessibility framework. Qt gets a
 * list interface from the factory, and child, childAt, focusChild and announceCurrentRow all get
 * their row interfaces from rowInterface, which makes one at the first request and keeps its id in
 * m_rowIds. A child index is a position in rows(), worked out afresh at each call, so it holds
 * only until the view scrolls or the current row moves.
 */
#include "tarabus/log_viewer/log_view_accessible.h"

#include "tarabus/log_viewer/log_row_accessible.h"
#include "tarabus/log_viewer/log_view.h"

#include <algorithm>

namespace tarabus {
namespace {

// Rows once exposed and since scrolled away are forgotten when there are
// this many times as many of them as rows exposed now.
constexpr std::size_t kKeptRowsFactor = 4;

QAccessibleInterface* logViewAccessible(const QString& className, QObject* object) {
    // Qt asks a factory about an object's own class and then its base classes; null for another
    // name leaves the object to other factories.
    if (className != QLatin1String(LogView::staticMetaObject.className())) {
        return nullptr;
    }
    auto* view = qobject_cast<LogView*>(object);
    return view ? new LogViewAccessible(*view) : nullptr;
}

} // namespace

void LogViewAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&logViewAccessible);
        return true;
    }();
    (void)installed;
}

void LogViewAccessible::announceCurrentRow(LogView& view) {
    if (view.lines().rowCount() == 0) {
        return;
    }
    // The cast gives null both when there is no interface and when it is of another class, as when
    // install() has not run.
    auto* list = dynamic_cast<LogViewAccessible*>(QAccessible::queryAccessibleInterface(&view));
    if (list == nullptr) {
        return;
    }
    LogRowAccessible* row = list->rowInterface(view.currentRow());
    // A focus event for an unfocused view would pull the reader away from where the user really
    // is; the selection event goes out either way.
    if (view.hasFocus()) {
        QAccessibleEvent focus(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(row, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
}

LogViewAccessible::LogViewAccessible(LogView& view) : QAccessibleWidget(&view, QAccessible::List) {}

LogViewAccessible::~LogViewAccessible() {
    // The map holds ids only, so the row interfaces have to be deleted through Qt's registry.
    for (const auto& [row, id] : m_rowIds) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

LogView& LogViewAccessible::view() const {
    return *static_cast<LogView*>(widget());
}

std::vector<int> LogViewAccessible::rows() const {
    const LogView& log = view();
    std::vector<int> rows;
    for (int row = log.firstShownRow(); row <= log.lastShownRow(); ++row) {
        rows.push_back(row);
    }
    // The current row is inserted in its sorted place. With rows 10 to 12 on screen and current
    // row 3 the result is 3, 10, 11, 12, so row 10 is child 1. The searches here and in
    // forgetRowsOtherThan rely on this ascending order.
    const int current = log.currentRow();
    if (current < log.lines().rowCount() &&
        !std::binary_search(rows.begin(), rows.end(), current)) {
        rows.insert(std::lower_bound(rows.begin(), rows.end(), current), current);
    }
    return rows;
}

int LogViewAccessible::childCount() const {
    return static_cast<int>(rows().size());
}

QAccessibleInterface* LogViewAccessible::child(int index) const {
    const std::vector<int> shown = rows();
    if (index < 0 || index >= static_cast<int>(shown.size())) {
        return nullptr;
    }
    return rowInterface(shown[static_cast<std::size_t>(index)]);
}

int LogViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const LogRowAccessible*>(child);
    // A row that belongs to another log view's list is no child of this one.
    if (row == nullptr || row->parent() != this) {
        return -1;
    }
    const std::vector<int> shown = rows();
    const auto found = std::find(shown.begin(), shown.end(), row->row());
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

QAccessibleInterface* LogViewAccessible::childAt(int x, int y) const {
    const LogView& log = view();
    // The point comes in screen coordinates; one outside the viewport, on a scroll bar for
    // instance, hits no row.
    const QPoint point = log.viewport()->mapFromGlobal(QPoint(x, y));
    const int row = log.viewport()->rect().contains(point) ? log.rowAt(point) : -1;
    return row < 0 ? nullptr : rowInterface(row);
}

QAccessibleInterface* LogViewAccessible::focusChild() const {
    const LogView& log = view();
    if (!log.hasFocus() || log.lines().rowCount() == 0) {
        return nullptr;
    }
    return rowInterface(log.currentRow());
}

LogRowAccessible* LogViewAccessible::rowInterface(int row) const {
    const auto known = m_rowIds.find(row);
    if (known != m_rowIds.end()) {
        return static_cast<LogRowAccessible*>(QAccessible::accessibleInterface(known->second));
    }
    const std::vector<int> shown = rows();
    // With 20 rows exposed, the 81st remembered row is the first to trigger a clean-up. It runs
    // before the new interface is made, so the one returned cannot be among those deleted.
    if (m_rowIds.size() > kKeptRowsFactor * shown.size()) {
        forgetRowsOtherThan(shown);
    }
    auto* created = new LogRowAccessible(view(), row);
    m_rowIds.emplace(row, QAccessible::registerAccessibleInterface(created));
    return created;
}

void LogViewAccessible::forgetRowsOtherThan(const std::vector<int>& kept) const {
    for (auto it = m_rowIds.begin(); it != m_rowIds.end();) {
        if (std::binary_search(kept.begin(), kept.end(), it->first)) {
            ++it;
        } else {
            QAccessible::deleteAccessibleInterface(it->second);
            // erase gives the next entry, which is why the loop header does not advance the
            // iterator.
            it = m_rowIds.erase(it);
        }
    }
}

} // namespace tarabus
