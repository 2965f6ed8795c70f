"""The menu entry, the icon and the AppStream data as the package installs
them, checked with the desktop's own validators."""
import configparser
import os
import pathlib
import shutil
import xml.etree.ElementTree as ElementTree

from package_test_support import DESKTOP_ENTRY, ICON, LAUNCHER, METAINFO, run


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
