#!/usr/bin/env python3
"""BUILD_TESTING and TARABUS_BENCH: a build folder configured with the tests
off needs neither GoogleTest, Qt Test nor Google Benchmark and holds no test
or benchmark; the same folder configured with the tests on again has them.

    optional_tests_test.py CMAKE SOURCE_DIR
"""
import subprocess
import sys
import tempfile

TEST_ONLY_PACKAGES = ["GTest", "Qt6Test", "benchmark"]
TEST_TARGETS = ["tarabus_unit_tests", "plugin_logic_tests", "main_window_harness"]
BENCH_TARGETS = ["reply_bench", "keystroke_bench"]
PROGRAMS = ["tarabus", "felgrin", "tobuna", "mpegdll"]


def configure(cmake, source, build, *options):
    done = subprocess.run([cmake, "-S", source, "-B", build, "-G", "Ninja", *options],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return done.returncode == 0, done.stdout[-3000:]


def targets(cmake, build):
    listed = subprocess.run([cmake, "--build", build, "--target", "help"],
                            stdout=subprocess.PIPE, text=True, check=True).stdout
    return {line.split(":")[0].strip() for line in listed.splitlines()}


def test_count(build):
    listed = subprocess.run(["ctest", "--test-dir", build, "-N"], stdout=subprocess.PIPE,
                            text=True).stdout
    return int(listed.strip().rsplit(":", 1)[-1]) if "Total Tests:" in listed else 0


def main():
    cmake, source = sys.argv[1:3]
    counts = {True: 0, False: 0}

    def expect(condition, what, detail=""):
        condition = bool(condition)
        counts[condition] += 1
        print(f"ok      {what}" if condition else f"FAILED  {what}: {detail}")

    with tempfile.TemporaryDirectory() as build:
        # A lookup of a disabled package that is REQUIRED fails the configuration.
        disabled = [f"-DCMAKE_DISABLE_FIND_PACKAGE_{name}=ON" for name in TEST_ONLY_PACKAGES]
        ok, output = configure(cmake, source, build, "-DBUILD_TESTING=OFF", *disabled)
        expect(ok, "tests off: configured without GoogleTest, Qt Test or Google Benchmark",
               output)
        if ok:
            off = targets(cmake, build)
            expect(all(name in off for name in PROGRAMS), "tests off: the programs are built")
            present = [name for name in TEST_TARGETS + BENCH_TARGETS if name in off]
            expect(not present, "tests off: no test or benchmark is built", present)
            expect(test_count(build) == 0, "tests off: CTest knows no test")
        undo = [f"-UCMAKE_DISABLE_FIND_PACKAGE_{name}" for name in TEST_ONLY_PACKAGES]
        ok, output = configure(cmake, source, build, "-DBUILD_TESTING=ON", *undo)
        expect(ok, "tests on again in the same folder: configured", output)
        if ok:
            on = targets(cmake, build)
            absent = [name for name in TEST_TARGETS + BENCH_TARGETS if name not in on]
            expect(not absent, "tests on again: the tests and benchmarks are back", absent)
            expect(test_count(build) > 0, "tests on again: CTest knows the tests")
    print(f"{counts[True]} passed, {counts[False]} failed")
    return 1 if counts[False] else 0


if __name__ == "__main__":
    sys.exit(main())
