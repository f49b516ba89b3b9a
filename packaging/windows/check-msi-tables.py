#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the MSI's tables for what Windows Installer's validation (the ICE rules of Orca and
msival2, which are Windows programs: Debian has no validator of MSI packages) reports, and for
what the deployment page promises.

check-msi-tables.py PACKAGE.msi

Reads the tables with msitools' msiinfo (the summary's code page with msi-summary.py). Each
failure names the rule it stands in for. The ICE rules it covers, each for what this package
holds, modelled on their documentation:
  ICE03  GUIDs in upper case with braces; names of the Filename type (File, Directory,
         Shortcut): an 8.3 name, or short|long where the long one is not 8.3; references to
         a folder and to a search that exist
  ICE08  no component code shared
  ICE18  a component without a key path creates its folder
  ICE24  ProductCode, UpgradeCode, ProductVersion, ProductLanguage
  ICE30  no two names in one folder that are the same short name
  ICE38, ICE43, ICE64  what goes into the Start menu: a key path under HKCU or HKMU (the root
         -1, HKLM in a package per machine), the folder removed
  ICE60  a versioned file has a language, and no hash
  ICE61  the upgrade rows: the UpgradeCode, a secure action property, no version range of
         another product. Known and intended: the row that removes older builds includes
         this package's own version (IncludeMaximum), for which ICE61 warns, so that a rebuild
         of the same version (re-signed by a company, say) replaces the installed one
and, beyond the ICE rules: that the summary's code page is the tables' (Windows Installer
reads the summary's texts in it); that nothing is written per user (a value under HKCU stays in
the installing account's hive when another account removes the package); and that every
versioned file has the highest version in the File table, so that an upgrade replaces the file
already there whatever its version (the Qt DLLs have the same version in every build).
"""

import os
import re
import subprocess
import sys
import tempfile

GUID = re.compile(r"\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}")
# the folders of the user's profile, where Windows Installer wants a component's key path to be
# a value under HKCU; ProgramMenuFolder is the common Start menu only when ALLUSERS is 1
PROFILE_FOLDERS = {"AppDataFolder", "DesktopFolder", "FavoritesFolder", "LocalAppDataFolder",
                   "NetHoodFolder", "PersonalFolder", "PrintHoodFolder", "ProgramMenuFolder",
                   "RecentFolder", "SendToFolder", "StartMenuFolder", "StartupFolder",
                   "TemplateFolder", "MyPicturesFolder"}
HKCU = "1"
HKMU = "-1"
# the roots of the Registry table: HKMU, HKCR, HKCU, HKLM, HKU
ROOTS = {HKMU, "0", HKCU, "2", "3"}
# the File table's version of a program or DLL: the highest there is (make-msi.py)
ALWAYS_NEWER = "65535.65535.65535.65535"
HERE = os.path.dirname(os.path.abspath(__file__))
# what a short (8.3) name may not hold besides a second dot, and what no long name may hold
SHORT_NAME = re.compile(r"[^.]{1,8}(\.[^.]{1,3})?")
SHORT_REFUSES = set('\\?|><:/*"+,;=[] ')
LONG_REFUSES = set('\\?|><:/*"')
failures = []


def fail(rule, message):
    failures.append(f"{rule}: {message}")


def msiinfo(*args):
    # a table's binary columns (Icon, Binary) are written as files into the working folder
    with tempfile.TemporaryDirectory() as scratch:
        return subprocess.run(["msiinfo", *args], check=True, capture_output=True, text=True,
                              encoding="utf-8", cwd=scratch).stdout


def table(package, name, tables):
    if name not in tables:
        return []
    lines = msiinfo("export", package, name).replace("\r", "").splitlines()
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__.strip())
    package = os.path.abspath(argv[1])
    tables = set(msiinfo("tables", package).split())
    t = {name: table(package, name, tables) for name in tables}
    prop = {r["Property"]: r["Value"] for r in t.get("Property", [])}
    summary = msiinfo("suminfo", package)

    # ICE24: the product's identity
    for name in ("ProductCode", "UpgradeCode"):
        if not GUID.fullmatch(prop.get(name, "")):
            fail("ICE24", f"{name} '{prop.get(name)}' is not a GUID in upper case with braces")
    version = prop.get("ProductVersion", "")
    parts = version.split(".")
    if not (3 <= len(parts) <= 4 and all(p.isdigit() for p in parts) and int(parts[0]) < 256
            and int(parts[1]) < 256 and int(parts[2]) < 65536):
        fail("ICE24", f"ProductVersion '{version}' is not major.minor.build (255.255.65535)")
    if not prop.get("ProductLanguage", "").isdigit():
        fail("ICE24", "ProductLanguage is not a language number")
    if prop.get("ALLUSERS") != "1":
        fail("per machine", "ALLUSERS is not 1")

    # the summary information: the package code, and the language the package is in
    revision = re.search(r"^Revision number \(UUID\): (.*)$", summary, re.M)
    if not revision or not GUID.fullmatch(revision.group(1)):
        fail("ICE03", "the PackageCode (summary revision number) is not an upper-case GUID")
    template = re.search(r"^Template: (.*)$", summary, re.M)
    platform, _, languages = (template.group(1) if template else "").partition(";")
    if platform != "x64":
        fail("summary", f"the platform is '{platform}', not x64")
    if languages.split(",")[0] != prop.get("ProductLanguage"):
        fail("summary", f"the summary's language {languages} is not ProductLanguage "
             f"{prop.get('ProductLanguage')}")

    # ICE03, ICE30: names of the Filename type; short names unique in their folder
    def filename(rule, where, value):
        short, bar, long = value.partition("|")
        if not SHORT_NAME.fullmatch(short) or SHORT_REFUSES & set(short):
            fail(rule, f"{where}: '{short}' is not an 8.3 name" +
                 ("" if bar else ": a long name needs its short one, short|long"))
        elif bar and (not long or LONG_REFUSES & set(long)):
            fail(rule, f"{where}: '{long}' is not a long name")
        elif bar and SHORT_NAME.fullmatch(long) and not SHORT_REFUSES & set(long):
            fail(rule, f"{where}: '{long}' is an 8.3 name and needs no short one")
        return short.lower()

    short_names = {}
    for r in t.get("Directory", []):
        # target:source; "." and SourceDir stand for folders Windows resolves
        names = [filename("ICE03", f"the folder {r['Directory']}", part)
                 for part in r["DefaultDir"].split(":") if part not in (".", "SourceDir")]
        if names:
            short_names.setdefault(r["Directory_Parent"], []).append(names[0])
    folder_of = {r["Component"]: r["Directory_"] for r in t.get("Component", [])}
    for r in t.get("File", []):
        name = filename("ICE03", f"the file {r['File']}", r["FileName"])
        short_names.setdefault(folder_of.get(r["Component_"]), []).append(name)
    for r in t.get("Shortcut", []):
        filename("ICE03", f"the shortcut {r['Shortcut']}", r["Name"])
    for folder, names in short_names.items():
        for name in sorted({n for n in names if names.count(n) > 1}):
            fail("ICE30", f"two names in the folder {folder} share the short name {name}")

    # the summary's code page is the tables'
    codepage = next((w for w in msiinfo("export", package, "_ForceCodepage").split()
                     if w.isdigit()), "none")
    summary_codepage = re.search(r"^codepage (\d+)$", subprocess.run(
        [sys.executable, "-B", os.path.join(HERE, "msi-summary.py"), package], check=True,
        capture_output=True, text=True).stdout, re.M)
    summary_codepage = summary_codepage.group(1) if summary_codepage else "none"
    if summary_codepage != codepage:
        fail("code page", f"the summary's code page {summary_codepage} is not the tables' "
             f"{codepage}")

    # ICE08, ICE18: components
    components = {r["Component"]: r for r in t.get("Component", [])}
    codes = [r["ComponentId"] for r in components.values()]
    for code in codes:
        if not GUID.fullmatch(code):
            fail("ICE03", f"the component code {code} is not an upper-case GUID")
        if codes.count(code) > 1:
            fail("ICE08", f"the component code {code} is shared")
    created = {r["Component_"] for r in t.get("CreateFolder", [])}
    for name, row in components.items():
        if not row["KeyPath"] and name not in created:
            fail("ICE18", f"the component {name} has no key path and creates no folder")

    # ICE38, ICE43, ICE64: what goes into the user's profile
    parent = {r["Directory"]: r["Directory_Parent"] for r in t.get("Directory", [])}

    def in_profile(directory):
        while directory:
            if directory in PROFILE_FOLDERS:
                return True
            directory = parent.get(directory)
        return False

    registry = {r["Registry"]: r for r in t.get("Registry", [])}
    files = {r["File"]: r for r in t.get("File", [])}
    def user_key(component):
        """The component's key path is a registry value under HKCU, or under HKMU, which the
        rules accept as well (HKLM in a package per machine)."""
        return (component.get("Attributes", "").isdigit() and int(component["Attributes"]) & 4
                and registry.get(component.get("KeyPath"), {}).get("Root") in (HKCU, HKMU))

    for name, row in components.items():
        if in_profile(row["Directory_"]) and not user_key(row):
            fail("ICE38", f"the component {name} in the user's profile has no HKCU or HKMU "
                 "key path")
    for row in t.get("Shortcut", []):
        if "[" in row["Target"] and not user_key(components.get(row["Component_"], {})):
            # not advertised
            fail("ICE43", f"the shortcut {row['Shortcut']}'s component has no HKCU or HKMU "
                 "key path")
        if row["Directory_"] not in parent:
            fail("ICE03", f"the shortcut {row['Shortcut']} is in no known folder")
    removed = {r["DirProperty"] for r in t.get("RemoveFile", []) if not r["FileName"]}
    for directory in parent:
        if directory not in PROFILE_FOLDERS and in_profile(directory) and directory not in removed:
            fail("ICE64", f"the folder {directory} in the user's profile is not removed")

    # nothing per user: a value in the installing account's hive is left there when another
    # account (SYSTEM under a deployment tool, an administrator) removes the package
    for row in registry.values():
        if row["Root"] not in ROOTS:
            fail("registry", f"the value {row['Registry']} has the root {row['Root']}, which "
                 "Windows Installer does not know")
        elif row["Root"] == HKCU or row["Root"] == HKMU and prop.get("ALLUSERS") != "1":
            fail("per user", f"the value {row['Key']}\\{row['Name']} is written into the "
                 "installing account's HKCU")

    # ICE61: the upgrade rows
    upgrade_code = prop.get("UpgradeCode")
    upgrades = t.get("Upgrade", [])
    replacing = [r for r in upgrades if not int(r["Attributes"]) & 2]
    detecting = [r for r in upgrades if int(r["Attributes"]) & 2]
    for row in upgrades:
        if row["UpgradeCode"] != upgrade_code:
            fail("ICE61", f"an upgrade row names {row['UpgradeCode']}, not the UpgradeCode")
        if row["ActionProperty"] not in prop.get("SecureCustomProperties", "").split(";"):
            fail("ICE61", f"{row['ActionProperty']} is not in SecureCustomProperties")
    # the one ICE61 warning, intended (above)
    if not any(r["VersionMax"] == version and int(r["Attributes"]) & 0x200 for r in replacing):
        fail("upgrade", "no upgrade row replaces an installed build of the same version "
             "(VersionMax with IncludeMaximum)")
    if not any(r["VersionMin"] == version and not int(r["Attributes"]) & 0x100
               for r in detecting):
        fail("upgrade", "no row detects a newer version (a downgrade)")
    sequence = {r["Action"]: r for r in t.get("InstallExecuteSequence", [])}
    if "RemoveExistingProducts" not in sequence:
        fail("upgrade", "RemoveExistingProducts is not sequenced")

    # the entry in the list of programs
    actions = {r["Action"]: r for r in t.get("CustomAction", [])}
    arp = [a for a in actions.values()
           if a["Source"] == "ARPINSTALLLOCATION" and int(a["Type"]) & 0x3F == 51]
    if not arp or arp[0]["Action"] not in sequence or not int(arp[0]["Type"]) == 51:
        fail("entry", "ARPINSTALLLOCATION is not set by an immediate custom action")
    else:
        at = int(sequence[arp[0]["Action"]]["Sequence"])
        if at <= int(sequence.get("CostFinalize", {}).get("Sequence", "0")):
            fail("entry", "ARPINSTALLLOCATION is set before CostFinalize resolves the folder")
        if at >= int(sequence.get("RegisterProduct", {}).get("Sequence", "0")):
            fail("entry", f"ARPINSTALLLOCATION is set at {at}, after RegisterProduct has "
                 "written the entry with an empty InstallLocation")
    for name in ("ARPPRODUCTICON", "ARPNOMODIFY", "ARPNOREPAIR"):
        if name not in prop:
            fail("entry", f"{name} is not set")

    # the launch conditions: the NSIS installer's entries and the version of Windows
    conditions = " ".join(r["Condition"] for r in t.get("LaunchCondition", []))
    for needed in ("NSIS_ALL_USERS", "NSIS_CURRENT_USER", "WINDOWS_BUILD"):
        if needed not in conditions:
            fail("launch", f"no launch condition reads {needed}")
    searches = {r["Signature_"] for r in t.get("RegLocator", [])}
    for row in t.get("AppSearch", []):
        if row["Signature_"] not in searches:
            fail("ICE03", f"the search {row['Signature_']} has no RegLocator row")

    # ICE60 and Windows Installer's file versioning: programs and DLLs are versioned, with a
    # language and no hash, above any version a file there can have: an upgrade keeps a file
    # whose version is not lower, and a file in use by a running copy is still there when the
    # upgrade installs
    hashed = {r["File_"] for r in t.get("MsiFileHash", [])}
    versioned = 0
    for name, row in files.items():
        if row["Version"]:
            versioned += 1
            if row["Language"] == "":
                fail("ICE60", f"the versioned file {name} has no language")
            if name in hashed:
                fail("file hash", f"the versioned file {name} has a hash")
            if row["Version"] != ALWAYS_NEWER:
                fail("file versions", f"the file {name} has the version {row['Version']}: an "
                     "upgrade keeps a file of that version or higher already there")
        elif name not in hashed:
            fail("file hash", f"the unversioned file {name} has no hash")
    if not any(row["Version"] and row["FileName"].endswith("vornel.exe")
               for row in files.values()):
        fail("file versions", "vornel.exe carries no version in the File table")

    # the texts: placeholders all replaced, in the Cyrillic code page
    for name, rows in t.items():
        for row in rows:
            for value in row.values():
                if "VORNEL_TEXT_" in value:
                    fail("texts", f"{name} holds the placeholder {value}")
    if "1251" not in msiinfo("export", package, "_ForceCodepage").split():
        fail("texts", "the tables are not in code page 1251")

    if failures:
        print("The MSI's tables are wrong:\n  " + "\n  ".join(failures))
        return 1
    print(f"{len(components)} components, {len(files)} files ({versioned} versioned), "
          f"{len(upgrades)} upgrade rows: no rule broken (ICE61 would warn, as intended, on the "
          "row that replaces a build of this same version)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
