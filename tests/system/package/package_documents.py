"""The package's documents and manual pages: the machine-readable copyright
file, the changelog, and every page of data/man, compressed as Debian
installs them."""
import gzip
import os
import pathlib
import re

from package_test_support import CHANGELOG, COPYRIGHT

DOCUMENTS = [COPYRIGHT, CHANGELOG]
COPYRIGHT_FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def source_pages(source_dir):
    """Each page of data/man by the path the package gives it: Czech pages
    under cs/man1, English ones under man1."""
    pages = {}
    for language, folder in (("cs/", "data/man"), ("", "data/man/en")):
        for page in sorted(pathlib.Path(source_dir, folder).glob("*.1")):
            pages[f"/usr/share/man/{language}man1/{page.name}.gz"] = page
    return pages


def expected_manual_pages(source_dir):
    return list(source_pages(source_dir))


def unpacked(root, name):
    return pathlib.Path(root, name.lstrip("/"))


def is_reproducible_gzip(data):
    """gzip -n: no file name and no time inside."""
    return data[:2] == b"\x1f\x8b" and not data[3] & 0x08 and data[4:8] == b"\0\0\0\0"


def check_manual_pages(results, root, entries, source_dir, launchers):
    pages = source_pages(source_dir)
    packaged = {name for name, entry in entries.items()
                if name.startswith("/usr/share/man/") and entry.mode.startswith("-")}
    results.expect(packaged == set(pages), "the package holds every page of data/man",
                   sorted(packaged ^ set(pages)))
    wrong = []
    for name, source in pages.items():
        path = unpacked(root, name)
        data = path.read_bytes() if path.is_file() else b""
        if not is_reproducible_gzip(data) or gzip.decompress(data) != source.read_bytes():
            wrong.append(name)
    results.expect(not wrong, "each manual page is its source, compressed with gzip -9n", wrong)
    without = [command for command in launchers
               for language in ("cs/", "")
               if f"/usr/share/man/{language}man1/{os.path.basename(command)}.1.gz" not in packaged]
    results.expect(not without, "every command in /usr/bin has a Czech and an English page",
                   without)


def paragraphs(text):
    """The fields of each paragraph of a deb822 file; continuation lines are
    left out."""
    found = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields = {}
        for line in block.splitlines():
            if line and not line[0].isspace() and ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        found.append(fields)
    return found


def check_copyright(results, root):
    path = unpacked(root, COPYRIGHT)
    text = path.read_text(encoding="utf-8") if path.is_file() else ""
    found = paragraphs(text) if text else [{}]
    header, files = found[0], found[1:]
    results.expect(header.get("Format") == COPYRIGHT_FORMAT and header.get("Upstream-Name"),
                   "the copyright file is machine-readable (DEP-5)", header)
    results.expect(any(paragraph.get("Files") == "*" and paragraph.get("Copyright")
                       and paragraph.get("License") for paragraph in files),
                   "the copyright file covers every file with its copyright and licence")


def check_changelog(results, root, version):
    path = unpacked(root, CHANGELOG)
    data = path.read_bytes() if path.is_file() else b""
    first_line = gzip.decompress(data).decode("utf-8").split("\n", 1)[0] \
        if is_reproducible_gzip(data) else ""
    results.expect(first_line.startswith(f"tarabus ({version}) "),
                   "the compressed changelog's newest entry is this version", first_line)


def check(results, root, entries, source_dir, version, launchers):
    check_manual_pages(results, root, entries, source_dir, launchers)
    check_copyright(results, root)
    check_changelog(results, root, version)
