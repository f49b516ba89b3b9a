# SPDX-License-Identifier: MIT
# What the installer checks share (check-installer.sh, check-msi.sh), sourced by them in the Wine
# prefix scripts/wine-run --command made: failures counted, the registry read, folders compared,
# the installed program started and ended. CHECK names the check in its failures.
: "${WINEPREFIX:?run me through scripts/wine-run --command}"
drive_c=$WINEPREFIX/drive_c
user_dir=$drive_c/users/$(id -un)
uninstall_root='Software\Microsoft\Windows\CurrentVersion\Uninstall'
failures=0

fail() {
    echo "FAIL ($CHECK): $*"
    failures=$((failures + 1))
}

# as_windows VERSION: the version of Windows the prefix reports (win10, win81…), as winecfg sets
# it: Wine makes its prefixes as Windows 7, which both installers refuse.
as_windows() {
    timeout 60 wine winecfg /v "$1" >/dev/null 2>&1 || fail "winecfg /v $1 failed"
    timeout 60 wineserver -w || true
}
as_windows win10

# Runs a Windows program and waits until every process of the prefix has ended (an uninstaller
# of an older kind copies itself to the temporary folder and runs from there).
wine_wait() {
    local status=0
    timeout 180 wine "$@" || status=$?
    timeout 120 wineserver -w || fail "Wine's processes did not end after $1"
    return "$status"
}

# batch_file COMMAND-LINE [MORE...]: a batch file C:\vornel-run.cmd that runs it, as a deployment tool runs
# a command line, and writes its whole exit code for read_status (Wine hands only its low 8 bits
# on to Linux: 3010 would be 194).
# More command lines after it run in the same Wine session.
batch_file() {
    rm -f "$drive_c/vornel-status.txt" "$drive_c/vornel-started.txt"
    printf '@>C:\\vornel-started.txt echo started\r\n@%s\r\n@>C:\\vornel-status.txt echo status %%errorlevel%%\r\n' \
        "$1" >"$drive_c/vornel-run.cmd"
    shift
    local line
    for line in "$@"; do
        printf '@%s\r\n' "$line" >>"$drive_c/vornel-run.cmd"
    done
}

read_status() {
    local text=none
    if [[ -f $drive_c/vornel-status.txt ]]; then
        text=$(sed 's/^status //' "$drive_c/vornel-status.txt" | tr -d '\r\n ')
    fi
    rm -f "$drive_c/vornel-status.txt" "$drive_c/vornel-started.txt" "$drive_c/vornel-run.cmd"
    printf '%s' "$text"
}

# windows_status COMMAND-LINE: runs it from a batch file, waits for every process of the prefix
# to end and prints its exit code.
# A batch file that Wine did not start (its first line writes C:\vornel-started.txt) ran no
# command, and says so; its command is then run again, twice at the most. A command that ran is
# never run again, whatever its exit code.
windows_status() {
    local try
    for try in 1 2 3; do
        batch_file "$1"
        timeout 180 wine cmd /c 'C:\vornel-run.cmd' >/dev/null 2>&1 || true
        timeout 120 wineserver -w || fail "Wine's processes did not end after $1"
        [[ -f $drive_c/vornel-started.txt ]] && break
        echo "(Wine did not start the batch file for $1, try $try)" >&2
    done
    read_status
}

# The machine's part of the registry as Wine keeps it, without what Wine itself rewrites at each
# start: to tell whether a step wrote anything to HKLM.
hklm_state() {
    timeout 120 wineserver -w || true
    grep -v -e '^#time=' -e '^\[' -e '^"DriverDateData"=' "$WINEPREFIX/system.reg"
}

# wine reg query ARGS in the 64-bit view, bounded: on a loaded machine reg.exe has been seen to
# wait for ever on a wineserver that was going away. One that does not answer ends the whole check
# with its reason (from a pipeline too), instead of holding it until its time runs out.
wine_reg_query() {
    local status=0
    timeout 120 wine reg query "$@" /reg:64 2>/dev/null || status=$?
    if [[ $status -eq 124 ]]; then
        echo "FAIL ($CHECK): wine reg query $* did not answer within 120 s" >&2
        kill -TERM $$
    fi
    return "$status"
}

# reg.exe writes in the console's code page, which Wine takes from the locale (866 for Russian).
reg_query() {
    { wine_reg_query "$@" || true; } | iconv -f CP866 -t UTF-8 | tr -d '\r'
}

# reg_value KEY NAME: the value NAME of KEY, as reg.exe of the 64-bit view prints it.
reg_value() {
    reg_query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# True when KEY exists.
reg_exists() {
    wine_reg_query "$1" >/dev/null
}

# Every file of a folder with its checksum, to tell whether a step changed anything.
tree_state() {
    if [[ -d $1 ]]; then
        (cd "$1" && find . -type f -exec sha256sum {} + | sort -k 2)
    fi
}

# The folder's files, one a line, without the uninstaller that the NSIS installer adds.
file_list() {
    (cd "$1" && find . -type f ! -path ./uninstall.exe | sort)
}

# The Windows name of a path under drive_c: Wine maps drive C: to it.
windows_name() {
    local name="C:${1#"$drive_c"}"
    printf '%s' "${name//\//\\}"
}

# The Windows name of a path outside the prefix: Wine maps drive Z: to the root.
z_name() {
    local name="Z:$(realpath -m "$1")"
    printf '%s' "${name//\//\\}"
}

# run_installed EXE: starts the installed program on this run's display, waits for its main
# window, ends it with Ctrl+Q and checks exit code 0, each within a bound: the smoke walk of
# tests/e2e on the display scripts/wine-run made.
run_installed() {
    python3 -B "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/vornel_e2e.py" --smoke --wine \
        --on-display --lang "${LANG:-ru_RU.UTF-8}" "$1" ||
        fail "the installed program did not start, show its main window and end on Ctrl+Q" \
            "with exit code 0 (above)"
}

# start_installed EXE: starts the installed program on this run's display and waits for its main
# window, leaving it running (started_pid, started_window) while other commands run beside it.
start_installed() {
    timeout 600 wine "$1" >/dev/null 2>&1 &
    started_pid=$!
    started_window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Ворнел v\.' \
        2>/dev/null | head -n 1 || true)
    [[ -n $started_window ]] || fail "$1 showed no main window within 120 s"
}

# quit_started: ends the program start_installed started with Ctrl+Q (pressed again while its
# window stays: under Wine the first press in a window just shown is lost now and then).
quit_started() {
    local press
    for press in 1 2 3; do
        [[ -n $started_window ]] && xdotool windowactivate --sync "$started_window" \
            key --clearmodifiers ctrl+q 2>/dev/null
        timeout 10 tail --pid="$started_pid" -f /dev/null && break
    done
    if kill -0 "$started_pid" 2>/dev/null; then
        fail "the running program did not end on Ctrl+Q"
        kill "$started_pid" 2>/dev/null || true
    fi
    timeout 120 wineserver -w || true
}

# check_texts WHAT FOLDER: the README and the licences are installed beside the program.
check_texts() {
    local text
    for text in README.txt LICENSE.txt licenses/Qt/LGPL-3.txt licenses/Qt/GPL-3.txt \
        licenses/Qt/NOTE.txt licenses/Qt/copyright.txt licenses/GCC/RUNTIME-LIBRARY-EXCEPTION.txt \
        licenses/GCC/GPL-3.txt licenses/winpthreads/copyright.txt \
        licenses/libxlsxwriter/License.txt licenses/zlib/copyright.txt; do
        [[ -s $2/$text ]] || fail "$1: no $text"
    done
}

# file_hashes FOLDER-OR-ZIP: the SHA-256 of every file, one "HASH  ./PATH" a line in the order of
# the paths, without the uninstaller that the NSIS installer adds; of a zip, the files of its
# folder Vornel/.
file_hashes() {
    if [[ $1 == *.zip ]]; then
        python3 -B -c 'import hashlib, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    for entry in z.infolist():
        if not entry.is_dir():
            name = entry.filename.split("/", 1)[1]
            print(f"{hashlib.sha256(z.read(entry)).hexdigest()}  ./{name}")' "$1"
    else
        (cd "$1" && find . -type f ! -path ./uninstall.exe -exec sha256sum {} +)
    fi | LC_ALL=C sort -k 2
}

# check_upgraded WHAT FOLDER SHIPPED: FOLDER holds exactly the files SHIPPED (a folder or the zip)
# holds, so none that only the older version shipped, each of them byte for byte.
check_upgraded() {
    local differ
    differ=$(diff <(file_hashes "$3") <(file_hashes "$2") |
        sed -n 's/^\([<>]\) \(.\{12\}\)[0-9a-f]*  \.\//\1 \2… /p' || true)
    [[ -z $differ ]] ||
        fail "$1: the files are not those that ship (< shipped, > installed, SHA-256):" \
            "$(echo "$differ" | tr '\n' ' ')"
}

# pending_query FILE: the command line that writes PendingFileRenameOperations into FILE.
session_manager='System\CurrentControlSet\Control\Session Manager'
pending_query() {
    printf 'reg query "HKLM\\%s" /v PendingFileRenameOperations /reg:64 >%s 2>&1' \
        "$session_manager" "$1"
}

# printed FILE: what a command line of the batch file wrote into FILE (a Windows name in C:\).
printed() {
    local file=$drive_c/${1#C:\\}
    [[ -f $file ]] && tr -d '\r' <"$file" | sed 's/ *$//'
    rm -f "$file"
}

# Ends the check: its failures, or the line saying what held.
finish() {
    if ((failures > 0)); then
        echo "$failures checks failed ($CHECK)"
        exit 1
    fi
    echo "$*"
}
