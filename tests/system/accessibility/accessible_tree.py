"""What a screen reader needs of a window's accessible tree, as rules that
name each control that breaks them.

- Every shown control that the user works (a button, a field, a list, a
  check box, a menu item, ...) has a name: without one a screen reader says
  only "button".
- A radio button lies in a named group, so its choice is read with its
  question.
- A shown control that paints its own content has a name, or the screen
  reader finds nothing there at all.
- The window itself is a frame or a dialog, which a screen reader announces
  as a window with its title.
"""

import pyatspi

# Roles a user works with; each needs a name.
INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU,
}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW}
# Roles of a plain widget that draws its content itself.
PAINTED_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_CANVAS,
                 pyatspi.ROLE_PANEL, pyatspi.ROLE_DRAWING_AREA}


def _describe(accessible):
    return f"{accessible.getRoleName()} {accessible.name!r}"


def _path(ancestors, accessible, index):
    return " > ".join([_describe(a) for a in ancestors] + [f"[{index}] " + _describe(accessible)])


def _children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield index, child


def problems(window):
    """The rule breaks in the shown part of `window`'s tree, one text each."""
    found = []

    def visit(accessible, ancestors, index, inside_control):
        states = accessible.getState()
        if not states.contains(pyatspi.STATE_VISIBLE):
            return
        role = accessible.getRole()
        named = bool(accessible.name.strip())
        showing = states.contains(pyatspi.STATE_SHOWING)
        if role in INTERACTIVE_ROLES and not named:
            found.append("no name: " + _path(ancestors, accessible, index))
        if role == pyatspi.ROLE_RADIO_BUTTON and ancestors and not ancestors[-1].name.strip():
            found.append("radio button outside a named group: " +
                         _path(ancestors, accessible, index))
        if (role in PAINTED_ROLES and showing and not named and not inside_control
                and accessible.childCount == 0):
            found.append("painted without a name: " + _path(ancestors, accessible, index))
        for child_index, child in _children(accessible):
            visit(child, ancestors + [accessible], child_index,
                  inside_control or role in INTERACTIVE_ROLES)

    if window.getRole() not in WINDOW_ROLES:
        found.append("not a window: " + _describe(window))
    visit(window, [], 0, False)
    return found


def names(window):
    """The names of every accessible in `window`'s tree, shown or not."""
    found = []

    def visit(accessible):
        found.append(accessible.name)
        for _, child in _children(accessible):
            visit(child)

    visit(window)
    return found


def items_of_list(window, name):
    """The (role name, name) of each child of the list named `name` in `window`,
    or None when the window shows no such list."""
    def find(accessible):
        if accessible.getRole() == pyatspi.ROLE_LIST and accessible.name == name:
            return accessible
        for _, child in _children(accessible):
            found = find(child)
            if found is not None:
                return found
        return None

    shown = find(window)
    if shown is None:
        return None
    return [(child.getRoleName(), child.name) for _, child in _children(shown)]
