#!/usr/bin/env bash
# Installs the game into a new prefix, checks that its desktop entry names a program and an icon that are there, and
# starts the installed game as the entry would. Usage: xvfb-run tests/install_test.sh <build folder>
set -euo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "Install test failed: $1" >&2
    exit 1
}

cmake --install "$1" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/brackwood.desktop
[[ -f $entry ]] || fail "there is no desktop entry"
program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ $program == "$prefix/bin/brackwood" && -x $program ]] || fail "the entry starts '$program'"
[[ -f $prefix/share/icons/hicolor/256x256/apps/$icon.png ]] || fail "the entry's icon '$icon' was not installed"

"$(dirname "$0")/smoke_test.sh" "$program"
echo "Install test passed."
