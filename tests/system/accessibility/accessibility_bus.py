"""The accessibility bus of a desktop with a screen reader running, made
private: a D-Bus session bus of its own, the AT-SPI bus launcher on it with
the screen-reader flag raised (as a screen reader raises it when it starts),
and this process connected to the bus as a screen reader is, through pyatspi.

Every wait pumps the bus's events and polls with a deadline.
"""

import os
import shutil
import subprocess
import time

from desktop import STEP_SECONDS, wait_until

LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
A11Y_BUS = "org.a11y.Bus"
A11Y_PATH = "/org/a11y/bus"


class AccessibilityUnavailable(Exception):
    """No accessibility bus can be started here; the caller skips."""


def _launcher():
    for path in LAUNCHERS:
        if os.access(path, os.X_OK):
            return path
    return None


def _start_session_bus():
    """A session bus on a socket of its own; returns (process, address)."""
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                           pass_fds=[write_end], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as printed:
        address = printed.readline().strip()
    if not address:
        raise AccessibilityUnavailable(f"dbus-daemon ended with {bus.wait()} before it named a bus")
    return bus, address


class AccessibilityBus:
    """The private session bus with the AT-SPI launcher; stop() ends both
    (the launcher ends the accessibility bus it started)."""

    def __init__(self, display, home):
        launcher = _launcher()
        if launcher is None or shutil.which("dbus-daemon") is None:
            raise AccessibilityUnavailable("no dbus-daemon or at-spi-bus-launcher"
                                           " (scripts/setup.sh installs them)")
        self.processes = []
        bus, self.address = _start_session_bus()
        self.processes.append(bus)
        self.environment = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address,
                                DISPLAY=display, HOME=home)
        for inherited in ("XAUTHORITY", "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            self.environment.pop(inherited, None)
        try:
            self.processes.append(subprocess.Popen(
                [launcher, "--launch-immediately"], env=self.environment,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self._raise_screen_reader_flag()
        except BaseException:
            self.stop()
            raise

    def _dbus_send(self, *arguments):
        return subprocess.run(["dbus-send", "--session", "--print-reply", *arguments],
                              env=self.environment, capture_output=True, text=True,
                              timeout=STEP_SECONDS).returncode == 0

    def _raise_screen_reader_flag(self):
        """What a screen reader does at its start; toolkits read the flag to
        decide whether to offer their accessible tree."""
        try:
            wait_until(lambda: self._dbus_send("--dest=" + A11Y_BUS, A11Y_PATH,
                                               A11Y_BUS + ".GetAddress"),
                       "the AT-SPI bus launcher")
        except AssertionError as reason:
            raise AccessibilityUnavailable(str(reason)) from reason
        if not self.set_screen_reader(True):
            raise AccessibilityUnavailable("the AT-SPI bus launcher refused the screen-reader flag")

    def set_screen_reader(self, running):
        """Raises or lowers the flags that tell toolkits that a screen reader
        (or any other assistive technology) is running."""
        value = "variant:boolean:" + ("true" if running else "false")
        return all(self._dbus_send("--dest=" + A11Y_BUS, A11Y_PATH,
                                   "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                                   "string:" + flag, value)
                   for flag in ("ScreenReaderEnabled", "IsEnabled"))

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=STEP_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class TextEvent:
    """One text change of a text box as a screen reader is told it."""

    def __init__(self, kind, offset, text, pid):
        self.kind = kind  # "insert" or "delete"
        self.offset = offset
        self.text = text
        self.pid = pid

    def __repr__(self):
        return f"{self.kind}@{self.offset} {self.text!r}"


class ScreenReader:
    """This process as a screen reader: it reads the accessible trees of the
    programs on the bus and records the text changes they announce."""

    def __init__(self, bus):
        # libatspi finds the bus through the environment of this process.
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=bus.address, DISPLAY=bus.environment["DISPLAY"])
        for inherited in ("XAUTHORITY", "AT_SPI_BUS_ADDRESS"):
            os.environ.pop(inherited, None)
        try:
            import pyatspi
            from gi.repository import GLib
        except ImportError as missing:
            raise AccessibilityUnavailable(f"{missing} (scripts/setup.sh installs python3-pyatspi)")
        self.atspi = pyatspi
        self._context = GLib.MainContext.default()
        self.text_events = []
        pyatspi.Registry.registerEventListener(self._text_changed, "object:text-changed:insert",
                                               "object:text-changed:delete")

    def _text_changed(self, event):
        try:
            pid = event.source.get_process_id()
        except Exception:  # the sender has gone meanwhile
            pid = None
        kind = event.type.split(":")[-1]
        self.text_events.append(TextEvent(kind, event.detail1, str(event.any_data or ""), pid))

    def pump(self):
        while self._context.iteration(False):
            pass

    def wait_until(self, condition, what, timeout=STEP_SECONDS):
        def pumped():
            self.pump()
            return condition()
        return wait_until(pumped, what, timeout)

    def settle(self, seconds=0.5):
        """Lets the bus deliver what is under way (events follow their
        cause by a few milliseconds)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pump()
            time.sleep(0.02)

    def text_events_of(self, pid):
        return [event for event in self.text_events if event.pid == pid]

    def application(self, pid):
        desktop = self.atspi.Registry.getDesktop(0)
        for application in desktop:
            try:
                if application is not None and application.get_process_id() == pid:
                    return application
            except Exception:  # an application that is ending
                continue
        return None

    def window(self, pid, title):
        """The showing window (frame or dialog) of `pid` named `title`, or None."""
        application = self.application(pid)
        if application is None:
            return None
        for window in application:
            if window is not None and window.name == title and \
                    window.getState().contains(self.atspi.STATE_SHOWING):
                return window
        return None

    def wait_for_window(self, pid, title):
        return self.wait_until(lambda: self.window(pid, title),
                               f"the window \"{title}\" on the accessibility bus")
