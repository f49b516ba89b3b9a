#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Zips a folder the same way every time.

make-zip.py OUT.zip FOLDER SECONDS

The zip holds the folder itself (its name, Vornel/, at the top) with every folder and file in
it, in the order of their names, each with the time SECONDS (the sources' time) and no owner,
access time or other field of the machine that made it: the same folder gives the same bytes.
"""

import os
import sys
import time
import zipfile


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip())
    out, folder, seconds = argv[1], os.path.abspath(argv[2]), int(argv[3])
    # a zip keeps a time as the local time of day without a zone: UTC, the same everywhere
    stamp = time.gmtime(seconds)[:6]
    top = os.path.basename(folder)
    entries = []
    for parent, folders, files in os.walk(folder):
        folders.sort()
        inside = os.path.relpath(parent, os.path.dirname(folder)).replace(os.sep, "/")
        entries.append((inside + "/", None))
        entries += [(f"{inside}/{name}", os.path.join(parent, name)) for name in sorted(files)]
    entries.sort()
    if not entries or entries[0][0] != top + "/":
        sys.exit(f"make-zip: {folder} is not a folder")
    scratch = out + ".tmp"
    with zipfile.ZipFile(scratch, "w") as archive:
        for name, path in entries:
            info = zipfile.ZipInfo(name, stamp)
            info.create_system = 0
            if path is None:
                info.external_attr = 0x10  # MS-DOS directory
                archive.writestr(info, b"")
                continue
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)
    os.replace(scratch, out)


if __name__ == "__main__":
    main(sys.argv)
