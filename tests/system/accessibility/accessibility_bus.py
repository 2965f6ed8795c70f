"""The accessibility bus of a desktop with a screen reader running, made
private: a D-Bus session bus of its own and the AT-SPI bus launcher on it,
with the screen-reader flag raised as a screen reader raises it when it
starts."""

import os
import shutil
import subprocess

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
