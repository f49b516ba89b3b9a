# SPDX-License-Identifier: MIT
"""with_tools.py TOOL... -- COMMAND [ARG...]: runs COMMAND when every TOOL is on the PATH.

When one is missing the test skips (exit 77, the SKIP_RETURN_CODE of the desktop tests) and says
which; with VORNEL_REQUIRE_TOOLS=1, as scripts/test and CI run the suite, it fails with the same
words (xsession.skip_or_fail, as the walks answer a missing tool or locale).
"""

import os
import shutil
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "scripts", "lib"))
from xsession import skip_or_fail  # noqa: E402


def main(argv):
    if "--" not in argv or argv.index("--") == len(argv) - 1:
        print("usage: with_tools.py TOOL... -- COMMAND [ARG...]", file=sys.stderr)
        return 2
    split = argv.index("--")
    tools, command = argv[:split], argv[split + 1:]
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        return skip_or_fail(f"not installed: {' '.join(missing)} (scripts/test installs it)")
    sys.stdout.flush()
    os.execvp(command[0], command)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
