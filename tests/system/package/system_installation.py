"""A real installation of the package, only as root with CI=true, on CI's
disposable machine: apt installs it, two members of the group "tarabus" share
the users' data through the program folder's links, one of them starts
/usr/bin/tarabus, and apt removes and purges the package again. What the test
itself adds (its two users, and the group when it was new) goes at the end."""
import grp
import os
import pwd
import shutil
import stat
import tempfile

from package_test_support import (DATA_FOLDER, DESKTOP_FILES, GROUP, LAUNCHER, PROGRAM_FOLDER,
                                  run, running_program, as_user)

MEMBERS = ["tarabus-test-a", "tarabus-test-b"]
OUTSIDER = "nobody"
APT = ["apt-get", "-y", "-q"]
APT_ENVIRONMENT = dict(os.environ, DEBIAN_FRONTEND="noninteractive")


def check(results, package):
    if os.geteuid() != 0 or os.environ.get("CI") != "true":
        results.skip("installing the package", "only as root with CI=true")
        return
    if ever_installed() or os.path.lexists(DATA_FOLDER):
        results.skip("installing the package", "this machine has a tarabus installation")
        return
    group_existed = group_exists()
    try:
        installed = run(APT + ["install", str(package)], env=APT_ENVIRONMENT)
        if results.expect(installed.returncode == 0, "apt installs the package",
                          installed.stdout[-3000:]):
            check_installed_layout(results)
            for name in MEMBERS:
                add_member(name)
            check_sharing(results, *MEMBERS)
            check_start(results, MEMBERS[0])
            check_removal(results)
    finally:
        clean_up(group_existed)


def ever_installed():
    status = run(["dpkg-query", "--show", "--showformat=${Status}", "tarabus"])
    return status.returncode == 0 and "not-installed" not in status.stdout


def group_exists():
    try:
        grp.getgrnam(GROUP)
        return True
    except KeyError:
        return False


def add_member(name):
    run(["useradd", "--system", "--no-create-home", "--user-group", "--shell",
         "/usr/sbin/nologin", name], check=True)
    run(["adduser", "--quiet", name, GROUP], check=True)


def succeeds_as(name, script):
    return run(["sh", "-c", script], cwd="/", **as_user(name)).returncode == 0


def check_installed_layout(results):
    results.expect(os.path.realpath(LAUNCHER) == PROGRAM_FOLDER + "/tarabus",
                   "the launcher leads to the program")
    results.expect(group_exists(), f"postinst makes the group {GROUP}")
    for folder in (DATA_FOLDER, DATA_FOLDER + "/profily"):
        status = os.stat(folder)
        results.expect(stat.S_ISDIR(status.st_mode) and stat.S_IMODE(status.st_mode) == 0o2770
                       and status.st_gid == grp.getgrnam(GROUP).gr_gid,
                       f"{folder} is the group's, setgid, closed to others")
    error_log = PROGRAM_FOLDER + "/ErrorLog.txt"
    results.expect(os.path.lexists(error_log) and not os.path.exists(error_log),
                   "no error log exists before the first error")


def check_sharing(results, first, second):
    """With umask 022 each, members append to one error log, rewrite the list
    of users and delete each other's profiles, but add nothing to the program
    folder; others read nothing of it."""
    log = PROGRAM_FOLDER + "/ErrorLog.txt"
    appended = succeeds_as(first, f"printf 'a\\r\\n' >> {log}") and \
        succeeds_as(second, f"printf 'b\\r\\n' >> {log}")
    with open(DATA_FOLDER + "/ErrorLog.txt", "rb") as written:
        results.expect(appended and written.read() == b"a\r\nb\r\n",
                       "members append to one error log through the link")
    profiles = PROGRAM_FOLDER + "/profily"
    created = succeeds_as(first, f"mkdir {profiles}/A && printf x > {profiles}/A/zapisy.txt"
                          f" && printf 'A\\r\\n' > {profiles}/profily.txt")
    changed = succeeds_as(second, f"printf 'B\\r\\n' > {profiles}/profily.txt"
                          f" && rm -r {profiles}/A")
    with open(DATA_FOLDER + "/profily/profily.txt", "rb") as listed:
        results.expect(created and changed and listed.read() == b"B\r\n"
                       and not os.path.exists(profiles + "/A"),
                       "a member rewrites the list and deletes another member's profile")
    added = [name for name in ("qt.conf", "platforms")
             if succeeds_as(first, f"mkdir {PROGRAM_FOLDER}/{name}")]
    results.expect(not added, "members add nothing to the program folder", added)
    results.expect(not succeeds_as(OUTSIDER, f"cat {profiles}/profily.txt"),
                   "non-members read no profiles")


def check_start(results, member):
    account = pwd.getpwnam(member)
    runtime = tempfile.mkdtemp(prefix="tarabus-runtime-")
    try:
        os.chown(runtime, account.pw_uid, account.pw_gid)
        with running_program([LAUNCHER], runtime, user=member) as program:
            started = program is not None and \
                os.readlink(f"/proc/{program.pid}/exe") == PROGRAM_FOLDER + "/tarabus"
            results.expect(started, f"{LAUNCHER} runs for a member of {GROUP}")
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def check_removal(results):
    removed = run(APT + ["remove", "tarabus"], env=APT_ENVIRONMENT)
    left = [path for path in [PROGRAM_FOLDER, LAUNCHER] + DESKTOP_FILES
            if os.path.lexists(path)]
    results.expect(removed.returncode == 0 and not left,
                   "apt removes the program, the launcher and the desktop files", left)
    results.expect(os.path.exists(DATA_FOLDER + "/ErrorLog.txt")
                   and os.path.exists(DATA_FOLDER + "/profily/profily.txt"),
                   "removal keeps the users' data")
    purged = run(APT + ["purge", "tarabus"], env=APT_ENVIRONMENT)
    results.expect(purged.returncode == 0 and not os.path.lexists(DATA_FOLDER),
                   "purging deletes the users' data")


def clean_up(group_existed):
    for name in MEMBERS:
        run(["userdel", name])
    if ever_installed():
        run(["dpkg", "--purge", "tarabus"])
    if not group_existed and group_exists():
        run(["groupdel", GROUP])
