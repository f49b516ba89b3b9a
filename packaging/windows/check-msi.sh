#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check-msi.sh OLD.msi OLD-VERSION NEW.msi VERSION SHIPPED-FOLDER
#
# In the Wine prefix that scripts/wine-run --command made for this run, with msiexec as a
# deployment tool runs it: installs the lower version with /i /qn, then the current one over it,
# and removes it with /x /qn, checking what each step leaves:
# - the files in Program Files\Vornel, the Start-menu folder Ворнел (the program, the README),
#   the entry in the list of programs under the version's ProductCode with DisplayName, Publisher
#   and DisplayVersion, and none under HKCU;
# - after the upgrade: the older ProductCode's entry gone, the newer one alone, exactly the files
#   SHIPPED-FOLDER holds (none that only the older version shipped) and the new vornel.exe;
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
shipped=$5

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
[[ -n $(comm -23 <(file_list "$program_dir") <(file_list "$shipped")) ]] ||
    fail "$old_version ships no file that $version does not: the upgrade check would prove nothing"

echo "Installing $version over it: msiexec /i /qn"
install_msi "$msi" /i || fail "msiexec /i of $version exited with status $?"
check_installed "after upgrading to $version" "$version" "$code"
check_upgraded "after upgrading to $version" "$program_dir" "$shipped"
if reg_exists "HKLM\\$uninstall_root\\{$old_code}"; then
    fail "after upgrading, the entry of $old_version is still there"
fi
[[ -z $(installer_traces "$old_code") ]] ||
    fail "after upgrading, Windows Installer still knows $old_version"

echo "Starting the installed vornel.exe, ending it with Ctrl+Q"
run_installed "$(windows_name "$program_dir")\\vornel.exe"

echo "Removing it: msiexec /x /qn"
install_msi "$msi" /x || fail "msiexec /x exited with status $?"
[[ ! -e $program_dir ]] ||
    fail "msiexec /x left $(cd "$program_dir" && find . -mindepth 1 | tr '\n' ' ')"
[[ ! -e $common_menu && ! -e $user_menu ]] || fail "msiexec /x left the Start-menu folder"
if reg_exists "HKLM\\$uninstall_root\\{$code}"; then
    fail "msiexec /x left the entry in the list of programs"
fi
[[ -z $(installer_traces "$code") ]] ||
    fail "msiexec /x left the product in Windows Installer's keys"

finish "The MSI installs per machine, replaces an older version and is removed without a trace"
