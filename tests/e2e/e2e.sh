#!/usr/bin/env bash
# One end-to-end case: e2e.sh NAME. Each case starts its own Xvfb on a free display (and
# openbox where it needs a window manager), runs the program in it, drives it with xdotool
# as a user would, and checks what the user would see: window titles, sizes, the window's
# image against the renderer's image of the same replay script, boxes and exit codes.
# Exit status: 0 pass, 1 fail.
set -uo pipefail

: "${ZRVK:?path of the program}" "${ZRVK_REPLAY:?path of zrvk-replay}"
: "${ZRVK_RENDER:?path of zrvk-render-frame}"
case_name=${1:?case name}
work=$(mktemp -d "${TMPDIR:-/tmp}/zrvk-e2e.XXXXXX")
xvfb_pid='' wm_pid='' app_pid='' watchdog_pid=''
menu_title='Zorvak ZRVK, v. 1.1'

stop_pid() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
  stop_pid "$app_pid"
  stop_pid "$wm_pid"
  stop_pid "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
# A case ends itself before ctest's timeout would kill it, so that its X server and program
# never outlive it.
trap 'echo "FAIL ($case_name): took too long" >&2; exit 1' TERM
(
  trap 'kill "$timer" 2>/dev/null; exit 0' TERM
  sleep "${ZRVK_E2E_LIMIT_S:-50}" &
  timer=$!
  wait "$timer" && kill -TERM $$
) >/dev/null 2>&1 &
watchdog_pid=$!

fail() {
  echo "FAIL ($case_name): $*" >&2
  [ -s "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log" >&2
  exit 1
}

# wait_until SECONDS COMMAND...: polls the command every 50 ms.
wait_until() {
  local limit=$(($1 * 20))
  shift
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

start_x() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_until 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  if [ "${1:-}" = wm ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
      fail "openbox did not start"
  fi
}

start_app() {
  "$ZRVK" >"$work/app.log" 2>&1 &
  app_pid=$!
}

escape_regex() { printf '%s' "$1" | sed 's/[][\.*^$()+?{}|/]/\\&/g'; }

# find_window TITLE: the id of the visible window with exactly this title, if any.
find_window() {
  xdotool search --onlyvisible --name "^$(escape_regex "$1")\$" 2>/dev/null | head -n1
}
has_window() { [ -n "$(find_window "$1")" ]; }
has_no_window() { [ -z "$(find_window "$1")" ]; }

# wait_window TITLE VARIABLE: waits for the window and sets the variable to its id.
wait_window() {
  wait_until 10 has_window "$1" || fail "no window titled '$1'"
  printf -v "$2" '%s' "$(find_window "$1")"
}

focus() {
  if [ -n "$wm_pid" ]; then
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  else
    xdotool windowfocus --sync "$1"
  fi
}

size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
has_size() { [ "$(size_of "$1")" = "$2" ]; }
expect_size() {
  wait_until 5 has_size "$1" "$2" || fail "window size $(size_of "$1"), expected $2"
}

# What the window manager is told and shows of the window's size: the size hints, and the
# frame it puts around the window.
size_hints_of() { xprop -id "$1" WM_NORMAL_HINTS; }
frame_of() { xprop -id "$1" _NET_FRAME_EXTENTS; }
has_size_hints() { [ "$(size_hints_of "$1")" = "$2" ]; }
has_frame() { [ "$(frame_of "$1")" = "$2" ]; }
has_any_frame() { frame_of "$1" | grep -q ' = '; }
expect_size_hints() {
  wait_until 5 has_size_hints "$1" "$2" || fail "size hints $(size_hints_of "$1"), expected $2"
}

type_text() { xdotool type --delay 25 -- "$1"; }
press() { xdotool key --delay 25 "$@"; }

# type_script SCRIPT: types the enter/type/key lines of a replay script.
type_script() {
  local command text
  while IFS= read -r line; do
    command=${line%% *}
    text=${line#* }
    [ "$text" = "$line" ] && text=''
    case $command in
      type) type_text "$text" ;;
      enter)
        [ -n "$text" ] && type_text "$text"
        press Return
        ;;
      key) press "$text" ;;
    esac
  done <<<"$1"
}

# replay_has SCRIPT PATTERN: whether the replay of the script shows the pattern.
replay_has() { printf '%s\n' "$1" | "$ZRVK_REPLAY" | grep -qF -- "$2"; }

# expect_image WINDOW SCRIPT [SCALE]: the window shows the final frame of the script (in
# either half of the cursor's blink), scaled by SCALE and centred when given.
expect_image() {
  local window=$1 script=$2 scale=${3:-1}
  printf '%s\n' "$script" >"$work/script"
  "$ZRVK_RENDER" "$work/script" "$work/shown.ppm" || fail "render failed"
  "$ZRVK_RENDER" "$work/script" "$work/hidden.ppm" cursor-hidden || fail "render failed"
  for phase in shown hidden; do
    convert "$work/$phase.ppm" -sample "$((scale * 100))%" -depth 8 "rgb:$work/$phase.rgb"
  done
  local width height geometry
  read -r width height < <(identify -format '%w %h\n' "$work/shown.ppm")
  width=$((width * scale))
  height=$((height * scale))
  local deadline=$((SECONDS + 8))
  while ((SECONDS < deadline)); do
    import -silent -window "$window" "$work/shot.png" 2>/dev/null || continue
    read -r sw sh < <(identify -format '%w %h\n' "$work/shot.png")
    geometry="${width}x${height}+$(((sw - width) / 2))+$(((sh - height) / 2))"
    convert "$work/shot.png" -crop "$geometry" +repage -depth 8 "rgb:$work/shot.rgb"
    if cmp -s "$work/shot.rgb" "$work/shown.rgb" || cmp -s "$work/shot.rgb" "$work/hidden.rgb"; then
      return 0
    fi
    sleep 0.05
  done
  local keep="${TMPDIR:-/tmp}/zrvk-e2e-$case_name"
  mkdir -p "$keep" && cp "$work/shot.png" "$work/shown.ppm" "$work/script" "$keep/"
  fail "the window's image differs from the rendered final frame (kept in $keep)"
}

app_running() { kill -0 "$app_pid" 2>/dev/null; }
app_ended() { ! app_running; }

# expect_exit CODE: the program ends with this exit code.
expect_exit() {
  wait_until 10 app_ended || fail "the program did not end"
  wait "$app_pid"
  local code=$?
  app_pid=''
  [ "$code" = "$1" ] || fail "exit code $code, expected $1"
}

# The program at its menu, focused; sets `window` to its id.
open_menu() {
  start_x "${1:-}"
  start_app
  wait_window "$menu_title" window
  focus "$window"
}

# Inputs that run each calculator to its result (ranges permitting).
calculator_1_script='enter 1
enter 50
enter 20
enter 1
enter 20
enter 2
enter 3'
calculator_3_script='enter 3
enter 50
enter 20
enter 1
enter 20
enter 2
enter 3
enter 30
enter 60
enter 15
enter 1.5
enter 25
enter 2.5
enter 2
enter 32'
# A Y-sun level of 4000 dB overflows G/T, whose result line then raises error 5.
calculator_5_script='enter 5
enter 4
enter 150
enter 60
enter 4000
enter 0
enter 0.1
enter 45'
error_box_title='Unhandled Error #5 - zrvk'

error_box_case() {
  local answer=$1
  replay_has "$calculator_5_script" "box: $error_box_title" || fail "the replay of calculator 5 shows no error box"
  local box
  open_menu
  type_script "$calculator_5_script"
  wait_window "$error_box_title" box
  # The window goes on painting while the box waits: moved off it, the box uncovers the
  # window's image in full.
  xdotool windowmove --sync "$box" 800 700
  expect_image "$window" "$calculator_5_script"
  focus "$box"
  press Escape  # not a way out of the box
  has_window "$error_box_title" || fail "Escape closed the box"
  if [ "$answer" = Yes ]; then
    press Return
    wait_until 5 has_no_window "$error_box_title" || fail "the box stayed after Enter"
    expect_image "$window" "$calculator_5_script
answer Yes"
    focus "$window"
    type_text x
    type_script 'enter 7'
    expect_exit 0
  else
    press alt+n
    expect_exit 0
  fi
}

case $case_name in
  no_display)
    env -u DISPLAY -u WAYLAND_DISPLAY "$ZRVK" >"$work/app.log" 2>&1
    code=$?
    [ "$code" = 1 ] || fail "exit code $code without a display, expected 1"
    ;;

  menu_image)
    open_menu
    expect_size "$window" 640x400
    expect_image "$window" ''
    type_script 'enter 7'
    expect_exit 0
    ;;

  fixed_size)
    # Without a window manager nothing refuses a resize but the program itself.
    open_menu
    xdotool windowsize "$window" 800 600
    expect_size "$window" 640x400
    expect_image "$window" ''
    type_script 'enter 7'
    expect_exit 0
    ;;

  about_typed)
    open_menu
    type_script 'enter 6'
    expect_image "$window" 'enter 6'
    type_text x
    expect_image "$window" 'enter 6
type x'
    type_script 'enter 7'
    expect_exit 0
    ;;

  calculator_typed)
    replay_has "$calculator_1_script" 'Calculation resu' || fail "the replay of calculator 1 shows no result"
    open_menu
    type_script "$calculator_1_script"
    expect_image "$window" "$calculator_1_script"
    type_text x
    expect_image "$window" "$calculator_1_script
type x"
    type_script 'enter 7'
    expect_exit 0
    ;;

  screen_switch)
    replay_has "$calculator_3_script" 'screen: 80x30' || fail "the replay of calculator 3 is not on the 80x30 screen"
    open_menu
    type_script "$(head -n1 <<<"$calculator_3_script")"
    expect_size "$window" 640x480
    type_script "$(tail -n +2 <<<"$calculator_3_script")"
    expect_image "$window" "$calculator_3_script"
    type_text x
    expect_size "$window" 640x400
    expect_image "$window" "$calculator_3_script
type x"
    type_script 'enter 7'
    expect_exit 0
    ;;

  error_box_yes) error_box_case Yes ;;
  error_box_no) error_box_case No ;;

  close_button)
    # openbox closes the window on Alt+F4 the way its close button does: a delete request.
    open_menu wm
    type_text 1
    press alt+F4
    expect_exit 0
    ;;

  alt_f4)
    open_menu
    type_text 1
    press alt+F4
    expect_exit 0
    ;;

  ctrl_break)
    open_menu
    type_text 1
    press ctrl+Pause
    expect_exit 0
    ;;

  pause_swallows_key)
    # The key that ends the pause is discarded: the menu reads 7, not 67, and ends.
    open_menu
    press Pause
    type_text 6
    type_script 'enter 7'
    expect_exit 0
    ;;

  full_screen)
    open_menu wm
    hints=$(size_hints_of "$window")
    wait_until 5 has_any_frame "$window" || fail "no frame"
    frame=$(frame_of "$window")
    press alt+Return
    expect_size "$window" 1280x1024
    # 1280 by 1024 holds the 640 by 400 image twice over, centred.
    expect_image "$window" '' 2
    press alt+Return
    expect_size "$window" 640x400
    expect_image "$window" ''
    # As before: fixed, and framed as a window that cannot be resized.
    expect_size_hints "$window" "$hints"
    wait_until 5 has_frame "$window" "$frame" || fail "$(frame_of "$window"), expected $frame"
    type_script 'enter 7'
    expect_exit 0
    ;;

  full_screen_without_wm)
    # Nothing can make the window full screen: it must stay fixed at each screen's size.
    open_menu
    hints=$(size_hints_of "$window")
    press alt+Return
    xdotool windowsize "$window" 800 600
    expect_size "$window" 640x400
    expect_size_hints "$window" "$hints"
    type_script "$(head -n1 <<<"$calculator_3_script")"
    expect_size "$window" 640x480
    press alt+Return
    type_script "$(tail -n +2 <<<"$calculator_3_script")"
    expect_image "$window" "$calculator_3_script"
    type_text x
    expect_size "$window" 640x400
    expect_image "$window" "$calculator_3_script
type x"
    type_script 'enter 7'
    expect_exit 0
    ;;

  *) fail "unknown case" ;;
esac
echo "PASS ($case_name)"
