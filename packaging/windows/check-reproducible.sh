#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check-reproducible.sh SOURCE BUILD TOOLCHAIN CHAINLOAD-TOOLCHAIN SOURCE-DATE-FILE PACKAGE...
#
# Builds the packages of the same sources once more, from nothing, into BUILD (another folder:
# the program, the zip, the installer and the MSI; no tests, unsigned, with the time of the
# sources SOURCE-DATE-FILE holds, the build's own), and checks that each PACKAGE of the build is
# byte for byte the one made again: no time, no order, no code of a build's own and no path of
# the build folder may reach them. Prints each package's SHA-256.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-again.sh"

source_dir=$1
build_dir=$(realpath -m "$2")
toolchain=$3
chainload=$4
SOURCE_DATE_EPOCH=$(cat "$5")
export SOURCE_DATE_EPOCH
shift 5

rm -rf "$build_dir"
mkdir -p "$build_dir"
unset VORNEL_SIGN_PKCS12 VORNEL_SIGN_PKCS11_URI VORNEL_SIGN_PKCS11_MODULE VORNEL_SIGN_CERTS \
    VORNEL_SIGN_TIMESTAMP_URL VORNEL_SIGN_PASSWORD_FILE VORNEL_SIGN_PKCS11_ENGINE
build_again "$source_dir" "$build_dir" "$toolchain" "$chainload"

failures=0
for package in "$@"; do
    again=$build_dir/$(basename "$package")
    if [[ ! -f $again ]]; then
        echo "FAIL: the second build made no $(basename "$package")"
        failures=$((failures + 1))
    elif cmp -s "$package" "$again"; then
        printf '%s  %s\n' "$(sha256sum <"$package" | cut -d' ' -f1)" "$(basename "$package")"
    else
        echo "FAIL: $(basename "$package") differs when built again" \
            "($(cmp -l "$package" "$again" | wc -l) bytes, the first at" \
            "$(cmp "$package" "$again" | sed 's/.*byte //')); both are kept: $package, $again"
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
echo "Built again from nothing, each package is the same"
