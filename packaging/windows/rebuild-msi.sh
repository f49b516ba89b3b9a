#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# rebuild-msi.sh PACKAGING-BUILD OUT.msi KEY-FOLDER
#
# Rebuilds the MSI of this build the way a company does that signs with its own certificate:
# the same version, the shipped folder signed with the key of KEY-FOLDER (build-previous.sh's
# throwaway key), then the package made again (make-msi.py) and signed. PACKAGING-BUILD is the
# build folder of packaging/windows; its files are copied beside OUT.msi and left as they are.
set -euo pipefail

here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
build=$1
out=$(realpath -m "$2")
keys=$(realpath "$3")
work=${out%.msi}
rm -rf "$work" "$out"
mkdir -p "$work"
cp -r "$build/Vornel" "$build/files.wxi" "$build/files-refs.wxi" "$build/vornel.wxs" \
    "$build/vornel.ico" "$build/msi-texts.txt" "$work/"
printf "VORNEL_SIGN_PKCS12='%s'\nVORNEL_SIGN_PASSWORD_FILE='%s'\n" "$keys/key.p12" \
    "$keys/password" >"$work/signing.env"
"$here/sign.sh" "$work/signing.env" "$work/Vornel"
python3 -B "$here/make-msi.py" "$out" "$work/vornel.wxs" "$work/files.wxi" "$work/msi-texts.txt" \
    "$(cat "$build/source-date.txt")"
"$here/sign.sh" "$work/signing.env" "$out"
echo "Rebuilt and signed: $out"
