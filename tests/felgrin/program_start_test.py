"""Felgrin's start as Tarabus starts it: the built program in a copy of an
installation folder, on a private X server, watched and worked with xdotool.

Each start case runs pluginy/felgrin.exe with a command line and expects either
the message box "Zpráva" (which is then closed with Enter, after which the
program must end by itself without showing its window) or the window "Poslání
chyb". The texts of the messages are checked by the window's own tests. One
more case clicks the button and receives the mail at the server that
felgrin.ini beside the program names.
"""

import argparse
import asyncio
import base64
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

sys.dont_write_bytecode = True  # nothing written beside the sources
from smtp_peer import serve  # noqa: E402

ARGUMENTS = None
WAIT_SECONDS = 30


class XServer:
    def __init__(self, xvfb):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            [xvfb, "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "800x600x24"],
            pass_fds=[write_end],
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            self.display = ":" + display_number.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


class SmtpPeerThread:
    """The test SMTP server on a thread of this process."""

    def __init__(self, folder):
        self.mails = queue.Queue()
        listening = queue.Queue()
        loop = asyncio.new_event_loop()
        server = serve(folder, "accept", listening.put, self.mails.put)
        threading.Thread(target=loop.run_until_complete, args=(server,), daemon=True).start()
        self.port = listening.get(timeout=WAIT_SECONDS)


class ProgramStart(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x_server = XServer(ARGUMENTS.xvfb)
        cls.runtime_folder = tempfile.mkdtemp()
        cls.environment = dict(
            os.environ,
            DISPLAY=cls.x_server.display,
            QT_QPA_PLATFORM="xcb",
            XDG_RUNTIME_DIR=cls.runtime_folder,
        )

    @classmethod
    def tearDownClass(cls):
        cls.x_server.stop()
        shutil.rmtree(cls.runtime_folder)

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        self.folder = os.path.join(self.root, "Tara bus") + "/"
        os.makedirs(self.folder + "pluginy")
        self.program = self.folder + "pluginy/felgrin.exe"
        shutil.copy(ARGUMENTS.felgrin, self.program)

    ERROR_LOG = b"21.12.2026 10:00:00 : EInOutError - Soubor nejde otev\xf8\xedt\r\n"

    def write_error_log(self):
        with open(self.folder + "ErrorLog.txt", "wb") as log:
            log.write(self.ERROR_LOG)

    def xdotool(self, *arguments):
        return subprocess.run(
            [ARGUMENTS.xdotool, *arguments],
            env=self.environment,
            capture_output=True,
            text=True,
            timeout=WAIT_SECONDS,
        )

    def window_of(self, process, title):
        """Waits until `process` shows a window named `title`; returns its id."""
        found = self.xdotool("search", "--all", "--sync", "--onlyvisible", "--pid", str(process.pid),
                             "--name", "^%s$" % title)
        self.assertEqual(found.returncode, 0, "no window " + title)
        return found.stdout.split()[0]

    def has_window(self, process, title):
        found = self.xdotool("search", "--all", "--onlyvisible", "--pid", str(process.pid),
                             "--name", "^%s$" % title)
        return found.returncode == 0

    def start(self, *parameters):
        process = subprocess.Popen([self.program, *parameters], env=self.environment)
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        return process

    def expect_message_then_end(self, process):
        box = self.window_of(process, "Zpráva")
        self.assertFalse(self.has_window(process, "Poslání chyb"))
        self.xdotool("windowfocus", "--sync", box, "key", "Return")
        self.assertEqual(process.wait(timeout=WAIT_SECONDS), 0)

    def expect_window(self, process):
        self.window_of(process, "Poslání chyb")
        self.assertFalse(self.has_window(process, "Zpráva"))
        self.assertIsNone(process.poll())

    def test_no_parameter_shows_message_and_ends(self):
        self.write_error_log()
        self.expect_message_then_end(self.start())

    def test_folder_without_log_shows_message_and_ends(self):
        self.expect_message_then_end(self.start(self.folder))

    def test_parameter_without_trailing_slash_finds_no_log(self):
        self.write_error_log()
        self.expect_message_then_end(self.start(self.folder.rstrip("/")))

    def test_folder_with_blanks_passed_whole_shows_window(self):
        self.write_error_log()
        self.expect_window(self.start(self.folder))

    def test_button_mails_to_the_server_in_felgrin_ini(self):
        self.write_error_log()
        peer = SmtpPeerThread(self.root)
        with open(self.folder + "pluginy/felgrin.ini", "w", encoding="utf-8") as ini:
            ini.write("[Posta]\nServer=127.0.0.1\nPort=%d\nPrijemce=test@tarabus.example\n" % peer.port)
        window = self.window_of(self.start(self.folder), "Poslání chyb")
        geometry = self.xdotool("getwindowgeometry", "--shell", window).stdout
        size = dict(line.split("=") for line in geometry.split())
        # Button1 sits in the middle of the window's bottom edge.
        x, y = int(size["WIDTH"]) // 2, int(size["HEIGHT"]) - 22
        self.xdotool("windowfocus", "--sync", window, "type", "Ahoj")
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

        mail = peer.mails.get(timeout=WAIT_SECONDS)
        self.assertEqual(mail["envelope_to"], ["test@tarabus.example"])
        self.assertEqual(mail["subject"], "Poslání chyb")
        self.assertEqual(mail["text"].strip(), "Ahoj")
        [attachment] = mail["attachments"]
        self.assertEqual(attachment["filename"], "ErrorLog.txt")
        self.assertEqual(base64.b64decode(attachment["data_base64"]), self.ERROR_LOG)


def main():
    global ARGUMENTS
    parser = argparse.ArgumentParser()
    parser.add_argument("--felgrin", required=True)
    parser.add_argument("--xvfb", required=True)
    parser.add_argument("--xdotool", required=True)
    ARGUMENTS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
