#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check-installer.sh MODE OLD-SETUP.exe OLD-VERSION SETUP.exe VERSION SHIPPED-FOLDER
#
# MODE is all-users or current-user. In the Wine prefix that scripts/wine-run --command made for
# this run, installs a lower version silently in that mode, then the current one over it, and
# uninstalls it with the command the list of programs registers for deployment tools, checking
# what each step leaves:
# - the files, the Start-menu folder (the program, the README) and the entry in the list of
#   programs of that mode, with its values, and nothing of the other mode;
# - with the installed program running, neither the installer nor the uninstaller changes
#   anything, and both exit with code 2;
# - after the upgrade: one entry, the new DisplayVersion, exactly the files SHIPPED-FOLDER holds
#   (so none the old version shipped and the new one does not) and the new vornel.exe;
# - the installed program starts, shows its main window and ends with Ctrl+Q and exit code 0;
# - the registered QuietUninstallString, run as a deployment tool runs it, returns once every
#   file, shortcut and key is gone, and leaves no copy of the uninstaller in the temporary folder.
set -euo pipefail
CHECK=$1
source "$(dirname "${BASH_SOURCE[0]}")/wine-checks.sh"

mode=$1
old_setup=$2
old_version=$3
setup=$4
version=$5
shipped=$6
case $mode in
    all-users)
        switch=/AllUsers
        hive=HKLM
        other_hive=HKCU
        program_dir=$drive_c/Program\ Files/Vornel
        other_dir=$user_dir/AppData/Local/Programs/Vornel
        menu_folder=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ворнел
        other_menu=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Ворнел
        ;;
    current-user)
        switch=/CurrentUser
        hive=HKCU
        other_hive=HKLM
        program_dir=$user_dir/AppData/Local/Programs/Vornel
        other_dir=$drive_c/Program\ Files/Vornel
        menu_folder=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Ворнел
        other_menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ворнел
        ;;
    *)
        echo "check-installer.sh: MODE is all-users or current-user, not $mode" >&2
        exit 2
        ;;
esac
key="$hive\\$uninstall_root\\Vornel"
other_key="$other_hive\\$uninstall_root\\Vornel"

# The value NAME of this mode's uninstall key.
entry_value() {
    reg_value "$key" "$1"
}

# The subkeys of the list of programs, in both hives, that name Vornel.
vornel_entries() {
    { reg_query "HKLM\\$uninstall_root"; reg_query "HKCU\\$uninstall_root"; } |
        grep -ci 'vornel$' || true
}

check_installed() {
    local what=$1 want_version=$2 value size location
    [[ -f $program_dir/vornel.exe ]] || fail "$what: no vornel.exe in $program_dir"
    [[ -f $program_dir/uninstall.exe ]] || fail "$what: no uninstall.exe"
    check_texts "$what" "$program_dir"
    [[ -f $menu_folder/Ворнел.lnk ]] || fail "$what: no Start-menu shortcut Ворнел\\Ворнел.lnk"
    [[ -f $menu_folder/README.lnk ]] || fail "$what: no Start-menu shortcut Ворнел\\README.lnk"
    [[ ! -e $other_dir ]] || fail "$what: installed into the other mode's $other_dir too"
    [[ ! -e $other_menu ]] || fail "$what: made the other mode's Start-menu folder $other_menu"
    if reg_exists "$other_key"; then
        fail "$what: wrote the other mode's key $other_key"
    fi
    value=$(entry_value DisplayName)
    [[ $value == "Ворнел" ]] || fail "$what: DisplayName is '$value', not 'Ворнел'"
    value=$(entry_value DisplayVersion)
    [[ $value == "$want_version" ]] || fail "$what: DisplayVersion is '$value', not '$want_version'"
    value=$(entry_value Publisher)
    [[ -n $value ]] || fail "$what: no Publisher"
    location=$(entry_value InstallLocation)
    local want_location
    want_location=$(windows_name "$program_dir")
    [[ ${location,,} == "${want_location,,}" ]] ||
        fail "$what: InstallLocation is '$location', not '$want_location'"
    value=$(entry_value DisplayIcon)
    [[ $value == "$location\\vornel.exe,0" ]] || fail "$what: DisplayIcon is '$value'"
    value=$(entry_value UninstallString)
    [[ $value == "\"$location\\uninstall.exe\" $switch _?=$location" ]] ||
        fail "$what: UninstallString is '$value'"
    value=$(entry_value QuietUninstallString)
    [[ $value == "\"$location\\uninstall.exe\" /S $switch _?=$location" ]] ||
        fail "$what: QuietUninstallString is '$value'"
    # EstimatedSize is in KiB and should be within 10 % of what the folder holds
    value=$(entry_value EstimatedSize)
    size=$(du -sk --apparent-size "$program_dir" | cut -f1)
    if [[ ! $value =~ ^0x[0-9a-fA-F]+$ ]]; then
        fail "$what: EstimatedSize is '$value'"
    elif ((value * 10 < size * 9 || value * 10 > size * 11)); then
        fail "$what: EstimatedSize is $((value)) KiB, the folder holds $size KiB"
    fi
    value=$(vornel_entries)
    [[ $value == 1 ]] || fail "$what: $value entries for Vornel in the list of programs"
}

installed_exe="$(windows_name "$program_dir")\\vornel.exe"

# The main window's title of the version start_installed runs, the lower one: the program names
# its major and minor version there.
main_title="Ворнел v.${old_version%.*}."
program_pid=""

# Starts the installed program and leaves it running once its main window shows; program_pid
# stays empty when none showed within 30 s.
start_installed() {
    wine "$installed_exe" &
    program_pid=$!
    if ! timeout 30 xdotool search --sync --onlyvisible --name "^${main_title//./\\.}\$" \
        >/dev/null 2>&1; then
        fail "the installed program showed no window titled '$main_title' within 30 s"
        stop_installed
    fi
}

# Ends the program start_installed started, by force: here only its being gone counts.
stop_installed() {
    [[ -n $program_pid ]] || return 0
    timeout 30 wine taskkill /f /im vornel.exe >/dev/null 2>&1 || true
    timeout 30 tail --pid="$program_pid" -f /dev/null || kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# Runs the registered command line COMMAND as a deployment tool does: as it is, from a batch
# file, which waits for the program it starts. Returns its exit code.
run_registered() {
    printf '@%s\r\nexit /b %%errorlevel%%\r\n' "$1" >"$drive_c/vornel-run.cmd"
    local status=0 output
    output=$(timeout 180 wine cmd /c 'C:\vornel-run.cmd' 2>&1) || status=$?
    rm -f "$drive_c/vornel-run.cmd"
    if ((status != 0)); then
        echo "($1 exited with $status; the console said: $(tr -d '\r' <<<"$output" | tail -n 5))"
    fi
    return "$status"
}

echo "Installing $old_version silently ($switch)"
wine_wait "$old_setup" /S "$switch" || fail "the installer of $old_version exited with status $?"
check_installed "after installing $old_version" "$old_version"
# that version is signed (build-previous.sh): its uninstaller was signed before it was packed
cert=$(dirname "$old_setup")/throwaway-key/cert.pem
if [[ -f $cert ]] &&
    ! osslsigncode verify -CAfile "$cert" -in "$program_dir/uninstall.exe" >/dev/null 2>&1; then
    fail "the uninstall.exe $old_version installed carries no valid signature"
fi
retired=$(comm -23 <(file_list "$program_dir") <(file_list "$shipped"))
[[ -n $retired ]] ||
    fail "$old_version ships no file that $version does not: the upgrade check would prove nothing"

echo "With the installed program running: installing $version, then uninstalling, silently"
start_installed
if [[ -n $program_pid ]]; then
    before=$(tree_state "$program_dir")
    status=0
    timeout 180 wine "$setup" /S "$switch" || status=$?
    ((status == 2)) || fail "the installer, with the program running, exited with $status, not 2"
    status=0
    run_registered "$(entry_value QuietUninstallString)" || status=$?
    ((status == 2)) || fail "the uninstaller, with the program running, exited with $status, not 2"
    [[ $(tree_state "$program_dir") == "$before" ]] ||
        fail "with the program running, the installer or the uninstaller changed its files"
    check_installed "after both refused to touch the running program" "$old_version"
    stop_installed
fi

echo "Installing $version over $old_version silently ($switch)"
wine_wait "$setup" /S "$switch" || fail "the installer of $version exited with status $?"
check_installed "after upgrading to $version" "$version"
check_upgraded "after upgrading to $version" "$program_dir" "$shipped"

echo "Starting the installed vornel.exe, ending it with Ctrl+Q"
run_installed "$installed_exe"

quiet=$(entry_value QuietUninstallString)
echo "Uninstalling with the registered $quiet"
status=0
run_registered "$quiet" || status=$?
((status == 0)) || fail "the registered uninstall exited with status $status"
# At once, before Wine's processes are waited for: a deployment tool goes on at this point. The
# uninstaller, run in place, moves its own file out of the folder, which Windows allows and Wine
# does not: there the file and the folder are left for the next restart to delete.
left=""
if [[ -e $program_dir ]]; then
    left=$(cd "$program_dir" && find . -mindepth 1 ! -path ./uninstall.exe | tr '\n' ' ')
fi
[[ -z $left ]] || fail "when the uninstall returned, it had left $left"
[[ ! -e $menu_folder ]] || fail "when the uninstall returned, the Start-menu folder was still there"
if reg_exists "$key"; then
    fail "when the uninstall returned, the key $key was still there"
fi
timeout 120 wineserver -w || fail "Wine's processes did not end after the uninstall"
if [[ -e $program_dir/uninstall.exe ]]; then
    echo "(uninstall.exe stayed for the next restart, as Wine refuses to move a running program)"
    timeout 120 wineboot -r >/dev/null 2>&1 || fail "wineboot -r failed"
    timeout 120 wineserver -w || true
    # it was left for the restart to delete, with the folder
    [[ ! -e $program_dir ]] || fail "after a restart, $program_dir is still there"
fi
leftovers=$(find "$drive_c" -maxdepth 5 -name '~nsu*' 2>/dev/null | tr '\n' ' ')
[[ -z $leftovers ]] || fail "the uninstall left in the temporary folder: $leftovers"
[[ $(vornel_entries) == 0 ]] || fail "after uninstalling, an entry for Vornel is left"

finish "The installer ($mode) upgrades in place, leaves a running program alone and" \
    "uninstalls without a trace before its registered command returns"
