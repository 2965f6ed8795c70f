"""What a user does with the installed program, scenario by scenario, and
what the program must have shown and written for it."""

import os
import re
import time

from desktop import SCREEN_HEIGHT, SCREEN_WIDTH, STEP_SECONDS, wait_until
from installation import (FILE_ERROR_TITLE, LOG_VIEWER_OK_BUTTON, LOG_VIEWER_TITLE, LOGIN_BUTTON,
                          LOGIN_LIST_ROW, LOGIN_TITLE, MAIN_TITLE, MEMO_FIRST_LINE,
                          MISSING_LIBRARY_TITLE, OPEN_MUSIC_BUTTON, QT_OPEN_DIALOG_TITLE,
                          SETTINGS_CANCEL_BUTTON, SETTINGS_TITLE, Installation, ini_entries,
                          text_lines, user_title)
from running_program import HEADER_START, RunningProgram

FIRST_USER = "Petr"
SECOND_USER = "Jiří"
WAKE_UP_SECONDS = 3

NEW_USER_SETTINGS = [
    ("OknoAplikace", "LevaPozice", "217"), ("OknoAplikace", "HorniPozice", "116")] + [
    ("Nastaveni", key, value) for key, value in [
        ("PohlaviUzivatele", "muz"), ("Pipnuti", "1"), ("BarvaPisma", "clBlack"),
        ("PsaniVtipuPriStartu", "1"), ("InfoODelceRozhovoru", "1"), ("ZapnoutProbouzeni", "1"),
        ("PocetSekundDoProbouzeni", "10"), ("DeaktivaceSetrice", "0"), ("VelikostPisma", "8"),
        ("TucnePismo", "0"), ("PrehratPoSpusteni", "0"), ("PrehratSoubor", ""),
        ("BarvaAplikace", "$00A87038"), ("BarvaBoxu", "$00F0C8A8")]]

# The wake-up lines for a man, the first user's sex.
WAKE_UP_LINES = {
    "Nespi !!!", "Jestli chceš spát, tak si jdi lehnout do postele.", "Zase spíš ?",
    "Neměl bys tak dlouho přemýšlet, protože se ti už kouří z hlavy.", "Budíček !!!"}
FOOTER = re.compile(r"Doba rozhovoru: (\d{2,}):(\d\d):(\d\d)   Napsaných vět: (\d+)")


def settings_of(installation, user):
    return ini_entries(installation.read_bytes("profily", user, "tarabus.ini"),
                       f"{user}'s tarabus.ini")


def with_setting(entries, key, value):
    return [(section, name, value if name == key else old) for section, name, old in entries]


def write_settings(installation, user, entries):
    lines, section = [], None
    for entry_section, key, value in entries:
        if entry_section != section:
            section = entry_section
            lines.append(f"[{section}]")
        lines.append(f"{key}={value}")
    with open(installation.user_file(user, "tarabus.ini"), "wb") as file:
        file.write("".join(line + "\r\n" for line in lines).encode("cp1250"))


def wake_up_lines(lines):
    return [line[3:] for line in lines if line[3:] in WAKE_UP_LINES and line.startswith("P: ")]


def check_wake_ups(woken):
    """The first wake-up of a run is never "Nespi !!!" and no wake-up line
    repeats the one before it."""
    assert woken[0] != "Nespi !!!", "the first wake-up line of a run was \"Nespi !!!\""
    for earlier, later in zip(woken, woken[1:]):
        assert earlier != later, f"the wake-up line {later!r} came twice in a row: {woken}"


def check_session_log(lines, user, sentences, seconds_range):
    """One session in a user's log: separator, header, the sentences each
    followed by a reply, and the footer with the count and a duration that
    fits the time the session took."""
    assert lines[0] == " ", f"{user}: first line {lines[0]!r}, not a single space"
    assert re.fullmatch(re.escape(HEADER_START) + r".+ v .+\.", lines[1]), \
        f"{user}: header {lines[1]!r}"
    for sentence in sentences:
        at = lines.index("C: " + sentence)
        assert lines[at + 1].startswith("P: ") and len(lines[at + 1]) > 3, \
            f"{user}: no reply after {sentence!r}: {lines[at + 1]!r}"
    typed = [line for line in lines if line.startswith("C: ")]
    assert typed == ["C: " + sentence for sentence in sentences], f"{user}: user lines {typed}"
    footer = FOOTER.fullmatch(lines[-1])
    assert footer, f"{user}: last line {lines[-1]!r} is no footer"
    hours, minutes, seconds, count = (int(part) for part in footer.groups())
    assert count == len(sentences), f"{user}: footer counts {count} sentences"
    duration = hours * 3600 + minutes * 60 + seconds
    shortest, longest = seconds_range
    assert minutes < 60 and seconds < 60 and shortest <= duration <= longest, \
        f"{user}: footer duration {footer.group(1)}:{footer.group(2)}:{footer.group(3)}" \
        f" outside {shortest}..{longest:.0f} s"


def first_user_session(program):
    """Petr: a greeting, a question corrected with Backspace, an idle wake-up,
    the settings, the music file dialog (Qt's own, in Czech under the test's
    English locale) and the log viewer opened and closed, and one more sentence
    typed after a click into an earlier line and presses of the arrow keys."""
    desktop = program.desktop
    program.say(FIRST_USER, ["Čau!"], "Čau!")
    program.say(FIRST_USER, ["Jak se mášř", "<BackSpace>", "?x", "<BackSpace>"], "Jak se máš?")
    replied_at = len(program.log(FIRST_USER))
    wait_until(lambda: wake_up_lines(program.log(FIRST_USER)[replied_at:]),
               f"a wake-up line after {WAKE_UP_SECONDS} idle seconds")
    desktop.screenshot("woken-up")

    desktop.key(program.main, "F4")
    settings = program.wait_for(SETTINGS_TITLE)
    desktop.screenshot("settings")
    desktop.click(settings, *SETTINGS_CANCEL_BUTTON)
    desktop.wait_window_gone(program.pid, settings)

    desktop.click(program.main, *OPEN_MUSIC_BUTTON)
    file_dialog = program.wait_for(QT_OPEN_DIALOG_TITLE)
    desktop.screenshot("music-file-dialog")
    desktop.key(file_dialog, "Escape")
    desktop.wait_window_gone(program.pid, file_dialog)

    program.open_menu_item("r", "z")
    viewer = program.wait_for(LOG_VIEWER_TITLE)
    desktop.screenshot("log-viewer")
    desktop.click(viewer, *LOG_VIEWER_OK_BUTTON)
    desktop.wait_window_gone(program.pid, viewer)
    # The log is open again and the keys are the program's again: the caret
    # stays at the end whatever the mouse and the arrow keys do.
    desktop.click(program.main, *MEMO_FIRST_LINE)
    program.say(FIRST_USER, ["Děku", "<Left>", "<Home>", "<Up>", "ji."], "Děkuji.")


def session_of_two_users(desktop, installation):
    """From an empty installation: Petr is created, his wake-up time set to a
    few seconds in his new settings file, and he converses; then he switches
    to a new user Jiří, who ends the program with the sentence "konec"."""
    started = time.monotonic()
    with RunningProgram(desktop, installation) as program:
        program.wait_for_main_window()
        login = program.wait_for_login_dialog()
        desktop.screenshot("first-start")
        wait_until(lambda: os.path.isdir(installation.path("profily")), "the profile folder")
        assert program.user_list() == [], "an empty installation lists users"
        program.create_user(login, FIRST_USER)
        assert settings_of(installation, FIRST_USER) == NEW_USER_SETTINGS, \
            f"new user's settings: {settings_of(installation, FIRST_USER)}"
        petr_settings = with_setting(NEW_USER_SETTINGS, "PocetSekundDoProbouzeni",
                                     str(WAKE_UP_SECONDS))
        write_settings(installation, FIRST_USER, petr_settings)
        program.log_in(login, 0, FIRST_USER)
        desktop.screenshot("first-user")
        first_user_session(program)

        before_switch = time.monotonic()
        program.open_menu_item("r", "p")
        program.close_message_box(MAIN_TITLE)
        login = program.wait_for_login_dialog()
        first_user_seconds = time.monotonic() - started + 1
        program.create_user(login, SECOND_USER)
        program.log_in(login, 1, SECOND_USER)
        desktop.screenshot("second-user")
        program.say(SECOND_USER, ["konec"], "konec")
        program.close_message_box(MAIN_TITLE)
        code = program.wait_for_end()
        assert code == 0, f"the program ended with {code} after \"konec\""
    second_user_seconds = time.monotonic() - before_switch + 1
    check_files_of_two_sessions(installation, petr_settings,
                                (first_user_seconds, second_user_seconds))


def check_files_of_two_sessions(installation, petr_settings, longest_seconds):
    """Both users' logs and settings files, the list of users, no error log."""
    profiles = installation.read_bytes("profily", "profily.txt")
    assert profiles == b"Petr\r\nJi\xf8\xed\r\n", f"profily.txt: {profiles!r}"
    first_user_seconds, second_user_seconds = longest_seconds
    petr_log = text_lines(installation.read_bytes("profily", FIRST_USER, "zapisy.txt"),
                          "Petr's log")
    check_session_log(petr_log, FIRST_USER, ["Čau!", "Jak se máš?", "Děkuji."],
                      (WAKE_UP_SECONDS, first_user_seconds))
    check_wake_ups(wake_up_lines(petr_log))
    jiri_log = text_lines(installation.read_bytes("profily", SECOND_USER, "zapisy.txt"),
                          "Jiří's log")
    # The duration counts from the switch, not from the program's start.
    check_session_log(jiri_log, SECOND_USER, ["konec"], (0, second_user_seconds))

    nepouzivat = [("Nastaveni", "NepouzivatOtazniky", "0")]
    assert settings_of(installation, FIRST_USER) == petr_settings + nepouzivat, \
        f"Petr's settings after the session: {settings_of(installation, FIRST_USER)}"
    assert settings_of(installation, SECOND_USER) == NEW_USER_SETTINGS + nepouzivat, \
        f"Jiří's settings after the session: {settings_of(installation, SECOND_USER)}"
    assert not os.path.exists(installation.path("ErrorLog.txt")), "ErrorLog.txt was written"


def second_start(desktop, installation):
    """A second start while the first copy waits at its login dialog with the
    main window minimised: the first comes back, the second ends with 0; then
    closing the login dialog ends the program and writes nothing. Escape on
    the main window before a login closes nothing."""
    files_before = snapshot(installation)
    with RunningProgram(desktop, installation) as program:
        main = program.wait_for_main_window()
        login = program.wait_for_login_dialog()
        desktop.key(main, "Escape")
        desktop.minimize(main)
        wait_until(lambda: not desktop.is_visible(main), "the main window to be minimised")
        started = time.monotonic()
        code = installation.run_to_end()
        took = time.monotonic() - started
        assert code == 0, f"the second start ended with {code}"
        assert took < STEP_SECONDS / 2, f"the second start took {took:.1f} s"
        wait_until(lambda: desktop.is_visible(main), "the minimised main window to come back")
        desktop.screenshot("restored")
        assert program.process.poll() is None, "the first copy ended"
        assert desktop.window_named(program.pid, LOGIN_TITLE) == login, "the login dialog is gone"
        wait_until(lambda: desktop.active_window() in (main, login), "the program in front")

        desktop.key(login, "alt+F4")  # the window manager's close key
        code = program.wait_for_end()
        assert code == 0, f"closing the login dialog ended the program with {code}"
    assert snapshot(installation) == files_before, "closing the login dialog changed files"


def snapshot(installation):
    """Every file of the installation folder with its content."""
    files = {}
    for folder, _, names in os.walk(installation.prefix):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as file:
                files[path] = file.read()
    return files


def missing_library(desktop, installation):
    """Without mpegdll.dll the program shows only its message box and ends
    with 0 once the box is closed."""
    copy = Installation(os.path.join(os.path.dirname(installation.folder), "no-library"),
                        installation.display)
    copy.copy_without(installation, "mpegdll.dll")
    with RunningProgram(desktop, copy) as program:
        box = program.wait_for(MISSING_LIBRARY_TITLE)
        desktop.screenshot("missing-library")
        assert desktop.windows_of(program.pid) == [(box, MISSING_LIBRARY_TITLE)], \
            f"beside the box: {desktop.windows_of(program.pid)}"
        desktop.key(box, "Return")
        code = program.wait_for_end()
        assert code == 0, f"the program ended with {code} after the box"
    assert not os.path.exists(copy.path("ErrorLog.txt")), "ErrorLog.txt was written"


def window_off_the_screen(desktop, installation):
    """A position stored for a screen that is no longer there: the main window
    opens wholly on the screen at the login, and the end of the session
    stores the position it opened at."""
    copy = Installation(os.path.join(os.path.dirname(installation.folder), "off-screen"),
                        installation.display)
    copy.copy_program_of(installation)
    os.makedirs(copy.path("profily", FIRST_USER))
    with open(copy.path("profily", "profily.txt"), "wb") as profiles:
        profiles.write(FIRST_USER.encode("cp1250") + b"\r\n")
    settings = NEW_USER_SETTINGS
    for key, value in [("LevaPozice", "3000"), ("HorniPozice", "-2000"),
                       ("InfoODelceRozhovoru", "0"), ("PsaniVtipuPriStartu", "0")]:
        settings = with_setting(settings, key, value)
    write_settings(copy, FIRST_USER, settings)
    with RunningProgram(desktop, copy) as program:
        program.wait_for_main_window()
        program.log_in(program.wait_for_login_dialog(), 0, FIRST_USER)
        left, top, width, height = desktop.geometry(program.main)
        desktop.screenshot("off-screen-position")
        assert 0 <= left and 0 <= top and left + width <= SCREEN_WIDTH \
            and top + height <= SCREEN_HEIGHT, \
            f"the main window at {left}, {top} ({width} x {height}) is not wholly on the screen"
        desktop.key(program.main, "Escape")
        code = program.wait_for_end()
        assert code == 0, f"Escape ended the program with {code}"
    stored = {key: int(value) for section, key, value in settings_of(copy, FIRST_USER)
              if section == "OknoAplikace"}
    assert 0 <= stored["LevaPozice"] <= left and 0 <= stored["HorniPozice"] <= top, \
        f"stored position {stored}, the window's client area at {left}, {top}"


def read_only_installation(desktop, installation):
    """An installation that its user may read but not write, with a user who
    has logged in before: the log that cannot be opened is reported once, the
    joke at the start and the sentences go on without it, and "konec" ends
    the program after the one report of the settings that cannot be saved.
    No file changes."""
    if os.geteuid() != 0:
        print("  (not run: only root can start the program as another user)")
        return
    folder = os.path.dirname(installation.folder)
    os.chmod(folder, 0o755)  # the other user reaches the installation
    copy = Installation(os.path.join(folder, "read-only"), installation.display, "nobody")
    copy.copy_program_of(installation)
    os.makedirs(copy.path("profily", FIRST_USER))
    with open(copy.path("profily", "profily.txt"), "wb") as profiles:
        profiles.write(FIRST_USER.encode("cp1250") + b"\r\n")
    write_settings(copy, FIRST_USER, with_setting(NEW_USER_SETTINGS, "InfoODelceRozhovoru", "0"))
    files_before = snapshot(copy)
    with RunningProgram(desktop, copy) as program:
        program.wait_for_main_window()
        login = program.wait_for_login_dialog()
        x, y = LOGIN_LIST_ROW
        desktop.click(login, x, y)
        desktop.click(login, *LOGIN_BUTTON)
        program.close_message_box(FILE_ERROR_TITLE)
        desktop.wait_window_gone(program.pid, login)
        wait_until(lambda: desktop.window_named(program.pid, user_title(FIRST_USER)),
                   "the session to start")
        # An error box after any of these keys would take the next ones.
        for sentence in ("ahoj", "konec"):
            desktop.type(program.main, sentence)
            desktop.key(program.main, "Return")
        program.close_message_box(MAIN_TITLE)
        code = program.wait_for_end()
        assert code == 0, f"\"konec\" ended the program with {code}"
    assert snapshot(copy) == files_before, "files of the read-only installation changed"


SCENARIOS = [
    ("a session of two users from an empty installation", session_of_two_users),
    ("a second start raises the running copy", second_start),
    ("a program folder without mpegdll.dll", missing_library),
    ("a window position off the screen", window_off_the_screen),
    ("a read-only installation", read_only_installation),
]
