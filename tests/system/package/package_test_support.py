"""What the package tests share: the tally of results, the commands they run,
the layout the package promises, and starting the program offscreen."""
import contextlib
import os
import pathlib
import pwd
import subprocess
import time

TIMEOUT = 20

PROGRAM_FOLDER = "/usr/lib/tarabus"
SHARED_FILES_FOLDER = "/usr/share/tarabus"
DATA_FOLDER = "/var/lib/tarabus"
LAUNCHER = "/usr/bin/tarabus"
DESKTOP_ENTRY = "/usr/share/applications/tarabus.desktop"
ICON = "/usr/share/icons/hicolor/scalable/apps/tarabus.svg"
METAINFO = "/usr/share/metainfo/example.tarabus.Tarabus.metainfo.xml"
DESKTOP_FILES = [DESKTOP_ENTRY, ICON, METAINFO]
DOCUMENTS_FOLDER = "/usr/share/doc/tarabus"
COPYRIGHT = DOCUMENTS_FOLDER + "/copyright"
CHANGELOG = DOCUMENTS_FOLDER + "/changelog.Debian.gz"
MANUAL_PAGES = ["/usr/share/man/cs/man1/tarabus.1.gz", "/usr/share/man/man1/tarabus.1.gz",
                "/usr/share/man/cs/man1/felgrin.exe.1.gz", "/usr/share/man/man1/felgrin.exe.1.gz"]
GROUP = "tarabus"

# The earlier packages' layout, which an upgrade leaves behind.
OLD_PROGRAM_FOLDER = "/opt/tarabus"
OLD_DATA_FOLDER = "/var/opt/tarabus"

# The links of the system layout: the launcher within /usr, and the users'
# data that the program writes into its own folder.
LAUNCHER_LINK = {LAUNCHER: "../lib/tarabus/tarabus"}
USER_DATA_LINKS = {
    PROGRAM_FOLDER + "/profily": DATA_FOLDER + "/profily",
    PROGRAM_FOLDER + "/ErrorLog.txt": DATA_FOLDER + "/ErrorLog.txt",
}
MAIL_SETTINGS_LINK = {PROGRAM_FOLDER + "/pluginy/felgrin.ini": "/etc/tarabus/felgrin.ini"}
LINKS = {**LAUNCHER_LINK, **USER_DATA_LINKS, **MAIL_SETTINGS_LINK}


class Results:
    """Counts and prints each expectation; the last line is the summary."""

    def __init__(self):
        self.passed = 0
        self.failed = 0

    def expect(self, condition, what, detail=""):
        if condition:
            self.passed += 1
            print(f"ok      {what}")
        else:
            self.failed += 1
            print(f"FAILED  {what}" + (f": {detail}" if detail else ""))
        return bool(condition)

    def skip(self, what, reason):
        print(f"skipped {what}: {reason}")

    def summary(self):
        print(f"{self.passed} passed, {self.failed} failed")
        return 0 if self.failed == 0 else 1


def run(command, **options):
    """Runs a command to its end and returns it with its output as text."""
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, **options)


def as_user(name):
    """subprocess options that run a command as the user NAME, with the
    groups that /etc/group gives them and the usual umask 022."""
    account = pwd.getpwnam(name)
    return dict(user=account.pw_uid, group=account.pw_gid,
                extra_groups=os.getgrouplist(name, account.pw_gid), umask=0o022)


def wait_until(condition):
    """Polls CONDITION until it holds or TIMEOUT seconds have passed."""
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


@contextlib.contextmanager
def running_program(command, runtime_folder, also=lambda: True, user=None):
    """Starts the program offscreen with a private runtime folder and yields
    the process once its single-copy socket is there and ALSO holds, or None
    when that does not happen in time; the process is killed afterwards."""
    socket = pathlib.Path(runtime_folder, "Tarabus.socket")
    env = dict(PATH=os.environ.get("PATH", "/usr/bin:/bin"), QT_QPA_PLATFORM="offscreen",
               XDG_RUNTIME_DIR=str(runtime_folder), HOME=str(runtime_folder),
               LC_ALL="C.UTF-8")
    options = as_user(user) if user else {}
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               **options)
    try:
        wait_until(lambda: process.poll() is not None or (socket.exists() and also()))
        came_up = process.poll() is None and socket.exists() and also()
        yield process if came_up else None
    finally:
        process.kill()
        process.wait()
