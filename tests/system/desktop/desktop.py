"""A private X desktop for driving the installed program as a user does:
Xvfb on a free display, openbox as its window manager, the keyboard and
mouse through xdotool, window lists by process, and screenshots.

Every wait polls with a deadline; nothing relies on a fixed sleep.
"""

import os
import re
import shutil
import subprocess
import time

STEP_SECONDS = 20
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
OPENBOX_SYSTEM_CONFIGURATION = "/etc/xdg/openbox/rc.xml"
TOOLS = ("Xvfb", "openbox", "xdotool", "xmodmap", "xprop", "xwininfo", "import", "convert")

# Czech letters that the default keymap lacks, as X keysym names (lower, upper).
CZECH_KEYSYMS = {
    "č": ("ccaron", "Ccaron"), "ř": ("rcaron", "Rcaron"), "ž": ("zcaron", "Zcaron"),
    "š": ("scaron", "Scaron"), "ě": ("ecaron", "Ecaron"), "á": ("aacute", "Aacute"),
    "í": ("iacute", "Iacute"), "é": ("eacute", "Eacute"), "ů": ("uring", "Uring"),
    "ú": ("uacute", "Uacute"), "ý": ("yacute", "Yacute"),
}


class DesktopUnavailable(Exception):
    """No X server can be started here; the caller skips."""


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def wait_until(condition, what, timeout=STEP_SECONDS):
    """Polls `condition` until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


class Desktop:
    """Xvfb plus openbox; stop() ends both."""

    def __init__(self, folder, screen=(SCREEN_WIDTH, SCREEN_HEIGHT)):
        """Screenshots go into `folder`; openbox gets a home below it. The
        screen is `screen` pixels wide and high."""
        self.folder = folder
        self.screen = screen
        self.screenshots = 0
        self.last_screenshot = None
        self.processes = []
        self.display = self._start_x_server()
        home = os.path.join(folder, "desktop-home")
        os.makedirs(home)
        self.environment = dict(os.environ, DISPLAY=self.display, HOME=home)
        self.environment.pop("XAUTHORITY", None)
        try:
            self._start_window_manager()
            self.keysyms = self._map_czech_letters()
        except BaseException:
            self.stop()
            raise

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
             "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x24"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(server)
        with os.fdopen(read_end) as display_number:
            number = display_number.readline().strip()
        if not number.isdigit():
            self.stop()
            raise DesktopUnavailable(f"Xvfb ended with {server.wait()} before it named a display")
        return ":" + number

    def _start_window_manager(self):
        self.processes.append(subprocess.Popen(
            ["openbox", "--sm-disable", *self._openbox_configuration()], env=self.environment,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_until(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                   "openbox to manage the screen")

    def _openbox_configuration(self):
        """The system's openbox setup (Alt+F4 closes a window) without the
        animation of minimising, so a restored window is whole at once."""
        if not os.path.exists(OPENBOX_SYSTEM_CONFIGURATION):
            return []
        with open(OPENBOX_SYSTEM_CONFIGURATION, encoding="utf-8") as system:
            configuration = system.read().replace("<animateIconify>yes<", "<animateIconify>no<")
        path = os.path.join(self.environment["HOME"], "openbox-rc.xml")
        with open(path, "w", encoding="utf-8") as own:
            own.write(configuration)
        return ["--config-file", path]

    def _map_czech_letters(self):
        """Puts the Czech letters on spare keycodes, so xdotool never has to
        remap a key on the fly (which loses the first character)."""
        keymap = self.run("xmodmap", "-pke")
        spare = [int(code) for code in re.findall(r"^keycode\s+(\d+) =\s*$", keymap, re.M)]
        if len(spare) < len(CZECH_KEYSYMS):
            raise AssertionError(f"only {len(spare)} spare keycodes on the X server")
        commands = []
        for code, (lower, upper) in zip(spare, CZECH_KEYSYMS.values()):
            commands += ["-e", f"keycode {code} = {lower} {upper}"]
        self.run("xmodmap", *commands)
        keysyms = {}
        for letter, (lower, upper) in CZECH_KEYSYMS.items():
            keysyms[letter] = lower
            keysyms[letter.upper()] = upper
        return keysyms

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=STEP_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def run(self, *command):
        """Runs an X client; returns its output ("" when it failed)."""
        finished = subprocess.run(command, env=self.environment, capture_output=True,
                                  text=True, timeout=STEP_SECONDS)
        return finished.stdout if finished.returncode == 0 else ""

    def xdotool(self, *arguments):
        finished = subprocess.run(["xdotool", *arguments], env=self.environment,
                                  capture_output=True, text=True, timeout=STEP_SECONDS)
        if finished.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(arguments)}: {finished.stderr.strip()}")
        return finished.stdout

    # Windows

    def _visible_of(self, pid):
        """(id, is a popup) of every mapped window of a process. Popup menus
        are the override-redirect ones (Qt reuses a menu's window and then
        no longer marks its type)."""
        found = []
        for window in self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split():
            info = self.run("xwininfo", "-id", window)
            if "IsViewable" in info:
                found.append((window, "Override Redirect State: yes" in info))
        return found

    def windows_of(self, pid):
        """The visible windows of a process as (id, name), popup menus left out.
        Names are compared in Python: xdotool's own matching misses names with
        diacritics."""
        return [(window, self.run("xdotool", "getwindowname", window).rstrip("\n"))
                for window, popup in self._visible_of(pid) if not popup]

    def window_named(self, pid, name, other_than=None):
        """The id of a visible window of `pid` named exactly `name`, or None."""
        for window, title in self.windows_of(pid):
            if title == name and window != other_than:
                return window
        return None

    def wait_for_window(self, pid, name, other_than=None):
        return wait_until(lambda: self.window_named(pid, name, other_than),
                          f"the window \"{name}\"")

    def wait_window_gone(self, pid, window):
        wait_until(lambda: window not in [found for found, _ in self.windows_of(pid)],
                   f"window {window} to close")

    def has_popup_menu(self, pid):
        return any(popup for _, popup in self._visible_of(pid))

    def popups_of(self, pid):
        """The ids of the visible override-redirect windows of a process:
        its open menus and tooltips."""
        return [window for window, popup in self._visible_of(pid) if popup]

    def is_tooltip(self, window):
        return "_NET_WM_WINDOW_TYPE_TOOLTIP" in self.run("xprop", "-id", window,
                                                         "_NET_WM_WINDOW_TYPE")

    def geometry(self, window):
        """Left, top, width and height of the window's client area on the screen."""
        info = self.run("xwininfo", "-id", window)
        fields = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return tuple(int(re.search(rf"^\s*{field}:\s+(-?\d+)", info, re.M).group(1))
                     for field in fields)

    def is_visible(self, window):
        return "IsViewable" in self.run("xwininfo", "-id", window)

    # Input

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window)

    def click(self, window, x, y):
        """Clicks at x, y of the window's client area (its own coordinates,
        so the window manager's frame does not matter)."""
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

    def key(self, window, *keys):
        self.activate(window)
        self.xdotool("key", "--clearmodifiers", *keys)

    def type(self, window, text):
        """Types `text`; Czech letters go as keys of their pre-mapped keycodes."""
        self.activate(window)
        plain = ""
        for character in text:
            if character in self.keysyms:
                if plain:
                    self.xdotool("type", "--delay", "20", plain)
                    plain = ""
                self.xdotool("key", self.keysyms[character])
            else:
                plain += character
        if plain:
            self.xdotool("type", "--delay", "20", plain)

    def minimize(self, window):
        self.xdotool("windowminimize", "--sync", window)

    def active_window(self):
        return self.run("xdotool", "getactivewindow").strip()

    # Screenshots

    def screenshot(self, what):
        self.screenshots += 1
        path = os.path.join(self.folder, f"{self.screenshots:02d}-{what}.png")
        self.run("import", "-window", "root", path)
        if os.path.exists(path):
            self.last_screenshot = path
        return path

    def colours(self, window, box):
        """How many pixels of each colour ("#RRGGBB") the screen shows in
        `box` (left, top, width, height in the window's client area)."""
        left, top, _, _ = self.geometry(window)
        x, y, width, height = box
        path = os.path.join(self.folder, "colours.png")
        self.run("import", "-window", "root", "-crop",
                 f"{width}x{height}+{left + x}+{top + y}", "+repage", path)
        histogram = self.run("convert", path, "-depth", "8", "-format", "%c", "histogram:info:-")
        os.remove(path)
        counts = {}
        for line in histogram.splitlines():
            found = re.match(r"\s*(\d+):.*(#[0-9A-Fa-f]{6})", line)
            if found:
                counts[found.group(2).upper()] = int(found.group(1))
        return counts
