#!/usr/bin/env python3
"""The Debian package that cpack makes from a build folder: its files, links,
permissions, fields, documents, manual pages and maintainer scripts, what
lintian says of it, the menu entry, the icon and the AppStream data, and the
unpacked program started through a link from another folder. As root with
CI=true the package is also installed, upgraded over the earlier layout, used
and removed (system_installation.py).

    debian_package_test.py SOURCE_DIR BUILD_DIR PACKAGE_VERSION
"""
import os
import pathlib
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written beside the sources
import package_documents  # noqa: E402
import system_installation  # noqa: E402
from desktop_files import check_desktop_entry, check_icon, check_metainfo  # noqa: E402
from package_listing import Entry, contents, resolve  # noqa: E402
from package_test_support import (DESKTOP_FILES, LAUNCHER, LINKS, PROGRAM_FOLDER,  # noqa: E402
                                  SHARED_FILES_FOLDER, USER_DATA_LINKS, Results, run,
                                  running_program)

PLUGINS = ["pluginy/felgrin.exe", "pluginy/tobuna.exe", "pluginy/selvano.exe",
           "pluginy/morvana.exe"]
EXECUTABLES = ["tarabus"] + PLUGINS
SOUNDS = [f"zvuky/{name}.wav" for name in ("klep", "skrt", "start", "konec", "gong", "pozor")]
# What the program reads from its folder and is the same on every architecture.
DATA_FILES = SOUNDS + ["slovnik.txt", "vtipy.txt", "manual/index.htm"]
PROGRAM_FILES = EXECUTABLES + DATA_FILES + ["mpegdll.dll", "libtarabus_sounds.so"]
# The libraries whose packages dpkg-shlibdeps must name. Their names differ by
# release (libcurl4 on Debian 12, libcurl4t64 on Debian 13), so each is looked
# up as the package that holds the library on the machine that built it.
LIBRARIES = ["libc.so.6", "libQt6Widgets.so.6", "libQt6Multimedia.so.6", "libQt6DBus.so.6",
             "libmpg123.so.0", "libout123.so.0", "libcurl.so.4"]
# What the libraries and the scripts need at run time besides.
RUN_TIME_DEPENDS = ["mpg123", "qt6-translations-l10n", "adduser", "acl"]
NO_ENTRY = Entry("", "", "")


def build_package(results, build_dir, version, output):
    made = run(["cpack", "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                "-B", str(output)])
    packages = sorted(output.glob(f"tarabus_{version}_*.deb"))
    results.expect(made.returncode == 0 and len(packages) == 1,
                   f"cpack makes one package tarabus_{version}_ARCH.deb", made.stdout[-3000:])
    return packages[0] if packages else None


def check_files(results, entries):
    """The program folder holds the programs and reaches everything else it
    reads through links; its data files lie in /usr/share/tarabus."""
    found = {name: resolve(entries, f"{PROGRAM_FOLDER}/{name}") for name in PROGRAM_FILES}
    missing = [name for name, path in found.items()
               if not entries.get(path, NO_ENTRY).mode.startswith("-")]
    results.expect(not missing, f"the program folder {PROGRAM_FOLDER} reaches every file",
                   missing)
    elsewhere = [name for name in EXECUTABLES + ["mpegdll.dll"]
                 if found[name] != f"{PROGRAM_FOLDER}/{name}"]
    results.expect(not elsewhere, "the programs and the decoder library lie in the program "
                   "folder itself", elsewhere)
    wrong = [name for name in EXECUTABLES
             if entries.get(f"{PROGRAM_FOLDER}/{name}", NO_ENTRY).mode != "-rwxr-xr-x"]
    results.expect(not wrong, "the programs are executable by everyone", wrong)
    outside = [name for name in DATA_FILES
               if not found[name].startswith(SHARED_FILES_FOLDER + "/")]
    results.expect(not outside, f"the data files lie in {SHARED_FILES_FOLDER}", outside)
    for link, target in LINKS.items():
        entry = entries.get(link)
        results.expect(entry is not None and entry.mode.startswith("l") and entry.target == target,
                       f"{link} links to {target}", entry)
    absent = [name for name in DESKTOP_FILES
              if not entries.get(name, NO_ENTRY).mode.startswith("-")]
    results.expect(not absent, "the desktop files lie where the desktop reads them", absent)


def check_nothing_else(results, entries, expected_pages):
    """Every member is the program folder's, its data's, a desktop file, a
    document, a manual page, a launcher or a folder on the way to one; all
    belong to root and nobody else may write."""
    wanted = set(DESKTOP_FILES) | set(expected_pages) | set(package_documents.DOCUMENTS) | \
        {LAUNCHER, PROGRAM_FOLDER, SHARED_FILES_FOLDER} | set(launchers(entries))
    folders = {str(parent) for name in wanted for parent in pathlib.PurePath(name).parents}
    stray = [name for name in entries
             if name not in wanted | folders
             and not name.startswith((PROGRAM_FOLDER + "/", SHARED_FILES_FOLDER + "/"))]
    results.expect(not stray, "the package puts nothing anywhere else", stray)
    results.expect(not any(name.startswith(PROGRAM_FOLDER + "/share") for name in entries),
                   "the program folder holds no second copy of the desktop files")
    open_to_others = [name for name, entry in entries.items()
                      if not entry.mode.startswith("l") and "w" in entry.mode[5] + entry.mode[8]]
    results.expect(not open_to_others, "no packaged file is writable by others", open_to_others)
    results.expect(all(entry.owner == "root/root" for entry in entries.values()),
                   "every packaged file belongs to root")


def launchers(entries):
    """The commands in /usr/bin: links to a program of the program folder."""
    return [name for name, entry in entries.items()
            if name.startswith("/usr/bin/") and entry.mode.startswith("l")
            and resolve(entries, name) == f"{PROGRAM_FOLDER}/{os.path.basename(name)}"]


def check_fields(results, package, version):
    def field(name):
        return run(["dpkg-deb", "--field", str(package), name], check=True).stdout.strip()

    architecture = run(["dpkg", "--print-architecture"], check=True).stdout.strip()
    results.expect(field("Package") == "tarabus" and field("Version") == version
                   and field("Architecture") == architecture,
                   f"package tarabus, version {version}, architecture {architecture}")
    results.expect(field("Maintainer") == "Tarabus <tarabus@tarabus.example>", "the maintainer")
    results.expect(field("Section") == "misc", "the section misc", field("Section"))
    depends = {alternative.split()[0] for item in field("Depends").split(",")
               for alternative in item.split("|")}
    libraries = {library: library_package(library) for library in LIBRARIES}
    unowned = [library for library, package in libraries.items() if package is None]
    results.expect(not unowned, "every library the programs link belongs to an installed package",
                   unowned)
    missing = [name for name in list(libraries.values()) + RUN_TIME_DEPENDS
               if name is not None and name not in depends]
    results.expect(not missing,
                   "Depends names the libraries' packages of this release, mpg123, Qt's "
                   "translations, adduser and acl", missing)


def library_package(library):
    """The installed package that holds the shared library LIBRARY (by its
    file name) in a library folder, or None."""
    found = run(["dpkg-query", "--search", f"*/{library}"])
    for line in found.stdout.splitlines():
        package, _, path = line.partition(": ")
        if path.startswith(("/lib/", "/usr/lib/")) and os.path.basename(path) == library \
                and "," not in package and " " not in package:
            return package.split(":")[0]
    return None


def check_maintainer_scripts(results, package, work):
    control = work / "control"
    run(["dpkg-deb", "--control", str(package), str(control)], check=True)
    for script in ("postinst", "postrm"):
        path = control / script
        sound = path.is_file() and os.access(path, os.X_OK) and \
            run(["sh", "-n", str(path)]).returncode == 0
        results.expect(sound, f"{script} is an executable POSIX sh script")


def check_lintian(results, package):
    if shutil.which("lintian") is None:
        results.expect(False, "lintian is there (scripts/setup.sh installs it)")
        return
    checked = run(["lintian", "--fail-on", "error,warning", "--tag-display-limit", "0",
                   str(package)])
    complaints = [line for line in checked.stdout.splitlines() if line[:2] in ("E:", "W:")]
    results.expect(checked.returncode == 0 and not complaints,
                   "lintian reports no error and no warning", checked.stdout[-3000:])


def check_start_through_link(results, root, work):
    """The unpacked program, started through a link in another folder, finds
    its program folder: the login creates profily there, and the decoder
    library and the data files it reaches through the folder's own links let
    it get so far."""
    program_folder = root / PROGRAM_FOLDER.lstrip("/")
    for link in USER_DATA_LINKS:
        (root / link.lstrip("/")).unlink()
    elsewhere = work / "bin"
    elsewhere.mkdir()
    (elsewhere / "tarabus").symlink_to(program_folder / "tarabus")
    runtime = work / "runtime"
    runtime.mkdir(mode=0o700)
    profiles = program_folder / "profily"
    with running_program([str(elsewhere / "tarabus")], runtime, also=profiles.is_dir) as program:
        results.expect(program is not None and not (elsewhere / "profily").exists(),
                       "started through a link, the program uses its own folder")


def check_folder_install(results, build_dir, expected_pages, work):
    """A folder install keeps the desktop files and the manual pages inside
    the folder, keeps its data files there, and makes none of the package's
    links."""
    folder = work / "folder"
    environment = {name: value for name, value in os.environ.items() if name != "DESTDIR"}
    run(["cmake", "--install", build_dir, "--prefix", str(folder)], env=environment, check=True)
    missing = [name for name in DESKTOP_FILES + expected_pages
               if not (folder / name.removeprefix("/usr/").lstrip("/")).is_file()]
    results.expect(not missing, "a folder install puts the desktop files and the manual pages "
                   "in its share/", missing)
    links = [str(path) for path in folder.rglob("*") if path.is_symlink()]
    results.expect(not links, "a folder install makes no links", links)
    results.expect(all((folder / name).is_file() for name in PROGRAM_FILES),
                   "a folder install holds the whole program itself")


def check_package(results, package, source_dir, version, work):
    entries = contents(package)
    expected_pages = package_documents.expected_manual_pages(source_dir)
    check_files(results, entries)
    check_nothing_else(results, entries, expected_pages)
    check_fields(results, package, version)
    check_maintainer_scripts(results, package, work)
    check_lintian(results, package)
    root = work / "root"
    run(["dpkg-deb", "--extract", str(package), str(root)], check=True)
    package_documents.check(results, root, entries, source_dir, version, launchers(entries))
    check_desktop_entry(results, root)
    check_metainfo(results, root)
    check_icon(results, root, work)
    check_start_through_link(results, root, work)


def main():
    source_dir, build_dir, version = sys.argv[1:4]
    results = Results()
    with tempfile.TemporaryDirectory() as temporary:
        work = pathlib.Path(temporary)
        check_folder_install(results, build_dir,
                             package_documents.expected_manual_pages(source_dir), work)
        package = build_package(results, build_dir, version, work / "package")
        if package is not None:
            check_package(results, package, source_dir, version, work)
            system_installation.check(results, package, work)
    return results.summary()


if __name__ == "__main__":
    sys.exit(main())
