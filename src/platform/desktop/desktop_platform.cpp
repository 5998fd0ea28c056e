#include "platform/desktop/desktop_platform.hpp"

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "platform/desktop/font.hpp"
#include "platform/desktop/host_keys.hpp"
#include "screen/key_table.hpp"
#include "screen/picture.hpp"

namespace zrvk {

namespace {

constexpr const char* kInitialTitle = "Untitled";
// Larger changes go through GTK's frame cycle.
constexpr int kPaintNowMostPixels = 16 * kGlyphWidth * kGlyphHeight;

// Code page 437 lines to UTF-8, keeping the line breaks as line breaks.
std::string lines_to_utf8(std::string_view text) {
  std::string out;
  for (;;) {
    const std::size_t end = text.find('\n');
    out += cp437_to_utf8(text.substr(0, end));
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

struct TitleRequest {
  GtkWidget* window;
  std::string title;
};

gboolean apply_title(gpointer data) {
  const std::unique_ptr<TitleRequest> request(static_cast<TitleRequest*>(data));
  gtk_window_set_title(GTK_WINDOW(request->window), request->title.c_str());
  return G_SOURCE_REMOVE;
}

gboolean ring_bell(gpointer) {
  gdk_display_beep(gdk_display_get_default());
  return G_SOURCE_REMOVE;
}

cairo_rectangle_int_t bounding_box(const cairo_rectangle_int_t& a, const cairo_rectangle_int_t& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// Paints a rectangle of the image as rectangles of plain colour, one fill per colour. For a
// few cells this is cheaper than sending their pixels, which goes through shared memory
// and brings an event back.
void fill_runs(cairo_t* cr, const RgbImage& image, const cairo_rectangle_int_t& part) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (const Rgb& colour : kPalette) {
    bool any = false;
    for (int y = part.y; y < part.y + part.height; ++y) {
      int x = part.x;
      while (x < part.x + part.width) {
        if (!(image.at(x, y) == colour)) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < part.x + part.width && image.at(x, y) == colour) ++x;
        cairo_rectangle(cr, start, y, x - start, 1);
        any = true;
      }
    }
    if (!any) continue;
    cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    cairo_fill(cr);
  }
}

// Whether a window manager runs that makes windows full screen: without one a request
// changes nothing, and the window must not behave as if it had.
bool window_manager_can_full_screen(GtkWidget* window) {
#ifdef GDK_WINDOWING_X11
  GdkScreen* screen = gtk_widget_get_screen(window);
  if (GDK_IS_X11_SCREEN(screen)) {
    return gdk_x11_screen_supports_net_wm_hint(
               screen, gdk_atom_intern_static_string("_NET_WM_STATE_FULLSCREEN")) != FALSE;
  }
#endif
  static_cast<void>(window);
  return true;
}

// A source that fires once when its ready time comes; its callback sets the next one.
gboolean dispatch_once(GSource* source, GSourceFunc callback, gpointer data) {
  g_source_set_ready_time(source, -1);
  return callback(data);
}
GSourceFuncs one_shot_funcs = {nullptr, nullptr, dispatch_once, nullptr, nullptr, nullptr};

}  // namespace

struct DesktopPlatform::BoxRequest {
  DesktopPlatform* self;
  BoxKind kind;
  std::string title;  // UTF-8
  std::string text;   // UTF-8, lines separated by '\n'
};

std::string program_name_from(const char* argv0) {
  const std::string path = argv0 != nullptr ? argv0 : "";
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

DesktopPlatform::DesktopPlatform(std::string program_name)
    : program_name_(std::move(program_name)) {}

DesktopPlatform::~DesktopPlatform() {
  if (image_ != nullptr) cairo_surface_destroy(image_);
}

// --- main routine's thread ---

std::int64_t DesktopPlatform::clock_ms() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  return (ns + 500'000) / 1'000'000;
}

void DesktopPlatform::sleep_ms(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void DesktopPlatform::present(const Frame& frame) {
  {
    const std::lock_guard lock(mutex_);
    presented_ = frame;
  }
  // Frames presented while one waits ride on its wake.
  if (!frame_waiting_.exchange(true, std::memory_order_acq_rel)) {
    g_idle_add_full(G_PRIORITY_DEFAULT, on_frame_waiting, this, nullptr);
  }
}

void DesktopPlatform::set_title(const std::string& title) {
  {
    const std::lock_guard lock(mutex_);
    if (window_closed_) return;
  }
  // Ahead of redraws: the title is the first thing a user (or a test) looks for.
  g_idle_add_full(G_PRIORITY_DEFAULT, apply_title, new TitleRequest{window_, cp437_to_utf8(title)},
                  nullptr);
}

void DesktopPlatform::beep() {
  {
    const std::lock_guard lock(mutex_);
    if (window_closed_) return;
  }
  g_idle_add(ring_bell, nullptr);
}

BoxButton DesktopPlatform::show_error_box(const std::string& title, const std::string& text) {
  return show_box(BoxKind::kYesNo, title, text);
}

BoxButton DesktopPlatform::show_out_of_memory_box(const std::string& title,
                                                  const std::string& text) {
  return show_box(BoxKind::kOk, title, text);
}

BoxButton DesktopPlatform::show_box(BoxKind kind, const std::string& title,
                                    const std::string& text) {
  // When the window is gone the box is answered as if to end the program.
  const BoxButton fallback = kind == BoxKind::kYesNo ? BoxButton::kNo : BoxButton::kOk;
  std::future<BoxButton> answer;
  {
    const std::lock_guard lock(mutex_);
    if (window_closed_) return fallback;
    box_answer_.emplace();
    box_fallback_ = fallback;
    answer = box_answer_->get_future();
  }
  g_idle_add(on_show_box, new BoxRequest{this, kind, lines_to_utf8(title), lines_to_utf8(text)});
  return answer.get();
}

void DesktopPlatform::end_process(int exit_code) {
  exit_code_.store(exit_code);
}

// --- window thread ---

int DesktopPlatform::run(MainRoutine main_routine) {
  build_window();
  main_routine_ = std::thread([this, main_routine] {
    main_routine(*this);
    g_idle_add(on_main_routine_done, this);
  });
  gtk_main();

  // From here on no request is carried out; a box still waiting is answered so that the
  // main routine's thread can be joined.
  {
    const std::lock_guard lock(mutex_);
    window_closed_ = true;
  }
  input_.request_stop();
  answer_box(std::nullopt);
  main_routine_.join();
  // The last frame's wake, if still pending, runs while the window is there.
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
  g_source_destroy(timer_);
  g_source_unref(timer_);
  timer_ = nullptr;
  gtk_widget_destroy(window_);
  window_ = nullptr;
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
  return exit_code_.load();
}

void DesktopPlatform::build_window() {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), kInitialTitle);
  gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
  area_ = gtk_drawing_area_new();
  gtk_container_add(GTK_CONTAINER(window_), area_);
  gtk_widget_add_events(window_, GDK_KEY_PRESS_MASK | GDK_STRUCTURE_MASK);
  g_signal_connect(area_, "draw", G_CALLBACK(on_draw), this);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(on_key_press), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(on_configure), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state), this);
  pacer_ = DisplayPacer(g_get_monotonic_time());
  timer_ = g_source_new(&one_shot_funcs, sizeof(GSource));
  g_source_set_callback(timer_, on_timer, this, nullptr);
  g_source_attach(timer_, nullptr);
  refresh();  // the blank text screen, so that the window opens at its size
  gtk_widget_show_all(window_);
}

void DesktopPlatform::refresh() {
  // While the pause is on the last image stays, blinking included.
  if (pacer_.paused()) {
    g_source_set_ready_time(timer_, -1);
    return;
  }
  const gint64 now = g_get_monotonic_time();
  bool changed = false;
  if (frame_waiting_.load(std::memory_order_acquire) && pacer_.take_frame(now)) {
    // Cleared before the frame is read: a frame presented from here on wakes us again.
    frame_waiting_.store(false, std::memory_order_release);
    const std::lock_guard lock(mutex_);
    if (!(presented_ == shown_)) {
      std::swap(previous_, shown_);
      shown_ = presented_;  // reuses the storage of the frame before last
      changed = true;
    }
  }
  if (changed) blink_half_cycle_ = blink_half_cycle_frames(shown_);
  draw_changes(changed, pacer_.phase_at(now));
  const std::optional<std::int64_t> next =
      pacer_.next_look(now, frame_waiting_.load(std::memory_order_acquire), blink_half_cycle_);
  g_source_set_ready_time(timer_, next.value_or(-1));
}

void DesktopPlatform::draw_changes(bool frame_changed, BlinkPhase raw_phase) {
  const BlinkPhase phase = effective_phase(shown_, raw_phase);
  if (image_ != nullptr && !frame_changed && phase == shown_phase_) return;
  const BlinkPhase previous_phase = std::exchange(shown_phase_, phase);
  const Frame& previous = frame_changed ? previous_ : shown_;

  if (image_ == nullptr || previous.screen != shown_.screen) {
    rgb_ = render_frame(shown_, phase);
    if (image_ != nullptr) cairo_surface_destroy(image_);
    image_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, rgb_.width, rgb_.height);
    copy_to_surface(0, 0, rgb_.width, rgb_.height);
    fit_window_to_image();
    gtk_widget_queue_draw(area_);
    return;
  }
  // Only the cells whose look changed: mostly a typed character or the blinking cursor.
  std::optional<cairo_rectangle_int_t> changed;  // in pixels of the image
  for (int row = 1; row <= shown_.page.rows(); ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      // A new blink phase of the same frame changes only the blinking cells and the cursor.
      if (!frame_changed && !shown_.page.at(row, column).blink &&
          (row != shown_.cursor_row || column != shown_.cursor_column)) {
        continue;
      }
      const CellLook look = cell_look(shown_, phase, row, column);
      if (look == cell_look(previous, previous_phase, row, column)) continue;
      render_cell(look, row, column, rgb_);
      const cairo_rectangle_int_t cell = {(column - 1) * kGlyphWidth, (row - 1) * kGlyphHeight,
                                          kGlyphWidth, kGlyphHeight};
      copy_to_surface(cell.x, cell.y, cell.width, cell.height);
      changed = changed ? bounding_box(*changed, cell) : cell;
    }
  }
  if (changed) paint_now(*changed);
}

void DesktopPlatform::copy_to_surface(int left, int top, int width, int height) {
  cairo_surface_flush(image_);
  unsigned char* data = cairo_image_surface_get_data(image_);
  const int stride = cairo_image_surface_get_stride(image_);
  for (int y = top; y < top + height; ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = left; x < left + width; ++x) {
      const Rgb& pixel = rgb_.at(x, y);
      line[x] = (std::uint32_t{pixel.red} << 16) | (std::uint32_t{pixel.green} << 8) |
                std::uint32_t{pixel.blue};
    }
  }
  cairo_surface_mark_dirty_rectangle(image_, left, top, width, height);
}

DesktopPlatform::Placement DesktopPlatform::placement() const {
  const int width = gtk_widget_get_allocated_width(area_);
  const int height = gtk_widget_get_allocated_height(area_);
  // Whole pixels only, centred on black.
  Placement place;
  place.scale = std::max(1, std::min(width / rgb_.width, height / rgb_.height));
  place.left = std::max(0, (width - rgb_.width * place.scale) / 2);
  place.top = std::max(0, (height - rgb_.height * place.scale) / 2);
  return place;
}

void DesktopPlatform::fit_window_to_image() {
  gtk_widget_set_size_request(area_, rgb_.width, rgb_.height);
  if (full_screen_ || full_screen_asked_) return;
  gtk_window_resize(GTK_WINDOW(window_), rgb_.width, rgb_.height);
  if (GdkWindow* gdk_window = gtk_widget_get_window(window_)) {
    gdk_window_resize(gdk_window, rgb_.width, rgb_.height);
  }
}

void DesktopPlatform::fix_window_size() {
  gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
  // GTK hands the window manager the new hints only at its next layout; this lays out now,
  // so that they go ahead of any request that follows.
  gtk_container_check_resize(GTK_CONTAINER(window_));
}

void DesktopPlatform::toggle_full_screen() {
  if (full_screen_) {
    // Fixed before the window manager restores the window, so that it gives back the frame
    // of a fixed window: hints that change after the restore leave the frame as it is (a
    // resize handle on a window that cannot be resized).
    fix_window_size();
    gtk_window_unfullscreen(GTK_WINDOW(window_));
    return;
  }
  // Without a window manager that does it nothing becomes full screen, so the window stays
  // fixed at the screen's size.
  if (!window_manager_can_full_screen(window_)) return;
  full_screen_asked_ = true;
  // A window that is not resizable cannot be made full screen by the window manager.
  gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);
  gtk_window_fullscreen(GTK_WINDOW(window_));
}

void DesktopPlatform::answer_box(std::optional<BoxButton> button) {
  {
    const std::lock_guard lock(mutex_);
    if (box_answer_) {
      box_answer_->set_value(button.value_or(box_fallback_));
      box_answer_.reset();
    }
  }
  if (box_ != nullptr) {
    GtkWidget* box = std::exchange(box_, nullptr);
    gtk_widget_destroy(box);
  }
}

void DesktopPlatform::pause_changed() {
  const gint64 now = g_get_monotonic_time();
  if (input_.paused()) {
    pacer_.pause(now);
  } else {
    pacer_.resume(now);
  }
  refresh();
}

gboolean DesktopPlatform::on_frame_waiting(gpointer self) {
  static_cast<DesktopPlatform*>(self)->refresh();
  return G_SOURCE_REMOVE;
}

gboolean DesktopPlatform::on_timer(gpointer self) {
  static_cast<DesktopPlatform*>(self)->refresh();
  return G_SOURCE_CONTINUE;
}

void DesktopPlatform::paint_now(const cairo_rectangle_int_t& part) {
  const Placement place = placement();
  const cairo_rectangle_int_t target = {place.left + part.x * place.scale,
                                        place.top + part.y * place.scale, part.width * place.scale,
                                        part.height * place.scale};
  GdkWindow* area_window = gtk_widget_get_window(area_);
  if (area_window == nullptr || !gtk_widget_is_drawable(area_) ||
      part.width * part.height > kPaintNowMostPixels) {
    gtk_widget_queue_draw_area(area_, target.x, target.y, target.width, target.height);
    return;
  }
  cairo_region_t* region = cairo_region_create_rectangle(&target);
  GdkDrawingContext* context = gdk_window_begin_draw_frame(area_window, region);
  cairo_t* cr = gdk_drawing_context_get_cairo_context(context);
  cairo_translate(cr, place.left, place.top);
  cairo_scale(cr, place.scale, place.scale);
  fill_runs(cr, rgb_, part);
  gdk_window_end_draw_frame(area_window, context);
  cairo_region_destroy(region);
}

gboolean DesktopPlatform::on_draw(GtkWidget*, cairo_t* cr, gpointer data) {
  const auto& self = *static_cast<DesktopPlatform*>(data);
  if (self.image_ == nullptr) return TRUE;
  const Placement place = self.placement();
  if (place.left > 0 || place.top > 0) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  cairo_translate(cr, place.left, place.top);
  cairo_scale(cr, place.scale, place.scale);
  cairo_set_source_surface(cr, self.image_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  return TRUE;
}

gboolean DesktopPlatform::on_key_press(GtkWidget*, GdkEventKey* event, gpointer data) {
  auto& self = *static_cast<DesktopPlatform*>(data);
  // The window takes no keys while a box waits for its answer.
  if (self.box_ != nullptr) return TRUE;
  const HostKey key = host_key({event->keyval, event->state, event->hardware_keycode});
  const KeyAction action = translate_key(key.key, key.character, key.modifiers);
  if (action.kind == KeyAction::Kind::kFullScreen) self.toggle_full_screen();
  deliver(action, self.input_);
  if (self.input_.paused() != self.pacer_.paused()) self.pause_changed();
  // Handled, always: otherwise GTK takes F10, Alt mnemonics and Tab for itself.
  return TRUE;
}

gboolean DesktopPlatform::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto& self = *static_cast<DesktopPlatform*>(data);
  // The window stays until the main routine's thread has unwound.
  self.input_.request_stop();
  self.answer_box(std::nullopt);
  return TRUE;
}

gboolean DesktopPlatform::on_configure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
  auto& self = *static_cast<DesktopPlatform*>(data);
  if (self.full_screen_ || self.full_screen_asked_ || self.image_ == nullptr) return FALSE;
  // Without a window manager nothing else refuses a resize: undo it.
  if (event->width != self.rgb_.width || event->height != self.rgb_.height) {
    gdk_window_resize(event->window, self.rgb_.width, self.rgb_.height);
  }
  return FALSE;
}

gboolean DesktopPlatform::on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  auto& self = *static_cast<DesktopPlatform*>(data);
  if ((event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN) == 0) return FALSE;
  self.full_screen_asked_ = false;
  self.full_screen_ = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  if (!self.full_screen_) {
    // Left full screen, by Alt+Enter or by the window manager.
    self.fix_window_size();
    self.fit_window_to_image();
  }
  return FALSE;
}

gboolean DesktopPlatform::on_main_routine_done(gpointer) {
  gtk_main_quit();
  return G_SOURCE_REMOVE;
}

gboolean DesktopPlatform::on_show_box(gpointer data) {
  const std::unique_ptr<BoxRequest> request(static_cast<BoxRequest*>(data));
  DesktopPlatform& self = *request->self;
  {
    const std::lock_guard lock(self.mutex_);
    if (!self.box_answer_) return G_SOURCE_REMOVE;  // answered by the shutdown already
  }
  GtkWidget* dialog = gtk_message_dialog_new(
      GTK_WINDOW(self.window_), static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL), GTK_MESSAGE_ERROR,
      GTK_BUTTONS_NONE, "%s", request->text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), request->title.c_str());
  // Message dialogs no longer show their type's icon by themselves.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GtkWidget* icon = gtk_image_new_from_icon_name("dialog-error", GTK_ICON_SIZE_DIALOG);
  gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(dialog), icon);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_widget_show(icon);
  GtkWidget* default_button = nullptr;
  if (request->kind == BoxKind::kYesNo) {
    default_button = gtk_dialog_add_button(GTK_DIALOG(dialog), "_Yes", GTK_RESPONSE_YES);
    gtk_dialog_add_button(GTK_DIALOG(dialog), "_No", GTK_RESPONSE_NO);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_YES);
  } else {
    default_button = gtk_dialog_add_button(GTK_DIALOG(dialog), "_OK", GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  }
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_transient_for(GTK_WINDOW(dialog), GTK_WINDOW(self.window_));
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_deletable(GTK_WINDOW(dialog), FALSE);
  // Only the buttons answer: Escape and the window manager's close do nothing.
  g_signal_connect(dialog, "delete-event", G_CALLBACK(gtk_true), nullptr);
  g_signal_connect(dialog, "response", G_CALLBACK(on_box_response), &self);
  gtk_widget_grab_focus(default_button);
  self.box_ = dialog;
  gtk_window_present(GTK_WINDOW(dialog));
  return G_SOURCE_REMOVE;
}

void DesktopPlatform::on_box_response(GtkDialog*, gint response, gpointer data) {
  auto& self = *static_cast<DesktopPlatform*>(data);
  switch (response) {
    case GTK_RESPONSE_YES:
      self.answer_box(BoxButton::kYes);
      break;
    case GTK_RESPONSE_NO:
      self.answer_box(BoxButton::kNo);
      break;
    case GTK_RESPONSE_OK:
      self.answer_box(BoxButton::kOk);
      break;
    default:
      break;  // not an answer: the box stays
  }
}

int run_desktop(int argc, char** argv, MainRoutine main_routine) {
  // Probing OpenGL loads tens of megabytes of libraries and slows the start; the window
  // draws with cairo only.
  g_setenv("GDK_GL", "disable", TRUE);
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  DesktopPlatform platform(program_name_from(argc > 0 ? argv[0] : nullptr));
  return platform.run(main_routine);
}

}  // namespace zrvk
