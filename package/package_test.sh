#!/usr/bin/env bash
# Makes the package of a build tree in a temporary folder and checks it.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
"$(dirname "$0")/check_package.sh" "$out"/zarn_*.deb "$build"
