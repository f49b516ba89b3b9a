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
# - over the current version, the lower one refuses with code 5 and changes nothing; with
#   /ALLOWDOWNGRADE (current-user only) it installs, and the current one over it again;
# - the registered QuietUninstallString, run as a deployment tool runs it, returns once every
#   file, shortcut and key is gone but its own file, which Wine keeps until the next restart or
#   logon: exit code 3010, PendingFileRenameOperations for all users; for one user nothing
#   written to HKLM and a command in the user's RunOnce, which removes the rest; no copy of the
#   uninstaller is left in the temporary folder.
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
# stays empty when none showed within 90 s: the suite runs several prefixes at once, and a
# program's first start in a fresh one has been seen not to show its window within 30 s there.
start_installed() {
    wine "$installed_exe" &
    program_pid=$!
    if ! timeout 90 xdotool search --sync --onlyvisible --name "^${main_title//./\\.}\$" \
        >/dev/null 2>&1; then
        fail "the installed program showed no window titled '$main_title' within 90 s"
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
# file, which waits for the program it starts. Returns at once, without waiting for the rest of
# Wine's processes; status holds its whole exit code.
status=""
run_registered() {
    batch_file "$@"
    local output
    output=$(timeout 180 wine cmd /c 'C:\vornel-run.cmd' 2>&1) || true
    status=$(read_status)
    if [[ $status != 0 ]]; then
        echo "($1 exited with $status; the console said: $(tr -d '\r' <<<"$output" | tail -n 5))"
    fi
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
    run_registered "$(entry_value QuietUninstallString)"
    [[ $status == 2 ]] || fail "the uninstaller, with the program running, exited with $status, not 2"
    [[ $(tree_state "$program_dir") == "$before" ]] ||
        fail "with the program running, the installer or the uninstaller changed its files"
    check_installed "after both refused to touch the running program" "$old_version"
    stop_installed
fi

echo "Installing $version over $old_version silently ($switch)"
wine_wait "$setup" /S "$switch" || fail "the installer of $version exited with status $?"
check_installed "after upgrading to $version" "$version"
check_upgraded "after upgrading to $version" "$program_dir" "$shipped"

echo "Installing $old_version over $version silently: refused"
before=$(tree_state "$program_dir")
status=$(windows_status "$(z_name "$old_setup") /S $switch")
[[ $status == 5 ]] || fail "the installer of $old_version over $version exited with $status, not 5"
[[ $(tree_state "$program_dir") == "$before" ]] || fail "the refused downgrade changed the files"
check_installed "after the refused downgrade" "$version"
if [[ $mode == current-user ]]; then
    echo "Installing $old_version over $version with /ALLOWDOWNGRADE, then $version again"
    status=$(windows_status "$(z_name "$old_setup") /S $switch /ALLOWDOWNGRADE")
    [[ $status == 0 ]] || fail "the downgrade with /ALLOWDOWNGRADE exited with $status"
    check_installed "after the downgrade with /ALLOWDOWNGRADE" "$old_version"
    wine_wait "$setup" /S "$switch" || fail "the installer of $version exited with status $?"
    check_installed "after upgrading to $version again" "$version"
    check_upgraded "after upgrading to $version again" "$program_dir" "$shipped"
fi

echo "Starting the installed vornel.exe, ending it with Ctrl+Q"
run_installed "$installed_exe"

quiet=$(entry_value QuietUninstallString)
echo "Uninstalling with the registered $quiet"
hklm_before=$(hklm_state)
# what it leaves for the restart, read at once: a new start of Wine's server carries it out
run_registered "$quiet" 'reg query "HKLM\System\CurrentControlSet\Control\Session Manager" /v PendingFileRenameOperations /reg:64 >C:\vornel-pending.txt 2>&1'
pending=$(tr -d '\r' <"$drive_c/vornel-pending.txt")
rm -f "$drive_c/vornel-pending.txt"
# At once, before Wine's processes are waited for: a deployment tool goes on at this point. The
# uninstaller, run in place, moves its own file out of the folder, which Windows allows and Wine
# does not: there the file and the folder are left for the next restart (all users) or logon (one
# user) to delete, and the exit code is 3010, as msiexec's when a restart completes its work.
# Before any other Wine process: a new start of Wine's server carries out what was left in
# PendingFileRenameOperations, as a restart does.
left_for_restart=0
[[ -e $program_dir/uninstall.exe ]] && left_for_restart=1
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
runonce=$(reg_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce' VornelUninstall)
if ((left_for_restart)); then
    echo "(uninstall.exe stayed for the next restart or logon: Wine refuses to move a running program)"
    [[ $status == 3010 ]] || fail "the uninstall left its file for a restart, but exited with $status, not 3010"
    if [[ $mode == all-users ]]; then
        [[ $pending == *Vornel* ]] ||
            fail "the uninstall left its file, but not in PendingFileRenameOperations"
        timeout 120 wineboot -r >/dev/null 2>&1 || fail "wineboot -r failed"
        timeout 120 wineserver -w || true
    else
        # one user's uninstall writes nothing to HKLM: the user's next logon runs the command
        # it left in the user's RunOnce, which Wine's restart does not; it is run here as the
        # logon would
        [[ $(hklm_state) == "$hklm_before" ]] || fail "the uninstall for one user wrote to HKLM:" \
            "$(diff <(echo "$hklm_before") <(hklm_state) | grep '^[<>]' | head -n 5 | tr '\n' ' ')"
        [[ $pending != *Vornel* ]] || fail "the uninstall for one user wrote PendingFileRenameOperations"
        [[ $runonce == *uninstall.exe* ]] ||
            fail "the uninstall left its file, but no command in the user's RunOnce"
        [[ $(windows_status "$runonce") == 0 ]] || fail "the RunOnce command '$runonce' failed"
    fi
    [[ ! -e $program_dir ]] || fail "after a restart or logon, $program_dir is still there"
else
    [[ $status == 0 ]] || fail "the registered uninstall exited with status $status"
fi
leftovers=$(find "$drive_c" -maxdepth 5 -name '~nsu*' 2>/dev/null | tr '\n' ' ')
[[ -z $leftovers ]] || fail "the uninstall left in the temporary folder: $leftovers"
[[ $(vornel_entries) == 0 ]] || fail "after uninstalling, an entry for Vornel is left"

finish "The installer ($mode) upgrades in place, leaves a running program alone and" \
    "uninstalls without a trace before its registered command returns"
