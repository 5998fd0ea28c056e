#pragma once
// The program's window on GTK 3.
//
// Threads: the process's main thread runs the GTK main loop (the window thread) and makes
// every toolkit call; the main routine runs on a std::thread of its own. The main
// routine's requests reach the window thread through g_idle_add; a box request waits on
// a std::promise that the box's response (or the shutdown) fulfils. present() copies the
// frame under a mutex and wakes the window thread once per waiting frame; the window thread
// draws it at once or, to keep to 30 frames per second, when a frame period has passed. In
// between, a timer wakes the window thread only for the blink changes it must draw, so an
// idle window costs next to nothing.
#include <gtk/gtk.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/platform.hpp"
#include "platform/desktop/display_pacer.hpp"
#include "platform/desktop/renderer.hpp"

namespace zrvk {

class DesktopPlatform final : public Platform {
 public:
  explicit DesktopPlatform(std::string program_name);
  ~DesktopPlatform() override;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // Opens the window, runs the main routine and the main loop until the main routine's
  // thread has unwound. Returns the process's exit code. GTK must be initialised.
  int run(MainRoutine main_routine);

  // --- Platform (main routine's thread) ---
  InputSignals& input() override { return input_; }
  std::int64_t clock_ms() override;
  void sleep_ms(int milliseconds) override;
  void present(const Frame& frame) override;
  void set_title(const std::string& title) override;
  void beep() override;
  BoxButton show_error_box(const std::string& title, const std::string& text) override;
  BoxButton show_out_of_memory_box(const std::string& title, const std::string& text) override;
  std::string program_name() override { return program_name_; }
  void end_process(int exit_code) override;

 private:
  enum class BoxKind { kYesNo, kOk };
  struct BoxRequest;

  BoxButton show_box(BoxKind kind, const std::string& title, const std::string& text);
  // Window thread: fulfils the pending box's promise, if any, with the button or (nothing)
  // with the answer that ends the program, and closes the box.
  void answer_box(std::optional<BoxButton> button);

  struct Placement {
    int scale = 1;
    int left = 0, top = 0;
  };

  void build_window();
  // Takes a waiting frame when the pace allows, draws what changed, and arms the timer for
  // the next look.
  void refresh();
  void draw_changes(bool frame_changed, BlinkPhase raw_phase);
  void pause_changed();
  // Paints a rectangle of the image (in its pixels): a few cells at once, outside GTK's
  // frame cycle, which costs several times more than they do (the blinking cursor alone
  // would make that the idle window's cost); more through the frame cycle.
  void paint_now(const cairo_rectangle_int_t& part);
  // Converts a rectangle of rgb_ into the window's image surface.
  void copy_to_surface(int left, int top, int width, int height);
  // Where the image goes in the drawing area: scaled by whole pixels and centred.
  Placement placement() const;
  void fit_window_to_image();
  // Not resizable, at the image's size.
  void fix_window_size();
  // Asks the window manager for the other display mode; the window-state events tell
  // whether it happened.
  void toggle_full_screen();

  static gboolean on_frame_waiting(gpointer self);
  static gboolean on_timer(gpointer self);
  static gboolean on_draw(GtkWidget* widget, cairo_t* cr, gpointer self);
  static gboolean on_key_press(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean on_configure(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static gboolean on_window_state(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
  static gboolean on_main_routine_done(gpointer self);
  static gboolean on_show_box(gpointer request);
  static void on_box_response(GtkDialog* dialog, gint response, gpointer self);

  const std::string program_name_;
  InputSignals input_;
  std::thread main_routine_;
  std::atomic<int> exit_code_{0};
  // Set by present(), cleared by the window thread before it takes the frame: present()
  // wakes the window thread only when it sets the flag.
  std::atomic<bool> frame_waiting_{false};

  // Shared between the threads, under mutex_.
  std::mutex mutex_;
  Frame presented_;
  std::optional<std::promise<BoxButton>> box_answer_;
  BoxButton box_fallback_ = BoxButton::kNo;
  bool window_closed_ = false;  // no request is carried out any more

  // Window thread only.
  GtkWidget* window_ = nullptr;
  GtkWidget* area_ = nullptr;
  GtkWidget* box_ = nullptr;
  GSource* timer_ = nullptr;  // one-shot, armed by its ready time
  DisplayPacer pacer_;
  Frame shown_;                         // the frame the image shows
  Frame previous_;                      // the one before it
  std::uint64_t blink_half_cycle_ = 0;  // of shown_
  BlinkPhase shown_phase_;
  RgbImage rgb_;                      // the image of shown_
  cairo_surface_t* image_ = nullptr;  // the same, as the window draws it
  bool full_screen_ = false;          // as the window manager reports it
  bool full_screen_asked_ = false;    // asked of the window manager, not yet reported
};

// argv[0] less everything up to its last slash or backslash.
std::string program_name_from(const char* argv0);

// The whole desktop program: 1 when no window can be opened, else the main routine's exit
// code (0 after a stop request).
int run_desktop(int argc, char** argv, MainRoutine main_routine);

}  // namespace zrvk
