"""The small things a new user meets around the conversation: the command
line's --help and --version, the window icon of every program of the
installation, the address book's search without diacritics, and Felgrin's
messages when a report is sent and when it cannot be."""

import os
import subprocess
import sys

import running_program
from desktop import STEP_SECONDS, wait_until
from installation import MAIN_TITLE, Installation

PLUGIN_TITLES = {"tobuna.exe": "Adresář", "morvana.exe": "Světové časy",
                 "selvano.exe": "Výpočet doby stahování"}
FELGRIN_TITLE = "Poslání chyb"
FELGRIN_ERROR_TITLE = "Felgrin"
SAVE_DIALOG_TITLE = "Uložit chyby"
ERROR_LOG = b"03.01.2027 10:00:00 : TMPEGError - Incorrect mode\r\n"
SMTP_PEER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "felgrin",
                         "smtp_peer.py")


class Process(running_program.Process):
    """A program of the installation with its arguments, ended when the block is left."""

    def __init__(self, desktop, installation, program, *arguments):
        super().__init__(desktop, subprocess.Popen(
            [installation.path(*program), *arguments], env=installation.environment(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))


def has_icon(desktop, window):
    return desktop.run("xprop", "-id", window, "_NET_WM_ICON").startswith(
        "_NET_WM_ICON(CARDINAL) = ")


def command_line_options(desktop, installation):
    """--help and --version print and end with 0, an unknown option gets a
    Czech message and 2; none of them opens a window, with or without a
    display."""
    environment = installation.environment()
    without_display = {key: value for key, value in environment.items() if key != "DISPLAY"}
    for env in (environment, without_display):
        def run(*arguments):
            return subprocess.run([installation.path("tarabus"), *arguments], env=env,
                                  capture_output=True, text=True, timeout=STEP_SECONDS)
        for option in ("--help", "-h"):
            answer = run(option)
            assert answer.returncode == 0, f"{option} ended with {answer.returncode}"
            assert answer.stdout.startswith("Použití: tarabus [--help | --version]\n"), \
                answer.stdout
            assert "man tarabus-slovnik" in answer.stdout, answer.stdout
        answer = run("--version")
        assert (answer.returncode, answer.stdout) == (0, "Tarabus 2.15\n"), answer
        answer = run("--povidej")
        assert answer.returncode == 2, f"an unknown option ended with {answer.returncode}"
        assert answer.stdout == "", answer.stdout
        assert answer.stderr.startswith("tarabus: neznámá volba „--povidej“\n"), answer.stderr


def window_icons(desktop, installation):
    """The main window, every plugin and Felgrin show the program's picture
    as their window icon."""
    with open(installation.path("ErrorLog.txt"), "wb") as log:
        log.write(ERROR_LOG)
    try:
        programs = [(("tarabus",), (), MAIN_TITLE)]
        programs += [(("pluginy", name), (), title) for name, title in PLUGIN_TITLES.items()]
        programs += [(("pluginy", "felgrin.exe"), (installation.prefix + "/",), FELGRIN_TITLE)]
        for program, arguments, title in programs:
            with Process(desktop, installation, program, *arguments) as running:
                window = running.wait_for(title)
                wait_until(lambda: has_icon(desktop, window), f"the icon of \"{title}\"")
    finally:
        os.remove(installation.path("ErrorLog.txt"))


def address_book_search(desktop, installation):
    """"sarka" typed into the search finds Šárka: with the keyboard only, the
    user narrows the list, selects the one contact left and changes its
    phone number, which the address book saves."""
    book = os.path.join(installation.home, ".local", "share", "Tarabus", "Adresář")
    os.makedirs(book, exist_ok=True)
    path = os.path.join(book, "adresar.txt")
    with open(path, "wb") as file:
        file.write("Petr Novák\t222\t\r\nŠárka Dvořáková\t111\t\r\n".encode("cp1250"))
    try:
        with Process(desktop, installation, ("pluginy", "tobuna.exe")) as running:
            window = running.wait_for(PLUGIN_TITLES["tobuna.exe"])
            desktop.key(window, "alt+h")
            desktop.type(window, "sarka")
            desktop.screenshot("address-book-search")
            desktop.key(window, "Tab")  # the list: its first contact left becomes current
            desktop.key(window, "space")  # and is selected, which fills the fields
            desktop.key(window, "alt+t")
            desktop.key(window, "ctrl+a")
            desktop.type(window, "999")
            desktop.key(window, "alt+u")

            def saved():
                with open(path, "rb") as file:
                    return file.read()
            wait_until(lambda: saved() == "Petr Novák\t222\t\r\nŠárka Dvořáková\t999\t\r\n"
                       .encode("cp1250"), "the changed phone number in adresar.txt")
    finally:
        os.remove(path)


class SmtpPeer:
    """The tests' SMTP server on 127.0.0.1, taking every mail."""

    def __init__(self, folder):
        self.process = subprocess.Popen(
            [sys.executable, SMTP_PEER, "--folder", folder, "--mode", "accept"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        assert line.startswith("PORT "), f"the SMTP server said {line!r}"
        self.port = int(line.split()[1])

    def stop(self):
        self.process.kill()
        self.process.wait()


def felgrin_messages(desktop, installation):
    """Felgrin against a real SMTP server confirms the sent report; against a
    port where nothing listens it explains in Czech and saves the report to
    the file the user picks in the save dialog."""
    copy = Installation(os.path.join(os.path.dirname(installation.folder), "felgrin"),
                        installation.display)
    copy.copy_program_of(installation)
    with open(copy.path("ErrorLog.txt"), "wb") as log:
        log.write(ERROR_LOG)
    mails = os.path.join(copy.folder, "mails")
    os.makedirs(mails)
    peer = SmtpPeer(mails)
    try:
        send_report(desktop, copy, peer.port, "felgrin-sent")
        wait_until(lambda: any(name.startswith("mail-") and name.endswith(".json")
                               for name in os.listdir(mails)), "the mail at the SMTP server")
    finally:
        peer.stop()
    saved = os.path.join(copy.home, "Chyby Tarabusu.txt")
    send_report(desktop, copy, closed_port(), "felgrin-cannot-send", save_to=saved)
    with open(saved, "rb") as file:
        text = file.read().decode("utf-8")
    assert "Záznam chyb (ErrorLog.txt):\r\n" + ERROR_LOG.decode("cp1250") in text, text
    with open(copy.path("ErrorLog.txt"), "rb") as log:
        assert log.read() == ERROR_LOG, "ErrorLog.txt changed"


def closed_port():
    import socket
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def send_report(desktop, installation, port, shot, save_to=None):
    with open(installation.path("pluginy", "felgrin.ini"), "w", encoding="utf-8") as ini:
        ini.write(f"[Posta]\nServer=127.0.0.1\nPort={port}\nLimitSpojeni=10\n"
                  "LimitOdpovedi=10\n")
    with Process(desktop, installation, ("pluginy", "felgrin.exe"),
                 installation.prefix + "/") as running:
        window = running.wait_for(FELGRIN_TITLE)
        desktop.type(window, "Spadlo to při hudbě.")
        desktop.key(window, "Tab")
        desktop.key(window, "space")
        if save_to is None:
            box = running.wait_for(FELGRIN_TITLE, other_than=window)
            desktop.screenshot(shot)
            desktop.key(box, "Return")
            desktop.wait_window_gone(running.pid, box)
            return
        box = running.wait_for(FELGRIN_ERROR_TITLE)
        desktop.screenshot(shot)
        desktop.key(box, "Return")  # "Uložit do souboru…"
        dialog = running.wait_for(SAVE_DIALOG_TITLE)
        desktop.screenshot(shot + "-dialog")
        desktop.key(dialog, "Return")  # the suggested file in the home folder
        done = running.wait_for(FELGRIN_TITLE, other_than=window)
        desktop.screenshot(shot + "-saved")
        desktop.key(done, "Return")
        desktop.wait_window_gone(running.pid, done)
        assert os.path.isfile(save_to), f"no {save_to}"


DETAILS = [
    ("tarabus --help, --version and an unknown option", command_line_options),
    ("every program shows the window icon", window_icons),
    ("the address book's search without diacritics", address_book_search),
    ("Felgrin's messages, sent and saved", felgrin_messages),
]
