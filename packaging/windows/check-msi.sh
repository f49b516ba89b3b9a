#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check-msi.sh OLD.msi OLD-VERSION NEW.msi VERSION ZIP
#
# In the Wine prefix that scripts/wine-run --command made for this run, with msiexec as a
# deployment tool runs it: installs the lower version with /i /qn, then the current one over it,
# and removes it with /x /qn; then installs the lower version again, starts it, installs the
# current one over it while it runs (3010), ends it and restarts, and removes it again. Checks
# what each step leaves:
# - the files in Program Files\Vornel, the Start-menu folder Ворнел (the program, the README),
#   the entry in the list of programs under the version's ProductCode with DisplayName, Publisher
#   and DisplayVersion, none under HKCU, and nothing of the account's own (HKCU\Software\Vornel);
# - after each upgrade: the older ProductCode's entry gone, the newer one alone, and exactly the
#   files of ZIP's Vornel/, each byte for byte (none that only the older version shipped, and
#   no older one of the same file version left in place by a running copy);
# - the installed program starts from its installed path and ends with Ctrl+Q and exit code 0;
# - after /x: no file, no shortcut, no entry, nothing of the product in Windows Installer's keys.
# The package's own tables are read with msiinfo: the icon of the list of programs, which Wine
# does not show as DisplayIcon, and the UpgradeCode both versions share.
set -euo pipefail
CHECK=msi
source "$(dirname "${BASH_SOURCE[0]}")/wine-checks.sh"

old_msi=$1
old_version=$2
msi=$3
version=$4
zip=$5

program_dir=$drive_c/Program\ Files/Vornel
common_menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ворнел
# Windows resolves ProgramMenuFolder to the common Start menu when ALLUSERS is 1; Wine's msiexec
# resolves it to the user's all the same, so there the shortcuts are looked for in both
user_menu=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Ворнел
user_dir_programs=$user_dir/AppData/Local/Programs/Vornel

# property PACKAGE NAME: a property of the package's Property table.
property() {
    msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"
}

code=$(property "$msi" ProductCode)
code=${code//[\{\}]/}
old_code=$(property "$old_msi" ProductCode)
old_code=${old_code//[\{\}]/}
upgrade_code=$(property "$msi" UpgradeCode)
[[ -n $upgrade_code && $(property "$old_msi" UpgradeCode) == "$upgrade_code" ]] ||
    fail "the two versions do not share one UpgradeCode"
[[ -n $code && -n $old_code && $code != "$old_code" ]] ||
    fail "each version does not have its own ProductCode"
[[ $(property "$msi" ALLUSERS) == 1 ]] || fail "the package is not per machine (ALLUSERS)"
icon=$(property "$msi" ARPPRODUCTICON)
[[ -n $icon ]] && msiinfo export "$msi" Icon | tr -d '\r' | grep -q "^$icon" ||
    fail "the package gives the list of programs no icon (ARPPRODUCTICON, Icon table)"

# A copy in the prefix, run by its Windows name: msiexec is a Windows program.
install_msi() {
    cp "$1" "$drive_c/$(basename "$1")"
    wine_wait msiexec "$2" "C:\\$(basename "$1")" /qn /l*v 'C:\msi.log'
}

check_installed() {
    local what=$1 want_version=$2 want_code=$3 key value
    key="HKLM\\$uninstall_root\\{$want_code}"
    [[ -f $program_dir/vornel.exe ]] || fail "$what: no vornel.exe in $program_dir"
    [[ -f $program_dir/platforms/qwindows.dll ]] || fail "$what: no platforms\\qwindows.dll"
    check_texts "$what" "$program_dir"
    local menu_folder=$common_menu
    if [[ ! -d $common_menu && -d $user_menu ]]; then
        menu_folder=$user_menu
        echo "($what: Wine's msiexec made the shortcuts in the user's Start menu)"
    fi
    [[ -f $menu_folder/Ворнел.lnk ]] || fail "$what: no Start-menu shortcut Ворнел\\Ворнел.lnk"
    [[ -f $menu_folder/README.lnk ]] || fail "$what: no Start-menu shortcut Ворнел\\README.lnk"
    [[ ! -e $user_dir_programs ]] || fail "$what: installed for the user too"
    value=$(reg_value "$key" DisplayName)
    [[ $value == "Ворнел" ]] || fail "$what: DisplayName is '$value', not 'Ворнел'"
    value=$(reg_value "$key" DisplayVersion)
    [[ $value == "$want_version" ]] || fail "$what: DisplayVersion is '$value', not '$want_version'"
    value=$(reg_value "$key" Publisher)
    [[ -n $value ]] || fail "$what: no Publisher"
    # the entry's InstallLocation, as RegisterProduct wrote it from ARPINSTALLLOCATION
    value=$(reg_value "$key" InstallLocation)
    local want_location
    want_location="$(windows_name "$program_dir")\\"
    [[ ${value,,} == "${want_location,,}" ]] ||
        fail "$what: the entry's InstallLocation is '$value', not the folder"
    if reg_exists "HKCU\\$uninstall_root\\{$want_code}"; then
        fail "$what: registered for the user, not the machine"
    fi
    if reg_exists 'HKCU\Software\Vornel'; then
        fail "$what: HKCU\\Software\\Vornel written, which stays in this account's hive when" \
            "another account removes the package"
    fi
}

check_removed() {
    local what=$1
    [[ ! -e $program_dir ]] ||
        fail "$what left $(cd "$program_dir" && find . -mindepth 1 | tr '\n' ' ')"
    [[ ! -e $common_menu && ! -e $user_menu ]] || fail "$what left the Start-menu folder"
    if reg_exists "HKLM\\$uninstall_root\\{$code}"; then
        fail "$what left the entry in the list of programs"
    fi
    [[ -z $(installer_traces "$code") ]] ||
        fail "$what left the product in Windows Installer's keys"
}

check_upgrade_replaced() {
    local what=$1
    check_installed "$what" "$version" "$code"
    check_upgraded "$what" "$program_dir" "$zip"
    if reg_exists "HKLM\\$uninstall_root\\{$old_code}"; then
        fail "$what, the entry of $old_version is still there"
    fi
    [[ -z $(installer_traces "$old_code") ]] ||
        fail "$what, Windows Installer still knows $old_version"
}

# The keys of Windows Installer's own that name the product CODE: it keeps a product under its
# code with the hex digits of each group reversed, those of the last two groups pairwise.
installer_traces() {
    local packed
    packed=$(python3 -c 'import sys
g = sys.argv[1].strip("{}").replace("-", "")
print("".join([g[0:8][::-1], g[8:12][::-1], g[12:16][::-1]] +
              [g[i:i + 2][::-1] for i in range(16, 32, 2)]))' "$1")
    reg_query 'HKLM\Software\Classes\Installer\Products' | grep -i "$packed" || true
}

echo "Installing $old_version: msiexec /i /qn"
install_msi "$old_msi" /i || fail "msiexec /i of $old_version exited with status $?"
check_installed "after installing $old_version" "$old_version" "$old_code"
[[ -n $(comm -23 <(file_list "$program_dir" | LC_ALL=C sort) <(file_hashes "$zip" | cut -c 67-)) ]] ||
    fail "$old_version ships no file that $version does not: the upgrade check would prove nothing"

echo "Installing $version over it: msiexec /i /qn"
install_msi "$msi" /i || fail "msiexec /i of $version exited with status $?"
check_upgrade_replaced "after upgrading to $version"

echo "Starting the installed vornel.exe, ending it with Ctrl+Q"
run_installed "$(windows_name "$program_dir")\\vornel.exe"

echo "Removing it: msiexec /x /qn"
install_msi "$msi" /x || fail "msiexec /x exited with status $?"
check_removed "msiexec /x"

echo "Installing $old_version again, then $version over it while $old_version runs"
install_msi "$old_msi" /i || fail "msiexec /i of $old_version exited with status $?"
start_installed "$(windows_name "$program_dir")\\vornel.exe"
cp "$msi" "$drive_c/$(basename "$msi")"
# in the Wine session of the running program, without waiting for every process of the prefix
batch_file "msiexec /i C:\\$(basename "$msi") /qn /norestart /l*v C:\\msi.log" \
    "$(pending_query 'C:\vornel-pending.txt')"
timeout 300 wine cmd /c 'C:\vornel-run.cmd' >/dev/null 2>&1 || true
status=$(read_status)
# Wine has no Restart Manager: the files in use are replaced at the restart
[[ $status == 3010 ]] || fail "msiexec /i of $version while $old_version runs exited with $status"
echo "(files left for the restart: $(printed 'C:\vornel-pending.txt' |
    sed 's/.*REG_MULTI_SZ *//; s/\\0/\n/g' | grep -i '\\Vornel\\.*[^p]$' |
    sed 's/.*\\Vornel\\//I' | LC_ALL=C sort -u | tr '\n' ' '))"
quit_started
timeout 120 wineboot -r >/dev/null 2>&1 || fail "wineboot -r failed"
timeout 120 wineserver -w || true
check_upgrade_replaced "after upgrading to $version while $old_version ran, and a restart"

echo "Removing it: msiexec /x /qn"
install_msi "$msi" /x || fail "msiexec /x exited with status $?"
check_removed "msiexec /x"

finish "The MSI installs per machine, replaces an older version running or not, file by file," \
    "and is removed without a trace"
