#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program on the built-in sample document: the
# desktop shell when a display is available, otherwise a short script that opens the Kinsoku Set
# editor, prints the classes of the default set, closes it and writes a PNG of the dialog.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
bin=build/default/host/app/kedhost
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -z "${KED_HEADLESS:-}" ]]; then
  exec "$bin" "$@"
fi
out=${KED_PNG:-/tmp/kinsoku-dialog.png}
sed "s|@PNG@|$out|" scripts/demo.ked > /tmp/kinsoku-demo.ked
QT_QPA_PLATFORM=offscreen "$bin" --script /tmp/kinsoku-demo.ked
echo "The Kinsoku Set dialog on the sample document was rendered to $out"
