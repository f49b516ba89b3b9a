# SPDX-License-Identifier: MIT
"""The program's version as the root CMakeLists.txt sets it, the one place it is written.

The desktop walks, the screenshots and the installer checks run a build of this tree; its captions
name the major and minor version ("Ворнел v.1.0."), so these scripts read the version there rather
than write it again. A build configured with another version (-DVORNEL_VERSION=...) runs its
walks with that version in the environment variable VORNEL_VERSION, which ctest sets.
"""

import datetime
import os
import re
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def full():
    """The whole version, "1.0.0", from `set(VORNEL_VERSION 1.0.0)` of the root CMakeLists.txt."""
    if os.environ.get("VORNEL_VERSION"):
        return os.environ["VORNEL_VERSION"]
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(r"^\s*set\(VORNEL_VERSION\s+(\d+\.\d+\.\d+)\s*\)", f.read(), re.M)
    if not found:
        raise RuntimeError("the root CMakeLists.txt sets no VORNEL_VERSION")
    return found.group(1)


def short():
    """The major and minor version, "1.0", as the windows' captions name it."""
    return full().rsplit(".", 1)[0]


MONTHS = ("Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь",
          "Октябрь", "Ноябрь", "Декабрь")


def release_month():
    """The month and year the about box names, "Январь 2027 г.": VORNEL_RELEASE_MONTH where ctest
    sets it from CMake (cmake/VornelReleaseDate.cmake), else by the same rule, from
    SOURCE_DATE_EPOCH or the last commit's time, in UTC."""
    if os.environ.get("VORNEL_RELEASE_MONTH"):
        return os.environ["VORNEL_RELEASE_MONTH"]
    seconds = os.environ.get("SOURCE_DATE_EPOCH") or subprocess.run(
        ["git", "-C", ROOT, "log", "-1", "--format=%ct"], capture_output=True,
        check=True).stdout.decode().strip()
    when = datetime.datetime.fromtimestamp(int(seconds), datetime.timezone.utc)
    return f"{MONTHS[when.month - 1]} {when.year} г."
