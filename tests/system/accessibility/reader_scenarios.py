"""What a screen reader finds in each window of the installed programs and
what it is told while the user converses."""

import contextlib
import re
import subprocess

import accessible_tree
from desktop import wait_until
from installation import (LOG_VIEWER_TITLE, LOGIN_TITLE, NEW_USER_TITLE, SETTINGS_TITLE,
                          Installation, user_title)
from running_program import RunningProgram
from scenarios import NEW_USER_SETTINGS, with_setting, write_settings

USER = "Eva"
WAKE_UP_SECONDS = 3
ABOUT_TITLE = "O programu"
LOG_LIST_NAME = "Záznam rozhovorů"
# The companion programs: file in pluginy/, window title, command-line arguments.
COMPANIONS = [
    ("felgrin.exe", "Poslání chyb", lambda installation: [installation.prefix + "/"]),
    ("tobuna.exe", "Adresář", lambda installation: []),
    ("selvano.exe", "Výpočet doby stahování", lambda installation: []),
    ("morvana.exe", "Světové časy", lambda installation: []),
]
PARAGRAPH_ENDS = "\u2029\n"
# The hidden menu that holds the conversation's keys and its items' captions.
HIDDEN_MENU = {"Edit", "Vlozeni", "Zpatky", "Konec", "Sipka vlevo", "Sipka vpravo",
               "Sipka nahoru", "Sipka dolu", "Page Up", "Page Down", "Home", "End", "CtrlHome",
               "CtrlEnd"}


class InstallationOnBus(Installation):
    """An installation whose programs run on the given session bus; without
    one they run with none at all."""

    def __init__(self, folder, display, bus_address):
        super().__init__(folder, display)
        self.bus_address = bus_address

    def environment(self):
        environment = super().environment()
        if self.bus_address:
            environment["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        return environment


def tree_problems(reader, pid, title):
    return accessible_tree.problems(reader.wait_for_window(pid, title))


def assert_no_problems(problems, title):
    assert not problems, f"in \"{title}\":\n  " + "\n  ".join(problems)


def assert_well_named(reader, pid, title):
    assert_no_problems(tree_problems(reader, pid, title), title)


class TarabusSession:
    """One run of Tarabus walked window by window; each step is a check of
    its own, in the order a user meets the windows."""

    def __init__(self, desktop, installation, reader):
        self.desktop = desktop
        self.reader = reader
        self.installation = installation
        self.program = RunningProgram(desktop, installation)
        self.login = None

    def steps(self):
        return [
            ("the login dialog", self.login_dialog),
            ("the new-user dialog", self.new_user_dialog),
            ("the main window", self.main_window),
            ("the user's own typing is told once", self.typing),
            ("replies, jokes and wake-up lines are told whole", self.program_lines),
            ("the settings dialog", self.settings_dialog),
            ("the log viewer", self.log_viewer),
            ("the about box", self.about_box),
        ]

    def login_dialog(self, _):
        self.program.wait_for_main_window()
        self.login = self.program.wait_for_login_dialog()
        assert_well_named(self.reader, self.program.pid, LOGIN_TITLE)

    def new_user_dialog(self, _):
        found = []
        self.program.create_user(self.login, USER, lambda dialog: found.extend(tree_problems(
            self.reader, self.program.pid, NEW_USER_TITLE)))
        write_settings(self.installation, USER, with_setting(
            NEW_USER_SETTINGS, "PocetSekundDoProbouzeni", str(WAKE_UP_SECONDS)))
        assert_no_problems(found, NEW_USER_TITLE)

    def main_window(self, _):
        """Its controls are named, and the hidden menu of the conversation's
        keys is not there at all (the menu Rozhovor has an item "&Konec" of
        its own, which a screen reader names "Konec")."""
        self.program.log_in(self.login, 0, USER)
        assert_well_named(self.reader, self.program.pid, user_title(USER))
        window = self.reader.wait_for_window(self.program.pid, user_title(USER))
        met = accessible_tree.names(window)
        hidden = sorted(name for name in set(met) if name in HIDDEN_MENU - {"Konec"})
        assert not hidden, f"a screen reader meets the hidden menu: {hidden}"
        assert met.count("Konec") <= 1, f"\"Konec\" is met {met.count('Konec')} times"

    def typing(self, _):
        """Each typed character reaches the screen reader once, as an
        insertion of that character; Backspace removes, it does not tell the
        rest of the sentence again."""
        self.reader.settle()
        before = len(self.reader.text_events_of(self.program.pid))
        self.program.say(USER, ["ahojx", "<BackSpace>"], "ahoj")
        reply = self.computer_lines_after("C: ahoj")[0]
        # The bus keeps the order of one program's events: once the reply is
        # told, so is the typing before it.
        self.wait_until_told([reply])
        told = self.reader.text_events_of(self.program.pid)[before:]
        lines = self.computer_lines_after(" ")  # a wake-up may come before the typing
        typed = [event for event in told if not any(is_line(event, line) for line in lines)]
        inserted = [event.text for event in typed if event.kind == "insert"]
        assert inserted == list("ahojx"), f"typing \"ahojx\" and Backspace told {typed}"
        # The removed letter itself is not known once it is gone: Qt tells a
        # blank of its length.
        deleted = [len(event.text) for event in typed if event.kind == "delete"]
        assert deleted in ([], [1]), f"Backspace told {typed}"

    def program_lines(self, _):
        """Every line the computer writes, as the log has it (the joke at
        login, the reply, a wake-up line), arrives in one insertion that holds
        the whole line."""
        wait_until(lambda: len(self.computer_lines_after("C: ahoj")) >= 2,
                   f"a wake-up line after {WAKE_UP_SECONDS} idle seconds")
        lines = self.computer_lines_after(" ")
        assert len(lines) >= 3, f"the log has only {lines} from the computer"
        self.wait_until_told(lines)

    def wait_until_told(self, lines):
        def untold():
            told = self.reader.text_events_of(self.program.pid)
            return [line for line in lines if not any(is_line(event, line) for event in told)]
        try:
            self.reader.wait_until(lambda: not untold(), "the computer's lines on the bus")
        except AssertionError:
            raise AssertionError(f"no insertion told {untold()}; told: "
                                 f"{self.reader.text_events_of(self.program.pid)}") from None

    def computer_lines_after(self, line):
        """The computer's log lines after the first `line`, without their "P: "."""
        log = self.program.log(USER)
        return [later[3:] for later in log[log.index(line) + 1:] if later.startswith("P: ")]

    def settings_dialog(self, _):
        self.desktop.key(self.program.main, "F4")
        dialog = self.program.wait_for(SETTINGS_TITLE)
        found = tree_problems(self.reader, self.program.pid, SETTINGS_TITLE)
        self.desktop.key(dialog, "Escape")
        self.desktop.wait_window_gone(self.program.pid, dialog)
        assert_no_problems(found, SETTINGS_TITLE)

    def log_viewer(self, _):
        self.program.open_menu_item("r", "z")
        viewer = self.program.wait_for(LOG_VIEWER_TITLE)
        found = tree_problems(self.reader, self.program.pid, LOG_VIEWER_TITLE)
        items = accessible_tree.items_of_list(
            self.reader.wait_for_window(self.program.pid, LOG_VIEWER_TITLE), LOG_LIST_NAME)
        self.desktop.key(viewer, "Return")
        self.desktop.wait_window_gone(self.program.pid, viewer)
        assert_no_problems(found, LOG_VIEWER_TITLE)
        assert items, f"the list \"{LOG_LIST_NAME}\" shows no lines: {items}"
        assert all(role == "list item" for role, _ in items), \
            f"the lines of \"{LOG_LIST_NAME}\" are not list items: {items}"
        assert any("ahoj" in name for _, name in items), \
            f"the lines of \"{LOG_LIST_NAME}\" do not name what was said: {items}"

    def about_box(self, _):
        self.program.open_menu_item("o", "p")
        self.program.wait_for(ABOUT_TITLE)
        assert_well_named(self.reader, self.program.pid, ABOUT_TITLE)


def is_line(event, line):
    return event.kind == "insert" and line in event.text.strip(PARAGRAPH_ENDS).split("\u2029")


def run_tarabus(results, installation, reader):
    session = TarabusSession(results.desktop, installation, reader)
    with session.program:
        for name, step in session.steps():
            results.run(name, step)


def run_companions(results, installation, reader):
    with open(installation.path("ErrorLog.txt"), "wb") as error_log:
        error_log.write(b"a record for Felgrin to send\r\n")
    for file_name, title, arguments in COMPANIONS:
        results.run(f"{title} ({file_name})", companion_window, installation, reader, file_name,
                    title, arguments(installation))


def companion_window(desktop, installation, reader, file_name, title, arguments):
    process = subprocess.Popen([installation.path("pluginy", file_name), *arguments],
                               env=installation.environment(), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        desktop.wait_for_window(process.pid, title)
        assert_well_named(reader, process.pid, title)
    finally:
        process.kill()
        process.wait()


@contextlib.contextmanager
def display_without_bus_address(desktop):
    """The X display without the AT_SPI_BUS property that the bus launcher
    puts on its root window, put back afterwards. Qt 6.5 and later join the
    bus named there whatever the screen-reader flags say (so that programs run
    as root are reached); without it a program has only the flags to go by."""
    marked = re.search(r'= "(.*)"$', desktop.run("xprop", "-root", "AT_SPI_BUS").strip())
    desktop.run("xprop", "-root", "-remove", "AT_SPI_BUS")
    try:
        yield
    finally:
        if marked:
            desktop.run("xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS",
                        marked.group(1))


def without_screen_reader(desktop, installation, reader, bus):
    """With the accessibility bus but no screen reader, and with no session
    bus at all, Tarabus starts as usual, prints nothing about accessibility
    and offers nothing on the bus: it never turns accessibility on itself."""
    for case, address in (("no screen reader", bus.address), ("no session bus", None)):
        installation.bus_address = address
        bus.set_screen_reader(False)
        with display_without_bus_address(desktop):
            process = subprocess.Popen([installation.path("tarabus")],
                                       env=installation.environment(), stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True)
            try:
                desktop.wait_for_window(process.pid, LOGIN_TITLE)
                reader.settle(1)
                assert reader.application(process.pid) is None, f"{case}: Tarabus is on the bus"
            finally:
                process.kill()
                output, errors = process.communicate()
                installation.bus_address = bus.address
                bus.set_screen_reader(True)
        printed = [line for line in (output + errors).splitlines()
                   if any(word in line.lower() for word in ("access", "atspi", "a11y", "dbus"))]
        assert not printed, f"{case}: the program printed {printed}"
