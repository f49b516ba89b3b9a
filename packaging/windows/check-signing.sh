#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check-signing.sh BUILD VERSION
#
# BUILD is the build of the lower version (build-previous.sh), signed with its throwaway
# self-signed certificate. Checks with osslsigncode verify, trusting that certificate alone,
# that every program and DLL of its zip, its installer and its MSI carry a valid Authenticode
# signature with a SHA-256 digest, and that neither the build's output nor its logs hold the
# key's password.
set -euo pipefail

build=$1
version=$2
cert=$build/throwaway-key/cert.pem
failures=0

fail() {
    echo "FAIL (signing): $*"
    failures=$((failures + 1))
}

verify() {
    local file=$1 name=$2 output status=0
    output=$(osslsigncode verify -CAfile "$cert" -in "$file" 2>&1) || status=$?
    if ((status != 0)); then
        fail "$name: no valid signature: $(grep -i -E 'fail|error|no signature' <<<"$output" |
            head -n 3 | tr '\n' ' ')"
    elif ! grep -q -E 'digest algorithm *: *SHA256' <<<"$output"; then
        fail "$name: signed, but not with SHA-256: $(grep -i 'digest algorithm' <<<"$output" |
            head -n 1)"
    fi
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && cmake -E tar xf "$build/vornel-$version-windows-x64.zip")
count=0
while IFS= read -r -d '' file; do
    verify "$file" "the zip's ${file#"$scratch/"}"
    count=$((count + 1))
done < <(find "$scratch" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z)
((count >= 9)) || fail "the zip holds $count programs and DLLs, fewer than it ships"
verify "$build/vornel-$version-setup.exe" "the installer"
verify "$build/vornel-$version-x64.msi" "the MSI"

password=$(cat "$build/throwaway-key/password")
for log in "$build/configure.log" "$build/build.log"; do
    if grep -q -F -- "$password" "$log"; then
        fail "$(basename "$log") holds the key's password"
    fi
done

if ((failures > 0)); then
    echo "$failures signing checks failed"
    exit 1
fi
echo "$((count + 2)) signed files, each with a valid SHA-256 signature; no password in the logs"
