#!/usr/bin/python3
"""Checks every character's font and size as another program read them.

    checkfonts.py odt <expected.json> <document.odt> [--strong-only] [--mutate CHAR]
    checkfonts.py dom <expected.json> <dumped.html> [--strong-only] [--mutate CHAR]

expected.json holds what the editor styled: {"paragraphs": [[[char, family,
points], ...], ...]}, one entry per code point.

odt: reads a document that LibreOffice wrote. LibreOffice keeps one font and
size per script class (Western, Asian, Complex), so each character is
compared with the properties of its own class, found through its spans, its
paragraph style, their parents and the default style.

dom: reads the DOM that headless Chromium dumped after probe.js wrote every
character's computed font-family and font-size into it.

--strong-only leaves out characters of no script class of their own (spaces,
marks, emoji, punctuation): LibreOffice's HTML import gives a span of only
such characters the paragraph's font, whatever the span says.

--mutate CHAR changes the expected font and size of the first CHAR, as a
wrongly styled fixture: the check must then fail.

Exit status: 0 all match, 1 a mismatch, 2 the input could not be read.
"""
import html
import json
import re
import sys
import unicodedata
import zipfile
import xml.etree.ElementTree as ET

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


# ---------------------------------------------------------------- expected

def load_expected(path, mutate):
    with open(path, encoding="utf-8") as f:
        paragraphs = json.load(f)["paragraphs"]
    expected = [[(c, family, float(points)) for c, family, points in p] for p in paragraphs]
    if mutate is not None:
        for p in expected:
            for i, (c, family, points) in enumerate(p):
                if c == mutate:
                    p[i] = (c, family + " Wrong", points + 1)
                    return expected
        raise SystemExit("no character %r to mutate" % mutate)
    return expected


# ---------------------------------------------------------------- script classes

def strong_class(c):
    """The script class LibreOffice gives a character, or None for a weak one."""
    cp = ord(c)
    if (0x1100 <= cp <= 0x11FF or 0x2E80 <= cp <= 0x9FFF or 0xA000 <= cp <= 0xA4CF
            or 0xAC00 <= cp <= 0xD7AF or 0xF900 <= cp <= 0xFAFF or 0xFE30 <= cp <= 0xFE4F
            or 0xFF00 <= cp <= 0xFFEF or 0x20000 <= cp <= 0x2FFFF):
        return "asian"
    if (0x0590 <= cp <= 0x08FF or 0x0900 <= cp <= 0x0DFF or 0x0E00 <= cp <= 0x0EFF
            or 0x0F00 <= cp <= 0x0FFF or 0x1780 <= cp <= 0x17FF):
        return "complex"
    if unicodedata.category(c).startswith("L"):
        return "western"
    return None


def script_classes(chars):
    """A weak character (space, mark, emoji, punctuation) takes the class of
    the strong one before it, at a paragraph's start the one after it."""
    classes = [strong_class(c) for c in chars]
    last = None
    for i, cls in enumerate(classes):
        if cls is None:
            classes[i] = last
        else:
            last = cls
    following = "western"
    for i in range(len(classes) - 1, -1, -1):
        if classes[i] is None:
            classes[i] = following
        elif strong_class(chars[i]) is not None:
            following = classes[i]
    return classes


# ---------------------------------------------------------------- ODF

class OdfStyles:
    FONT = {"western": ("style", "font-name", "fo", "font-family"),
            "asian": ("style", "font-name-asian", "style", "font-family-asian"),
            "complex": ("style", "font-name-complex", "style", "font-family-complex")}
    SIZE = {"western": ("fo", "font-size"), "asian": ("style", "font-size-asian"),
            "complex": ("style", "font-size-complex")}

    def __init__(self, roots):
        self.faces = {}
        self.styles = {}
        self.defaults = {}
        for root in roots:
            for face in root.iter(q("style", "font-face")):
                self.faces[face.get(q("style", "name"))] = unquote(face.get(q("svg", "font-family")))
            for tag in ("style", "default-style"):
                for s in root.iter(q("style", tag)):
                    props = s.find("style:text-properties", NS)
                    entry = (s.get(q("style", "parent-style-name")),
                             props.attrib if props is not None else {})
                    family = s.get(q("style", "family"))
                    if tag == "style":
                        self.styles[(family, s.get(q("style", "name")))] = entry
                    else:
                        self.defaults[family] = entry

    def chain(self, family, name):
        while name is not None and (family, name) in self.styles:
            parent, props = self.styles[(family, name)]
            yield props
            name = parent

    def lookup(self, spans, paragraph, attribute):
        chains = [self.chain("text", s) for s in reversed(spans)]
        chains.append(self.chain("paragraph", paragraph))
        chains.append([self.defaults.get("paragraph", (None, {}))[1]])
        for chain in chains:
            for props in chain:
                if attribute in props:
                    return props[attribute]
        return None

    def font(self, spans, paragraph, cls):
        p1, n1, p2, n2 = self.FONT[cls]
        name = self.lookup(spans, paragraph, q(p1, n1))
        if name is not None:
            return self.faces.get(name, name)
        family = self.lookup(spans, paragraph, q(p2, n2))
        return unquote(family) if family else None

    def size(self, spans, paragraph, cls):
        value = self.lookup(spans, paragraph, q(*self.SIZE[cls]))
        if value and value.endswith("pt"):
            return float(value[:-2])
        return None


def unquote(family):
    family = (family or "").strip()
    if len(family) >= 2 and family[0] == family[-1] and family[0] in "'\"":
        return family[1:-1]
    return family


def odf_characters(element, spans, out):
    """Appends (char, spans) for every character below a paragraph element."""
    if element.text:
        out.extend((c, spans) for c in element.text)
    for child in element:
        if child.tag == q("text", "span"):
            odf_characters(child, spans + [child.get(q("text", "style-name"))], out)
        elif child.tag == q("text", "s"):
            out.extend((" ", spans) for _ in range(int(child.get(q("text", "c"), "1"))))
        elif child.tag == q("text", "tab"):
            out.append(("\t", spans))
        elif child.tag == q("text", "line-break"):
            out.append(("\u2028", spans))
        else:
            odf_characters(child, spans, out)
        if child.tail:
            out.extend((c, spans) for c in child.tail)


def read_odt(path):
    with zipfile.ZipFile(path) as z:
        content = ET.fromstring(z.read("content.xml"))
        styles = ET.fromstring(z.read("styles.xml"))
    odf = OdfStyles([styles, content])
    body = content.find("office:body/office:text", NS)
    paragraphs = []
    for p in body.iter():
        if p.tag not in (q("text", "p"), q("text", "h")):
            continue
        chars = []
        odf_characters(p, [], chars)
        classes = script_classes([c for c, _ in chars])
        name = p.get(q("text", "style-name"))
        paragraphs.append([(c, odf.font(spans, name, cls), odf.size(spans, name, cls), cls)
                           for (c, spans), cls in zip(chars, classes)])
    # A document always ends with a paragraph; an empty last one is no text.
    while paragraphs and not paragraphs[-1]:
        paragraphs.pop()
    return paragraphs


# ---------------------------------------------------------------- Chromium's DOM

def read_dom(path):
    with open(path, encoding="utf-8") as f:
        dom = f.read()
    found = re.findall(r'<pre id="zindle-probe">(.*?)</pre>', dom, re.S)
    if not found:
        raise ValueError("the probe wrote no result")
    probe = json.loads(html.unescape(found[-1]))
    paragraphs = []
    for p in probe:
        paragraphs.append([(c, unquote(family.split(",")[0]), px * 72.0 / 96.0, "css")
                           for c, family, px in p])
    return paragraphs


# ---------------------------------------------------------------- comparing

def compare(expected, actual, strong_only):
    mismatches = []
    if len(expected) != len(actual):
        mismatches.append("%d paragraphs, expected %d" % (len(actual), len(expected)))
    for n, (want, got) in enumerate(zip(expected, actual)):
        text_want = "".join(c for c, _, _ in want)
        text_got = "".join(c for c, _, _, _ in got)
        if text_want != text_got:
            mismatches.append("paragraph %d reads %r, expected %r" % (n, text_got, text_want))
            continue
        for i, ((c, family, points), (_, font, size, cls)) in enumerate(zip(want, got)):
            if strong_only and strong_class(c) is None:
                continue
            if font != family or size is None or abs(size - points) > 0.01:
                mismatches.append("paragraph %d char %d %r (%s): %s %s pt, expected %s %g pt"
                                  % (n, i, c, cls, font, size, family, points))
    return mismatches


def main(argv):
    if len(argv) < 4 or argv[1] not in ("odt", "dom"):
        print(__doc__, file=sys.stderr)
        return 2
    mutate = argv[argv.index("--mutate") + 1] if "--mutate" in argv else None
    try:
        expected = load_expected(argv[2], mutate)
        actual = read_odt(argv[3]) if argv[1] == "odt" else read_dom(argv[3])
    except (OSError, ValueError, KeyError, zipfile.BadZipFile, ET.ParseError) as error:
        print("cannot read: %s" % error, file=sys.stderr)
        return 2
    strong_only = "--strong-only" in argv
    mismatches = compare(expected, actual, strong_only)
    for m in mismatches:
        print(m)
    if mismatches:
        return 1
    print("%d characters, every %sfont and size as styled"
          % (sum(len(p) for p in expected), "letter's " if strong_only else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
