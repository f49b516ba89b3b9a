#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks winget's manifests of this build against the manifest schema and the packages.

check-winget.py SCHEMA.json MANIFEST-FOLDER VERSION SETUP.exe PACKAGE.msi INSTALLER.nsi README.md

Each manifest must be valid under SCHEMA.json (winget/manifest.schema.json, written from the
manifest format's documentation; no schema is fetched), and the three must agree with each other
and with the packages: one identifier and version, the version of this build, the SHA-256 of
each package, the MSI's ProductCode and UpgradeCode and its --location switch (INSTALLDIR=),
the installer's mode switches, the name of its entry in the list of programs (winget's
ProductCode for it) and every exit code of its own besides 0, with 1, NSIS's own when the user
cancels; the default locale's ShortDescription and Description are what the README's opening
says (description.py), as the metainfo's description is.
"""

import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile

import jsonschema
import yaml

# what winget should take the NSIS installer's own exit codes for, by their names in its script
RESPONSES = {"EXIT_PROGRAM_RUNNING": "packageInUse", "EXIT_UNINSTALL_FAILED": "contactSupport",
             "EXIT_OTHER_INSTALLATION": "alreadyInstalled", "EXIT_NEWER_INSTALLED": "downgrade",
             "EXIT_WINDOWS_TOO_OLD": "systemNotSupported"}
# winget elevates before it runs a machine-wide install, and 3010 is the uninstaller's
NOT_FOR_WINGET = {"EXIT_NEEDS_ADMINISTRATOR", "EXIT_RESTART_NEEDED"}
# NSIS's own exit code when the user cancels, which the script defines no name for
NSIS_CANCELLED = 1
SCOPE_SWITCH = {"user": "/CurrentUser", "machine": "/AllUsers"}
failures = []


def fail(message):
    failures.append(message)


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest().upper()


def msi_property(package, name):
    with tempfile.TemporaryDirectory() as scratch:
        text = subprocess.run(["msiinfo", "export", os.path.abspath(package), "Property"],
                              check=True, capture_output=True, text=True, encoding="utf-8",
                              cwd=scratch).stdout
    return dict(line.split("\t", 1) for line in text.replace("\r", "").splitlines()
                if "\t" in line).get(name)


def main(argv):
    if len(argv) != 8:
        sys.exit(__doc__.strip())
    schema_file, folder, version, setup, msi, script, readme = argv[1:]
    with open(script, encoding="utf-8") as f:
        script_text = f.read()
    defined = dict(re.findall(r"^!define (EXIT_[A-Z_]+) (\d+)$", script_text, re.M))
    unknown = set(defined) - set(RESPONSES) - NOT_FOR_WINGET
    if unknown:
        fail(f"the installer's exit codes {sorted(unknown)} have no meaning for winget here")
    setup_codes = {int(code): RESPONSES[name] for name, code in defined.items()
                   if name in RESPONSES}
    setup_codes[NSIS_CANCELLED] = "cancelledByUser"
    # the installer's entry in the list of programs: its key's name is winget's ProductCode
    entry_key = re.search(r'^!define UNINSTALL_KEY ".*\\([^\\"]+)"$', script_text, re.M)
    entry_key = entry_key.group(1) if entry_key else None
    with open(schema_file, encoding="utf-8") as f:
        schema = json.load(f)
    validator = jsonschema.Draft7Validator(schema)
    manifests = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".yaml"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            manifest = yaml.safe_load(f)
        for error in validator.iter_errors(manifest):
            # oneOf reports against each kind: the one the manifest says it is tells why
            kind = manifest.get("ManifestType") if isinstance(manifest, dict) else None
            sub = jsonschema.Draft7Validator(dict(schema["definitions"][kind])
                                             if kind in schema["definitions"] else schema)
            reasons = [f"{'/'.join(map(str, e.path))}: {e.message}"
                       for e in sub.iter_errors(manifest)] or [error.message]
            fail(f"{name} is not a valid {kind} manifest: " + "; ".join(reasons))
        manifests[manifest.get("ManifestType")] = (name, manifest)
    kinds = sorted(manifests)
    if kinds != ["defaultLocale", "installer", "version"]:
        fail(f"the manifests are {kinds}, not one each of version, defaultLocale and installer")
        report()
    for key in ("PackageIdentifier", "PackageVersion", "ManifestVersion"):
        values = {m.get(key) for _, m in manifests.values()}
        if len(values) != 1:
            fail(f"the manifests disagree on {key}: {sorted(map(str, values))}")
    if manifests["version"][1].get("PackageVersion") != version:
        fail(f"the manifests are of version {manifests['version'][1].get('PackageVersion')}, "
             f"not {version}")
    if manifests["version"][1].get("DefaultLocale") != manifests["defaultLocale"][1].get(
            "PackageLocale"):
        fail("the version manifest's DefaultLocale is not the locale manifest's")

    # what the program does, as the README's opening says it
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                          "description.py")
    locale = manifests["defaultLocale"][1]
    for key, form in (("ShortDescription", "--short"), ("Description", "--plain")):
        want = subprocess.run([sys.executable, "-B", script, form, readme], check=True,
                              capture_output=True, text=True, encoding="utf-8").stdout
        if locale.get(key) != want:
            fail(f"the {key} is not the README's opening ({form}): {locale.get(key)!r}")

    installers = manifests["installer"][1].get("Installers", [])
    files = {"nullsoft": setup, "msi": msi}
    product_code = msi_property(msi, "ProductCode")
    upgrade_code = msi_property(msi, "UpgradeCode")
    seen = set()
    for entry in installers:
        kind, scope = entry.get("InstallerType"), entry.get("Scope")
        seen.add((kind, scope))
        what = f"the {kind} installer for the {scope}"
        package = files.get(kind)
        if package is None:
            fail(f"{what}: no such package is built")
            continue
        if entry.get("InstallerSha256", "").upper() != sha256(package):
            fail(f"{what}: InstallerSha256 is not the SHA-256 of {os.path.basename(package)}")
        if not entry.get("InstallerUrl", "").endswith("/" + os.path.basename(package)):
            fail(f"{what}: InstallerUrl does not name {os.path.basename(package)}")
        for app in entry.get("AppsAndFeaturesEntries", []):
            if app.get("DisplayName") != "Ворнел" or app.get("DisplayVersion") != version:
                fail(f"{what}: the entry in the list of programs is not Ворнел {version}")
        if kind == "nullsoft":
            custom = entry.get("InstallerSwitches", {}).get("Custom")
            if custom != SCOPE_SWITCH.get(scope):
                fail(f"{what}: the mode switch is {custom}, not {SCOPE_SWITCH.get(scope)}")
            codes = {c["InstallerReturnCode"]: c["ReturnResponse"]
                     for c in entry.get("ExpectedReturnCodes", [])}
            if codes != setup_codes:
                fail(f"{what}: the exit codes are {codes}, not {setup_codes}")
            for app in entry.get("AppsAndFeaturesEntries", []) or [{}]:
                if app.get("ProductCode") != entry_key:
                    fail(f"{what}: the entry's ProductCode is {app.get('ProductCode')}, not the "
                         f"name of the installer's key, {entry_key}")
        if kind == "msi":
            if entry.get("ProductCode") != product_code:
                fail(f"{what}: ProductCode {entry.get('ProductCode')} is not the package's "
                     f"{product_code}")
            location = entry.get("InstallerSwitches", {}).get("InstallLocation", "")
            if not re.fullmatch(r'INSTALLDIR="<INSTALLPATH>"', location):
                fail(f"{what}: --location is '{location}', not INSTALLDIR=\"<INSTALLPATH>\" "
                     "(winget's default, TARGETDIR=, is not the folder this MSI installs to)")
            apps = entry.get("AppsAndFeaturesEntries", [])
            if not apps or apps[0].get("UpgradeCode") != upgrade_code:
                fail(f"{what}: the UpgradeCode is not the package's {upgrade_code}")
    wanted = {("nullsoft", "user"), ("nullsoft", "machine"), ("msi", "machine")}
    if seen != wanted:
        fail(f"the installers are {sorted(seen)}, not {sorted(wanted)}")
    report()


def report():
    if failures:
        print("The winget manifests are wrong:\n  " + "\n  ".join(failures))
        sys.exit(1)
    print("The version, locale and installer manifests are valid and name these packages")
    sys.exit(0)


if __name__ == "__main__":
    main(sys.argv)
