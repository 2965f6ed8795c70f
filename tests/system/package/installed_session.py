"""The installed package used as a person uses it, by a member of the group
on a private X desktop: /usr/bin/tarabus started, a user created or chosen in
the login dialog, a sentence said and the conversation ended with "konec";
and a contact added in the address book. The steps are the desktop session
test's own (tests/system/desktop)."""
import os
import pathlib
import pwd
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "desktop"))
from desktop import Desktop, DesktopUnavailable, missing_tools, wait_until  # noqa: E402
from installation import MAIN_TITLE, Installation  # noqa: E402
from package_test_support import LAUNCHER, PROGRAM_FOLDER, as_user  # noqa: E402
from running_program import HEADER_START, RunningProgram  # noqa: E402

ADDRESS_BOOK_TITLE = "Adresář"


def start_desktop(folder):
    """A private X desktop, or None with the reason when there can be none."""
    missing = missing_tools()
    if missing:
        return None, f"missing {', '.join(missing)} (scripts/setup.sh installs them)"
    try:
        return Desktop(folder), None
    except DesktopUnavailable as reason:
        return None, str(reason)


class PackageInstallation(Installation):
    """The installed package as RunningProgram sees an installation: the
    program folder, and the program started through the launcher by MEMBER,
    with a home and a runtime folder of their own."""

    def __init__(self, display, member, folder):
        self.display = display
        self.member = member
        account = pwd.getpwnam(member)
        self.home = os.path.join(folder, f"home-{member}")
        self.runtime = os.path.join(folder, f"runtime-{member}")
        for path, mode in ((self.home, 0o755), (self.runtime, 0o700)):
            shutil.rmtree(path, ignore_errors=True)
            os.makedirs(path, mode=mode)
            os.chown(path, account.pw_uid, account.pw_gid)

    def environment(self):
        """Only what a desktop session gives: nothing of the test's own."""
        no_bus = "unix:path=" + os.path.join(self.runtime, "no-bus")
        return dict(PATH="/usr/bin:/bin", DISPLAY=self.display, HOME=self.home,
                    XDG_RUNTIME_DIR=self.runtime, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                    DBUS_SESSION_BUS_ADDRESS=no_bus)

    def start(self, program=LAUNCHER):
        return subprocess.Popen([program], env=self.environment(), stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                **as_user(self.member))

    def path(self, *parts):
        return os.path.join(PROGRAM_FOLDER, *parts)


def converse(desktop, installation, name, new_user):
    """Starts the program, creates the user NAME when NEW_USER (else NAME is
    the first of the list), logs in, says one sentence and ends with "konec".
    Returns the process's /proc/PID/exe and its exit code."""
    with RunningProgram(desktop, installation) as program:
        executable = os.readlink(f"/proc/{program.pid}/exe")
        program.wait_for_main_window()
        login = program.wait_for_login_dialog()
        if new_user:
            program.create_user(login, name)
        sessions = sessions_in(program.log(name))
        program.log_in(login, 0, name)
        wait_until(lambda: sessions_in(program.log(name)) > sessions,
                   f"a new session in {name}'s zapisy.txt")
        program.say(name, ["Ahoj"], "Ahoj")
        program.say(name, ["konec"], "konec")
        program.close_message_box(MAIN_TITLE)
        return executable, program.wait_for_end()


def sessions_in(lines):
    return sum(1 for line in lines if line.startswith(HEADER_START))


def add_contact(desktop, installation, name):
    """Starts the address book, types NAME into its name field and presses
    "Přidat"; returns the member's own adresar.txt once it holds a line."""
    book = pathlib.Path(installation.home, ".local/share/Tarabus/Adresář/adresar.txt")
    process = installation.start(PROGRAM_FOLDER + "/pluginy/tobuna.exe")
    try:
        window = desktop.wait_for_window(process.pid, ADDRESS_BOOK_TITLE)
        desktop.key(window, "Tab", "Tab")  # from the search field over the list to the name
        desktop.type(window, name)
        desktop.key(window, "alt+p")
        wait_until(lambda: book.is_file() and book.read_bytes().endswith(b"\r\n"),
                   f"a contact in {book}")
        return book.read_bytes()
    finally:
        process.kill()
        process.wait()
