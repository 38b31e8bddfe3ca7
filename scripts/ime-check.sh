#!/usr/bin/env bash
# Types Japanese through a real input method into the desktop shell and checks the result in the
# program's own state: under Xvfb, on a private session bus, IBus with the Mozc engine; kedhost opens
# the Kinsoku Set editor on a document whose selected text uses an editable set; the keys type the
# reading "nihon", Space converts it, Return commits it (the input method eats that Return), and a
# second Return lets the entry field add the committed characters to the current class. The check
# asks kedhost for its JSON state (--state-file, SIGUSR1) before typing, after the commit (and after
# a Home key, which shows that every key before it was dealt with) and after the last Return: the
# field must hold 日本 after the commit, the class must be unchanged then, and end with 日本 afterwards. Any step that cannot be done fails the check, naming the step and why.
#
#   scripts/ime-check.sh [BUILD_DIR]     (default: build/default; IME_CHECK_KEEP=1 keeps the work folder)
#
# Mozc refuses to run as root: as root, the stack runs as the user nobody, from a copy of the
# program in a work folder of its own (the build folder may not be readable by that user).
set -euo pipefail

readonly TIMEOUT=15     # seconds any one wait may take before the step counts as failed
readonly READING=nihon  # a reading with one obvious first candidate
readonly EXPECTED=日本

fail() {
  local step=$1
  shift
  echo "ime-check: FAILED at step \"$step\": $*" >&2
  for log in "${LOGS[@]}"; do
    [[ -s $log ]] && { echo "--- last lines of $(basename "$log"):" >&2; tail -n 15 "$log" >&2; }
  done
  exit 1
}
LOGS=()

# Waits until the command succeeds, TIMEOUT seconds at most.
wait_for() {
  local deadline=$((SECONDS + TIMEOUT))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# ---- Inside the private session bus, as an unprivileged user ----
# Stops what this run started, the last started first, each by its own process ID.
PIDS=()
stop_all() {
  local i
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill "${PIDS[i]}" 2>/dev/null || true
    wait "${PIDS[i]}" 2>/dev/null || true
  done
}

inner() {
  local work=$1
  exec 2>&1 # this stderr is the bus daemon's log
  [[ $(id -u) != 0 ]] || fail "user" "running as root, which Mozc refuses"
  export HOME=$work/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$HOME/run
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export QT_IM_MODULE=ibus XMODIFIERS=@im=ibus GTK_IM_MODULE=ibus QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1
  PIDS=()
  trap stop_all EXIT

  # 1. X server, on a display number it picks itself (other servers may run on this machine).
  LOGS=("$HOME/xvfb.log")
  Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$HOME/display" 2>"$HOME/xvfb.log" &
  PIDS+=($!)
  wait_for test -s "$HOME/display" || fail "Xvfb" "the X server did not start within ${TIMEOUT} s"
  export DISPLAY=:$(head -n 1 "$HOME/display")
  wait_for xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb" "display $DISPLAY does not answer"

  # 2. The private session bus (dbus-run-session made it).
  LOGS+=("$work/bus.log")
  [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "bus" "no session bus address (dbus-run-session did not start one)"
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1 ||
    fail "bus" "the session bus $DBUS_SESSION_BUS_ADDRESS does not answer"

  # 3. Mozc's converter, started here so that it is ours to stop (the engine would leave its own behind).
  LOGS+=("$HOME/mozc.log")
  /usr/lib/mozc/mozc_server >"$HOME/mozc.log" 2>&1 &
  local server=$!
  PIDS+=("$server")

  # 4. ibus-daemon with the Mozc engine, without its candidate-window process, and Mozc made the
  #    global engine before the program starts (Qt's plug-in does not reconnect to a later daemon).
  LOGS+=("$HOME/ibus.log")
  mkdir -p "$HOME/ibus-component"
  sed 's|--ibus</exec>|--ibus --use_mozc_renderer=false</exec>|' /usr/share/ibus/component/mozc.xml \
    >"$HOME/ibus-component/mozc.xml"
  export IBUS_COMPONENT_PATH=$HOME/ibus-component
  # Mozc starts in direct input; this makes it start in Hiragana. (Its on/off key, Zenkaku_Hankaku,
  # is not in Xvfb's keymap: xdotool would remap a spare key code for it, which Qt sometimes reads
  # too late, and then every key arrived as a Latin letter.)
  /usr/lib/ibus-mozc/ibus-engine-mozc --xml >/dev/null 2>&1 || true # writes the default ibus_config.textproto
  local mozc_config=$XDG_CONFIG_HOME/mozc/ibus_config.textproto
  [[ -f $mozc_config ]] && sed -i 's/^active_on_launch: False/active_on_launch: True/' "$mozc_config" &&
    grep -q '^active_on_launch: True' "$mozc_config" ||
    fail "ibus engine" "cannot make Mozc start in Hiragana: no active_on_launch in $mozc_config"
  ibus-daemon --replace --panel=disable --emoji-extension=disable --config=disable --cache=none >"$HOME/ibus.log" 2>&1 &
  local daemon=$!
  PIDS+=("$daemon")
  engine_is_mozc() {
    kill -0 "$daemon" 2>/dev/null || fail "ibus engine" "ibus-daemon exited"
    [[ $(ibus engine 2>/dev/null) == mozc-jp ]] && return 0
    ibus engine mozc-jp >/dev/null 2>&1 || true # exits with 1 even when it worked
    return 1
  }
  wait_for engine_is_mozc || fail "ibus engine" "ibus-daemon did not make mozc-jp the engine within ${TIMEOUT} s"
  kill -0 "$server" 2>/dev/null || fail "mozc_server" "mozc_server exited (it refuses root; see its log)"
  # The input context that has the focus, on IBus's own bus. With no client focused, ibus-daemon
  # reports a context of its own: remember it, so that only the program's context counts.
  local idle_context=
  local ibus_bus context
  ibus_bus=$(sed -n 's/^IBUS_ADDRESS=//p' "$XDG_CONFIG_HOME"/ibus/bus/* 2>/dev/null | head -n 1)
  [[ -n $ibus_bus ]] || fail "ibus engine" "ibus-daemon wrote no bus address under $XDG_CONFIG_HOME/ibus/bus"
  ibus_call() { dbus-send --bus="$ibus_bus" --print-reply --reply-timeout=2000 --dest=org.freedesktop.IBus "$@" 2>/dev/null; }
  focused_context() {
    context=$(ibus_call /org/freedesktop/IBus org.freedesktop.IBus.CurrentInputContext |
      sed -n 's/^ *object path "\(.*\)"$/\1/p')
    [[ -n $context && $context != "$idle_context" ]]
  }
  focused_context || true
  idle_context=$context

  # 5. The program, with the editor open; its state on demand.
  LOGS+=("$HOME/kedhost.log")
  local state=$HOME/state.json
  LD_LIBRARY_PATH=$work/bin "$work/bin/kedhost" --plugin-dir "$work/bin/plugins" --config-dir "$HOME/ked" \
    --open-editor --state-file "$state" "$work/document.kdoc" >"$HOME/kedhost.log" 2>&1 &
  local app=$!
  PIDS+=("$app")
  has_window() {
    kill -0 "$app" 2>/dev/null || fail "window" "kedhost exited"
    xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1
  }
  wait_for has_window || fail "window" "kedhost showed no window within ${TIMEOUT} s"
  # Asks kedhost for its state (its SIGUSR1 handler is in place once a window shows).
  STATE=
  read_state() {
    rm -f "$state"
    kill -USR1 "$app" 2>/dev/null || fail "state" "kedhost exited"
    wait_for test -s "$state" || fail "state" "kedhost wrote no state to $state within ${TIMEOUT} s"
    STATE=$(cat "$state")
  }
  q() { jq -r "$1" <<<"$STATE"; }
  dialog_is_open() {
    read_state
    [[ $(q '.dialogs[0].title // empty') != "" ]]
  }
  wait_for dialog_is_open || fail "window" "the Kinsoku Set editor did not open"
  local title window
  title=$(q '.dialogs[0].title')
  find_dialog() { window=$(xdotool search --onlyvisible --pid "$app" --name "^$title" 2>/dev/null | tail -n 1) && [[ -n $window ]]; }
  wait_for find_dialog || fail "window" "no visible X window is named \"$title\""
  timeout "$TIMEOUT" xdotool windowfocus --sync "$window" || fail "window" "the dialog's window did not take the focus"
  # Qt's IBus plug-in has made an input context for the program, and it has the focus.
  wait_for focused_context || fail "input context" "IBus has no focused input context: Qt's IBus plug-in is not connected"

  [[ $(q '.setManager.editable') == true ]] || fail "window" "the current set \"$(q .setManager.name)\" is not editable"
  [[ $(q '.dialogs[0].focus') == kKinsokuDlgCharTextEditWidgetID ]] ||
    fail "window" "the key focus is on $(q .dialogs[0].focus), not on the entry field"
  local class before
  class=$(q '.setManager.currentClass')
  before=$(q ".setManager.classes[$class]")

  # 6. Type: the reading, convert, commit.
  local field='.dialogs[0].widgets.kKinsokuDlgCharTextEditWidgetID.text'
  local field_selection='.dialogs[0].widgets.kKinsokuDlgCharTextEditWidgetID.selection | tojson'
  xdotool type --delay 60 "$READING"
  xdotool key space
  xdotool key Return
  field_has_commit() {
    read_state
    [[ $(q "$field") == "$EXPECTED" ]]
  }
  if ! wait_for field_has_commit; then
    local shown
    shown=$(q "$field")
    [[ $(q '.alerts | length') == 0 ]] || echo "ime-check: alerts shown: $(q '[.alerts[].text] | join(" / ")')" >&2
    [[ $(q ".setManager.classes[$class]") != "$before$EXPECTED" ]] ||
      fail "commit" "\"$EXPECTED\" went into class $class at once: the Return that committed it also reached the field"
    case $shown in
      *[a-z]*) fail "commit" "the entry field holds \"$shown\": the keys arrived as Latin letters, not through the input method" ;;
      "") fail "commit" "nothing was committed into the entry field" ;;
      *) fail "commit" "the entry field holds \"$shown\", not \"$EXPECTED\"" ;;
    esac
  fi
  # Home puts the field's caret before the commit; once the host's field shows that, every key
  # before it has been dealt with, so the class tells whether the first Return reached the field.
  [[ $(q "$field_selection") == "[2,2]" ]] || fail "commit" "the caret is at $(q "$field_selection"), not after the commit"
  xdotool key Home
  caret_at_start() {
    read_state
    [[ $(q "$field_selection") == "[0,0]" ]]
  }
  wait_for caret_at_start || fail "commit" "Home did not put the caret before the commit (at $(q "$field_selection"))"
  [[ $(q "$field") == "$EXPECTED" ]] || fail "commit" "the entry field holds \"$(q "$field")\" after Home"
  [[ $(q ".setManager.classes[$class]") == "$before" ]] ||
    fail "commit" "class $class changed before the second Return: the input method did not take the first one"

  # 7. Return in the field adds its characters to the current class.
  xdotool key Return
  class_changed() {
    read_state
    [[ $(q ".setManager.classes[$class]") != "$before" ]]
  }
  wait_for class_changed || fail "state" "Return in the entry field did not change class $class"
  local after
  after=$(q ".setManager.classes[$class]")
  [[ $after == "$before$EXPECTED" ]] ||
    fail "state" "class $class is \"$after\", not the former class followed by \"$EXPECTED\""
  [[ $(q '.alerts | length') == 0 ]] || fail "state" "an alert was shown: $(q '.alerts[0].text')"
  [[ $(q '.assertions | length') == 0 ]] || fail "state" "an assertion was reported: $(q '.assertions[0].message')"
  echo "ime-check: typed \"$READING\" through IBus/Mozc, committed \"$EXPECTED\"; class $class of \"$(q .setManager.name)\" now ends with it"
}

if [[ ${1:-} == --inner ]]; then
  inner "$2"
  exit 0
fi

# ---- Outside: tools, a copy of the program, the document, then the run as an unprivileged user ----
start=$(date +%s.%N)
cd "$(dirname "$0")/.."
build=${1:-build/default}
kedhost=$build/host/app/kedhost
[[ -x $kedhost ]] || fail "setup" "no $kedhost: build first (cmake --build --preset default)"
for tool in Xvfb xdotool dbus-run-session dbus-send ibus-daemon ibus jq setpriv; do
  command -v "$tool" >/dev/null || fail "setup" "$tool is missing (bash scripts/install-deps.sh installs it)"
done
for file in /usr/lib/mozc/mozc_server /usr/lib/ibus-mozc/ibus-engine-mozc /usr/share/ibus/component/mozc.xml; do
  [[ -e $file ]] || fail "setup" "$file is missing (bash scripts/install-deps.sh installs ibus-mozc)"
done

# In /tmp, which the unprivileged user can reach (TMPDIR may be a private folder).
work=$(mktemp -d /tmp/ked-ime.XXXXXX)
if [[ -n ${IME_CHECK_KEEP:-} ]]; then
  echo "ime-check: work folder $work"
else
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/bin/plugins" "$work/home" "$work/prepare"
cp "$kedhost" "$work/bin/"
cp "$build"/plugins/*.so "$work/bin/plugins/"
# The build's own shared libraries (the copies are found through LD_LIBRARY_PATH).
build_abs=$(cd "$build" && pwd)
for binary in "$kedhost" "$build"/plugins/*.so; do
  ldd "$binary" | awk -v b="$build_abs/" 'index($3, b) == 1 { print $3 }'
done | sort -u | while read -r lib; do cp "$lib" "$work/bin/"; done
cp "$0" "$work/ime-check.sh"

# The document: the sample with its first sentence set in its own (editable) set "Newspaper", made
# through the script driver's gestures and saved with that sentence selected, so that the editor
# opens on an editable set.
cat >"$work/prepare/prepare.ked" <<EOF
select 0 0 51
menu "Type/Kinsoku Set..."
choose SetNameList "Newspaper"
expect setManager.editable true
press OKButton
save "$work/document.kdoc"
EOF
LD_LIBRARY_PATH=$work/bin "$work/bin/kedhost" --plugin-dir "$work/bin/plugins" --config-dir "$work/prepare" \
  --script "$work/prepare/prepare.ked" >"$work/prepare/log" 2>&1 || {
  cat "$work/prepare/log" >&2
  fail "setup" "the script driver could not make the document"
}

run_as=()
if [[ $(id -u) == 0 ]]; then
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # The shell opens a document for editing only where it could save it.
  chown -R 65534:65534 "$work/home" "$work/document.kdoc"
  # The X servers' socket folder, as the system would make it; an unprivileged Xvfb could make it
  # only as its own.
  [[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix
fi
chmod -R a+rX "$work"
# The bus daemon's messages go to a log of their own; the check's own messages to the terminal.
"${run_as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 \
  dbus-run-session -- bash "$work/ime-check.sh" --inner "$work" 2>"$work/bus.log" || exit 1
echo "ime-check: passed in $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
