#include "tarabus/main_window/shortcut_table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

namespace tarabus {
namespace {

struct ItemDefinition {
    const char* objectName;
    const char* caption;
    QList<QKeySequence> keys;
};

// Enter is both the main key and the one on the number pad.
const std::vector<ItemDefinition>& itemDefinitions() {
    // The order matters: Vlozeni1(), Zpatky1() and Konec1() in the header take the entries at 0, 1
    // and 2. Add new entries after these.
    static const std::vector<ItemDefinition> items = {
        {"Vlozeni1", "Vlozeni", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        {"Zpatky1", "Zpatky", {QKeySequence(Qt::Key_Backspace)}},
        {"Konec1", "Konec", {QKeySequence(Qt::Key_Escape)}},
        {"Sipkavlevo1", "Sipka vlevo", {QKeySequence(Qt::Key_Left)}},
        {"Sipkavpravo1", "Sipka vpravo", {QKeySequence(Qt::Key_Right)}},
        {"Sipkanahoru1", "Sipka nahoru", {QKeySequence(Qt::Key_Up)}},
        {"Sipkadolu1", "Sipka dolu", {QKeySequence(Qt::Key_Down)}},
        {"PageUp1", "Page Up", {QKeySequence(Qt::Key_PageUp)}},
        {"PageDown1", "Page Down", {QKeySequence(Qt::Key_PageDown)}},
        {"Home1", "Home", {QKeySequence(Qt::Key_Home)}},
        {"End1", "End", {QKeySequence(Qt::Key_End)}},
        {"CtrlHome1", "CtrlHome", {QKeySequence(Qt::CTRL | Qt::Key_Home)}},
        {"CtrlEnd1", "CtrlEnd", {QKeySequence(Qt::CTRL | Qt::Key_End)}},
    };
    return items;
}

// A popup menu is open, or the menu bar has taken the focus to be walked
// with the keyboard (after Alt, or after Escape has closed its menu).
bool aMenuTakesTheKeys() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr ||
           qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr;
}

} // namespace

ShortcutTable::ShortcutTable(QMenu& menu, QWidget& window) {
    menu.setObjectName(QStringLiteral("Edit1"));
    menu.setTitle(QStringLiteral("Edit"));
    menu.menuAction()->setVisible(false);
    for (const auto& definition : itemDefinitions()) {
        auto* action = menu.addAction(QString::fromLatin1(definition.caption));
        action->setObjectName(QString::fromLatin1(definition.objectName));
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setShortcuts(definition.keys);
        window.addAction(action);
        m_items.push_back(Item{action, definition.keys});
    }
    qApp->installEventFilter(this);
}

// Only the step from 0 to 1 clears the keys; later calls just count.
void ShortcutTable::OdstranZkratky() {
    if (m_removals++ > 0) {
        return;
    }
    for (const auto& item : m_items) {
        item.action->setShortcuts({});
    }
}

// After two removals the first restore lowers the count to 1 and returns, and the second reaches 0
// and sets the keys. A restore without a removal is ignored, so the count stays at 0 or above.
void ShortcutTable::PridejZkratky() {
    if (m_removals == 0 || --m_removals > 0) {
        return;
    }
    for (const auto& item : m_items) {
        item.action->setShortcuts(item.keys);
    }
}

// A key that the focused object claims is not taken as a shortcut: while a
// menu takes the keys, the table's keys are claimed for it.
bool ShortcutTable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && m_removals == 0 && aMenuTakesTheKeys() &&
        isTableKey(static_cast<const QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool ShortcutTable::isTableKey(const QKeyEvent& event) const {
    // A shortcut matches the key of the number pad as the main one.
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    return std::ranges::any_of(
        m_items, [&pressed](const Item& item) { return item.keys.contains(pressed); });
}

} // namespace tarabus
