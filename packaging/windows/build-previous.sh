#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# build-previous.sh SOURCE BUILD VERSION TOOLCHAIN CHAINLOAD-TOOLCHAIN
#
# Builds the packages of the same sources with a lower VERSION into BUILD (the program, the zip,
# the installer and the MSI; no tests), for the upgrade checks to install before the current
# ones. That version also ships a file the current one does not (retired.txt), as a file an
# earlier version shipped and a later one dropped. Its packages are signed with a throwaway
# self-signed certificate made here, in BUILD/throwaway-key, so the signing check can verify
# them: the key and its password stay in that folder and are never printed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-again.sh"

source_dir=$1
build_dir=$(realpath -m "$2")
version=$3
toolchain=$4
chainload=$5

mkdir -p "$build_dir"
printf 'A file that version %s shipped and later versions do not.\r\n' "$version" \
    >"$build_dir/retired.txt"

key_dir=$build_dir/throwaway-key
if [[ ! -f $key_dir/key.p12 ]]; then
    rm -rf "$key_dir"
    mkdir -m 700 "$key_dir"
    (
        umask 077
        head -c 24 /dev/urandom | base64 >"$key_dir/password"
        openssl req -x509 -newkey rsa:3072 -sha256 -days 30 -nodes \
            -subj "/CN=Vornel throwaway test signer" \
            -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" \
            -keyout "$key_dir/key.pem" -out "$key_dir/cert.pem" 2>/dev/null
        openssl pkcs12 -export -inkey "$key_dir/key.pem" -in "$key_dir/cert.pem" \
            -passout "file:$key_dir/password" -out "$key_dir/key.p12"
        rm -f "$key_dir/key.pem"
    )
fi

export VORNEL_SIGN_PKCS12=$key_dir/key.p12
export VORNEL_SIGN_PASSWORD_FILE=$key_dir/password
unset VORNEL_SIGN_PKCS11_URI VORNEL_SIGN_PKCS11_MODULE VORNEL_SIGN_CERTS VORNEL_SIGN_TIMESTAMP_URL

build_again "$source_dir" "$build_dir" "$toolchain" "$chainload" \
    -DVORNEL_VERSION="$version" "-DVORNEL_SHIP_ALSO=retired.txt=$build_dir/retired.txt"
echo "Built version $version into $build_dir:"
ls -l "$build_dir"/vornel-"$version"-*
