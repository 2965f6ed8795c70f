"""One running copy of the installed program and the steps a user takes in
it: the login and new-user dialogs, sentences typed into the main window,
its menus, and the message boxes it shows.
"""

import os

from desktop import STEP_SECONDS, wait_until
from installation import (LOGIN_BUTTON, LOGIN_LIST_ROW, LOGIN_ROW_HEIGHT, LOGIN_TITLE, MAIN_TITLE,
                          NEW_PROFILE_BUTTON, NEW_USER_TITLE, text_lines, user_title)

HEADER_START = "* Program Tarabus spuštěn dne "


def complete_lines(data):
    """The finished lines of a log that may be in the middle of a write."""
    if not data:
        return []
    return [line.decode("cp1250") for line in data.split(b"\r\n")[:-1]]


class Process:
    """A started program of the installation, ended when the block is left."""

    def __init__(self, desktop, process):
        self.desktop = desktop
        self.process = process
        self.pid = process.pid

    def __enter__(self):
        return self

    def __exit__(self, error_type, error, trace):
        """Shows the screen of a failed step, then ends a copy left running."""
        if error_type is not None:
            self.desktop.screenshot("failure")
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()

    def wait_for(self, title, other_than=None):
        return self.desktop.wait_for_window(self.pid, title, other_than)


class RunningProgram(Process):
    def __init__(self, desktop, installation):
        super().__init__(desktop, installation.start())
        self.installation = installation
        self.main = None

    def wait_for_main_window(self):
        """The main window as it starts, captioned "Tarabus"."""
        self.main = self.wait_for(MAIN_TITLE)
        return self.main

    def wait_for_end(self):
        return self.process.wait(timeout=STEP_SECONDS)

    # The profile dialogs

    def create_user(self, login, name, on_dialog=None):
        """Creates the user through the new-user dialog; `on_dialog` is
        called with the dialog before the name is typed."""
        self.desktop.click(login, *NEW_PROFILE_BUTTON)
        dialog = self.wait_for(NEW_USER_TITLE)
        if on_dialog:
            on_dialog(dialog)
        self.desktop.type(dialog, name)
        self.desktop.key(dialog, "Return")
        self.desktop.wait_window_gone(self.pid, dialog)
        wait_until(lambda: name in self.user_list(), f"{name} in profily.txt")
        assert os.path.isdir(self.installation.path("profily", name)), f"no folder for {name}"

    def user_list(self):
        data = self.installation.read_bytes("profily", "profily.txt")
        return text_lines(data, "profily.txt") if data else []

    def log_in(self, login, row, name):
        """Selects the list row and presses "Přihlásit se"; the session runs
        once the caption names the user and the log holds its header."""
        x, y = LOGIN_LIST_ROW
        self.desktop.click(login, x, y + row * LOGIN_ROW_HEIGHT)
        self.desktop.click(login, *LOGIN_BUTTON)
        self.desktop.wait_window_gone(self.pid, login)
        wait_until(lambda: self.desktop.window_named(self.pid, user_title(name)) == self.main,
                   f"the caption \"{user_title(name)}\"")
        wait_until(lambda: any(line.startswith(HEADER_START) for line in self.log(name)),
                   f"the session header in {name}'s zapisy.txt")

    # The conversation

    def log(self, user):
        return complete_lines(self.installation.read_bytes("profily", user, "zapisy.txt"))

    def say(self, user, typed, logged):
        """Types `typed` (a list of texts and key names in angle brackets),
        presses Enter and waits for the logged sentence and its reply."""
        for part in typed:
            if part.startswith("<") and part.endswith(">"):
                self.desktop.key(self.main, part[1:-1])
            else:
                self.desktop.type(self.main, part)
        self.desktop.key(self.main, "Return")

        def replied():
            lines = self.log(user)
            for i, line in enumerate(lines[:-1]):
                if line == "C: " + logged and lines[i + 1].startswith("P: "):
                    return True
            return False
        wait_until(replied, f"\"C: {logged}\" and a reply in {user}'s zapisy.txt")

    def open_menu_item(self, menu_key, item_key):
        """Opens a menu of the menu bar with Alt and picks an item by its
        underlined letter, once the menu is on the screen."""
        self.desktop.key(self.main, "alt+" + menu_key)
        wait_until(lambda: self.desktop.has_popup_menu(self.pid), "the menu to open")
        self.desktop.xdotool("key", item_key)

    def close_message_box(self, caption):
        """Waits for a message box of the program and closes it with Enter."""
        box = self.wait_for(caption, other_than=self.main)
        self.desktop.screenshot("message-box")
        self.desktop.key(box, "Return")
        self.desktop.wait_window_gone(self.pid, box)

    def wait_for_login_dialog(self):
        return self.wait_for(LOGIN_TITLE)
