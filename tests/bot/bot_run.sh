#!/usr/bin/env bash
# Lets the developer build's bot play a chapter by itself: bot_run.sh PROGRAM KEY [EVENT]
#
# KEY is the chapter jump key that the bot presses in the menu (1 the main chapter, 4 the bonus
# one). The game runs headless on its own clock, sped up, and quits when the bot stops; the trace
# and the saved state say how far it came. With an EVENT, the bot is told that somebody else
# plays that event, and must give up on it by name.
set -euo pipefail
program=$1
key=$2
event=${3:-}

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAILED: $*" >&2
  grep -E '^(error|warning)|BotLog' "$WORK/trace" | tail -n 20 >&2 || true
  exit 1
}

# An unattended run goes on with the profile that is there.
printf 'jump level opn_entrypoint\n' |
  "$program" --headless --developer --drive --save-dir "$WORK/save" >/dev/null 2>"$WORK/setup" ||
  fail "no profile could be made"

settings=(--set bot.start="$key" --set bot.speed=20 --set bot.step_wait=0.5
  --set bot.screenshot_steps_wait=0)
[ -z "$event" ] || settings+=(--set "bot.clicker.$event=somebody else plays it")
timeout 1200 "$program" --headless --developer --save-dir "$WORK/save" "${settings[@]}" \
  2>"$WORK/trace" >/dev/null || fail "the game ended with status $?"
! grep '^error' "$WORK/trace" || fail "errors in the trace"

if [ -n "$event" ]; then
  grep -q "BotLog: ExecuteActionHandler from config >> $event\$" "$WORK/trace" ||
    fail "the bot never heard that $event is played by somebody else"
  grep -q "BotLog: BotStepSkip: .*'$event'" "$WORK/trace" || fail "the bot did not give up on $event"
  echo "The bot gave up on $event, as it should."
  exit 0
fi

stuck=$(grep -m1 'BotLog: BotStepSkip' "$WORK/trace" || true)
[ -z "$stuck" ] || fail "the bot got stuck: $stuck"
grep -q 'BotLog: BotStep: игра кончилась' "$WORK/trace" || fail "the bot stopped before the end"
grep -q 'BotLog: the game is over; gamewin true' "$WORK/trace" || fail "the game is not won"

# The saved state must say so too.
chapter=level
[ "$key" != 4 ] || chapter=levelext
printf 'state\n' | "$program" --headless --developer --drive --save-dir "$WORK/save" \
  2>/dev/null >"$WORK/state" || fail "the saved game could not be read"
grep -oE "\"common\":\\{\"chapter\":\"$chapter\",[^}]*\\}" "$WORK/state" | grep -q '"gamewin":true' ||
  fail "the saved state of $chapter does not say that the game is won"
echo "The bot played the chapter to its end: $(grep -c 'BotStep; ' "$WORK/trace") steps."
