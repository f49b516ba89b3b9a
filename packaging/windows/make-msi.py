#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the MSI from vornel.wxs with wixl, and finishes what wixl leaves undone.

make-msi.py OUT.msi VORNEL.wxs FILES.wxi TEXTS.txt

Runs in the folder of VORNEL.wxs (wixl takes paths relative to it). Then:
- every build gets a ProductCode and a PackageCode of its own (random), the UpgradeCode stays:
  a rebuild of the same version, re-signed say, is a new product that replaces the installed
  one instead of being refused as the same product from another package;
- the upgrade row includes the package's own version (IncludeMaximum, which wixl drops), so
  that such a rebuild removes the installed build first;
- the custom action that gives the entry in the list of programs its InstallLocation runs right
  after CostFinalize, which resolves the folder, and so before RegisterProduct writes the entry:
  wixl ignores the After= of a custom action and puts it last;
- the Russian texts (TEXTS.txt: TOKEN=TEXT lines) are written in code page 1251 (msi-texts.py);
- the summary information names the language the package is in, 1049, as ProductLanguage;
- each program and DLL of FILES.wxi that carries a version resource gets its version in the
  File table, without the hash that only unversioned files carry.
"""

import os
import re
import struct
import subprocess
import sys
import uuid
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGE = 1049


def run(*args, cwd=None):
    return subprocess.run(args, check=True, capture_output=True, text=True, encoding="utf-8",
                          cwd=cwd).stdout


def query(package, sql):
    run("msibuild", package, "-q", sql)


def quoted(value):
    if "'" in value:
        sys.exit(f"make-msi: a value holds a quote, which the query cannot: {value!r}")
    return f"'{value}'"


def rows(package, table):
    lines = run("msiinfo", "export", package, table).splitlines()
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def pe_version(path):
    """The file version of a program or DLL's version resource, as a.b.c.d, or None."""
    with open(path, "rb") as f:
        data = f.read()
    # VS_FIXEDFILEINFO: its signature, the structure version, then the file version's halves
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    if at < 0 or at + 16 > len(data):
        return None
    ms, ls = struct.unpack_from("<II", data, at + 8)
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip())
    package, wxs, wxi, texts_file = (os.path.abspath(a) for a in argv[1:])
    folder = os.path.dirname(wxs)
    product_code = str(uuid.uuid4()).upper()
    package_code = "{" + str(uuid.uuid4()).upper() + "}"
    if os.path.exists(package):
        os.remove(package)
    run("wixl", "--arch", "x64", "-D", f"ProductCode={product_code}", "-o", package,
        os.path.basename(wxs), cwd=folder)

    with open(texts_file, encoding="utf-8") as f:
        texts = [line.rstrip("\n") for line in f if "=" in line]
    run(sys.executable, "-B", os.path.join(HERE, "msi-texts.py"), package, *texts)

    version = next(r["Value"] for r in rows(package, "Property") if r["Property"] == "ProductVersion")
    for row in rows(package, "Upgrade"):
        if row["ActionProperty"] != "WIX_UPGRADE_DETECTED" or row["VersionMax"] != version:
            continue
        # the attributes are part of the key: the row goes and comes back with IncludeMaximum
        attributes = int(row["Attributes"]) | 0x200
        query(package, "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'")
        query(package, "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMin`, `VersionMax`, "
              "`Attributes`, `ActionProperty`) VALUES "
              f"({quoted(row['UpgradeCode'])}, {quoted(row['VersionMin'])}, {quoted(version)}, "
              f"{attributes}, 'WIX_UPGRADE_DETECTED')")
        break
    else:
        sys.exit(f"make-msi: no upgrade row up to version {version} in {package}")

    # CostFinalize resolves INSTALLDIR; RegisterProduct writes ARPINSTALLLOCATION into the entry
    sequence = {r["Action"]: int(r["Sequence"]) for r in rows(package, "InstallExecuteSequence")}
    after = sequence["CostFinalize"] + 1
    if after in sequence.values():
        sys.exit(f"make-msi: sequence number {after}, after CostFinalize, is taken")
    query(package, f"UPDATE `InstallExecuteSequence` SET `Sequence` = {after} "
          "WHERE `Action` = 'SetARPINSTALLLOCATION'")

    summary = run("msiinfo", "suminfo", package)
    subject = re.search(r"^Subject: (.*)$", summary, re.M).group(1)
    author = re.search(r"^Author: (.*)$", summary, re.M).group(1)
    run("msibuild", package, "-s", subject, author, f"x64;{LANGUAGE}", package_code)

    sources = {}
    for element in ElementTree.parse(wxi).iter():
        if element.tag.endswith("File"):
            sources[element.get("Id")] = os.path.join(os.path.dirname(wxi), element.get("Source"))
    versioned = 0
    for file_id, source in sources.items():
        if not source.lower().endswith((".exe", ".dll")):
            continue
        file_version = pe_version(source)
        if file_version is None:
            continue
        query(package, f"UPDATE `File` SET `Version` = {quoted(file_version)}, `Language` = '0' "
              f"WHERE `File` = {quoted(file_id)}")
        query(package, f"DELETE FROM `MsiFileHash` WHERE `File_` = {quoted(file_id)}")
        versioned += 1
    if versioned == 0:
        sys.exit("make-msi: no shipped program or DLL carries a version resource")


if __name__ == "__main__":
    main(sys.argv)
