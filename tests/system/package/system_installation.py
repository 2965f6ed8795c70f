"""A real installation of the package, only as root with CI=true, on CI's
disposable machine. First a new installation: apt installs the package, two
members of the group "tarabus" share the users' data through the program
folder's links, one of them starts /usr/bin/tarabus, creates a user and
converses, and apt removes (keeping the data) and purges it. Then an
upgrade: over a stand-in of the earlier /opt layout that holds that user's
data, the package moves the data to /var/lib/tarabus, the other member logs
in as the same user, and apt purges everything again. What the test itself
adds (its two users, and the group when it was new) goes at the end."""
import grp
import os
import pwd
import shutil
import stat
import tempfile

import previous_layout
from installed_session import PackageInstallation, add_contact, converse, start_desktop
from package_test_support import (DATA_FOLDER, DESKTOP_FILES, DOCUMENTS_FOLDER, GROUP, LAUNCHER,
                                  MANUAL_PAGES, OLD_DATA_FOLDER, OLD_PROGRAM_FOLDER,
                                  PROGRAM_FOLDER, SHARED_FILES_FOLDER, as_user, run)

MEMBERS = ["tarabus-test-a", "tarabus-test-b"]
OUTSIDER = "nobody"
USER = "Petr"
APT = ["apt-get", "-y", "-q"]
APT_ENVIRONMENT = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
PACKAGE_PATHS = [PROGRAM_FOLDER, SHARED_FILES_FOLDER, DOCUMENTS_FOLDER, LAUNCHER] + \
    DESKTOP_FILES + MANUAL_PAGES
EVERY_PATH = PACKAGE_PATHS + [DATA_FOLDER, OLD_DATA_FOLDER, OLD_PROGRAM_FOLDER]


def check(results, package, work):
    if os.geteuid() != 0 or os.environ.get("CI") != "true":
        results.skip("installing the package", "only as root with CI=true")
        return
    if ever_installed() or any(os.path.lexists(path) for path in EVERY_PATH):
        results.skip("installing the package", "this machine has a tarabus installation")
        return
    group_existed = group_exists()
    sessions = tempfile.mkdtemp(prefix="tarabus-package-")
    os.chmod(sessions, 0o711)  # the members reach their homes inside
    desktop, reason = start_desktop(os.path.join(sessions, "desktop"))
    results.expect(desktop is not None, "a private X desktop starts", reason)
    try:
        users_data = new_installation(results, package, desktop, sessions)
        if users_data is not None:
            upgrade(results, package, work, desktop, sessions, users_data)
    finally:
        if desktop is not None:
            desktop.stop()
        clean_up(group_existed)
        shutil.rmtree(sessions, ignore_errors=True)


def new_installation(results, package, desktop, sessions):
    """Returns the users' data that the session left, or None when the
    installation failed."""
    if not install(results, package, "apt installs the package"):
        return None
    check_installed_layout(results)
    for name in MEMBERS:
        add_member(name)
    check_sharing(results, *MEMBERS)
    if desktop is not None:
        check_session(results, desktop, sessions, MEMBERS[0], new_user=True)
        check_address_book(results, desktop, sessions, MEMBERS[1])
    users_data = snapshot(DATA_FOLDER)
    check_removal(results)
    return users_data


def upgrade(results, package, work, desktop, sessions, users_data):
    """The earlier layout with USERS_DATA in it, then the package over it."""
    old = previous_layout.build(str(work))
    if not install(results, old, "apt installs the earlier layout's package"):
        return
    kept = os.path.join(sessions, "kept")
    placed = restore(users_data, kept, MEMBERS[1]) and succeeds_as(
        MEMBERS[1], f"cp -R {kept}/. {OLD_PROGRAM_FOLDER}/profily/"
        f" && printf 'chyba\\r\\n' >> {OLD_PROGRAM_FOLDER}/ErrorLog.txt")
    results.expect(placed, "a member writes profiles and an error log into the earlier layout")
    before = snapshot(OLD_DATA_FOLDER)
    if not install(results, package, "apt upgrades the earlier layout to the package"):
        return
    moved = snapshot(DATA_FOLDER)
    results.expect(moved == before and before,
                   f"the upgrade moves every profile and the error log to {DATA_FOLDER}",
                   sorted(set(before.items()) ^ set(moved.items()))[:10])
    left = [path for path in (OLD_DATA_FOLDER, OLD_PROGRAM_FOLDER) if os.path.lexists(path)]
    results.expect(not left, "nothing of the earlier layout is left", left)
    check_installed_layout(results, error_log_expected=True)
    if desktop is not None:
        check_session(results, desktop, sessions, MEMBERS[1], new_user=False)
    purge(results)


def ever_installed():
    status = run(["dpkg-query", "--show", "--showformat=${Status}", "tarabus"])
    return status.returncode == 0 and "not-installed" not in status.stdout


def group_exists():
    try:
        grp.getgrnam(GROUP)
        return True
    except KeyError:
        return False


def install(results, package, what):
    installed = run(APT + ["install", str(package)], env=APT_ENVIRONMENT)
    return results.expect(installed.returncode == 0, what, installed.stdout[-3000:])


def add_member(name):
    run(["useradd", "--system", "--no-create-home", "--user-group", "--shell",
         "/usr/sbin/nologin", name], check=True)
    run(["adduser", "--quiet", name, GROUP], check=True)


def succeeds_as(name, script):
    return run(["sh", "-c", script], cwd="/", **as_user(name)).returncode == 0


def snapshot(folder):
    """Every file below FOLDER by relative path: its bytes, owner, group and mode."""
    found = {}
    for path, _folders, files in os.walk(folder):
        for name in files:
            full = os.path.join(path, name)
            status = os.lstat(full)
            with open(full, "rb") as file:
                found[os.path.relpath(full, folder)] = (file.read(), status.st_uid,
                                                        status.st_gid,
                                                        stat.S_IMODE(status.st_mode))
    return found


def restore(users_data, folder, member):
    """Writes the profiles of USERS_DATA into FOLDER for MEMBER to copy, with
    the group's permissions the program gives them; False when there are none."""
    account = pwd.getpwnam(member)
    profiles = {name: data for name, (data, *_owner_and_mode) in users_data.items()
                if name.startswith("profily/")}
    for name, data in profiles.items():
        path = os.path.join(folder, os.path.relpath(name, "profily"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(data)
    for path, _folders, files in os.walk(folder):
        for name, mode in [(path, 0o770)] + [(os.path.join(path, file), 0o660) for file in files]:
            os.chown(name, account.pw_uid, account.pw_gid)
            os.chmod(name, mode)
    return bool(profiles)


def check_installed_layout(results, error_log_expected=False):
    results.expect(os.path.realpath(LAUNCHER) == PROGRAM_FOLDER + "/tarabus",
                   "the launcher leads to the program")
    results.expect(group_exists(), f"postinst makes the group {GROUP}")
    for folder in (DATA_FOLDER, DATA_FOLDER + "/profily"):
        status = os.stat(folder)
        results.expect(stat.S_ISDIR(status.st_mode) and stat.S_IMODE(status.st_mode) == 0o2770
                       and status.st_gid == grp.getgrnam(GROUP).gr_gid,
                       f"{folder} is the group's, setgid, closed to others")
    error_log = PROGRAM_FOLDER + "/ErrorLog.txt"
    if error_log_expected:
        results.expect(os.path.isfile(error_log), "the error log is reached through its link")
    else:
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
    os.remove(DATA_FOLDER + "/ErrorLog.txt")
    profiles = PROGRAM_FOLDER + "/profily"
    created = succeeds_as(first, f"mkdir {profiles}/A && printf x > {profiles}/A/zapisy.txt"
                          f" && printf 'A\\r\\n' > {profiles}/profily.txt")
    changed = succeeds_as(second, f"printf 'B\\r\\n' > {profiles}/profily.txt"
                          f" && rm -r {profiles}/A")
    with open(DATA_FOLDER + "/profily/profily.txt", "rb") as listed:
        results.expect(created and changed and listed.read() == b"B\r\n"
                       and not os.path.exists(profiles + "/A"),
                       "a member rewrites the list and deletes another member's profile")
    os.remove(DATA_FOLDER + "/profily/profily.txt")
    added = [name for name in ("qt.conf", "platforms")
             if succeeds_as(first, f"mkdir {PROGRAM_FOLDER}/{name}")]
    results.expect(not added, "members add nothing to the program folder", added)
    results.expect(not succeeds_as(OUTSIDER, f"ls {profiles}/"), "non-members read no profiles")


def check_session(results, desktop, sessions, member, new_user):
    what = "creates the user and converses" if new_user else f"logs in as {USER} and converses"
    try:
        executable, code = converse(desktop, PackageInstallation(desktop.display, member,
                                                                 sessions), USER, new_user)
    except Exception as error:  # a step that timed out or a file that is missing
        results.expect(False, f"{LAUNCHER}, started by a member, {what}",
                       f"{type(error).__name__}: {error}; screen: {desktop.last_screenshot}")
        return
    results.expect(executable == PROGRAM_FOLDER + "/tarabus" and code == 0,
                   f"{LAUNCHER}, started by a member, {what}", (executable, code))
    account = pwd.getpwnam(member)
    log = os.stat(f"{DATA_FOLDER}/profily/{USER}/zapisy.txt")
    results.expect(log.st_gid == grp.getgrnam(GROUP).gr_gid and log.st_mode & stat.S_IWGRP
                   and (not new_user or log.st_uid == account.pw_uid),
                   f"the conversation log lies in {DATA_FOLDER}, writable by the group",
                   (log.st_uid, log.st_gid, oct(log.st_mode)))


def check_address_book(results, desktop, sessions, member):
    try:
        saved = add_contact(desktop, PackageInstallation(desktop.display, member, sessions),
                            "Jana")
    except Exception as error:  # a step that timed out
        saved = f"{type(error).__name__}: {error}; screen: {desktop.last_screenshot}"
    results.expect(saved == b"Jana\t\t\r\n",
                   "a member saves a contact in their own address book", saved)


def check_removal(results):
    removed = run(APT + ["remove", "tarabus"], env=APT_ENVIRONMENT)
    left = [path for path in PACKAGE_PATHS if os.path.lexists(path)]
    results.expect(removed.returncode == 0 and not left,
                   "apt removes the program, its data files, the launcher, the desktop files, "
                   "the manual pages and the documents", left)
    results.expect(os.path.exists(f"{DATA_FOLDER}/profily/profily.txt"),
                   "removal keeps the users' data")
    purge(results)


def purge(results):
    purged = run(APT + ["purge", "tarabus"], env=APT_ENVIRONMENT)
    left = [path for path in EVERY_PATH if os.path.lexists(path)]
    results.expect(purged.returncode == 0 and not left and not ever_installed(),
                   "purging deletes the users' data and leaves nothing behind", left)


def clean_up(group_existed):
    for name in MEMBERS:
        run(["userdel", name])
    if ever_installed():
        run(["dpkg", "--purge", "tarabus"])
    for path in (DATA_FOLDER, OLD_DATA_FOLDER):
        shutil.rmtree(path, ignore_errors=True)
    if not group_existed and group_exists():
        run(["groupdel", GROUP])
