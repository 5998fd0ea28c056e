// Random keystrokes against the whole program: every kind of key, typed slowly or in
// bursts, with Pause, closing and box answers mixed in. Whatever arrives, the program
// must neither crash nor hang, and every picture it presents must be a whole page with
// the cursor on it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/scripted/replay.hpp"
#include "platform/scripted/scripted_platform.hpp"
#include "program/main_routine.hpp"

namespace zrvk {
namespace {

constexpr std::uint32_t kSeed = 20261214;

// A sanitized or unoptimised build runs the program some fifty times slower: fewer
// scripts keep the test to a few seconds there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZRVK_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(undefined_behavior_sanitizer)
#define ZRVK_SLOW_BUILD 1
#endif
#endif
#if !defined(NDEBUG)
#define ZRVK_SLOW_BUILD 1
#endif
#ifdef ZRVK_SLOW_BUILD
constexpr int kScripts = 500;
#else
constexpr int kScripts = 5000;
#endif
constexpr int kMaxCommands = 30;
// Far beyond what any script here needs (a few hundred keys at most 40 ms apart): a run
// that reaches it was waiting without taking the keys offered.
constexpr std::int64_t kVirtualTimeLimitMs = 30LL * 60 * 1000;
// A loop that draws without ever waiting would present without end.
constexpr int kPresentLimit = 200000;

// Checks every frame the program presents, on the main routine's thread.
class WatchedPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;

  void present(const Frame& frame) override {
    ++presents;
    if (!fault) {
      const int rows = frame.page.rows();
      if (rows != rows_of(frame.screen) || (rows != 25 && rows != 30)) {
        fault = "page of " + std::to_string(rows) + " rows";
      } else if (frame.cursor_row < 1 || frame.cursor_row > rows || frame.cursor_column < 1 ||
                 frame.cursor_column > kColumns) {
        fault = "cursor at " + std::to_string(frame.cursor_row) + "," +
                std::to_string(frame.cursor_column);
      }
    }
    if (presents == kPresentLimit) {
      fault = "drawing without end";
      input().request_stop();
    }
    ScriptedPlatform::present(frame);
  }

  int presents = 0;
  std::optional<std::string> fault;
};

class ScriptMaker {
 public:
  explicit ScriptMaker(std::uint32_t seed) : random_(seed) {}

  // Three kinds of script: commands of every kind at random; a menu choice followed by
  // the inputs of a calculator, with noise between them; and calculator 5 given sun and
  // sky levels whose difference overflows, so that error boxes come up to be answered.
  std::string script() {
    std::string out;
    const int kind = below(10);
    if (kind >= 5 && kind < 8) {
      out += "enter " + std::to_string(below(7) + 1) + "\n";
      const int inputs = below(15) + 1;
      for (int i = 0; i < inputs; ++i) {
        out += "enter " + (below(3) == 0 ? number() : plausible()) + "\n";
        if (below(5) == 0) out += command() + "\n";
      }
    }
    if (kind >= 8) {
      static constexpr std::array<const char*, 6> kLevels = {"1e308", "-1e308", "5000",
                                                             "-50",   "1e-19",  "0"};
      out += "enter 5\nenter 12\nenter 100\nenter 30\n";
      out += std::string("enter ") + pick(kLevels) + "\nenter " + pick(kLevels) + "\n";
      out += "enter 1\nenter 45\n";
    }
    const int commands = below(kMaxCommands) + 1;
    for (int i = 0; i < commands; ++i) out += command() + "\n";
    return out;
  }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

  // Numbers that reach the menu's options and the calculators' checks and formulas,
  // their limits and beyond.
  std::string number() {
    static constexpr std::array<const char*, 24> kNumbers = {
        "1",      "2",      "3",   "4",       "5",       "6",    "7",      "8",
        "0",      "-1",     "290", "-273.15", "-273.16", "30",   "1e300",  "-1e300",
        "1e-300", "3.5e38", "1.5", ".",       "-",       "&HFF", "\"12\"", "12345678901"};
    if (below(3) == 0) {
      std::string digits;
      const int length = below(12) + 1;
      for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + below(10));
      if (below(2) == 0) digits.insert(static_cast<std::size_t>(below(length + 1)), ".");
      return digits;
    }
    return pick(kNumbers);
  }

  // Values inside most of the calculators' ranges, so that their dialogues go on.
  std::string plausible() {
    static constexpr std::array<const char*, 14> kValues = {
        "1", "4", "10", "12", "15", "20", "30", "45", "60", "90", "100", "290", "-50", "0"};
    return pick(kValues);
  }

  // Any byte a script line can carry: everything but the line's own end.
  std::string bytes() {
    std::string text;
    const int length = below(8) + 1;
    for (int i = 0; i < length; ++i) {
      if (below(2) == 0) {
        text += "0123456789.-+eEdD&hH\" ,"[below(23)];
      } else {
        char byte = static_cast<char>(below(255) + 1);
        if (byte == '\n') byte = 'x';
        text += byte;
      }
    }
    return text;
  }

  std::string key_name() {
    static constexpr std::array<const char*, 38> kNames = {
        "Enter",  "Backspace", "Tab",    "Esc",    "Up",  "Down", "Left",  "Right", "Home", "End",
        "PageUp", "PageDown",  "Insert", "Delete", "F1",  "F2",   "F3",    "F4",    "F5",   "F6",
        "F7",     "F8",        "F9",     "F10",    "F11", "F12",  "Pause", "A",     "M",    "Z",
        "H",      "0",         "2",      "6",      "7",   "9",    "Q",     "E"};
    static constexpr std::array<const char*, 8> kPrefixes = {
        "", "", "", "Shift+", "Ctrl+", "Alt+", "Ctrl+Shift+", "Ctrl+Alt+"};
    std::string name = pick(kNames);
    // Combinations that stop the program end the run: rare, so that runs go deep.
    if (below(40) == 0) return below(2) == 0 ? "Alt+F4" : "Ctrl+Break";
    return pick(kPrefixes) + name;
  }

  std::string command() {
    const int kind = below(100);
    if (kind < 35) return "enter " + number();
    if (kind < 50) return "type " + bytes();
    if (kind < 75) return "key " + key_name();
    if (kind < 83) return "burst " + (below(2) == 0 ? bytes() : number() + bytes() + number());
    if (kind < 88) return "key Pause";
    if (kind < 98) {
      static constexpr std::array<const char*, 3> kAnswers = {"Yes", "No", "OK"};
      return std::string("answer ") + pick(kAnswers);
    }
    return "close";
  }

  std::mt19937 random_;
};

TEST(RandomKeystrokes, NeverCrashHangOrLeaveThePage) {
  ScriptMaker maker(kSeed);
  int ended_by_exit = 0;
  for (int i = 0; i < kScripts; ++i) {
    const std::string script = maker.script();
    ScriptError error;
    std::optional<std::vector<ScriptEvent>> events = parse_script(script, &error);
    ASSERT_TRUE(events.has_value()) << "line " << error.line << ": " << error.message << "\n"
                                    << script;
    WatchedPlatform platform(std::move(*events));
    platform.set_time_limit_ms(kVirtualTimeLimitMs);
    platform.run_on_calling_thread(run_main_routine);

    ASSERT_FALSE(platform.fault.has_value()) << *platform.fault << "\nscript " << i << ":\n"
                                             << script;
    ASSERT_LE(platform.now(), kVirtualTimeLimitMs) << "a wait never ended; script " << i << ":\n"
                                                   << script;
    const Frame& frame = platform.frame();
    ASSERT_TRUE(frame.page.rows() == 25 || frame.page.rows() == 30) << script;
    ASSERT_EQ(frame.page.rows(), rows_of(frame.screen)) << script;
    if (platform.exit_code()) {
      ASSERT_EQ(*platform.exit_code(), 0) << script;
      ++ended_by_exit;
    }
  }
  // The scripts reach the program's ends too, not only its waits.
  EXPECT_GT(ended_by_exit, 0);
}

}  // namespace
}  // namespace zrvk
