# SPDX-License-Identifier: MIT
# Sourced by the checks that build the same sources once more into another folder (a lower
# version for the upgrade checks, the reproduction of the packages): one way to configure and
# build that folder as scripts/windows builds its own, so that what the build needs (the toolchain,
# libxlsxwriter for Windows) is passed to every such build at once.

# build_again SOURCE BUILD TOOLCHAIN CHAINLOAD-TOOLCHAIN [CMAKE-ARGUMENT...]: configures and builds
# the program and its packages, without tests, into BUILD; on failure prints the configure log, or
# the end of the build log, and exits.
build_again() {
    local source_dir=$1 build_dir=$2 toolchain=$3 chainload=$4
    shift 4
    cmake -S "$source_dir" -B "$build_dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$chainload" \
        -DCMAKE_BUILD_TYPE=Release \
        -DVORNEL_WERROR=ON \
        -DVORNEL_BUILD_TESTS=OFF \
        "-DVORNEL_XLSXWRITER_ROOT=${VORNEL_XLSXWRITER_ROOT:-}" \
        "$@" >"$build_dir/configure.log" 2>&1 || {
        cat "$build_dir/configure.log"
        exit 1
    }
    cmake --build "$build_dir" --parallel "$(nproc)" >"$build_dir/build.log" 2>&1 || {
        tail -n 60 "$build_dir/build.log"
        exit 1
    }
}
