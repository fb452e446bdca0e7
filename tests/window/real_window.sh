#!/usr/bin/env bash
# Plays the built game in a real window, on an X server of its own: real_window.sh PROGRAM
#
# All input comes from xdotool. The driver only looks, and lets game time pass, so a slow machine
# changes nothing. The last launch has no driver, and runs on the game's own clock.
set -euo pipefail
program=$1

if [ -z "${WORK:-}" ]; then
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  # Without -noreset the server restarts when its last client leaves, and turns the next one away.
  WORK=$WORK xvfb-run --auto-servernum \
    --server-args="-noreset -screen 0 1600x1000x24 -fbdir $WORK" "$0" "$@"
  exit
fi

export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
PATIENCE=120          # seconds, for any one condition
PICTURE_BYTES=200000  # an empty screen compresses to far less
game=

fail() {
  echo "FAILED: $*" >&2
  tail -n 20 "$WORK/trace" >&2
  exit 1
}
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null' EXIT

# await CONDITION [ATTEMPT]: makes the attempt again and again, until the condition holds.
await() {
  local deadline=$((SECONDS + PATIENCE))
  until eval "$1"; do
    ((SECONDS < deadline)) || fail "never came true: $1"
    eval "${2:-sleep 0.1}"
  done
}

# ---- The window ----

find_window() { window=$(xdotool search --onlyvisible --name '^Ashenveil$'); }
shows_picture() { (($(gzip -1 <"$WORK/Xvfb_screen0" | wc -c) > PICTURE_BYTES)); }
has_ended() { ! kill -0 "$game" 2>/dev/null; }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1x$2"; }

take_window() {
  await find_window 'has_ended && fail "the game did not start"; sleep 0.1'
  xdotool windowfocus --sync "$window"
}

# There is no window manager, and so no close button; SDL makes the same event of this signal.
close_window() {
  kill -TERM "$game"
  await has_ended "${1:-}"
  wait "$game" || fail "the game ended with status $?"
  game=
  ! grep '^error' "$WORK/trace" || fail "errors in the trace"
}

# click_at X Y, in field coordinates
click_at() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $(awk -v x="$1" -v y="$2" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    scale = w / 1024 < h / 768 ? w / 1024 : h / 768
    printf "%d %d", w / 2 + (x - 512) * scale, h / 2 + (y - 384) * scale }') click 1
}

# ---- The driver ----

launch_driven() {
  rm -f "$WORK/commands" "$WORK/answers"
  mkfifo "$WORK/commands" "$WORK/answers"
  "$program" --save-dir "$WORK/save" --developer --drive \
    <"$WORK/commands" >"$WORK/answers" 2>"$WORK/trace" &
  game=$!
  exec 3>"$WORK/commands" 4<"$WORK/answers"
  take_window
}

ask() {
  echo "$1" >&3
  read -r -t "$PATIENCE" answer <&4 || fail "no answer to: $1"
  [[ $answer == '{"ok":true'* ]] || fail "$1: $answer"
}

# The window's events are taken after a command, so the first one only fetches them.
pass() { ask "wait 0" && ask "wait $1"; }
state_has() { ask state && [[ $answer == *"$1"* ]]; }
in_bar() { ask state && [[ $answer =~ \"inventory\":\[[^]]*\"$1\" ]]; }
has() { ask "get $1" && [[ $answer == *"$2"* ]]; }
is_up() { has "wnd_dialog_$1" '"input":true' && [[ $answer != *'"parent":""'* ]]; }

locate() {
  ask "get $1"
  [[ $answer =~ \"screen\":\[([^,]+),([^]]+)\] ]] || fail "there is no $1"
  spot=("${BASH_REMATCH[@]:1}")
}

press() {
  if has "$1" '"exists":true'; then
    locate "$1"
    click_at "${spot[@]}"
  fi
  pass 2
}

close_driven() {
  trap '' PIPE
  close_window 'echo "wait 0" >&3 2>/dev/null || true; sleep 0.1'
  exec 3>&- 4<&-
}

# ---- The test ----

echo "A first start: make a profile and begin a game"
launch_driven
await 'is_up addprofile' 'press obj_int_dialog_video_skip'
await shows_picture 'pass 0.1'
xdotool type Ann
await "has ted_dialog_addprofile '\"shown_text\":\"Ann\"'" 'pass 0.1'
press dialog_addprofile_button_center
await 'is_up gamemode' 'press menu_but_play'
press dialog_gamemode_hardcore_check
press dialog_gamemode_button_center
await "state_has '\"room\":\"rm_entrypoint\"'" 'pass 1'
await 'in_bar inv_dove' 'press obj_int_dialog_video_skip'

echo "Pick up an item"
await 'has gzz_entrypoint_foodstore \"input\":true' 'press gfx_entrypoint_clk_entrypointfirst_zone'
await "state_has '\"subroom\":\"zz_foodstore\"'" 'press gzz_entrypoint_foodstore'
await 'in_bar inv_carrot' 'press spr_foodstore_carrot'

echo "Resize, and pick up another"
xdotool windowsize "$window" 800 900
await 'has_size 800 900'
await 'in_bar inv_oilclosed' 'press spr_foodstore_oilclosed'
close_driven

echo "Start again, and find them in the bar"
launch_driven
await "state_has '\"room\":\"rm_menu\"'" 'press obj_int_dialog_video_skip'
await 'is_up playchoice' 'press menu_but_play'
locate obj_int_dialog_video_skip && skip=("${spot[@]}")
locate menu_but_play && play=("${spot[@]}")
locate dialog_playchoice_std_button_play && continue=("${spot[@]}")
await "state_has '\"room\":\"rm_entrypoint\"'" 'press dialog_playchoice_std_button_play'
in_bar inv_carrot && in_bar inv_oilclosed || fail "the bar has lost an item: $answer"
close_driven

echo "Continue once more, in real time"
"$program" --save-dir "$WORK/save" --developer 2>"$WORK/trace" &
game=$!
take_window
await 'grep -q "starting level level" "$WORK/trace"' \
  'click_at "${skip[@]}"; click_at "${play[@]}"; sleep 1; click_at "${continue[@]}"; sleep 0.2'
await shows_picture
close_window
