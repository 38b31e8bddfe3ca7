#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the default build, then the sanitizer build.
# KED_TEST_PRESETS="default" runs one preset only.
set -euo pipefail
cd "$(dirname "$0")/.."
presets=${KED_TEST_PRESETS:-"default asan"}
for preset in $presets; do
  echo "== building and testing: $preset"
  bash scripts/build.sh "$preset"
  QT_QPA_PLATFORM=offscreen ctest --preset "$preset"
done
