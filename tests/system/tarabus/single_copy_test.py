#!/usr/bin/env python3
"""The installed program runs once per user: a second start asks the running
copy to come to the front and ends with exit code 0, and several starts at the
same moment leave exactly one copy running. Without a session runtime folder
the guard lives in a private folder in the user's home, never in the working
folder.

    single_copy_test.py BUILD_DIR
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20


def install(build_dir, prefix):
    subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix],
                   check=True, stdout=subprocess.DEVNULL)


def environment(runtime_dir):
    env = dict(os.environ)
    env.update(QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime_dir,
               LC_ALL="C.UTF-8")
    return env


def environment_without_runtime_folder(home):
    env = environment("")
    del env["XDG_RUNTIME_DIR"]
    env["HOME"] = home
    return env


def wait_until(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def main():
    build_dir = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        prefix = os.path.join(work, "Tarabus s mezerou")
        runtime = os.path.join(work, "runtime")
        os.makedirs(runtime, mode=0o700)
        install(build_dir, prefix)
        program = os.path.join(prefix, "tarabus")
        env = environment(runtime)
        socket = pathlib.Path(runtime, "Tarabus.socket")

        first = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            wait_until(socket.exists, "the first copy to listen")
            second = subprocess.run([program], env=env, timeout=TIMEOUT,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            assert second.returncode == 0, f"second start ended with {second.returncode}"
            assert first.poll() is None, "the first copy ended"

            crowd = [subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL) for _ in range(4)]
            codes = [copy.wait(timeout=TIMEOUT) for copy in crowd]
            assert codes == [0, 0, 0, 0], f"simultaneous starts ended with {codes}"
            assert first.poll() is None, "the first copy ended"
            # The running copy wrote nothing into its folder before a login.
            assert not os.path.exists(os.path.join(prefix, "ErrorLog.txt"))
        finally:
            first.kill()
            first.wait()
        check_without_runtime_folder(program, work)
    print("2 passed, 0 failed")


def files_below(folder):
    return [os.path.join(top, name) for top, _, names in os.walk(folder) for name in names]


def check_without_runtime_folder(program, work):
    home = os.path.join(work, "home")
    current = os.path.join(work, "current")
    os.makedirs(home)
    os.makedirs(current)
    env = environment_without_runtime_folder(home)
    own = pathlib.Path(home, ".cache", "tarabus-runtime")
    first = subprocess.Popen([program], env=env, cwd=current, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        wait_until((own / "Tarabus.socket").exists, "the first copy to listen in its own folder")
        second = subprocess.run([program], env=env, cwd=current, timeout=TIMEOUT,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        assert second.returncode == 0, f"second start ended with {second.returncode}"
        assert first.poll() is None, "the first copy ended"
        status = own.lstat()
        assert status.st_uid == os.geteuid(), "the own folder belongs to someone else"
        assert status.st_mode & 0o777 == 0o700, f"the own folder has mode {status.st_mode:o}"
        assert (own / "Tarabus.lock").exists(), "no lock in the own folder"
        assert files_below(current) == [], f"files in the working folder: {files_below(current)}"
    finally:
        first.kill()
        first.wait()


if __name__ == "__main__":
    main()
