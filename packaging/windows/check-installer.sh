#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check-installer.sh SETUP.exe VERSION: installs, upgrades and uninstalls silently in the Wine
# prefix that scripts/wine-run --command made for this run, and checks what each step leaves:
# the program in Program Files, the Start-menu shortcut, the entry in the list of programs with
# its values, one entry after installing twice, the installed program starting on the display
# and ending with Ctrl+Q and exit code 0, and nothing at all after uninstalling.
set -euo pipefail

setup=$1
version=$2
: "${WINEPREFIX:?run me through scripts/wine-run --command}"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornel'
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
program_dir="$WINEPREFIX/drive_c/Program Files/Vornel"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ворнел.lnk"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs a Windows program and waits until every process it started has ended (the uninstaller
# copies itself to a temporary folder and runs from there).
wine_wait() {
    local status=0
    timeout 180 wine "$@" || status=$?
    timeout 120 wineserver -w || fail "Wine's processes did not end after $1"
    return "$status"
}

# The value NAME of the uninstall key, as reg.exe of the 64-bit view prints it. reg.exe writes
# in the console's code page, which Wine takes from the locale (866 for Russian).
reg_value() {
    { wine reg query "$key" /v "$1" /reg:64 2>/dev/null || true; } | iconv -f CP866 -t UTF-8 \
        | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# The subkeys of the list of programs that name Vornel.
vornel_entries() {
    { wine reg query "$uninstall_root" /reg:64 2>/dev/null || true; } | tr -d '\r' \
        | grep -ci 'vornel$' || true
}

check_installed() {
    local what=$1 value size
    [[ -f $program_dir/vornel.exe ]] || fail "$what: no C:\\Program Files\\Vornel\\vornel.exe"
    [[ -f $program_dir/platforms/qwindows.dll ]] || fail "$what: no platforms\\qwindows.dll"
    [[ -f $program_dir/uninstall.exe ]] || fail "$what: no uninstall.exe"
    [[ -f $shortcut ]] || fail "$what: no Start-menu shortcut Ворнел.lnk"
    value=$(reg_value DisplayName)
    [[ $value == "Ворнел" ]] || fail "$what: DisplayName is '$value', not 'Ворнел'"
    value=$(reg_value DisplayVersion)
    [[ $value == "$version" ]] || fail "$what: DisplayVersion is '$value', not '$version'"
    value=$(reg_value Publisher)
    [[ -n $value ]] || fail "$what: no Publisher"
    value=$(reg_value DisplayIcon)
    [[ $value == 'C:\Program Files\Vornel\vornel.exe,0' ]] || fail "$what: DisplayIcon is '$value'"
    value=$(reg_value UninstallString)
    [[ $value == '"C:\Program Files\Vornel\uninstall.exe"' ]] ||
        fail "$what: UninstallString is '$value'"
    value=$(reg_value QuietUninstallString)
    [[ $value == '"C:\Program Files\Vornel\uninstall.exe" /S' ]] ||
        fail "$what: QuietUninstallString is '$value'"
    # EstimatedSize is in KiB and should be within 10 % of what the folder holds
    value=$(reg_value EstimatedSize)
    size=$(du -sk --apparent-size "$program_dir" | cut -f1)
    if [[ ! $value =~ ^0x[0-9a-fA-F]+$ ]]; then
        fail "$what: EstimatedSize is '$value'"
    elif ((value * 10 < size * 9 || value * 10 > size * 11)); then
        fail "$what: EstimatedSize is $((value)) KiB, the folder holds $size KiB"
    fi
    value=$(vornel_entries)
    [[ $value == 1 ]] || fail "$what: $value entries for Vornel in the list of programs"
}

# Starts the installed program from Program Files on this run's display, waits for its main
# window, ends it with Ctrl+Q and checks exit code 0, each within a bound: the smoke walk of
# tests/e2e on the display scripts/wine-run made.
run_installed() {
    python3 -B "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/vornel_e2e.py" --smoke --wine \
        --on-display --lang "${LANG:-ru_RU.UTF-8}" 'C:\Program Files\Vornel\vornel.exe' ||
        fail "the installed program did not start, show its main window and end on Ctrl+Q" \
            "with exit code 0 (above)"
}

echo "Installing silently"
wine_wait "$setup" /S || fail "the installer exited with status $?"
check_installed "after installing"
files_first=$(cd "$program_dir" && find . | sort)

echo "Installing again over the installation"
wine_wait "$setup" /S || fail "the second installer exited with status $?"
check_installed "after installing again"
files_second=$(cd "$program_dir" && find . | sort)
[[ $files_first == "$files_second" ]] || fail "installing again changed the files: $(diff \
    <(echo "$files_first") <(echo "$files_second") || true)"

echo "Starting C:\\Program Files\\Vornel\\vornel.exe, ending it with Ctrl+Q"
run_installed

echo "Uninstalling silently"
wine_wait "C:\\Program Files\\Vornel\\uninstall.exe" /S ||
    fail "the uninstaller exited with status $?"
if [[ -e $program_dir ]]; then
    fail "the uninstaller left $(cd "$program_dir" && find . -mindepth 1 | tr '\n' ' ')"
fi
[[ ! -e $shortcut ]] || fail "the uninstaller left the Start-menu shortcut"
if wine reg query "$key" /reg:64 >/dev/null 2>&1; then
    fail "the uninstaller left the key $key"
fi

if ((failures > 0)); then
    echo "$failures installer checks failed"
    exit 1
fi
echo "The installer installs, upgrades in place and uninstalls without a trace"
