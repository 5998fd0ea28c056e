#pragma once
// Keyboard seam between the window thread (the only writer) and the main routine's
// thread (the only reader).
//
// Glossary:
//   key entry   - what one key press leaves for the program: a character code and a scan
//                 code; a character code of 0 marks an extended key (cursor keys, F1...).
//   type-ahead  - the ring of 16 slots, 15 usable, in which entries wait to be read.
//   stop        - a request to end the program (close button, Alt+F4, Ctrl+Break); set once
//                 and never cleared.
//   pause       - set by Pause; the next key press clears it and is discarded.
//   attention   - tells the step check that something (a stop, a pause or a runtime error)
//                 needs it; the step check's idle path is one load of this flag.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zrvk {

struct KeyEntry {
  std::uint8_t character = 0;  // 0 for an extended key
  std::uint8_t scan = 0;
  bool extended() const { return character == 0; }
  friend bool operator==(const KeyEntry&, const KeyEntry&) = default;
};

// Single-producer single-consumer ring. Each index is written by one thread only; the
// release store of an index publishes the slot written before it.
class TypeAheadRing {
 public:
  static constexpr std::size_t kSlots = 16;

  // Window thread. False when 15 keys already wait: the key is dropped.
  bool push(KeyEntry entry);
  // Main routine's thread. The oldest entry, removed; nothing when the ring is empty.
  std::optional<KeyEntry> pop();
  bool empty() const;

 private:
  std::array<KeyEntry, kSlots> slots_{};
  std::atomic<std::size_t> read_{0};
  std::atomic<std::size_t> write_{0};
};

class InputSignals {
 public:
  // --- window thread ---
  // A key press that makes the given entry (or none, for a key without a code). While the
  // pause is on, the press ends the pause and is discarded instead.
  void key_pressed(std::optional<KeyEntry> entry);
  void pause_pressed();
  void request_stop();

  // --- main routine's thread ---
  std::optional<KeyEntry> take_key() { return ring_.pop(); }
  bool has_key() const { return !ring_.empty(); }
  bool stop_requested() const { return stop_.load(std::memory_order_acquire); }
  bool paused() const { return pause_.load(std::memory_order_acquire); }
  // The step check's idle path.
  bool attention() const { return attention_.load(std::memory_order_acquire); }
  // A read-modify-write, not a plain store: a plain store could be ordered before the
  // loads of the stop and pause flags that follow it, and a request raised in between
  // would then lose its attention flag and wait for some later event. The exchange either
  // reads the window thread's raise (and so sees its flags) or is overwritten by it.
  void clear_attention() { attention_.exchange(false, std::memory_order_acq_rel); }
  void raise_attention() { attention_.store(true, std::memory_order_release); }

 private:
  TypeAheadRing ring_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> pause_{false};
  std::atomic<bool> attention_{false};
};

}  // namespace zrvk
