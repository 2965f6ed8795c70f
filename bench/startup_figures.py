#!/usr/bin/python3
"""The program's start-up, memory and idle figures beside a bare Qt window.

    bench/startup_figures.py BUILD [--runs N] [--sessions N]

installs BUILD into a temporary folder with one user, "Bench", starts a
private Xvfb and measures, for the installed program and for its two
baselines, BUILD/bench/minimal_qt_window without and with a line of text
(--text: the fonts' set-up, which any program with text in its first window
has to wait for):
  - start-up: from starting the process to the mapping of its first window
    (the login dialog; the bare window), median of N runs after one warm-up;
  - memory: VmRSS 2 s after that window appears, and for the program also
    2 s after logging in (Enter in the login dialog);
  - idle CPU: utime + stime over 10 s at idle (the program logged in), as a
    percentage of one core, and the threads' wake-ups (context switches) per
    second over the same time.
Runs of the programs alternate, so a change in the machine's load touches
them all. This is a figure script, not a test: it asserts nothing.

The mapping is taken from the X server's MapNotify events, read from its
socket as they come: polling with xdotool would cost up to 50 ms a look.
"""

import argparse
import os
import shutil
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

LOGIN_TITLE = "Přihlášení uživatele"
USER_TITLE = "Tarabus - uživatel Bench"
MINIMAL_TITLE = "Minimal Qt window"
BASELINES = [("minimal Qt window", []), ("with a line of text", ["--text"])]
PROFILE_LIST = "Bench\r\n"
PROFILE_SETTINGS = ("[OknoAplikace]\r\nLevaPozice=217\r\nHorniPozice=116\r\n"
                    "[Nastaveni]\r\nPsaniVtipuPriStartu=0\r\nZapnoutProbouzeni=0\r\n")
SETTLE_SECONDS = 2
IDLE_SECONDS = 10
WAIT_SECONDS = 30


def wait_until(condition, what, timeout=WAIT_SECONDS):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            sys.exit(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.02)


class MapWatcher:
    """Records when top-level windows are mapped: a minimal X client that asks
    for the root window's SubstructureNotify events. The server hands a later
    client the ids of one that has gone, so the maps are kept by window and
    time, and looked up after a program's start."""

    MAP_NOTIFY = 19
    CW_EVENT_MASK = 0x800
    SUBSTRUCTURE_NOTIFY_MASK = 0x80000

    def __init__(self, display_number):
        self.maps = []
        self.lock = threading.Lock()
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.connection.connect(f"/tmp/.X11-unix/X{display_number}")
        root = self._set_up()
        self.connection.sendall(struct.pack("<BxHIII", 2, 4, root, self.CW_EVENT_MASK,
                                            self.SUBSTRUCTURE_NOTIFY_MASK))
        threading.Thread(target=self._read_events, daemon=True).start()

    def _receive(self, size):
        data = b""
        while len(data) < size:
            part = self.connection.recv(size - len(data))
            if not part:
                raise EOFError("the X server closed the connection")
            data += part
        return data

    def _set_up(self):
        """The connection set-up (little-endian, no authorisation); returns
        the first screen's root window."""
        self.connection.sendall(struct.pack("<BxHHHH2x", ord("l"), 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", self._receive(8))
        body = self._receive(length * 4)
        if status != 1:
            sys.exit(f"the X server refused the connection: {body!r}")
        vendor_length, = struct.unpack_from("<H", body, 16)
        formats = body[21]
        screen = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        return struct.unpack_from("<I", body, screen)[0]

    def _read_events(self):
        try:
            while True:
                event = self._receive(32)
                now = time.monotonic()
                if event[0] & 0x7F == self.MAP_NOTIFY:
                    window, = struct.unpack_from("<I", event, 8)
                    with self.lock:
                        self.maps.append((window, now))
        except (EOFError, OSError):
            pass

    def first_mapped(self, window, since):
        with self.lock:
            return next(moment for mapped, moment in self.maps
                        if mapped == window and moment >= since)


class Desktop:
    """A private Xvfb; every program gets its own home and runtime folder."""

    def __init__(self, folder):
        self.folder = folder
        self.runs = 0
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
             "-screen", "0", "1024x768x24"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number.isdigit():
            sys.exit(f"Xvfb ended with {self.server.wait()} before it named a display")
        self.display = ":" + number
        self.watcher = MapWatcher(number)

    def stop(self):
        self.server.terminate()
        self.server.wait()

    def environment(self):
        """A fresh home and runtime folder, so no run sees another's lock."""
        self.runs += 1
        home = os.path.join(self.folder, f"home-{self.runs}")
        runtime = os.path.join(self.folder, f"runtime-{self.runs}")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        environment = dict(os.environ, DISPLAY=self.display, HOME=home, XDG_RUNTIME_DIR=runtime,
                           LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                           DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(runtime, "no-bus"))
        environment.pop("XAUTHORITY", None)
        return environment

    def xdotool(self, *arguments):
        finished = subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=self.display),
                                  capture_output=True, text=True, timeout=WAIT_SECONDS)
        return finished.stdout.split() if finished.returncode == 0 else []

    def window_name(self, window):
        finished = subprocess.run(["xdotool", "getwindowname", window],
                                  env=dict(os.environ, DISPLAY=self.display),
                                  capture_output=True, timeout=WAIT_SECONDS)
        return finished.stdout.decode("utf-8", "replace").rstrip("\n")

    def visible_window(self, pid, title):
        """The id of the process's visible window named `title`, or None. The
        name is compared here: xdotool's pattern may not match diacritics."""
        for window in self.xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", ""):
            if self.window_name(window) == title:
                return window
        return None


class Program:
    """One running copy; `started` is the moment just before it was started."""

    def __init__(self, desktop, command):
        self.desktop = desktop
        environment = desktop.environment()
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def wait_for_window(self, title):
        return wait_until(lambda: self.desktop.visible_window(self.process.pid, title),
                          f"the window {title!r}")

    def seconds_to_map(self, window):
        return self.desktop.watcher.first_mapped(int(window), self.started) - self.started

    def resident_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise RuntimeError("no VmRSS")

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def wake_ups(self):
        """Context switches of all threads: each is a wake-up from waiting
        (voluntary) or a preemption."""
        total = 0
        for thread in os.listdir(f"/proc/{self.process.pid}/task"):
            with open(f"/proc/{self.process.pid}/task/{thread}/status") as status:
                total += sum(int(line.split()[1]) for line in status
                             if line.startswith(("voluntary_ctxt", "nonvoluntary_ctxt")))
        return total

    def idle_load(self):
        """The CPU used at idle, as a percentage of one core, and the wake-ups
        per second, over IDLE_SECONDS."""
        cpu, wake_ups, clock = self.cpu_seconds(), self.wake_ups(), time.monotonic()
        time.sleep(IDLE_SECONDS)
        elapsed = time.monotonic() - clock
        return (100 * (self.cpu_seconds() - cpu) / elapsed,
                (self.wake_ups() - wake_ups) / elapsed)

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def install(build, prefix):
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL, timeout=300)
    profiles = os.path.join(prefix, "profily")
    os.makedirs(os.path.join(profiles, "Bench"), exist_ok=True)
    write_cp1250(os.path.join(profiles, "profily.txt"), PROFILE_LIST)
    write_cp1250(os.path.join(profiles, "Bench", "tarabus.ini"), PROFILE_SETTINGS)


def write_cp1250(path, text):
    with open(path, "wb") as file:
        file.write(text.encode("cp1250"))


def seconds_to_first_window(desktop, command, title):
    program = Program(desktop, command)
    try:
        return program.seconds_to_map(program.wait_for_window(title))
    finally:
        program.end()


def program_session(desktop, command):
    """Memory at the login dialog and logged in, then the idle CPU."""
    program = Program(desktop, command)
    try:
        login = program.wait_for_window(LOGIN_TITLE)
        time.sleep(SETTLE_SECONDS)
        at_login = program.resident_kib()
        desktop.xdotool("windowfocus", "--sync", login)
        desktop.xdotool("key", "Return")
        program.wait_for_window(USER_TITLE)
        time.sleep(SETTLE_SECONDS)
        return at_login, program.resident_kib(), *program.idle_load()
    finally:
        program.end()


def minimal_session(desktop, command):
    program = Program(desktop, command)
    try:
        program.wait_for_window(MINIMAL_TITLE)
        time.sleep(SETTLE_SECONDS)
        return program.resident_kib(), *program.idle_load()
    finally:
        program.end()


def spread(values, unit, scale=1.0, digits=0):
    shown = [f"{value * scale:.{digits}f}" for value in (statistics.median(values), min(values),
                                                         max(values))]
    return f"{shown[0]} {unit} ({shown[1]}–{shown[2]})"


def measure(build, runs, sessions, folder):
    """The program's figures and each baseline's, in BASELINES' order."""
    prefix = os.path.join(folder, "Tarabus")
    install(build, prefix)
    tarabus = [os.path.join(prefix, "tarabus")]
    minimal = os.path.join(build, "bench", "minimal_qt_window")
    baselines = [[minimal, *arguments] for _, arguments in BASELINES]
    desktop = Desktop(folder)
    try:
        seconds_to_first_window(desktop, tarabus, LOGIN_TITLE)  # warm-up: files into the cache
        for baseline in baselines:
            seconds_to_first_window(desktop, baseline, MINIMAL_TITLE)
        start_tarabus, start_baselines = [], [[] for _ in baselines]
        for _ in range(runs):
            start_tarabus.append(seconds_to_first_window(desktop, tarabus, LOGIN_TITLE))
            for baseline, starts in zip(baselines, start_baselines):
                starts.append(seconds_to_first_window(desktop, baseline, MINIMAL_TITLE))
        program, bare = [], [[] for _ in baselines]
        for _ in range(sessions):
            program.append(program_session(desktop, tarabus))
            for baseline, figures in zip(baselines, bare):
                figures.append(minimal_session(desktop, baseline))
    finally:
        desktop.stop()
    return start_tarabus, start_baselines, list(zip(*program)), [list(zip(*b)) for b in bare]


def print_table(start_tarabus, start_baselines, program, baselines, runs, sessions):
    at_login, logged_in, program_cpu, program_wake_ups = program

    def ratio(values, baseline):
        return f"{statistics.median(values) / statistics.median(baseline):.2f}×"

    def beside(values, baseline_values, unit, scale, digits, with_ratio=True):
        cells = []
        for baseline in baseline_values:
            cells += [spread(baseline, unit, scale, digits),
                      ratio(values, baseline) if with_ratio else ""]
        return (spread(values, unit, scale, digits), *cells)

    memory = [figures[0] for figures in baselines]
    rows = [
        (f"start-up to the first window (median of {runs})",
         *beside(start_tarabus, start_baselines, "ms", 1000, 0)),
        (f"VmRSS at the login dialog (median of {sessions})",
         *beside(at_login, memory, "MiB", 1 / 1024, 1)),
        (f"VmRSS logged in (median of {sessions})",
         *beside(logged_in, memory, "MiB", 1 / 1024, 1)),
        (f"idle CPU over {IDLE_SECONDS} s, one core (median of {sessions})",
         *beside(program_cpu, [figures[1] for figures in baselines], "%", 1, 2, False)),
        (f"idle wake-ups per second (median of {sessions})",
         *beside(program_wake_ups, [figures[2] for figures in baselines], "/s", 1, 1, False)),
    ]
    header = ("figure", "Tarabus", *(cell for name, _ in BASELINES for cell in (name, "ratio")))
    widths = [max(len(row[column]) for row in [header, *rows]) for column in range(len(header))]
    for row in [header, *rows]:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    tick = 100 / os.sysconf("SC_CLK_TCK") / IDLE_SECONDS
    print(f"(CPU time is counted in clock ticks: {tick:.2f} % is one tick over {IDLE_SECONDS} s;"
          f" {os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f} at the end)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", help="the CMake build folder")
    parser.add_argument("--runs", type=int, default=10, help="start-up runs of each program")
    parser.add_argument("--sessions", type=int, default=3,
                        help="memory and idle CPU sessions of each program")
    arguments = parser.parse_args()
    missing = [tool for tool in ("cmake", "Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        sys.exit("missing: " + ", ".join(missing))
    build = os.path.abspath(arguments.build)
    with tempfile.TemporaryDirectory(prefix="tarabus-figures-") as folder:
        figures = measure(build, arguments.runs, arguments.sessions, folder)
    print_table(*figures, arguments.runs, arguments.sessions)


if __name__ == "__main__":
    main()
