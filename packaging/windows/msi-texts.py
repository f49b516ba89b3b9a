#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the Russian texts into an MSI that wixl built with placeholders in their place.

msi-texts.py PACKAGE.msi TOKEN=TEXT...

wixl stores the tables' strings in the Western code page (1252) and drops what that cannot hold,
Cyrillic among it. This sets the package's code page to 1251 (Cyrillic) and then, in every table,
replaces each TOKEN in a string by its TEXT, row by row, with msitools' msibuild and msiinfo.
Fails when a token is left anywhere, or when a text cannot be written in code page 1251.
"""

import subprocess
import sys
import tempfile
import os

CODEPAGE = 1251


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True,
                          encoding="utf-8").stdout


def rows_of(package, table):
    """The columns, the primary key columns and the rows of TABLE, as msiinfo exports them."""
    lines = run("msiinfo", "export", package, table).splitlines()
    if len(lines) < 3:
        return [], [], []
    columns = lines[0].split("\t")
    keys = lines[2].split("\t")[1:]
    rows = [line.split("\t") for line in lines[3:] if line]
    return columns, keys, rows


def quote(value):
    if "'" in value:
        sys.exit(f"msi-texts: a text holds a quote, which the query cannot: {value!r}")
    return f"'{value}'"


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__.strip())
    package = argv[1]
    texts = dict(arg.split("=", 1) for arg in argv[2:])
    for text in texts.values():
        text.encode(f"cp{CODEPAGE}")  # raises when the code page cannot hold it

    with tempfile.TemporaryDirectory() as scratch:
        idt = os.path.join(scratch, "_ForceCodepage.idt")
        with open(idt, "w", newline="") as f:
            f.write(f"\r\n\r\n{CODEPAGE}\t_ForceCodepage\r\n")
        run("msibuild", package, "-i", idt)

    left = []
    for table in run("msiinfo", "tables", package).split():
        if table.startswith("_"):
            continue
        columns, keys, rows = rows_of(package, table)
        for row in rows:
            changed = {}
            for column, value in zip(columns, row):
                new = value
                for token, text in texts.items():
                    new = new.replace(token, text)
                if new != value:
                    changed[column] = new
            if not changed:
                continue
            where = " AND ".join(f"`{key}` = {quote(row[columns.index(key)])}" for key in keys)
            assignments = ", ".join(f"`{column}` = {quote(value)}"
                                    for column, value in changed.items())
            run("msibuild", package, "-q", f"UPDATE `{table}` SET {assignments} WHERE {where}")
        for row in rows_of(package, table)[2]:
            left += [f"{table}: {value}" for value in row
                     if any(token in value for token in texts)]
    if left:
        sys.exit("msi-texts: placeholders left in the package:\n  " + "\n  ".join(left))


if __name__ == "__main__":
    main(sys.argv)
