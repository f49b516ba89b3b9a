#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the MSI from vornel.wxs with wixl, and finishes what wixl leaves undone.

make-msi.py OUT.msi VORNEL.wxs FILES.wxi TEXTS.txt SECONDS

Runs in the folder of VORNEL.wxs (wixl takes paths relative to it). Then:
- the ProductCode and the PackageCode are derived from the version and a SHA-256 of all that
  goes into the package (every shipped file with its place, the authoring, the texts, the icon,
  these scripts and wixl's version), the UpgradeCode stays: the same input gives the same MSI,
  and any change of it, a payload re-signed say, a new product that replaces the installed one
  instead of being refused as the same product from another package;
- the upgrade row includes the package's own version (IncludeMaximum, which wixl drops), so
  that such a rebuild removes the installed build first;
- the custom action that gives the entry in the list of programs its InstallLocation runs right
  after CostFinalize, which resolves the folder, and so before RegisterProduct writes the entry:
  wixl ignores the After= of a custom action and puts it last;
- the Russian texts (TEXTS.txt: TOKEN=TEXT lines) are written in code page 1251 (msi-texts.py);
- the summary information names the language the package is in, 1049, as ProductLanguage;
  its code page is the tables', 1251, and the time it was made and saved is SECONDS, the
  sources' time, not the time of the build (msi-summary.py);
- every file and folder name that is not a valid 8.3 name gets the short|long form the Filename
  type needs (wixl writes the long name alone), with a short name unique in its folder;
- each program and DLL of FILES.wxi that carries a version resource is versioned in the File
  table above any version a file can carry (ALWAYS_NEWER), without the hash that only
  unversioned files carry: Windows Installer keeps a file already there whose version is not
  lower, and the Qt DLLs have the same version in every build (a build of the same version
  re-signed, or with Qt rebuilt, changes their bytes, not their version). The older version is
  removed before this one installs, but a file in use by a running copy cannot be removed: an
  equal version kept the old file beside the new program. Unversioned files keep their hash,
  which replaces them exactly when their bytes differ;
- the registry rows wixl writes under HKMU get HKMU's root, -1 (wixl writes 4, which Windows
  Installer does not know), and each RemoveFolder its Directory, which wixl does not read.
"""

import hashlib
import os
import re
import struct
import subprocess
import sys
import uuid
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGE = 1049
# the tables' code page (msi-texts.py), which the summary's has to be too
CODEPAGE = 1251
# the highest file version there is: a file installed with it replaces any file already there
ALWAYS_NEWER = "65535.65535.65535.65535"
# the Registry table's root for HKMU: HKLM in a package per machine, HKCU in one per user
HKMU = -1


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


# what a short (8.3) name may not hold, besides a second dot; a long name, the first five
SHORT_REFUSES = set('\\?|><:/*"+,;=[] ')
SHORT_NAME = re.compile(r"[^.]{1,8}(\.[^.]{1,3})?")


def is_short(name):
    return bool(SHORT_NAME.fullmatch(name)) and not SHORT_REFUSES & set(name)


def short_name(name, taken):
    """An 8.3 name for NAME, as Windows makes one (LIBSTD~1.DLL), that TAKEN does not hold."""
    stem, dot, extension = name.rpartition(".")
    if not dot:
        stem, extension = name, ""

    def clean(text):
        return "".join(c for c in text.upper() if c.isascii() and c not in SHORT_REFUSES | {"."})

    stem, extension = clean(stem) or "_", clean(extension)[:3]
    for number in range(1, 100000):
        tail = f"~{number}"
        candidate = stem[:8 - len(tail)] + tail + (f".{extension}" if extension else "")
        if candidate.lower() not in taken:
            return candidate
    sys.exit(f"make-msi: no short name is left for {name}")


def write_short_names(package):
    """Gives each File and Directory name that is not 8.3 its short|long form."""
    directories = rows(package, "Directory")
    files = rows(package, "File")
    component_folder = {r["Component"]: r["Directory_"] for r in rows(package, "Component")}
    taken = {}
    names = [("Directory", "DefaultDir", r["Directory"], r["Directory_Parent"], r["DefaultDir"])
             for r in directories]
    names += [("File", "FileName", r["File"], component_folder[r["Component_"]], r["FileName"])
              for r in files]
    for _, _, _, folder, name in names:
        short = name.partition("|")[0] if "|" in name else name
        if is_short(short):
            taken.setdefault(folder, set()).add(short.lower())
    for table, column, key, folder, name in names:
        # the root's SourceDir and the standard folders' "." stand for what Windows resolves
        if "|" in name or ":" in name or is_short(name) or name in (".", "SourceDir"):
            continue
        short = short_name(name, taken.setdefault(folder, set()))
        taken[folder].add(short.lower())
        query(package, f"UPDATE `{table}` SET `{column}` = {quoted(short + '|' + name)} "
              f"WHERE `{table}` = {quoted(key)}")


def input_digest(version, wxs, wxi, texts_file):
    """The SHA-256 of what the package is made of, as text: each input's name and contents."""
    digest = hashlib.sha256(f"version {version}\n".encode())
    folder = os.path.dirname(wxs)
    refs = re.sub(r"\.wxi$", "-refs.wxi", wxi)
    # by the names wixl reads them by, relative to the folder it runs in, or the script's own:
    # no path of the build folder
    inputs = [(os.path.relpath(path, folder), path) for path in (wxs, wxi, refs, texts_file)]
    inputs += [(script, os.path.join(HERE, script))
               for script in ("make-msi.py", "msi-texts.py", "msi-summary.py")]
    for element in ElementTree.parse(wxs).iter():
        if element.tag.endswith("Icon"):
            inputs.append((element.get("SourceFile"),
                           os.path.join(folder, element.get("SourceFile"))))
    wxi_folder = os.path.dirname(wxi)
    inputs += sorted((element.get("Source"), os.path.join(wxi_folder, element.get("Source")))
                     for element in ElementTree.parse(wxi).iter() if element.tag.endswith("File"))
    for name, path in inputs:
        with open(path, "rb") as f:
            data = f.read()
        digest.update(f"{name} {len(data)}\n".encode() + data)
    digest.update(run("wixl", "--version").encode())
    return digest.hexdigest()


def derived_code(upgrade_code, what, digest):
    return str(uuid.uuid5(uuid.UUID(upgrade_code), f"{what} {digest}")).upper()


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__.strip())
    package, wxs, wxi, texts_file = (os.path.abspath(a) for a in argv[1:5])
    seconds = int(argv[5])
    folder = os.path.dirname(wxs)
    authoring = ElementTree.parse(wxs).getroot()
    product = next(e for e in authoring.iter() if e.tag.endswith("Product"))
    digest = input_digest(product.get("Version"), wxs, wxi, texts_file)
    product_code = derived_code(product.get("UpgradeCode"), "ProductCode", digest)
    package_code = "{" + derived_code(product.get("UpgradeCode"), "PackageCode", digest) + "}"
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

    write_short_names(package)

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
        if not source.lower().endswith((".exe", ".dll")) or pe_version(source) is None:
            continue
        query(package, f"UPDATE `File` SET `Version` = {quoted(ALWAYS_NEWER)}, `Language` = '0' "
              f"WHERE `File` = {quoted(file_id)}")
        query(package, f"DELETE FROM `MsiFileHash` WHERE `File_` = {quoted(file_id)}")
        versioned += 1
    if versioned == 0:
        sys.exit("make-msi: no shipped program or DLL carries a version resource")

    for element in authoring.iter():
        if element.tag.endswith("RegistryValue") and element.get("Root") == "HKMU":
            query(package, f"UPDATE `Registry` SET `Root` = {HKMU} WHERE `Root` = 4")
        if element.tag.endswith("RemoveFolder") and element.get("Directory"):
            query(package, f"UPDATE `RemoveFile` SET `DirProperty` = "
                  f"{quoted(element.get('Directory'))} WHERE `FileKey` = {quoted(element.get('Id'))}")
    # last: each change above saved the package with the time it ran
    run(sys.executable, "-B", os.path.join(HERE, "msi-summary.py"), package, str(seconds),
        str(CODEPAGE))


if __name__ == "__main__":
    main(sys.argv)
