"""The installed programs as a screen reader meets them: on a private X
server with a private session bus and accessibility bus, every window of
Tarabus, Felgrin and the three companion programs is walked through its
accessible tree, and the text changes told while the user converses are
recorded.

    accessibility_test.py --build-dir BUILD --cmake CMAKE

Exit code 77 (skipped) where no X server or no accessibility bus can be
started; otherwise the last line reads "N passed, N failed" and the exit code
is 1 when a check failed.
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from accessibility_bus import AccessibilityBus, AccessibilityUnavailable  # noqa: E402
from desktop import Desktop, DesktopUnavailable, missing_tools  # noqa: E402
from desktop_session_test import SKIPPED, Results  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402


def start(folder):
    """The desktop, the bus and the screen reader; None after saying why
    they cannot be had here."""
    missing = missing_tools()
    if missing:
        print(f"SKIP: no X desktop can be started here, missing {', '.join(missing)}"
              " (scripts/setup.sh installs them)")
        return None
    try:
        desktop = Desktop(folder)
    except DesktopUnavailable as reason:
        print(f"SKIP: no X server can be started here: {reason}")
        return None
    home = os.path.join(folder, "bus-home")
    os.makedirs(home)
    try:
        bus = AccessibilityBus(desktop.display, home)
    except AccessibilityUnavailable as reason:
        desktop.stop()
        print(f"SKIP: no accessibility bus can be started here: {reason}")
        return None
    try:
        reader = ScreenReader(bus)
    except AccessibilityUnavailable as reason:
        bus.stop()
        desktop.stop()
        print(f"SKIP: no screen-reader side of the bus here: {reason}")
        return None
    return desktop, bus, reader


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--keep", action="store_true",
                        help="keep the screenshots and files after a passing run")
    arguments = parser.parse_args()

    # A timeout of CTest ends this script with SIGTERM: clean up all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    folder = tempfile.mkdtemp(prefix="tarabus-accessibility-")
    started = start(folder)
    if started is None:
        shutil.rmtree(folder)
        return SKIPPED
    desktop, bus, reader = started
    # Imported only now: the scenarios need pyatspi, which the bus brings.
    import reader_scenarios
    results = Results(desktop)
    installation = reader_scenarios.InstallationOnBus(os.path.join(folder, "main"),
                                                      desktop.display, bus.address)
    try:
        results.run("cmake --install into an empty folder", lambda _: installation.install(
            arguments.cmake, arguments.build_dir))
        if results.failed == 0:
            reader_scenarios.run_tarabus(results, installation, reader)
            reader_scenarios.run_companions(results, installation, reader)
            results.run("without a screen reader", reader_scenarios.without_screen_reader,
                        installation, reader, bus)
    finally:
        bus.stop()
        desktop.stop()
    if results.failed or arguments.keep:
        print(f"screenshots and files kept in {folder}")
    else:
        shutil.rmtree(folder)
    print(f"{results.passed} passed, {results.failed} failed")
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
