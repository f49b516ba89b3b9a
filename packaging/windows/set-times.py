#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Gives every file and folder under FOLDER, FOLDER too, the time of the sources.

set-times.py FOLDER SECONDS

The installers store each file's time as it finds it, and the time of a copy is the time it was
made: set to the sources' time (SOURCE_DATE_EPOCH or the last commit), two builds store the same.
"""

import os
import sys


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip())
    folder, seconds = argv[1], int(argv[2])
    # what a folder holds first: a folder's time changes as its files are written
    for parent, folders, files in os.walk(folder, topdown=False):
        for name in files + folders:
            os.utime(os.path.join(parent, name), (seconds, seconds), follow_symlinks=False)
    os.utime(folder, (seconds, seconds))


if __name__ == "__main__":
    main(sys.argv)
