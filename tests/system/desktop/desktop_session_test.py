"""The installed program as a user uses it, on a private X server with a real
window manager: typed with the keyboard, clicked with the mouse, and judged
by the windows it shows and the files it leaves in its installation folder.

    desktop_session_test.py --build-dir BUILD --cmake CMAKE

Exit code 77 (skipped) where no X server can be started; otherwise the last
line reads "N passed, N failed" and the exit code is 1 when a check failed.
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True  # nothing written beside the sources
from desktop import Desktop, DesktopUnavailable, missing_tools  # noqa: E402
from details import DETAILS  # noqa: E402
import keyboard_scenarios  # noqa: E402
from installation import Installation  # noqa: E402
from scenarios import SCENARIOS  # noqa: E402

SKIPPED = 77


class Results:
    def __init__(self, desktop):
        self.desktop = desktop
        self.passed = 0
        self.failed = 0

    def run(self, name, scenario, *arguments):
        started = time.monotonic()
        try:
            scenario(self.desktop, *arguments)
        except Exception as error:  # a failed check, a tool's timeout, a file error
            self.failed += 1
            print(f"FAIL {name}: {type(error).__name__}: {error}")
            traceback.print_exc(limit=-2, file=sys.stdout)
            print(f"  last screenshot: {self.desktop.last_screenshot}")
        else:
            self.passed += 1
            print(f"PASS {name} ({time.monotonic() - started:.1f} s)")
        sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--keep", action="store_true",
                        help="keep the screenshots and files after a passing run")
    arguments = parser.parse_args()

    # A timeout of CTest ends this script with SIGTERM: clean up all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    missing = missing_tools()
    if missing:
        print(f"SKIP: no X desktop can be started here, missing {', '.join(missing)}"
              " (scripts/setup.sh installs them)")
        return SKIPPED
    folder = tempfile.mkdtemp(prefix="tarabus-desktop-")
    try:
        desktop = Desktop(folder)
    except DesktopUnavailable as reason:
        print(f"SKIP: no X server can be started here: {reason}")
        shutil.rmtree(folder)
        return SKIPPED
    results = Results(desktop)
    installation = Installation(os.path.join(folder, "main"), desktop.display)
    try:
        results.run("cmake --install into an empty folder", lambda _: installation.install(
            arguments.cmake, arguments.build_dir))
        if results.failed == 0:
            for name, scenario in SCENARIOS + DETAILS:
                results.run(name, scenario, installation)
            keyboard_scenarios.run(results, installation)
    finally:
        desktop.stop()
    if results.failed or arguments.keep:
        print(f"screenshots and files kept in {folder}")
    else:
        shutil.rmtree(folder)
    print(f"{results.passed} passed, {results.failed} failed")
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
