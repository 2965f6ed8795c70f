/*
 * Takes the main window's shortcuts away and gives them back, and sets the wake-up flag in the
 * shared ConversationState. The flag keeps no count, so every opening() simply sets it again.
 */
#include "tarabus/windows/secondary_windows.h"

#include "tarabus/main_window/shortcut_table.h"

namespace tarabus {

SecondaryWindows::SecondaryWindows(ShortcutTable& shortcuts, ConversationState& state)
    : m_shortcuts(shortcuts), m_state(state) {}

void SecondaryWindows::opening() {
    m_shortcuts.OdstranZkratky();
    m_state.WakeUpSuspended = true;
}

void SecondaryWindows::closed() {
    m_shortcuts.PridejZkratky();
    m_state.WakeUpSuspended = false;
}

void SecondaryWindows::loginClosed() {
    m_shortcuts.PridejZkratky();
}

} // namespace tarabus
