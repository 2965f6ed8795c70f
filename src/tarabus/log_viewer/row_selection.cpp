/*
 * Keeps a selection as a map of row ranges with at least one unselected row between neighbours.
 * toggle keeps that rule through add, which merges, and remove, which splits; the other changes
 * replace the whole map.
 */
#include "tarabus/log_viewer/row_selection.h"

#include <algorithm>

namespace tarabus {

bool RowSelection::contains(int row) const {
    // Only the last range starting at or before the row can hold it.
    auto after = m_ranges.upper_bound(row);
    return after != m_ranges.begin() && std::prev(after)->second >= row;
}

void RowSelection::selectOnly(int row) {
    m_ranges = {{row, row}};
    m_anchor = row;
}

void RowSelection::extendTo(int row) {
    m_ranges = {{std::min(m_anchor, row), std::max(m_anchor, row)}};
}

void RowSelection::toggle(int row) {
    contains(row) ? remove(row) : add(row, row);
    m_anchor = row;
}

void RowSelection::selectAll(int rowCount) {
    m_ranges.clear();
    if (rowCount > 0) {
        m_ranges = {{0, rowCount - 1}};
    }
}

// Joins the new range with the ranges it touches or overlaps.
void RowSelection::add(int first, int last) {
    auto next = m_ranges.upper_bound(first);
    if (next != m_ranges.begin() && std::prev(next)->second + 1 >= first) {
        --next;
        first = next->first;
    }
    // Adding row 5 to 2-4 and 6-8 first moves the start back to 2, then absorbs both ranges and
    // stores 2-8.
    while (next != m_ranges.end() && next->first <= last + 1) {
        last = std::max(last, next->second);
        next = m_ranges.erase(next);
    }
    m_ranges[first] = last;
}

void RowSelection::remove(int row) {
    // The row must be selected, as toggle has checked. Taking 5 out of 2-8 leaves 2-4 and 6-8.
    auto holder = std::prev(m_ranges.upper_bound(row));
    const auto [first, last] = *holder;
    m_ranges.erase(holder);
    if (first < row) {
        m_ranges[first] = row - 1;
    }
    if (row < last) {
        m_ranges[row + 1] = last;
    }
}

} // namespace tarabus
