#!/usr/bin/env bash
# The Debian package made by CPack from the current build: it depends on the Qt runtime
# packages, holds every installed file, lintian finds nothing wrong with it, and the program
# extracted from it starts headless, keeping its files in the XDG data folder, and on Wayland.
# usage: tst_package.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/installed.sh"
make_work_dir

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(ls "$work"/package/kolvex_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6help6 libqt6sql6-sqlite; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done

if command -v lintian >/dev/null; then
    # A build that names no packager signs the package as this account on this host, which is no
    # mail address: only then are the tags about that address let pass.
    maintainer=$(dpkg-deb -f "$deb" Maintainer)
    tolerated=()
    if [ "$maintainer" = "$(id -un) <$(id -un)@$(hostname -f)>" ]; then
        tolerated=(--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog,root-in-contact)
    fi
    lintian --fail-on error,warning "${tolerated[@]}" "$deb" || fail "lintian finds errors or warnings in the package"
else
    echo "lintian is missing: the package was not checked"
fi

dpkg-deb -x "$deb" "$work/root"
check_installed_tree "$work/root/usr" /usr
run_headless "$work/root/usr/bin/kolvex" "$work/home"

if command -v weston >/dev/null; then
    run_on_wayland "$work/root/usr/bin/kolvex" "$work/wayland"
else
    echo "weston is missing: the Wayland start was not tried"
fi
echo "PASS"
