"""The members of a .deb as dpkg-deb lists them, and where a member path
leads through the package's own links."""
import collections
import posixpath

from package_test_support import run

Entry = collections.namedtuple("Entry", "mode owner target")


def contents(package):
    """The package's members by absolute path, from dpkg-deb's tar listing."""
    listing = run(["dpkg-deb", "--contents", str(package)], check=True).stdout
    entries = {}
    for line in listing.splitlines():
        mode, owner, _size, _date, _time, name = line.split(maxsplit=5)
        name, _, target = name.partition(" -> ")
        entries[name.removeprefix(".").rstrip("/") or "/"] = Entry(mode, owner, target)
    return entries


def resolve(entries, path):
    """PATH with every link among the members followed, in each of its
    folders too, as the installed system would follow them."""
    parts = path.strip("/").split("/")
    resolved = "/"
    for part in parts:
        resolved = posixpath.join(resolved, part)
        for _ in range(10):
            entry = entries.get(resolved)
            if entry is None or not entry.mode.startswith("l"):
                break
            resolved = posixpath.normpath(
                posixpath.join(posixpath.dirname(resolved), entry.target))
    return resolved
