# SPDX-License-Identifier: MIT
"""The program's version as the root CMakeLists.txt sets it, the one place it is written.

The desktop walks, the screenshots and the installer checks run a build of this tree; its captions
name the major and minor version ("Ворнел v.1.0."), so these scripts read the version there rather
than write it again. A build configured with another version (-DVORNEL_VERSION=...) runs its
walks with that version in the environment variable VORNEL_VERSION, which ctest sets.
"""

import os
import re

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
