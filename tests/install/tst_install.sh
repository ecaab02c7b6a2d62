#!/usr/bin/env bash
# cmake --install of the current build into a temporary prefix with DESTDIR: every file in its
# place, the launcher and the metainfo valid, and the installed program, started headless by an
# account that cannot write the prefix, keeps its files in the XDG data folder.
# usage: tst_install.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/installed.sh"
make_work_dir

prefix=/opt/kolvex-test
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" >/dev/null
installed="$work/root$prefix"
check_installed_tree "$installed" "$prefix"
before=$(ls -A "$installed/bin")

run_headless "$installed/bin/kolvex" "$work/home"
[ "$(ls -A "$installed/bin")" = "$before" ] || fail "the program wrote beside itself"

# Root can write the prefix, yet an installed program keeps out of it too.
if [ ${#runner[@]} -gt 0 ]; then
    runner=() account=root
    run_headless "$installed/bin/kolvex" "$work/home-root"
    [ "$(ls -A "$installed/bin")" = "$before" ] || fail "the program run by root wrote beside itself"
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups) account=nobody
fi

# A copy in a folder its account cannot write goes to the XDG data folder too.
mkdir "$work/readonly"
cp "$installed/bin/kolvex" "$work/readonly/"
chmod 555 "$work/readonly"
run_headless "$work/readonly/kolvex" "$work/home-copy"
[ "$(ls -A "$work/readonly")" = "kolvex" ] || fail "the copy wrote beside itself"
echo "PASS"
