#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shared by scripts/run, scripts/test and scripts/screenshots: installs what is missing from the
# package lists (scripts/packages.txt, what building and running need; packages-test.txt, what
# the tests add), generates the locales the desktop tests run under, and configures and builds
# into a build folder. Source it.
set -euo pipefail

VORNEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs a command as root: directly when we are root, else through sudo.
vornel_as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

vornel_missing_packages() {
    local pkg missing=()
    while read -r pkg; do
        pkg=${pkg%%#*}
        pkg=${pkg//[[:space:]]/}
        [[ -z $pkg ]] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done < <(cat "$@")
    printf '%s\n' "${missing[@]}"
}

# vornel_install_packages LIST...: installs the packages of the lists that are not installed yet.
vornel_install_packages() {
    local missing
    mapfile -t missing < <(vornel_missing_packages "$@" | sed '/^$/d')
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing: ${missing[*]}"
    vornel_as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive vornel_as_root apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# vornel_missing_locales LOCALE...: the LOCALEs (for example ru_RU.UTF-8) not generated, one a
# line: the desktop tests' own check (scripts/lib/xsession.py).
vornel_missing_locales() {
    python3 "$VORNEL_ROOT/scripts/lib/xsession.py" --missing-locales "$@" | sed '/^$/d'
}

# vornel_ensure_locales LOCALE...: generates the UTF-8 locales that are missing. Qt needs them
# to write Cyrillic window titles that other X clients can read, and the desktop tests run in
# a Russian (decimal comma) and an English (decimal point) locale.
vornel_ensure_locales() {
    local loc missing still
    mapfile -t missing < <(vornel_missing_locales "$@")
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Generating locales: ${missing[*]}"
    if [[ -f /etc/locale.gen ]]; then
        # Debian: locale-gen builds whatever /etc/locale.gen lists, so list them there.
        for loc in "${missing[@]}"; do
            if grep -Eq "^[#[:space:]]*${loc//./\\.} UTF-8" /etc/locale.gen; then
                vornel_as_root sed -i -E "s/^[#[:space:]]*(${loc//./\\.} UTF-8)/\\1/" /etc/locale.gen
            else
                echo "$loc UTF-8" | vornel_as_root tee -a /etc/locale.gen >/dev/null
            fi
        done
        vornel_as_root locale-gen >/dev/null
    else
        # Ubuntu keeps no list and takes the names.
        vornel_as_root locale-gen "${missing[@]}" >/dev/null
    fi
    still=$(vornel_missing_locales "${missing[@]}")
    if [[ -n $still ]]; then
        echo "setup: could not generate the locales" $still >&2
        return 1
    fi
}

# vornel_build_dir PRESET: the build folder of a configure preset of CMakePresets.json.
vornel_build_dir() {
    python3 - "$VORNEL_ROOT" "$1" <<'EOF'
import json, sys
root, name = sys.argv[1:]
with open(f"{root}/CMakePresets.json", encoding="utf-8") as f:
    presets = {p["name"]: p for p in json.load(f)["configurePresets"]}
preset = presets[name]
while "binaryDir" not in preset:
    preset = presets[preset["inherits"]]
print(preset["binaryDir"].replace("${sourceDir}", root))
EOF
}

# vornel_build PRESET: builds a preset of CMakePresets.json into its folder, configured the first
# time and again when the presets changed. Shows a line every tenth of the build and whatever a
# step prints (a compiler's errors whole); a build with nothing to do prints nothing.
vornel_build() {
    local preset=$1 dir shown
    dir=$(vornel_build_dir "$preset")
    shown=${dir#"$VORNEL_ROOT"/}/
    # the folder keeps a copy of the presets it was configured by
    if [[ ! -f $dir/CMakeCache.txt ]] ||
        ! cmp -s "$VORNEL_ROOT/CMakePresets.json" "$dir/.presets"; then
        echo "Configuring $shown (cmake --preset $preset)"
        mkdir -p "$dir"
        (cd "$VORNEL_ROOT" && cmake --preset "$preset") >"$dir/configure.log" 2>&1 || {
            cat "$dir/configure.log" >&2
            return 1
        }
        cp "$VORNEL_ROOT/CMakePresets.json" "$dir/.presets"
    fi
    (cd "$VORNEL_ROOT" && cmake --build --preset "$preset" --parallel "$(nproc)" 2>&1) |
        awk -v what="Building $shown" '
            /^\[[0-9]+\/[0-9]+\] / {
                split(substr($1, 2, length($1) - 2), step, "/")
                # [0/N] is ninja looking whether CMake must run again, no step of the build
                if (step[1] == 0) next
                percent = int(100 * step[1] / step[2])
                # a build that re-runs CMake first counts its steps again after it
                if (step[2] != total) {
                    total = step[2]
                    shown = 0
                    printf "%s: %d steps\n", what, total
                }
                if (percent >= shown + 10 || step[1] == total) {
                    shown = percent - percent % 10
                    printf "%s: %3d%% (%d/%d)\n", what, percent, step[1], total
                    fflush()
                }
                next
            }
            /^ninja: no work to do\.$/ || /^-- / { next }
            { print; fflush() }'
}

# vornel_ctest DIR: runs the suite of the build folder DIR where every test must run, as
# scripts/test, scripts/windows --test and CI ask: a desktop test whose tool or locale is missing
# fails instead of skipping (VORNEL_REQUIRE_TOOLS=1, exported), and any other skip fails the run.
# The log is DIR/ctest.log.
vornel_ctest() {
    local dir=$1 status=0
    export VORNEL_REQUIRE_TOOLS=1
    (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" | tee ctest.log) || status=$?
    if grep -q '^The following tests did not run:' "$dir/ctest.log"; then
        echo "the suite skipped tests (listed above); here every test must run" >&2
        status=1
    fi
    return "$status"
}

# vornel_cxx_files [FOLDER...]: the project's C++ sources and headers (in FOLDERs of the root, or
# all), one a line relative to the root: the files git tracks in a checkout, else all outside the
# build folders.
vornel_cxx_files() {
    local patterns=() folder
    for folder in "${@:-.}"; do
        patterns+=("$folder/*.cpp" "$folder/*.h")
    done
    (
        cd "$VORNEL_ROOT"
        if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
            git ls-files -- "${patterns[@]}" | while read -r file; do
                if [[ -f $file ]]; then printf '%s\n' "$file"; fi
            done
        else
            find "${@:-.}" \( -path './build' -o -path './build-*' -o -path './.git' \) -prune \
                -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||'
        fi
    ) | sort
}
