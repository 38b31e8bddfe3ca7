#!/usr/bin/env bash
# The installed program: `cmake --install` of the build to a fresh prefix lays out the program,
# libked, the plug-in folder, the desktop file, the icon and the data folder, and nothing of the
# build's tools, tests or link-time view of libked. The tree is then moved elsewhere, and the
# program run from there with no KED_PLUGIN_DIR or library path in the environment: it finds libked
# and its plug-in relative to itself, --list-sets and a script that opens the editor work, and the
# desktop shell starts (offscreen). Without its installed module it says that it loaded none from
# the installed folder, not from the build's. The desktop file is checked by desktop-file-validate
# and names the program in each locale the program offers.
#   install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/ked-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "cmake --install failed"
}

expected="bin/kedhost
lib/kinsoku-editor/libked.so
lib/kinsoku-editor/plugins/KinsokuDlg.so
share/applications/kinsoku-editor.desktop"
for size in 128 16 22 24 256 32 48 64; do
  expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/kinsoku-editor.png"
done
expected+="
share/icons/hicolor/scalable/apps/kinsoku-editor.svg
share/kinsoku-editor/guide/editor-en_US.png
share/kinsoku-editor/guide/editor-ja_JP.png
share/kinsoku-editor/guide/editor-ko_KR.png
share/kinsoku-editor/guide/editor-zh_CN.png
share/kinsoku-editor/guide/editor-zh_TW.png
share/kinsoku-editor/translations/qtbase_ja.qm
share/kinsoku-editor/translations/qtbase_ko.qm
share/kinsoku-editor/translations/qtbase_zh_CN.qm
share/kinsoku-editor/translations/qtbase_zh_TW.qm
share/mime/packages/kinsoku-editor.xml"
installed=$(cd "$work/prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
expected=$(LC_ALL=C sort <<<"$expected")
[[ $installed == "$expected" ]] || fail "the installed files are not the expected ones:
$(diff <(echo "$expected") <(echo "$installed") || true)"

# Nothing of the build is named in the program: it finds libked beside itself.
runpath=$(readelf -d "$work/prefix/bin/kedhost" | sed -n 's/.*(R[UN]*PATH).*\[\(.*\)\]/\1/p')
[[ $runpath == '$ORIGIN/../lib/kinsoku-editor' ]] || fail "the program's run path is \"$runpath\""
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (desktop-file-utils)"
desktop-file-validate "$work/prefix/share/applications/kinsoku-editor.desktop" ||
  fail "the desktop file is not valid"
for key in Name Comment Keywords; do # the desktop shows the entry in the user's language
  for language in ja ko zh_CN zh_TW; do
    grep -q "^$key\[$language\]=" "$work/prefix/share/applications/kinsoku-editor.desktop" ||
      fail "the desktop file has no $key[$language]"
  done
done

mv "$work/prefix" "$work/moved"
bin=$work/moved/bin/kedhost
run() { # the installed program, with nothing of the build in its environment
  env -u KED_PLUGIN_DIR -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen KED_CONFIG_DIR="$work/config" \
    KED_LOCALE=en_US "$bin" "$@"
}

run --list-sets >"$work/sets" 2>"$work/sets.err" || fail "--list-sets failed: $(cat "$work/sets.err")"
grep -q "^Japanese Hard (built-in)" "$work/sets" || fail "--list-sets printed: $(cat "$work/sets")"
[[ ! -s $work/sets.err ]] || fail "--list-sets complained: $(cat "$work/sets.err")"

cat >"$work/editor.ked" <<'SCRIPT'
select 0 0 10
menu "Type/Kinsoku Set..."
expect dialogs[0].name "KinsokuDlg"
expect setManager.name "Japanese Hard"
expect setManager.classes.length 4
cancel
expect dialogs []
SCRIPT
run --script "$work/editor.ked" >"$work/script.out" 2>"$work/script.err" ||
  fail "the script failed: $(cat "$work/script.err")"
! grep -q "no plug-in module" "$work/script.err" || fail "no plug-in was loaded: $(cat "$work/script.err")"

run --screenshot "$work/shell.png" >"$work/shell.log" 2>&1 || fail "the desktop shell failed: $(cat "$work/shell.log")"
[[ $(head -c 8 "$work/shell.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "the desktop shell wrote no PNG"

# Without its module the program names the installed folder, where the module belongs.
rm "$work/moved/lib/kinsoku-editor/plugins/KinsokuDlg.so"
if run --script "$work/editor.ked" >/dev/null 2>"$work/none.err"; then fail "the editor opened without its module"; fi
grep -qF "no plug-in module was loaded from $work/moved/lib/kinsoku-editor/plugins" "$work/none.err" ||
  fail "without its module the program said: $(cat "$work/none.err")"
echo "install: the installed program runs from $work/moved"
