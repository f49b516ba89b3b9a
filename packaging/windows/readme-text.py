#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns the project's Markdown pages into the plain texts that ship on Windows.

readme-text.py --readme README.md README.txt
readme-text.py [--shipped-only] PAGE.md PAGE.txt
readme-text.py --check [--shipped-only] TEXT.txt...

With --readme, the text is the README a Windows user reads in Notepad beside the program: the
sections that are not for that user are left out (LEFT_OUT: the Linux package, the screenshots,
which the package does not carry, the developers' part), and the pages it names that ship beside
it are named by their shipped names (CARRIED). The README, and a page made with --shipped-only
(the page for IT), fail when they name a file of the sources that the package does not carry or
link a page that does not ship beside them; every page fails when a line is wider than 80
columns, a command of a code block too (it is not broken: the page's source has to be).
--check applies the same rules to texts as they ship, and exits with 1 when one breaks them.

Notepad shows a UTF-8 file as such when it starts with a byte-order mark, and breaks lines only
at CR LF on older Windows: the text is written that way. Headings become lines underlined with
=, - or ~ by their level, tables aligned columns (or, where too wide, one block a row), lists
bulleted lines, paragraphs are wrapped at 78 columns (never between a sign and what follows it:
"m_ef = 8" stays on one line); links keep their text, and an address outside the project in
brackets after it; images, HTML and the Markdown marks themselves are dropped.
"""

import html
import re
import sys
import textwrap
import unicodedata

WIDTH = 78
# a code line of the README wider than this goes on in lines of its own, indented
CODE_WIDTH = 80
# the README's sections (by heading, with what they hold) that are not for a Windows user
LEFT_OUT = {"Linux", "Внешний вид", "Снимки экрана", "Для разработчиков"}
# the pages of the sources the README names that ship beside it as text, by their shipped names
CARRIED = {"docs/tables.md": "tables.txt", "docs/windows-it.md": "windows-it.txt"}
# a file or folder of the sources, which the package does not carry
SOURCE_PATH = re.compile(r"\b(?:docs|scripts|packaging|core|platform|windows|shell|tests|bench|"
                         r"fuzz|data|build|winget)/|"
                         r"\b[\w.-]+\.(?:md|py|sh|cmake|json|wxs|nsi|cpp|h)\b")
# the pages a link reaches, as written (relative ones), for the check that each ships
linked = []


def width(text):
    """Columns TEXT takes in a monospaced font: combining marks (the bar of λ̄) take none."""
    return sum(0 if unicodedata.combining(c) else 1 for c in text)


def pad(text, columns):
    return text + " " * (columns - width(text))


IMAGE = re.compile(r"!\[([^\]]*)\]\([^)]*\)|!\[([^\]]*)\]\[[^\]]*\]")
LINK = re.compile(r"\[([^\]]+)\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REF_LINK = re.compile(r"\[([^\]]+)\]\[[^\]]*\]")
AUTOLINK = re.compile(r"<((?:https?|mailto):[^>\s]+)>")
CODE = re.compile(r"(`+)(.+?)\1")
STRONG = re.compile(r"(?<![\w*])(\*\*|__)(?=\S)(.+?)(?<=\S)\1(?![\w*])")
EMPHASIS = re.compile(r"(?<![\w*])([*_])(?=[^\s*_])(.+?)(?<=[^\s*_])\1(?![\w*])")
TAG = re.compile(r"<!--.*?-->|</?[A-Za-z][A-Za-z0-9-]*(?:\s[^<>]*)?/?>", re.S)
ESCAPE = re.compile(r"\\([\\`*_{}\[\]()#+\-.!|>~<])")


def inline(text):
    """TEXT of one block with its inline marks turned into plain text."""
    # code spans first: what they hold is literal
    spans = []

    def keep_code(match):
        spans.append(match.group(2).strip())
        return f"\0{len(spans) - 1}\0"

    text = CODE.sub(keep_code, text)
    text = re.sub(r"<br\s*/?>", " ", text, flags=re.I)
    text = IMAGE.sub("", text)
    text = re.sub(r"<img\b[^>]*>", "", text, flags=re.I)

    def link(match):
        label, target = match.group(1), match.group(2)
        if not re.match(r"(?:https?|mailto):|#", target):
            linked.append(target.partition("#")[0])
        if re.match(r"(?:https?|mailto):", target) and target not in label:
            return f"{label} ({target.removeprefix('mailto:')})"
        return label

    text = LINK.sub(link, text)
    text = REF_LINK.sub(r"\1", text)
    text = AUTOLINK.sub(r"\1", text)
    text = TAG.sub("", text)
    for _ in range(2):
        text = STRONG.sub(r"\2", text)
        text = EMPHASIS.sub(r"\2", text)
    text = ESCAPE.sub(r"\1", text)
    text = html.unescape(text)
    text = re.sub(r"\0(\d+)\0", lambda m: spans[int(m.group(1))], text)
    return re.sub(r"[ \t]+", " ", text).strip()


# a space the lines are not broken at, put back as a space after wrapping
GLUE = "\0"


def wrap(text, first="", rest=""):
    if not text:
        return []
    text = re.sub(r" ([=<>≤≥×→—–]) ", GLUE + r"\1" + GLUE, text)
    lines = textwrap.wrap(text, WIDTH, initial_indent=first, subsequent_indent=rest,
                          break_long_words=False, break_on_hyphens=False)
    return [line.replace(GLUE, " ") for line in lines]


def table_cells(line):
    line = line.strip()
    if line.startswith("|"):
        line = line[1:]
    if line.endswith("|") and not line.endswith("\\|"):
        line = line[:-1]
    return [inline(cell) for cell in re.split(r"(?<!\\)\|", line)]


def render_table(lines):
    rows = [table_cells(line) for line in lines
            if not re.fullmatch(r"\s*\|?(\s*:?-+:?\s*\|)*\s*:?-+:?\s*\|?\s*", line)]
    if not rows:
        return []
    header, body = rows[0], rows[1:]
    if not any(header):
        header = []
    # rows of images alone are empty now
    body = [row for row in body if any(row)]
    if not body and not header:
        return []
    count = max(len(row) for row in ([header] if header else []) + body)
    rows = [row + [""] * (count - len(row)) for row in ([header] if header else []) + body]
    # columns no row fills any more are dropped
    keep = [i for i in range(count) if any(row[i] for row in rows)]
    rows = [[row[i] for i in keep] for row in rows]
    widths = [max(width(row[i]) for row in rows) for i in range(len(keep))]
    out = []
    if sum(widths) + 2 * (len(widths) - 1) <= WIDTH:
        for n, row in enumerate(rows):
            out.append("  ".join(pad(cell, w) for cell, w in zip(row, widths)).rstrip())
            if n == 0 and header:
                out.append("  ".join("-" * w for w in widths))
        return out
    # too wide for columns: a block for each row, its cells named by the header
    names = rows[0] if header else [""] * len(keep)
    for row in rows[1:] if header else rows:
        first = True
        for name, cell in zip(names, row):
            if not cell:
                continue
            text = f"{name}: {cell}" if name else cell
            out += wrap(text, "  • " if first else "    ", "      ")
            first = False
        out.append("")
    return out[:-1]


def code_line(line):
    """A line of a code block, in lines of CODE_WIDTH columns at most, broken at spaces."""
    line = ("    " + line).rstrip()
    if width(line) <= CODE_WIDTH:
        return [line]
    return textwrap.wrap(line.strip(), CODE_WIDTH, initial_indent="    ",
                         subsequent_indent="        ", break_long_words=False,
                         break_on_hyphens=False)


def leave_out(lines, headings):
    """LINES without the sections whose heading is in HEADINGS, up to the next heading of the
    same or a higher level."""
    kept = []
    skipping = 0
    fence = None
    for line in lines:
        if fence is None and re.match(r"\s*(```+|~~~+)", line):
            fence = re.match(r"\s*(```+|~~~+)", line).group(1)
        elif fence is not None and line.strip().startswith(fence):
            fence = None
        else:
            heading = re.match(r"(#{1,6})\s+(.*?)\s*#*\s*$", line) if fence is None else None
            if heading:
                level = len(heading.group(1))
                if skipping and level <= skipping:
                    skipping = 0
                if not skipping and inline(heading.group(2)) in headings:
                    skipping = level
        if not skipping:
            kept.append(line)
    return kept


def drop_figures(lines):
    """LINES without the paragraphs that are pictures alone, which the package does not carry,
    and without the paragraph before each that introduces it (ending with a colon)."""
    paragraphs, current = [], []
    for line in lines + [""]:
        if line.strip():
            current.append(line)
            continue
        if current:
            paragraphs.append(current)
            current = []
        paragraphs.append([line])
    kept = []
    for paragraph in paragraphs:
        text = " ".join(line.strip() for line in paragraph)
        if text and not IMAGE.sub("", text).strip():
            while kept and not kept[-1][0].strip():
                kept.pop()
            if kept and kept[-1][-1].rstrip().endswith(":"):
                kept.pop()
            continue
        kept.append(paragraph)
    return [line for paragraph in kept for line in paragraph][:-1]


def convert(markdown, readme=False):
    lines = markdown.replace("\r\n", "\n").split("\n")
    if readme:
        lines = drop_figures(leave_out(lines, LEFT_OUT))
    out = []

    def blank():
        if out and out[-1] != "":
            out.append("")

    i = 0
    while i < len(lines):
        line = lines[i]
        stripped = line.strip()
        fence = re.match(r"\s*(```+|~~~+)", line)
        if fence:
            blank()
            i += 1
            while i < len(lines) and not lines[i].strip().startswith(fence.group(1)):
                # the README's are examples; elsewhere they are commands, which stay whole
                out += code_line(lines[i]) if readme else [("    " + lines[i]).rstrip()]
                i += 1
            i += 1
            blank()
            continue
        if not stripped:
            blank()
            i += 1
            continue
        if re.fullmatch(r"<!--.*-->", stripped) or re.match(r"\[[^\]]+\]:\s+\S", stripped):
            i += 1
            continue
        if stripped.startswith("<!--"):
            while i < len(lines) and "-->" not in lines[i]:
                i += 1
            i += 1
            continue
        heading = re.match(r"(#{1,6})\s+(.*?)\s*#*\s*$", line)
        if heading:
            text = wrap(inline(heading.group(2)))
            level = len(heading.group(1))
            blank()
            if out:
                out.append("")
            out += text
            if level <= 3:
                out.append("=-~"[level - 1] * max(width(line) for line in text))
            out.append("")
            i += 1
            continue
        if re.fullmatch(r"(\*\s*){3,}|(-\s*){3,}|(_\s*){3,}", stripped):
            blank()
            i += 1
            continue
        if stripped.startswith("|"):
            block = []
            while i < len(lines) and lines[i].strip().startswith("|"):
                block.append(lines[i])
                i += 1
            blank()
            out += render_table(block)
            blank()
            continue
        item = re.match(r"(\s*)([-*+]|\d+[.)])\s+(.*)", line)
        if item:
            depth = len(item.group(1).expandtabs()) // 2
            text = [item.group(3)]
            i += 1
            # continuation lines: indented, and not an item of their own
            while (i < len(lines) and lines[i].strip() and lines[i][:1] in " \t" and
                   not re.match(r"\s*([-*+]|\d+[.)])\s+", lines[i])):
                text.append(lines[i].strip())
                i += 1
            marker = "•" if item.group(2) in "-*+" else item.group(2)
            indent = "  " * (depth + 1)
            out += wrap(inline(" ".join(text)), f"{indent}{marker} ",
                        indent + " " * (width(marker) + 1))
            continue
        if stripped.startswith(">"):
            text = []
            while i < len(lines) and lines[i].strip().startswith(">"):
                text.append(lines[i].strip()[1:].strip())
                i += 1
            blank()
            out += wrap(inline(" ".join(text)), "    ", "    ")
            blank()
            continue
        paragraph = []
        while i < len(lines) and lines[i].strip() and not (
                lines[i].strip().startswith(("|", ">", "```", "~~~")) or
                re.match(r"#{1,6}\s", lines[i]) or
                re.match(r"\s*([-*+]|\d+[.)])\s+", lines[i])):
            paragraph.append(lines[i].strip())
            i += 1
        blank()
        out += wrap(inline(" ".join(paragraph)))
        blank()
    while out and out[-1] == "":
        out.pop()
    while out and out[0] == "":
        out.pop(0)
    # several blank lines in a row become one
    text = re.sub(r"\n{3,}", "\n\n", "\n".join(line.rstrip() for line in out))
    if readme:
        for page, shipped in CARRIED.items():
            text = text.replace(page, shipped)
    return text + "\n"


def faults_of(text, shipped_only):
    """What a shipped text may not hold: lines wider than 80 columns; and, where SHIPPED_ONLY,
    names of files the package does not carry and links to pages that do not ship."""
    faults = []
    for number, line in enumerate(text.split("\n"), 1):
        if shipped_only and SOURCE_PATH.search(line):
            faults.append(f"line {number} names a file the package does not carry: {line.strip()}")
        if width(line) > 80:
            faults.append(f"line {number} is {width(line)} columns wide: {line.strip()}")
    shipped = {page.rpartition("/")[2] for page in CARRIED}
    if shipped_only:
        faults += [f"it links {target}, which does not ship beside it" for target in linked
                   if target and target.rpartition("/")[2] not in shipped]
    return faults


def check(argv):
    shipped_only = argv[:1] == ["--shipped-only"]
    faults = []
    for name in argv[1:] if shipped_only else argv:
        with open(name, encoding="utf-8-sig") as f:
            text = f.read().replace("\r\n", "\n")
        faults += [f"{name}: {fault}" for fault in faults_of(text, shipped_only)]
    if faults:
        sys.exit("readme-text: the texts break the rules of what ships:\n  " +
                 "\n  ".join(faults))


def main(argv):
    if argv[1:2] == ["--check"]:
        return check(argv[2:])
    readme = argv[1:2] == ["--readme"]
    shipped_only = readme or argv[1:2] == ["--shipped-only"]
    if argv[1:2] in (["--readme"], ["--shipped-only"]):
        argv = argv[:1] + argv[2:]
    if len(argv) != 3:
        sys.exit(__doc__.strip())
    with open(argv[1], encoding="utf-8") as f:
        text = convert(f.read(), readme)
    faults = faults_of(text, shipped_only)
    if faults:
        sys.exit(f"readme-text: {argv[1]} makes a text that\n  " + "\n  ".join(faults))
    with open(argv[2], "w", encoding="utf-8-sig", newline="\r\n") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
