#!/usr/bin/env bash
# Every text the user interface can show has a finished English translation: lupdate reads the
# sources again into a copy of the checked-in translation, and nothing may come out unfinished.
# usage: tst_translations_complete.sh SOURCE_DIR LUPDATE
set -euo pipefail
source_dir=$1 lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$source_dir/translations/kolvex_en.ts" "$work/kolvex_en.ts"
"$lupdate" -silent -locations none -no-obsolete "$source_dir/src" -ts "$work/kolvex_en.ts"
unfinished=$(grep -c 'type="unfinished"' "$work/kolvex_en.ts" || true)
if [ "$unfinished" -ne 0 ]; then
    echo "FAIL: $unfinished texts have no finished English translation (run lupdate and translate them):" >&2
    grep -B3 'type="unfinished"' "$work/kolvex_en.ts" | grep '<source>' | head -20 >&2
    exit 1
fi
messages=$(grep -c '<message' "$work/kolvex_en.ts" || true)
echo "PASS: $messages texts, all translated"
