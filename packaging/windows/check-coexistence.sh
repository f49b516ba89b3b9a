#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check-coexistence.sh SEQUENCE SETUP.exe PACKAGE.msi [REBUILT.msi CERT.pem]
#
# The sequences a company meets, each in the fresh Wine prefix scripts/wine-run --command made
# for this run, with the packages of this build, run from batch files as deployment tools run
# them:
#   setup-all-users     the installer interactively, cancelled on its first page (1, nothing
#                       installed); the installer for all users into /D=C:\Apps\Vornel, then
#                       the MSI (refused, 1603) and the installer for the user (refused, 4):
#                       neither changes anything; removed (3010) and installed again in one
#                       Wine session, then a restart: the install cancelled the removal's
#                       pending deletions of its folder's files, and only those, so the restart
#                       leaves an installation its registered command removes; over an
#                       installation whose uninstaller fails, the installer exits with 3 and
#                       changes nothing
#   setup-current-user  the installer for the user, then the MSI (refused, 1603), the installer
#                       for all users and a plain /S as an administrator (both refused, 4);
#                       removed (3010) and installed again before the logon that would run the
#                       removal's RunOnce command: the install cancelled that command, and the
#                       registered command removes the installation
#   msi                 on Windows 8.1 the MSI and the installer refuse (1603, 6) and install
#                       nothing; on Windows 10 the MSI into INSTALLDIR=C:\Apps\Vornel, which
#                       its entry registers as InstallLocation; then the installer in either
#                       mode refuses (4) and changes nothing; msiexec /x {ProductCode} removes
#                       it, and again: 1605
#   msi-rebuilt         the MSI, then REBUILT.msi, the same version rebuilt and signed with
#                       CERT.pem's key: it replaces the installed one (exit 0), its signed files
#                       are installed, one entry is left, under its own ProductCode
set -euo pipefail
CHECK=$1
source "$(dirname "${BASH_SOURCE[0]}")/wine-checks.sh"

sequence=$1
setup=$(z_name "$2")
msi=$3
machine_dir=$drive_c/Program\ Files/Vornel
user_program_dir=$user_dir/AppData/Local/Programs/Vornel
machine_key="HKLM\\$uninstall_root\\Vornel"
user_key="HKCU\\$uninstall_root\\Vornel"

# property PACKAGE NAME: a property of the package's Property table.
property() {
    msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"
}

# msiexec ACTION PACKAGE [PROPERTIES...]: its exit code; the package is copied into the prefix
# and run by its Windows name, with a log in C:\msi.log.
msiexec_status() {
    local action=$1 package=$2
    shift 2
    cp "$package" "$drive_c/$(basename "$package")"
    windows_status "msiexec $action C:\\$(basename "$package") /qn /norestart /l*v C:\\msi.log $*"
}

# The entries of the list of programs, in both hives, whose DisplayName is Ворнел.
entries() {
    { reg_query "HKLM\\$uninstall_root" /s; reg_query "HKCU\\$uninstall_root" /s; } |
        grep -c 'DisplayName *REG_SZ *Ворнел$' || true
}

# The MSI products Windows Installer knows of (its per-machine product keys).
msi_products() {
    reg_query 'HKLM\Software\Classes\Installer\Products' | grep -c 'Products\\' || true
}

# What the installations of the machine and the user hold: to tell that a refusal changed nothing.
state() {
    tree_state "$machine_dir"
    tree_state "$user_program_dir"
    reg_query "$machine_key"
    reg_query "$user_key"
    msi_products
}

# expect WHAT WANT GOT: the exit code GOT of WHAT is WANT.
expect() {
    [[ $3 == "$2" ]] || fail "$1 exited with $3, not $2"
}

# refused WHAT CODE COMMAND...: runs COMMAND (which prints an exit code), expects CODE and no
# change to either installation.
refused() {
    local what=$1 code=$2 before
    shift 2
    before=$(state)
    expect "$what" "$code" "$("$@")"
    local after
    after=$(state)
    [[ $after == "$before" ]] || fail "$what was refused, but changed an installation:" \
        "$(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | head -n 6 | tr '\n' ' ')"
}

# The command in the user's RunOnce that a per-user removal leaves for the next logon.
runonce() {
    reg_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce' VornelUninstall
}

# removable WHAT DIR KEY: the installation in DIR still has its uninstaller, and its registered
# QuietUninstallString removes every file and the entry (3010 under Wine: its own file waits for
# the restart or logon the caller then performs).
removable() {
    local what=$1 dir=$2 key=$3 status
    installed_setup "$what" "$dir" "$key"
    status=$(windows_status "$(reg_value "$key" QuietUninstallString)")
    [[ $status == 0 || $status == 3010 ]] ||
        fail "$what: the registered QuietUninstallString exited with $status"
    [[ -z $(cd "$dir" 2>/dev/null && find . -type f ! -path ./uninstall.exe) ]] ||
        fail "$what: the registered QuietUninstallString left files in $dir"
    if reg_exists "$key"; then
        fail "$what: the registered QuietUninstallString left $key"
    fi
}

installed_setup() {
    local what=$1 dir=$2 key=$3
    [[ -f $dir/vornel.exe && -f $dir/uninstall.exe ]] || fail "$what: not installed in $dir"
    reg_exists "$key" || fail "$what: no key $key"
}

# Starts the installer interactively, cancels it on its first page with Escape and confirms with
# Enter, as a user would; prints its exit code.
cancelled_setup() {
    batch_file "$setup"
    timeout 180 wine cmd /c 'C:\vornel-run.cmd' >/dev/null 2>&1 &
    local runner=$! window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "Ворнел" 2>/dev/null | head -n 1)
    if [[ -n $window ]]; then
        # Escape asks whether to leave the installation, in a second window of that name whose
        # default button is "Yes"; on a loaded machine the page may not take a key yet when it
        # shows, so Escape goes to it again every few seconds until the question is there
        local tries question=""
        for tries in $(seq 120); do
            if ((tries % 6 == 1)); then
                xdotool windowactivate --sync "$window" key --clearmodifiers Escape \
                    2>/dev/null || true
            fi
            question=$(xdotool search --onlyvisible --name "Ворнел" 2>/dev/null |
                grep -v -x "$window" | head -n 1)
            [[ -n $question ]] && break
            sleep 0.5
        done
        if [[ -n $question ]]; then
            xdotool windowactivate --sync "$question" key --clearmodifiers Return 2>/dev/null ||
                true
        else
            echo "(the installer asked nothing after Escape within 60 s)" >&2
        fi
    else
        echo "(the installer showed no window)" >&2
    fi
    timeout 120 tail --pid="$runner" -f /dev/null || kill "$runner" 2>/dev/null || true
    timeout 120 wineserver -w || true
    read_status
}

case $sequence in
    setup-all-users)
        echo "The installer interactively, cancelled on its first page"
        refused "setup.exe, cancelled by the user" 1 cancelled_setup
        [[ $(entries) == 0 && ! -e $machine_dir && ! -e $user_program_dir ]] ||
            fail "the cancelled installer installed something"
        echo "The installer for all users into C:\\Apps\\Vornel, then the MSI and the installer for the user"
        machine_dir=$drive_c/Apps/Vornel
        expect "setup.exe /S /AllUsers /D=" 0 \
            "$(windows_status "$setup /S /AllUsers /D=C:\Apps\Vornel")"
        installed_setup "for all users" "$machine_dir" "$machine_key"
        [[ $(reg_value "$machine_key" InstallLocation) == 'C:\Apps\Vornel' ]] ||
            fail "/D=C:\\Apps\\Vornel installed into $(reg_value "$machine_key" InstallLocation)"
        refused "the MSI over the installer's all-users installation" 1603 msiexec_status /i "$msi"
        grep -q 'NSIS_ALL_USERS' "$drive_c/msi.log" ||
            fail "the MSI's log does not say why it refused: $(grep -a -i -m 3 -e error -e condition "$drive_c/msi.log" | tr -d '\r' | tr '\n' ' ')"
        refused "setup.exe /S /CurrentUser over the all-users installation" 4 \
            windows_status "$setup /S /CurrentUser"
        [[ ! -e $user_program_dir ]] || fail "the refused per-user install made $user_program_dir"
        [[ $(entries) == 1 ]] || fail "$(entries) entries in the list of programs, not 1"
        echo "Removed with a restart left to finish it, then installed again before the restart"
        # In one Wine session: a new one carries out PendingFileRenameOperations, as a restart
        # does. A rename of another program's, pending before, has to stay.
        printf 'kept\r\n' >"$drive_c/vornel-keep-a.txt"
        keep='\??\C:\vornel-keep-a.txt\0\??\C:\vornel-keep-b.txt'
        add="reg add \"HKLM\\$session_manager\" /v PendingFileRenameOperations /f /reg:64"
        batch_file "$add /t REG_MULTI_SZ /d \"$keep\"" \
            "$(reg_value "$machine_key" QuietUninstallString)" \
            '>C:\vornel-removal.txt echo %errorlevel%' \
            "$(pending_query 'C:\vornel-pending-removal.txt')" \
            "$setup /S /AllUsers /D=C:\Apps\Vornel" '>C:\vornel-reinstall.txt echo %errorlevel%' \
            "$(pending_query 'C:\vornel-pending-install.txt')"
        timeout 300 wine cmd /c 'C:\vornel-run.cmd' >/dev/null 2>&1 || true
        timeout 120 wineserver -w || fail "Wine's processes did not end after the removal"
        expect "reg add of a pending rename" 0 "$(read_status)"
        expect "the registered uninstall" 3010 "$(printed 'C:\vornel-removal.txt')"
        expect "setup.exe /S /AllUsers /D= after it" 0 "$(printed 'C:\vornel-reinstall.txt')"
        [[ $(printed 'C:\vornel-pending-removal.txt') == *'Apps\Vornel\uninstall.exe'* ]] ||
            fail "the removal left no deletion in PendingFileRenameOperations: the check would" \
                "prove nothing"
        [[ $(printed 'C:\vornel-pending-install.txt') != *'Apps\Vornel'* ]] ||
            fail "the install left the removal's deletion of its folder's files pending"
        timeout 120 wineboot -r >/dev/null 2>&1 || fail "wineboot -r failed"
        timeout 120 wineserver -w || true
        [[ -f $drive_c/vornel-keep-b.txt && ! -e $drive_c/vornel-keep-a.txt ]] ||
            fail "the install lost another program's rename pending for the restart"
        removable "after the restart" "$machine_dir" "$machine_key"
        timeout 120 wineboot -r >/dev/null 2>&1 || fail "wineboot -r failed"
        timeout 120 wineserver -w || true
        [[ ! -e $machine_dir ]] || fail "after the removal and a restart, $machine_dir is left"
        expect "setup.exe /S /AllUsers /D= again" 0 \
            "$(windows_status "$setup /S /AllUsers /D=C:\Apps\Vornel")"
        echo "Over an installation whose uninstaller fails"
        # a program that refuses the uninstaller's arguments and exits with 2
        cp "$drive_c/windows/system32/find.exe" "$machine_dir/uninstall.exe"
        refused "setup.exe /S /AllUsers over a failing uninstaller" 3 \
            windows_status "$setup /S /AllUsers"
        ;;
    setup-current-user)
        echo "The installer for the user, then the MSI and the installer for all users"
        expect "setup.exe /S /CurrentUser" 0 "$(windows_status "$setup /S /CurrentUser")"
        installed_setup "for the user" "$user_program_dir" "$user_key"
        refused "the MSI over the installer's per-user installation" 1603 msiexec_status /i "$msi"
        refused "setup.exe /S /AllUsers over the per-user installation" 4 \
            windows_status "$setup /S /AllUsers"
        # Wine's user is an administrator: a plain /S means all users
        refused "setup.exe /S (as an administrator) over the per-user installation" 4 \
            windows_status "$setup /S"
        [[ ! -e $machine_dir ]] || fail "a refused all-users install made $machine_dir"
        [[ $(entries) == 1 ]] || fail "$(entries) entries in the list of programs, not 1"
        echo "Removed with a logon left to finish it, then installed again before the logon"
        expect "the registered uninstall" 3010 \
            "$(windows_status "$(reg_value "$user_key" QuietUninstallString)")"
        [[ $(runonce) == *'uninstall.exe'* ]] ||
            fail "the removal left no command in the user's RunOnce: the check would prove nothing"
        expect "setup.exe /S /CurrentUser after it" 0 "$(windows_status "$setup /S /CurrentUser")"
        # the logon: whatever the user's RunOnce holds runs once
        command=$(runonce)
        if [[ -n $command ]]; then
            fail "the install left the removal's command '$command' in the user's RunOnce"
            windows_status "$command" >/dev/null
        fi
        removable "after the logon" "$user_program_dir" "$user_key"
        command=$(runonce)
        [[ -z $command ]] || windows_status "$command" >/dev/null
        [[ ! -e $user_program_dir ]] ||
            fail "after the removal and a logon, $user_program_dir is left"
        ;;
    msi)
        echo "On Windows 8.1: the MSI and the installer refuse"
        as_windows win81
        expect "the MSI on Windows 8.1" 1603 "$(msiexec_status /i "$msi")"
        expect "setup.exe /S /CurrentUser on Windows 8.1" 6 \
            "$(windows_status "$setup /S /CurrentUser")"
        [[ $(entries) == 0 && ! -e $machine_dir && ! -e $user_program_dir ]] ||
            fail "on Windows 8.1 something was installed"
        as_windows win10
        echo "The MSI into C:\\Apps\\Vornel, then the installer in either mode"
        apps_dir=$drive_c/Apps/Vornel
        expect "the MSI with INSTALLDIR" 0 "$(msiexec_status /i "$msi" 'INSTALLDIR=C:\Apps\Vornel')"
        [[ -f $apps_dir/vornel.exe && -f $apps_dir/platforms/qwindows.dll ]] ||
            fail "INSTALLDIR=C:\\Apps\\Vornel did not install there"
        [[ ! -e $machine_dir ]] || fail "with INSTALLDIR, files went into Program Files too"
        code=$(property "$msi" ProductCode)
        location=$(reg_value "HKLM\\$uninstall_root\\$code" InstallLocation)
        [[ ${location,,} == 'c:\apps\vornel\' ]] ||
            fail "the entry's InstallLocation is '$location', not C:\\Apps\\Vornel\\"
        machine_dir=$apps_dir
        refused "setup.exe /S /AllUsers over the MSI" 4 windows_status "$setup /S /AllUsers"
        refused "setup.exe /S /CurrentUser over the MSI" 4 windows_status "$setup /S /CurrentUser"
        [[ ! -e $user_program_dir && ! -e $drive_c/Program\ Files/Vornel ]] ||
            fail "a refused install made its folder"
        [[ $(entries) == 1 ]] || fail "$(entries) entries in the list of programs, not 1"
        expect "msiexec /x ProductCode" 0 "$(windows_status "msiexec /x $code /qn /norestart")"
        [[ ! -e $apps_dir ]] ||
            fail "msiexec /x left $(cd "$apps_dir" && find . -mindepth 1 | tr '\n' ' ')"
        [[ $(entries) == 0 ]] || fail "msiexec /x left $(entries) entries"
        expect "msiexec /x of what is not installed" 1605 \
            "$(windows_status "msiexec /x $code /qn /norestart")"
        ;;
    msi-rebuilt)
        rebuilt=$4
        cert=$5
        code=$(property "$msi" ProductCode)
        rebuilt_code=$(property "$rebuilt" ProductCode)
        [[ $(property "$rebuilt" ProductVersion) == "$(property "$msi" ProductVersion)" ]] ||
            fail "the rebuilt MSI is not of the same version"
        [[ $code != "$rebuilt_code" ]] || fail "the rebuilt MSI has the same ProductCode $code"
        echo "The MSI, then the same version rebuilt and signed"
        expect "the MSI" 0 "$(msiexec_status /i "$msi")"
        osslsigncode verify -CAfile "$cert" -in "$machine_dir/vornel.exe" >/dev/null 2>&1 &&
            fail "the first MSI's vornel.exe is signed already: the check would prove nothing"
        expect "the rebuilt MSI over it" 0 "$(msiexec_status /i "$rebuilt")"
        for file in vornel.exe Qt6Core.dll platforms/qwindows.dll; do
            osslsigncode verify -CAfile "$cert" -in "$machine_dir/$file" >/dev/null 2>&1 ||
                fail "after the rebuilt MSI, $file is not the signed one"
        done
        [[ $(entries) == 1 ]] || fail "$(entries) entries in the list of programs, not 1"
        reg_exists "HKLM\\$uninstall_root\\$rebuilt_code" ||
            fail "no entry under the rebuilt MSI's ProductCode $rebuilt_code"
        if reg_exists "HKLM\\$uninstall_root\\$code"; then
            fail "the replaced build's entry $code is still there"
        fi
        [[ $(msi_products) == 1 ]] || fail "Windows Installer knows $(msi_products) products, not 1"
        ;;
    *)
        echo "check-coexistence.sh: no sequence $sequence" >&2
        exit 2
        ;;
esac

finish "The sequence $sequence holds"
