# Shared by the install and package tests: checks an installed tree and starts the installed
# program headless as an account that cannot write where it is installed.

# A scratch folder every account can enter; removed when the test ends.
make_work_dir() {
    work=$(mktemp -d)
    chmod 755 "$work"
    trap 'rm -rf "$work"' EXIT
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check_installed_tree TREE PREFIX: TREE holds what was installed for PREFIX.
check_installed_tree() {
    local tree=$1 prefix=$2 id=io.github.kolvex.Kolvex
    local expected=(
        bin/kolvex bin/kolvex-op
        share/kolvex/kolvex.qhc share/kolvex/kolvex.qch share/kolvex/kolvex_en.qch
        share/kolvex/translations/kolvex_en.qm
        "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
        "share/icons/hicolor/scalable/apps/$id.svg"
        share/man/man1/kolvex.1.gz share/man/man1/kolvex-op.1.gz
    )
    for size in 16 24 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
    done
    for file in "${expected[@]}"; do
        [ -s "$tree/$file" ] || fail "$file was not installed"
    done
    [ -x "$tree/bin/kolvex" ] && [ -x "$tree/bin/kolvex-op" ] || fail "the programs are not executable"

    local launcher="$tree/share/applications/$id.desktop"
    grep -qx "Exec=$prefix/bin/kolvex" "$launcher" || fail "the launcher does not start $prefix/bin/kolvex"
    grep -qx "TryExec=$prefix/bin/kolvex" "$launcher" || fail "the launcher does not try $prefix/bin/kolvex"
    grep -qx "Icon=$id" "$launcher" || fail "the launcher has no icon"
    grep -qx "Categories=Utility;FileTools;" "$launcher" || fail "the launcher's categories"
    grep -q "^Name\[ja\]=" "$launcher" && grep -q "^GenericName\[ja\]=" "$launcher" || fail "no Japanese names"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$launcher" || fail "desktop-file-validate"
    else
        echo "desktop-file-validate is missing: the launcher was not validated"
    fi
    local metainfo="$tree/share/metainfo/$id.metainfo.xml"
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli validate"
    else
        echo "appstreamcli is missing: the metainfo was not validated"
    fi
    gzip -t "$tree/share/man/man1/kolvex.1.gz" || fail "kolvex.1.gz is damaged"
    # Addresses nobody answers have no place in what users get.
    ! grep -rl "example\.\(org\|com\|net\)" "$tree" || fail "placeholder addresses were installed"
}

# Runs commands as nobody when this is root (root could write anywhere), else as this account.
runner=()
account=$(id -un)
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    account=nobody
fi

# run_headless PROGRAM HOME: starts PROGRAM as the runner's account with HOME and the XDG folders
# inside HOME, waits for its settings file in the XDG data folder, ends it with SIGTERM and checks
# that it saved every setting there. Prints the account folder.
run_headless() {
    local program=$1 home=$2
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    if [ ${#runner[@]} -gt 0 ]; then chown -R nobody:nogroup "$home"; fi
    local folder="$home/data/kolvex/$account"
    # A sanitizer build reads its leak suppressions as the other account: from a copy it can read.
    local lsan=${LSAN_OPTIONS:-}
    if [[ $lsan =~ suppressions=([^:]*) ]] && [ -f "${BASH_REMATCH[1]}" ]; then
        cp "${BASH_REMATCH[1]}" "$home/lsan.supp"
        chmod 644 "$home/lsan.supp"
        lsan=${lsan/"${BASH_REMATCH[1]}"/"$home/lsan.supp"}
    fi
    "${runner[@]}" env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/runtime" LSAN_OPTIONS="$lsan" QT_QPA_PLATFORM=offscreen "$program" &
    local pid=$!
    for _ in $(seq 1 200); do
        [ -s "$folder/Kolvex.ini" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$folder/Kolvex.ini" ] || { kill "$pid" 2>/dev/null; fail "$program made no settings file in $folder"; }
    sleep 1  # let it settle into its event loop before asking it to end
    kill -TERM "$pid"
    local rc=0
    wait "$pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "$program ended with $rc"
    grep -q "^SYS_SUB=" "$folder/Kolvex.ini" || fail "the settings were not saved at exit"
}

# run_on_wayland PROGRAM HOME: starts a headless Weston and PROGRAM on it through Qt's Wayland
# platform, both as the runner's account, and checks from the client's protocol log that the main
# window was made, configured and drawn, and that SIGTERM ends the program in order.
run_on_wayland() {
    local program=$1 home=$2
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    if [ ${#runner[@]} -gt 0 ]; then chown -R nobody:nogroup "$home"; fi
    local session=(env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
        XDG_RUNTIME_DIR="$home/runtime")
    "${runner[@]}" "${session[@]}" weston --backend=headless-backend.so --socket=kolvex-test --idle-time=0 \
        >"$home/weston.log" 2>&1 &
    local compositor=$!
    for _ in $(seq 1 100); do
        [ -S "$home/runtime/kolvex-test" ] && break
        sleep 0.1
    done
    [ -S "$home/runtime/kolvex-test" ] || { kill "$compositor"; cat "$home/weston.log"; fail "weston did not start"; }

    "${runner[@]}" "${session[@]}" WAYLAND_DISPLAY=kolvex-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        "$program" 2>"$home/client.log" &
    local pid=$!
    local log="$home/client.log"
    for _ in $(seq 1 200); do
        grep -q "wl_surface@[0-9]*\.attach(wl_buffer" "$log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    sleep 1
    kill -TERM "$pid"
    local rc=0
    wait "$pid" || rc=$?
    kill "$compositor"
    wait "$compositor" || true
    grep -q 'xdg_toplevel@[0-9]*\.set_title(".*Kolvex")' "$log" || fail "no Kolvex window was made on Wayland"
    grep -q "xdg_toplevel@[0-9]*\.configure(" "$log" || fail "the compositor never configured the window"
    grep -q "wl_surface@[0-9]*\.attach(wl_buffer" "$log" || fail "the window was never drawn on Wayland"
    [ "$rc" -eq 0 ] || fail "$program ended on Wayland with $rc"
    grep -q "xdg_toplevel@[0-9]*\.destroy()" "$log" || fail "the window was not taken down in order"
}
