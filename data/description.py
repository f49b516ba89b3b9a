#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the program does, in the words of the README's opening, for the texts that describe it.

description.py --metainfo README.md    the opening as the metainfo's Russian <p> and <ul>
description.py --short README.md       its first sentence, for winget's ShortDescription
description.py --plain README.md       the whole opening as plain text, for winget's Description

The opening is what README.md holds between its title and its first "##" heading: paragraphs
and a list. It is said there once, and the metainfo and winget's manifest take it from there,
so a window or a check added to its list is described alike everywhere. The short form is the
first sentence without the product's name ("Ворнел — калькулятор…" gives "Калькулятор…"), at
most SHORT_LIMIT characters, as winget allows.
"""

import html
import re
import sys

SHORT_LIMIT = 256
NAME = "Ворнел — "

LINK = re.compile(r"\[([^\]]+)\]\([^)]*\)")
CODE = re.compile(r"(`+)(.+?)\1")
STRONG = re.compile(r"(\*\*|__)(?=\S)(.+?)(?<=\S)\1")
COMMENT = re.compile(r"<!--.*?-->", re.S)


def plain(text):
    """TEXT of one block without its Markdown marks."""
    text = CODE.sub(r"\2", text)
    text = LINK.sub(r"\1", text)
    text = STRONG.sub(r"\2", text)
    return re.sub(r"\s+", " ", text).strip()


def opening(markdown):
    """The opening's blocks, in order: ("p", text) for a paragraph, ("ul", [text, ...]) for a
    list."""
    lines = COMMENT.sub("", markdown).replace("\r\n", "\n").split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("# ")) + 1
    end = next(i for i, line in enumerate(lines) if line.startswith("## "))
    blocks = []
    for chunk in re.split(r"\n\s*\n", "\n".join(lines[start:end])):
        if not chunk.strip():
            continue
        if re.match(r"\s*[-*] ", chunk):
            items = re.split(r"\n\s*[-*] ", "\n" + chunk.strip())[1:]
            blocks.append(("ul", [plain(item) for item in items]))
        else:
            blocks.append(("p", plain(chunk)))
    if not blocks or blocks[0][0] != "p":
        sys.exit("description: README.md opens with no paragraph under its title")
    return blocks


def short(blocks):
    first = blocks[0][1]
    # the first sentence: up to a full stop followed by a space and a capital, or the end
    sentence = re.match(r"(.+?[.!?])(?=\s+[А-ЯЁA-Z]|\s*$)", first).group(1)
    sentence = sentence.removeprefix(NAME)
    sentence = sentence[:1].upper() + sentence[1:]
    if len(sentence) > SHORT_LIMIT:
        sys.exit(f"description: the README's first sentence is {len(sentence)} characters "
                 f"without «{NAME.strip()}», more than winget's {SHORT_LIMIT}: {sentence}")
    return sentence


def plain_text(blocks):
    parts = []
    for kind, value in blocks:
        parts.append(value if kind == "p" else "\n".join(f"- {item}" for item in value))
    return "\n\n".join(parts)


def metainfo(blocks, indent="    "):
    out = []
    for kind, value in blocks:
        if kind == "p":
            out.append(f"{indent}<p>{html.escape(value, quote=False)}</p>")
        else:
            out.append(f"{indent}<ul>")
            out += [f"{indent}  <li>{html.escape(item, quote=False)}</li>" for item in value]
            out.append(f"{indent}</ul>")
    return "\n".join(out)


def main(argv):
    forms = {"--metainfo": metainfo, "--short": short, "--plain": plain_text}
    if len(argv) != 3 or argv[1] not in forms:
        sys.exit(__doc__.strip())
    with open(argv[2], encoding="utf-8") as f:
        blocks = opening(f.read())
    sys.stdout.write(forms[argv[1]](blocks))


if __name__ == "__main__":
    main(sys.argv)
