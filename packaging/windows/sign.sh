#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# sign.sh SIGNING.env FILE-OR-FOLDER...
#
# Signs each file (a folder: every .exe and .dll in it) in place with osslsigncode, Authenticode
# with SHA-256, by the key SIGNING.env names (written by the build from the environment it was
# configured in; it holds paths and names, never a secret):
#   VORNEL_SIGN_PKCS12         a PKCS#12 file with the key and its certificates, and
#   VORNEL_SIGN_PASSWORD_FILE  the file holding its password, read by osslsigncode itself; or
#   VORNEL_SIGN_PKCS11_URI     the key on a token (a pkcs11: URI), with
#   VORNEL_SIGN_PKCS11_MODULE  the token's PKCS#11 module, VORNEL_SIGN_CERTS its certificate
#                              chain (PEM) and optionally VORNEL_SIGN_PKCS11_ENGINE, the OpenSSL
#                              engine that reaches the module (osslsigncode's default otherwise),
#                              and VORNEL_SIGN_PASSWORD_FILE the token's PIN, where it asks one;
#   VORNEL_SIGN_TIMESTAMP_URL  optional: an RFC 3161 time-stamping server, so that signatures stay
#                              valid after the certificate expires.
# No password or PIN is ever on a command line or in the output.
set -euo pipefail

config=$1
shift
# shellcheck source=/dev/null
source "$config"

args=(sign -h sha256 -n "Ворнел")
if [[ -n ${VORNEL_SIGN_PKCS11_URI:-} ]]; then
    : "${VORNEL_SIGN_PKCS11_MODULE:?VORNEL_SIGN_PKCS11_URI needs VORNEL_SIGN_PKCS11_MODULE}"
    : "${VORNEL_SIGN_CERTS:?VORNEL_SIGN_PKCS11_URI needs VORNEL_SIGN_CERTS, the certificate chain}"
    args+=(-pkcs11module "$VORNEL_SIGN_PKCS11_MODULE" -key "$VORNEL_SIGN_PKCS11_URI"
        -certs "$VORNEL_SIGN_CERTS")
    if [[ -n ${VORNEL_SIGN_PKCS11_ENGINE:-} ]]; then
        args+=(-pkcs11engine "$VORNEL_SIGN_PKCS11_ENGINE")
    fi
    if [[ -n ${VORNEL_SIGN_PASSWORD_FILE:-} ]]; then
        args+=(-readpass "$VORNEL_SIGN_PASSWORD_FILE")
    fi
elif [[ -n ${VORNEL_SIGN_PKCS12:-} ]]; then
    : "${VORNEL_SIGN_PASSWORD_FILE:?VORNEL_SIGN_PKCS12 needs VORNEL_SIGN_PASSWORD_FILE}"
    args+=(-pkcs12 "$VORNEL_SIGN_PKCS12" -readpass "$VORNEL_SIGN_PASSWORD_FILE")
else
    echo "sign.sh: $config names no signing key" >&2
    exit 2
fi
if [[ -n ${VORNEL_SIGN_TIMESTAMP_URL:-} ]]; then
    args+=(-ts "$VORNEL_SIGN_TIMESTAMP_URL")
fi

sign_file() {
    local file=$1 log
    rm -f "$file.signed"
    if ! log=$(osslsigncode "${args[@]}" -in "$file" -out "$file.signed" 2>&1); then
        rm -f "$file.signed"
        echo "sign.sh: signing $file failed:" >&2
        printf '%s\n' "$log" >&2
        exit 1
    fi
    mv "$file.signed" "$file"
}

for target in "$@"; do
    if [[ -d $target ]]; then
        while IFS= read -r -d '' file; do
            sign_file "$file"
        done < <(find "$target" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z)
    else
        sign_file "$target"
    fi
done
