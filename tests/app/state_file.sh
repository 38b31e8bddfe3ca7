#!/usr/bin/env bash
# The desktop shell's --state-file: on SIGUSR1 it writes the JSON state of the open windows, and
# the program goes on. Runs on Qt's offscreen platform.
#   state_file.sh KEDHOST WORK
set -euo pipefail
kedhost=$1 work=$2
rm -rf "$work" && mkdir -p "$work/config"
export QT_QPA_PLATFORM=offscreen KED_CONFIG_DIR=$work/config KED_LOCALE=en_US
deadline=$((SECONDS + 60))
fail() {
  echo "state_file: $*" >&2
  cat "$work/log" >&2
  exit 1
}

app=
trap '[[ -z $app ]] || kill "$app" 2>/dev/null || true' EXIT
start() { # STATE_PATH: the shell with the editor open, once it handles SIGUSR1
  "$kedhost" --open-editor --state-file "$1" >"$work/log" 2>&1 &
  app=$!
  # A signal that came before the handler is in place would end the program. The forked shell
  # catches SIGUSR1 itself until it has become kedhost, so wait for kedhost's own handler.
  until [[ $(readlink "/proc/$app/exe") == "$(readlink -f "$kedhost")" ]] &&
    (($(("0x$(sed -n 's/^SigCgt:\t*//p' "/proc/$app/status")" & 0x200)))); do
    ((SECONDS < deadline)) || fail "kedhost never handled SIGUSR1"
    sleep 0.05
  done
}
stop() {
  kill -0 "$app" || fail "kedhost ended after SIGUSR1"
  kill "$app"
  wait "$app" || true
  app=
}

# The state with the editor open on the sample document.
state=$work/state.json
start "$state"
until [[ -s $state ]] && [[ $(jq -r '.dialogs[0].title // empty' "$state") == "Kinsoku Set" ]]; do
  ((SECONDS < deadline)) || fail "no state with the editor open was written"
  rm -f "$state"
  kill -USR1 "$app"
  sleep 0.1
done
for pair in '.dialogs[0].focus|"kKinsokuDlgCharTextEditWidgetID"' '.setManager.name|"Japanese Hard"' \
  '.document.selection|{"story":0,"start":0,"end":51}' '.alerts|[]'; do
  got=$(jq -c "${pair%%|*}" "$state")
  [[ $got == "${pair#*|}" ]] || fail "${pair%%|*} is $got, expected ${pair#*|}"
done
[[ ! -e $state.new ]] || fail "the temporary file was left behind"
stop

# A state file that cannot be written: a message, and the program goes on.
start "$work/no/such/folder/state.json"
kill -USR1 "$app"
until grep -q 'cannot write the state' "$work/log"; do
  ((SECONDS < deadline)) || fail "no message about the state file that cannot be written"
  sleep 0.05
done
stop
echo "state_file: ok"
