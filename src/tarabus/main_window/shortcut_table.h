#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <vector>

class QKeyEvent;
class QMenu;
class QWidget;

namespace tarabus {

// The thirteen shortcuts of the hidden "Edit" menu. While they are in place the
// main window takes Enter, Backspace, Escape and the caret keys from whichever
// window of the program has the focus; those without a handler simply swallow
// their key. Each matches only its exact key and modifiers. While a menu is
// open, or the menu bar is walked with the keyboard, those keys are the
// menu's: they walk it, choose an item and close it, as in any program.
class ShortcutTable : public QObject {
public:
    // Sets up the hidden menu Edit1, which is never shown and so is not in the
    // menu bar, where a screen reader would meet it, and adds its actions to
    // `window` so that they work while the menu is hidden.
    ShortcutTable(QMenu& menu, QWidget& window);

    QAction* Vlozeni1() const { return m_items.at(0).action; }
    QAction* Zpatky1() const { return m_items.at(1).action; }
    QAction* Konec1() const { return m_items.at(2).action; }

    // Every removal is matched by a restore (a secondary window removes them
    // when it opens and restores them when it closes); the shortcuts come
    // back when the last removal is undone, so that closing one of two open
    // windows does not let Escape reach the main window from the other.
    void OdstranZkratky();
    void PridejZkratky();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QAction* action;
        QList<QKeySequence> keys;
    };
    bool isTableKey(const QKeyEvent& event) const;

    std::vector<Item> m_items;
    int m_removals = 0;
};

} // namespace tarabus
