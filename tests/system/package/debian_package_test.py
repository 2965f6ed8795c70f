#!/usr/bin/env python3
"""The Debian package that cpack makes from a build folder: its files, links,
permissions, fields and maintainer scripts, the menu entry, the icon and the
AppStream data, and the unpacked program started through a link from another
folder. As root with CI=true the package is also installed, used and removed
(system_installation.py).

    debian_package_test.py BUILD_DIR VERSION
"""
import collections
import configparser
import os
import pathlib
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import system_installation
from package_test_support import (DESKTOP_ENTRY, DESKTOP_FILES, ICON, LAUNCHER, LINKS,
                                  METAINFO, PROGRAM_FOLDER, Results, run, running_program)

PLUGINS = ["pluginy/felgrin.exe", "pluginy/tobuna.exe", "pluginy/selvano.exe",
           "pluginy/morvana.exe"]
EXECUTABLES = ["tarabus"] + PLUGINS
SOUNDS = [f"zvuky/{name}.wav" for name in ("klep", "skrt", "start", "konec", "gong", "pozor")]
PROGRAM_FILES = EXECUTABLES + SOUNDS + ["mpegdll.dll", "slovnik.txt", "vtipy.txt",
                                        "manual/index.htm"]
# Found by dpkg-shlibdeps, plus what the libraries and scripts need at run time.
DEPENDS = ["libc6", "libqt6widgets6", "libqt6multimedia6", "libqt6network6", "libqt6dbus6",
           "libmpg123-0", "libout123-0", "libcurl4", "mpg123", "qt6-translations-l10n", "adduser",
           "acl"]

Entry = collections.namedtuple("Entry", "mode owner target")


def build_package(results, build_dir, version, output):
    made = run(["cpack", "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                "-B", str(output)])
    packages = sorted(output.glob(f"tarabus_{version}_*.deb"))
    results.expect(made.returncode == 0 and len(packages) == 1,
                   f"cpack makes one package tarabus_{version}_ARCH.deb", made.stdout[-3000:])
    return packages[0] if packages else None


def contents(package):
    """The package's members by absolute path, from dpkg-deb's tar listing."""
    listing = run(["dpkg-deb", "--contents", str(package)], check=True).stdout
    entries = {}
    for line in listing.splitlines():
        mode, owner, _size, _date, _time, name = line.split(maxsplit=5)
        name, _, target = name.partition(" -> ")
        entries[name.removeprefix(".").rstrip("/") or "/"] = Entry(mode, owner, target)
    return entries


def check_files(results, entries):
    missing = [name for name in PROGRAM_FILES
               if not entries.get(f"{PROGRAM_FOLDER}/{name}", Entry("-", "", "")).mode
               .startswith("-")]
    results.expect(not missing, "the whole program folder lies in /opt/tarabus", missing)
    wrong = [name for name in EXECUTABLES
             if entries.get(f"{PROGRAM_FOLDER}/{name}", Entry("", "", "")).mode != "-rwxr-xr-x"]
    results.expect(not wrong, "the programs are executable by everyone", wrong)
    for link, target in LINKS.items():
        entry = entries.get(link)
        results.expect(entry is not None and entry.mode.startswith("l") and entry.target == target,
                       f"{link} links to {target}", entry)
    absent = [name for name in DESKTOP_FILES if not entries.get(name, Entry("", "", "")).mode
              .startswith("-")]
    results.expect(not absent, "the desktop files lie where the desktop reads them", absent)


def check_nothing_else(results, entries):
    """Every member is the program folder's, a desktop file, the launcher or a
    folder on the way to one; all belong to root and nobody else may write."""
    wanted = set(DESKTOP_FILES) | {LAUNCHER, PROGRAM_FOLDER}
    folders = {str(parent) for name in wanted for parent in pathlib.PurePath(name).parents}
    stray = [name for name in entries
             if name not in wanted | folders and not name.startswith(PROGRAM_FOLDER + "/")]
    results.expect(not stray, "the package puts nothing anywhere else", stray)
    results.expect(not any(name.startswith(PROGRAM_FOLDER + "/share") for name in entries),
                   "the program folder holds no second copy of the desktop files")
    open_to_others = [name for name, entry in entries.items()
                      if not entry.mode.startswith("l") and "w" in entry.mode[5] + entry.mode[8]]
    results.expect(not open_to_others, "no packaged file is writable by others", open_to_others)
    results.expect(all(entry.owner == "root/root" for entry in entries.values()),
                   "every packaged file belongs to root")


def check_fields(results, package, version):
    def field(name):
        return run(["dpkg-deb", "--field", str(package), name], check=True).stdout.strip()

    architecture = run(["dpkg", "--print-architecture"], check=True).stdout.strip()
    results.expect(field("Package") == "tarabus" and field("Version") == version
                   and field("Architecture") == architecture,
                   f"package tarabus, version {version}, architecture {architecture}")
    results.expect(field("Maintainer") == "Tarabus <tarabus@tarabus.example>", "the maintainer")
    depends = {alternative.split()[0] for item in field("Depends").split(",")
               for alternative in item.split("|")}
    missing = [name for name in DEPENDS if name not in depends]
    results.expect(not missing,
                   "Depends names the libraries, mpg123, Qt's translations, adduser and acl",
                   missing)


def check_maintainer_scripts(results, package, work):
    control = work / "control"
    run(["dpkg-deb", "--control", str(package), str(control)], check=True)
    for script in ("postinst", "postrm"):
        path = control / script
        sound = path.is_file() and os.access(path, os.X_OK) and \
            run(["sh", "-n", str(path)]).returncode == 0
        results.expect(sound, f"{script} is an executable POSIX sh script")


def check_desktop_entry(results, root):
    path = root / DESKTOP_ENTRY.lstrip("/")
    if shutil.which("desktop-file-validate") is None:
        results.expect(False, "desktop-file-validate is there (scripts/setup.sh installs it)")
    else:
        checked = run(["desktop-file-validate", str(path)])
        results.expect(checked.returncode == 0 and not checked.stdout.strip(),
                       "the desktop entry is valid", checked.stdout)
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    results.expect(entry.get("Name") == "Tarabus"
                   and entry.get("Comment[cs]") == "Simulace rozhovoru s počítačem",
                   "the entry's name and Czech comment")
    launcher = os.path.basename(LAUNCHER)
    results.expect(entry.get("Exec", "").split()[:1] == [launcher]
                   and entry.get("TryExec") == launcher, "the entry starts the launcher")
    results.expect(entry.get("Icon") == pathlib.Path(ICON).stem, "the entry names the icon")


def check_metainfo(results, root):
    path = root / METAINFO.lstrip("/")
    text = path.read_text(encoding="utf-8")
    component = ElementTree.fromstring(text)
    results.expect(component.findtext("id") + ".metainfo.xml" == path.name
                   and "@" not in text, "the AppStream id matches its file, all filled in")
    results.expect(component.findtext("launchable") == os.path.basename(DESKTOP_ENTRY)
                   and component.findtext("icon") == pathlib.Path(ICON).stem,
                   "the AppStream data names the desktop entry and the icon")
    if shutil.which("appstreamcli") is None:
        results.skip("validating the AppStream data", "appstreamcli is not installed")
        return
    checked = run(["appstreamcli", "validate", "--no-net", str(path)])
    results.expect(checked.returncode == 0, "the AppStream data is valid", checked.stdout)


def check_icon(results, root, work):
    path = root / ICON.lstrip("/")
    results.expect(ElementTree.parse(path).getroot().tag == "{http://www.w3.org/2000/svg}svg",
                   "the icon is an SVG image")
    picture = work / "icon.png"
    drawn = run(["rsvg-convert", "-w", "48", "-h", "48", "-o", str(picture), str(path)])
    results.expect(drawn.returncode == 0 and picture.read_bytes().startswith(b"\x89PNG"),
                   "the icon renders", drawn.stdout)


def check_start_through_link(results, root, work):
    """The unpacked program, started through a link in another folder, finds
    its program folder: the login creates profily there, and the decoder
    library there lets it get so far."""
    program_folder = root / PROGRAM_FOLDER.lstrip("/")
    for link in LINKS:
        if link.startswith(PROGRAM_FOLDER):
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


def check_folder_install(results, build_dir, work):
    """A folder install keeps the desktop files inside the folder and makes
    none of the package's links."""
    folder = work / "folder"
    environment = {name: value for name, value in os.environ.items() if name != "DESTDIR"}
    run(["cmake", "--install", build_dir, "--prefix", str(folder)], env=environment, check=True)
    missing = [name for name in DESKTOP_FILES
               if not (folder / name.removeprefix("/usr/").lstrip("/")).is_file()]
    results.expect(not missing, "a folder install puts the desktop files in its share/", missing)
    results.expect(not any((folder / name).is_symlink() for name in ("profily", "ErrorLog.txt")),
                   "a folder install keeps its users' data in the folder itself")


def main():
    build_dir, version = sys.argv[1], sys.argv[2]
    results = Results()
    with tempfile.TemporaryDirectory() as temporary:
        work = pathlib.Path(temporary)
        check_folder_install(results, build_dir, work)
        package = build_package(results, build_dir, version, work / "package")
        if package is not None:
            entries = contents(package)
            check_files(results, entries)
            check_nothing_else(results, entries)
            check_fields(results, package, version)
            check_maintainer_scripts(results, package, work)
            root = work / "root"
            run(["dpkg-deb", "--extract", str(package), str(root)], check=True)
            check_desktop_entry(results, root)
            check_metainfo(results, root)
            check_icon(results, root, work)
            check_start_through_link(results, root, work)
            system_installation.check(results, package)
    return results.summary()


if __name__ == "__main__":
    sys.exit(main())
