"""The installed program in a temporary folder and the files it writes there:
an installation made with `cmake --install`, the program started as a user
starts it, and readers for its code page 1250, CR LF text files.
"""

import grp
import os
import pwd
import shutil
import subprocess

from desktop import STEP_SECONDS

# Places inside the program's dialogs (client coordinates, from their layout).
LOGIN_LIST_ROW = (60, 31)  # first row of listUzivatele
LOGIN_ROW_HEIGHT = 13
LOGIN_BUTTON = (61, 188)  # "Přihlásit se"
NEW_PROFILE_BUTTON = (169, 188)  # "Vytvořit nový profil"
SETTINGS_CANCEL_BUTTON = (199, 358)  # "Storno"
LOG_VIEWER_OK_BUTTON = (269, 316)  # "OK"
MEMO_FIRST_LINE = (100, 48)  # in memoBox, below the main window's menu bar
OPEN_MUSIC_BUTTON = (140, 353)  # "Otevřít" of the music player, below the menu bar

MAIN_TITLE = "Tarabus"
LOGIN_TITLE = "Přihlášení uživatele"
NEW_USER_TITLE = "Nový uživatel"
SETTINGS_TITLE = "Nastavení"
LOG_VIEWER_TITLE = "Zobrazení záznamu rozhovorů"
MISSING_LIBRARY_TITLE = "Chybí knihovna"
FILE_ERROR_TITLE = "Chyba"
QT_OPEN_DIALOG_TITLE = "Otevřít"  # Qt's own file dialog, in Czech


def user_title(name):
    return "Tarabus - uživatel " + name


class Installation:
    """One installation folder with a private runtime folder and home. With a
    `user` the program runs as that user, who owns the runtime folder and the
    home but nothing of the installation: an installation that is read-only
    for its user."""

    def __init__(self, folder, display, user=None):
        self.folder = folder
        self.prefix = os.path.join(folder, "Tarabus program")
        self.runtime = os.path.join(folder, "runtime")
        self.home = os.path.join(folder, "home")
        self.display = display
        self.user = user
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.home)
        if user is not None:
            for own in (self.runtime, self.home):
                shutil.chown(own, user, user_group(user))

    def install(self, cmake, build_dir):
        subprocess.run([cmake, "--install", build_dir, "--prefix", self.prefix], check=True,
                       stdout=subprocess.DEVNULL, timeout=120)

    def copy_program_of(self, other):
        """This installation as a copy of `other` without its profiles."""
        shutil.copytree(other.prefix, self.prefix, ignore=shutil.ignore_patterns("profily"))

    def copy_without(self, other, file_name):
        """This installation as a copy of `other`, without its profiles and `file_name`."""
        self.copy_program_of(other)
        os.remove(self.path(file_name))

    def environment(self):
        # No session bus (a socket that does not exist): nothing reaches the real desktop.
        no_bus = "unix:path=" + os.path.join(self.runtime, "no-bus")
        environment = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                           XDG_RUNTIME_DIR=self.runtime, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                           DBUS_SESSION_BUS_ADDRESS=no_bus)
        environment.pop("XAUTHORITY", None)
        return environment

    def start(self):
        as_user = {} if self.user is None else {
            "user": self.user, "group": user_group(self.user), "extra_groups": []}
        return subprocess.Popen([self.path("tarabus")], env=self.environment(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **as_user)

    def run_to_end(self):
        """Starts the program and waits for its end; returns the exit code."""
        return subprocess.run([self.path("tarabus")], env=self.environment(),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=STEP_SECONDS).returncode

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def user_file(self, user, name):
        return self.path("profily", user, name)

    def read_bytes(self, *parts):
        path = self.path(*parts)
        if not os.path.exists(path):
            return None
        with open(path, "rb") as file:
            return file.read()


def user_group(user):
    return grp.getgrgid(pwd.getpwnam(user).pw_gid).gr_name


def text_lines(data, what):
    """The lines of a CP1250 file with CR LF line ends; any other line end fails."""
    if not data.endswith(b"\r\n"):
        raise AssertionError(f"{what} does not end with CR LF")
    lines = data[:-2].split(b"\r\n")
    for number, line in enumerate(lines, 1):
        if b"\r" in line or b"\n" in line:
            raise AssertionError(f"{what} line {number} has a bare CR or LF: {line!r}")
    return [line.decode("cp1250") for line in lines]


def ini_entries(data, what):
    """The settings file as (section, key, value) in file order."""
    entries = []
    section = None
    for line in text_lines(data, what):
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif "=" in line:
            key, value = line.split("=", 1)
            entries.append((section, key, value))
    return entries
