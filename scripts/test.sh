#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the default build, then the sanitizer build.
# KED_TEST_PRESETS="default" runs one preset only. Then the fuzz preset's targets, a fixed number
# of runs each (scripts/fuzz.sh); KED_FUZZ_CHECK=0 leaves them out. Then, on the first preset's
# build, the check that types through a real input method (scripts/ime-check.sh); KED_IME_CHECK=0
# leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."
presets=${KED_TEST_PRESETS:-"default asan"}
for preset in $presets; do
  echo "== building and testing: $preset"
  bash scripts/build.sh "$preset"
  QT_QPA_PLATFORM=offscreen ctest --preset "$preset"
done
if [[ ${KED_FUZZ_CHECK:-1} == 0 ]]; then
  echo "== fuzz targets left out (KED_FUZZ_CHECK=0)"
else
  echo "== fuzz targets, a fixed number of runs each: scripts/fuzz.sh"
  bash scripts/build.sh fuzz
  bash scripts/fuzz.sh
fi
if [[ ${KED_IME_CHECK:-1} == 0 ]]; then
  echo "== input-method check left out (KED_IME_CHECK=0)"
else
  echo "== typing through IBus and Mozc: scripts/ime-check.sh"
  first=(${presets})
  # The input-method stack (Xvfb, a session bus, ibus-daemon, mozc_server) is started afresh for
  # each attempt; a second attempt is made once, with the first one's failure printed above it.
  if ! bash scripts/ime-check.sh "build/${first[0]}"; then
    echo "== the input-method check failed once (above); a second attempt"
    bash scripts/ime-check.sh "build/${first[0]}"
  fi
fi
