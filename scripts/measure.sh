#!/usr/bin/env bash
# Measures the desktop program beside a minimal GTK 3 window, in one run under Xvfb:
# the time from start to the window with its title, idle CPU (at the menu's input and in
# the key wait), resident memory, and the delay from a key press to its echo on screen.
# Not a test: it prints figures and the goals they are held against.
#   scripts/measure.sh [build/zrvk]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/zrvk}")
runs=${RUNS:-7}
idle_seconds=${IDLE_SECONDS:-5}
work=$(mktemp -d /tmp/zrvk-measure.XXXXXX)
xvfb_pid='' app_pid=''
cleanup() {
  for pid in $app_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The minimal window: a 640 by 400 drawing area that fills a cell on each key press.
cat >"$work/minimal.c" <<'EOF'
#include <gtk/gtk.h>
static gboolean lit = FALSE;
static gboolean draw(GtkWidget* w, cairo_t* cr, gpointer d) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  if (lit) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 408, 240, 8, 14);
    cairo_fill(cr);
  }
  return TRUE;
}
static gboolean key(GtkWidget* w, GdkEventKey* e, gpointer area) {
  lit = !lit;
  gtk_widget_queue_draw(GTK_WIDGET(area));
  return TRUE;
}
static gboolean tick(gpointer data) { return TRUE; }
int main(int argc, char** argv) {
  g_setenv("GDK_GL", "disable", TRUE);
  if (!gtk_init_check(&argc, &argv)) return 1;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Minimal");
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, 640, 400);
  gtk_container_add(GTK_CONTAINER(window), area);
  g_signal_connect(area, "draw", G_CALLBACK(draw), NULL);
  g_signal_connect(window, "key-press-event", G_CALLBACK(key), area);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  /* With an argument: a do-nothing timer at 30 per second, the program's display tick. */
  if (argc > 1) g_timeout_add(33, tick, NULL);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
EOF

# The probe: starts a program and times its titled window; times a key's echo in a cell.
cat >"$work/probe.c" <<'EOF'
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
static int titled(Display* d, Window w, const char* title) {
  XWindowAttributes a;
  char* name = NULL;
  int match = 0;
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return 0;
  if (XFetchName(d, w, &name) && name) {
    match = strcmp(name, title) == 0;
    XFree(name);
  }
  return match;
}
static Window find(Display* d, const char* title) {
  Window root_return, parent, *children = NULL;
  unsigned n = 0;
  Window found = 0;
  XQueryTree(d, DefaultRootWindow(d), &root_return, &parent, &children, &n);
  for (unsigned i = 0; i < n && !found; ++i) {
    if (titled(d, children[i], title)) found = children[i];
  }
  if (children) XFree(children);
  return found;
}
static int ignore_errors(Display* d, XErrorEvent* e) { return 0; }
static XImage* grab(Display* d, Window w, int x, int y, int width, int height) {
  return XGetImage(d, w, x, y, width, height, AllPlanes, ZPixmap);
}
static int same(XImage* a, XImage* b) {
  return memcmp(a->data, b->data, (size_t)a->bytes_per_line * a->height) == 0;
}
int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  XSetErrorHandler(ignore_errors);  /* windows may vanish while being looked at */
  if (argc >= 4 && strcmp(argv[1], "start") == 0) {  /* start TITLE PROGRAM */
    /* Event-driven, so that the probe takes no time from the program it watches. */
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    alarm(20);
    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
      execl(argv[3], argv[3], (char*)NULL);
      _exit(127);
    }
    for (;;) {
      XEvent e;
      Window w = 0;
      XNextEvent(d, &e);
      if (e.type == CreateNotify) {
        w = e.xcreatewindow.window;
        XSelectInput(d, w, PropertyChangeMask);
      } else if (e.type == MapNotify) {
        w = e.xmap.window;
      } else if (e.type == PropertyNotify) {
        w = e.xproperty.window;
      }
      if (w && titled(d, w, argv[2])) break;
    }
    printf("%.1f %d\n", now_ms() - start, (int)pid);
    return 0;
  }
  if (argc >= 4 && strcmp(argv[1], "echo") == 0) {  /* echo TITLE KEYSYM: cell 16,52 */
    Window w = find(d, argv[2]);
    if (!w) return 3;
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    usleep(200000);
    KeyCode code = XKeysymToKeycode(d, XStringToKeysym(argv[3]));
    XImage* before = grab(d, w, 408, 240, 8, 14);
    double start = now_ms();
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    XFlush(d);
    for (;;) {
      XImage* after = grab(d, w, 408, 240, 8, 14);
      int changed = !same(before, after);
      XDestroyImage(after);
      if (changed) break;
      if (now_ms() - start > 5000) return 4;
      usleep(200);
    }
    printf("%.1f\n", now_ms() - start);
    XDestroyImage(before);
    return 0;
  }
  return 2;
}
EOF
# A thread that looks every 10 ms, as the program's input does: the machine's own cost.
cat >"$work/poll.c" <<'EOF'
#include <time.h>
int main(void) {
  struct timespec t = {0, 10000000};
  for (;;) nanosleep(&t, 0);
}
EOF
cc -O2 -o "$work/poll" "$work/poll.c"
cc -O2 -o "$work/minimal" "$work/minimal.c" $(pkg-config --cflags --libs gtk+-3.0)
cc -O2 -o "$work/probe" "$work/probe.c" $(pkg-config --cflags --libs x11 xtst)

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# CPU time of all the process's threads in nanoseconds (the scheduler's own count, finer
# than the tick-sampled user and system times).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
# idle_cpu PID: percent of one core over idle_seconds.
idle_cpu() {
  local before after
  before=$(cpu_ns "$1")
  sleep "$idle_seconds"
  after=$(cpu_ns "$1")
  awk -v t=$((after - before)) -v s="$idle_seconds" 'BEGIN {printf "%.2f", 100 * t / 1e9 / s}'
}
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=''
}

# start_time TITLE PROGRAM: one start-up time in milliseconds.
start_time() {
  local ms pid
  read -r ms pid < <("$work/probe" start "$1" "$2")
  app_pid=$pid
  echo "$ms"
  stop_app
  sleep 0.2
}
echo_times() {
  for ((run = 0; run < runs; run++)); do
    "$work/probe" echo "$1" "$2"
    "$work/probe" echo "$1" "$3" >/dev/null  # undo it
  done | median
}

menu='Zorvak ZRVK, v. 1.1'
# Interleaved, so that a change in the machine's load hits both alike.
for ((run = 0; run < runs; run++)); do
  start_time "$menu" "$program" >>"$work/start_zrvk"
  start_time Minimal "$work/minimal" >>"$work/start_minimal"
done
start_zrvk=$(median <"$work/start_zrvk")
start_minimal=$(median <"$work/start_minimal")

read -r _ app_pid < <("$work/probe" start "$menu" "$program")
sleep 1
rss_zrvk=$(rss_mb "$app_pid")
cpu_zrvk_menu=$(idle_cpu "$app_pid")
echo_zrvk=$(echo_times "$menu" 1 BackSpace)
# The About screen's key wait.
xdotool type 6 && xdotool key Return
sleep 1
cpu_zrvk_wait=$(idle_cpu "$app_pid")
stop_app

read -r _ app_pid < <("$work/probe" start Minimal "$work/minimal")
sleep 1
rss_minimal=$(rss_mb "$app_pid")
cpu_minimal=$(idle_cpu "$app_pid")
echo_minimal=$(echo_times Minimal a a)
stop_app

# References for the idle figures: what the machine charges for the wake-ups alone.
"$work/minimal" tick &
app_pid=$!
sleep 1
cpu_ticking=$(idle_cpu "$app_pid")
stop_app
"$work/poll" &
app_pid=$!
cpu_poll=$(idle_cpu "$app_pid")
stop_app

ratio=$(awk -v a="$start_zrvk" -v b="$start_minimal" 'BEGIN {printf "%.2f", a / b}')
printf '%-34s %12s %12s   %s\n' "figure" "zrvk" "minimal GTK" "goal"
printf '%-34s %12s %12s   %s\n' "start to titled window (ms)" "$start_zrvk" "$start_minimal" \
  "<= 1.25x minimal (now ${ratio}x)"
printf '%-34s %12s %12s   %s\n' "idle CPU at the menu (% core)" "$cpu_zrvk_menu" "$cpu_minimal" "<= 0.5"
printf '%-34s %12s %12s   %s\n' "idle CPU in the key wait (% core)" "$cpu_zrvk_wait" "$cpu_minimal" "<= 0.5"
printf '%-34s %12s %12s   %s\n' "  reference: GTK window, 30/s timer" "" "$cpu_ticking" ""
printf '%-34s %12s %12s   %s\n' "  reference: a 10 ms sleep loop" "" "$cpu_poll" ""
printf '%-34s %12s %12s   %s\n' "resident memory (MB)" "$rss_zrvk" "$rss_minimal" "<= 35"
printf '%-34s %12s %12s   %s\n' "key press to echo on screen (ms)" "$echo_zrvk" "$echo_minimal" "-"
echo "(medians of $runs runs; CPU over ${idle_seconds} s; load average $(cut -d" " -f1 /proc/loadavg) on $(nproc) cores)"
