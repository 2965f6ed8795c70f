"""This process as a screen reader on the private accessibility bus,
through pyatspi: the accessible trees of the programs and the text changes
they tell. Every wait pumps the bus's events and polls with a deadline.
"""

import os
import time

from accessibility_bus import AccessibilityUnavailable
from desktop import STEP_SECONDS, wait_until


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
