#pragma once

#include <map>

namespace tarabus {

// The selected rows of a list of any length, kept as disjoint ranges, with the
// anchor from which Shift extends a selection.
class RowSelection {
public:
    bool contains(int row) const;
    bool isEmpty() const { return m_ranges.empty(); }
    // The selected rows in order, as first/last pairs.
    const std::map<int, int>& ranges() const { return m_ranges; }

    // Only `row` selected; it becomes the anchor.
    void selectOnly(int row);
    // The rows from the anchor to `row` replace the selection.
    void extendTo(int row);
    // `row` changes between selected and not; it becomes the anchor.
    void toggle(int row);
    void selectAll(int rowCount);

private:
    void add(int first, int last);
    void remove(int row);

    std::map<int, int> m_ranges; // first row -> last row
    int m_anchor = 0;
};

} // namespace tarabus
