#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes winget's manifests for the packages of this build.

make-winget.py OUT-FOLDER VERSION PUBLISHER URL SETUP.exe PACKAGE.msi README.md
               TEMPLATE.yaml.in...

Each template (winget/*.yaml.in) becomes OUT-FOLDER/NAME.yaml with the version, the publisher,
the address the packages are published at, their SHA-256, the MSI's ProductCode and UpgradeCode
and the descriptions of the README's opening (description.py: its first sentence and the whole
of it) filled in.
"""

import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest().upper()


def msi_property(package, name):
    with tempfile.TemporaryDirectory() as scratch:
        text = subprocess.run(["msiinfo", "export", os.path.abspath(package), "Property"],
                              check=True, capture_output=True, text=True, encoding="utf-8",
                              cwd=scratch).stdout
    for line in text.replace("\r", "").splitlines():
        key, _, value = line.partition("\t")
        if key == name:
            return value
    sys.exit(f"make-winget: {package} has no property {name}")


def described(readme, form):
    """The README's opening as description.py gives it in FORM (--short, --plain)."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                          "description.py")
    return subprocess.run([sys.executable, "-B", script, form, readme], check=True,
                          capture_output=True, text=True, encoding="utf-8").stdout


def main(argv):
    if len(argv) < 9:
        sys.exit(__doc__.strip())
    out, version, publisher, url, setup, msi, readme = argv[1:8]
    values = {
        "@VERSION@": version,
        "@PUBLISHER@": publisher,
        "@URL@": url.rstrip("/"),
        "@SETUP_SHA256@": sha256(setup),
        "@MSI_SHA256@": sha256(msi),
        "@MSI_PRODUCT_CODE@": msi_property(msi, "ProductCode"),
        "@MSI_UPGRADE_CODE@": msi_property(msi, "UpgradeCode"),
        # a JSON string is a YAML one, quoted; the block scalar's lines are indented by two
        "@SHORT_DESCRIPTION@": json.dumps(described(readme, "--short"), ensure_ascii=False),
        "@DESCRIPTION@": described(readme, "--plain").replace("\n", "\n  ").replace("\n  \n",
                                                                                 "\n\n"),
    }
    os.makedirs(out, exist_ok=True)
    for template in argv[8:]:
        with open(template, encoding="utf-8") as f:
            text = f.read()
        for token, value in values.items():
            text = text.replace(token, value)
        left = re.findall(r"@[A-Z0-9_]+@", text)
        if left:
            sys.exit(f"make-winget: {template} holds unknown placeholders: {left}")
        name = os.path.basename(template).removesuffix(".in")
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv)
