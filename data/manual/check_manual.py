#!/usr/bin/env python3
"""Checks the manual: every page is well-formed HTML with the parts a page
needs, and every link inside the manual leads to a page and anchor that exist.

Usage: check_manual.py FOLDER PAGE...
"""
import os
import sys
from html.parser import HTMLParser
from urllib.parse import urlsplit

# Elements that never have an end tag.
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
        "source", "track", "wbr"}
# Every element but the empty ones must be closed explicitly, even where HTML
# would allow leaving the end tag out: that is what makes the nesting checkable.
# The parts every page of the manual has:
REQUIRED_ON_EVERY_PAGE = ("html", "head", "title", "body", "h1")


class PageChecker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.problems = []
        self.ids = set()
        self.links = []
        self.seen = set()
        self.charset_utf8 = False
        self.stylesheets = []

    def where(self):
        line, column = self.getpos()
        return f"line {line}, column {column + 1}"

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        self.seen.add(tag)
        if "id" in attributes:
            if attributes["id"] in self.ids:
                self.problems.append(f"{self.where()}: id '{attributes['id']}' used twice")
            self.ids.add(attributes["id"])
        if tag == "a" and "name" in attributes:
            self.ids.add(attributes["name"])
        if tag == "a" and "href" in attributes:
            self.links.append((attributes["href"], self.where()))
        if tag == "meta" and (attributes.get("charset") or "").lower() == "utf-8":
            self.charset_utf8 = True
        if tag == "link" and attributes.get("rel") == "stylesheet":
            self.stylesheets.append((attributes.get("href", ""), self.where()))
        if tag not in VOID:
            self.open.append((tag, self.where()))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            self.problems.append(f"{self.where()}: end tag for the empty element <{tag}>")
            return
        if not self.open:
            self.problems.append(f"{self.where()}: </{tag}> without a start tag")
            return
        expected, started = self.open[-1]
        if expected != tag:
            self.problems.append(
                f"{self.where()}: </{tag}> closes <{expected}> opened at {started}")
            # Recover as a browser would: close up to the matching element if any.
            for index in range(len(self.open) - 1, -1, -1):
                if self.open[index][0] == tag:
                    del self.open[index:]
                    break
            return
        self.open.pop()

    def finish(self):
        self.close()
        for tag, started in self.open:
            self.problems.append(f"<{tag}> opened at {started} is never closed")
        for tag in REQUIRED_ON_EVERY_PAGE:
            if tag not in self.seen:
                self.problems.append(f"the page has no <{tag}>")
        if not self.charset_utf8:
            self.problems.append('the page does not declare <meta charset="utf-8">')


def check_page(folder, page):
    path = os.path.join(folder, page)
    with open(path, "rb") as file:
        raw = file.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        return None, [f"not UTF-8: {error}"]
    if not text.lstrip().lower().startswith("<!doctype html>"):
        return None, ["does not start with <!DOCTYPE html>"]
    checker = PageChecker()
    checker.feed(text)
    checker.finish()
    return checker, checker.problems


def main(folder, pages):
    problems = []
    checkers = {}
    for page in pages:
        checker, page_problems = check_page(folder, page)
        problems += [f"{page}: {problem}" for problem in page_problems]
        if checker:
            checkers[page] = checker
    for page, checker in checkers.items():
        for href, where in checker.stylesheets:
            if not os.path.isfile(os.path.join(folder, href)):
                problems.append(f"{page}, {where}: stylesheet '{href}' does not exist")
        for href, where in checker.links:
            parts = urlsplit(href)
            if parts.scheme in ("http", "https", "mailto"):
                continue
            if parts.scheme:
                problems.append(f"{page}, {where}: link '{href}' has an unexpected scheme")
                continue
            target = parts.path or page
            if target not in checkers:
                problems.append(f"{page}, {where}: link '{href}' leads to no page of the manual")
            elif parts.fragment and parts.fragment not in checkers[target].ids:
                problems.append(f"{page}, {where}: link '{href}' leads to no anchor")
    unlinked = set(checkers) - {"index.htm"} - {
        (urlsplit(href).path or page) for page, c in checkers.items() for href, _ in c.links}
    problems += [f"{page}: no page links to it" for page in sorted(unlinked)]
    for problem in problems:
        print(problem)
    print(f"{len(pages)} pages checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
