/*
 * Hands key presses from the window thread to the main routine's thread through a lock-free ring,
 * and sets the stop and pause flags, each raising attention so the next step check looks at them.
 */
#include "core/input.hpp"

namespace zrvk {

bool TypeAheadRing::push(KeyEntry entry) {
  const std::size_t write = write_.load(std::memory_order_relaxed);
  // One slot always stays empty so that full (next equals read) differs from empty (read equals
  // write): 16 slots hold 15 keys.
  const std::size_t next = (write + 1) % kSlots;
  if (next == read_.load(std::memory_order_acquire)) return false;
  slots_[write] = entry;
  write_.store(next, std::memory_order_release);
  return true;
}

std::optional<KeyEntry> TypeAheadRing::pop() {
  const std::size_t read = read_.load(std::memory_order_relaxed);
  if (read == write_.load(std::memory_order_acquire)) return std::nullopt;
  const KeyEntry entry = slots_[read];
  read_.store((read + 1) % kSlots, std::memory_order_release);
  return entry;
}

bool TypeAheadRing::empty() const {
  return read_.load(std::memory_order_acquire) == write_.load(std::memory_order_acquire);
}

void InputSignals::key_pressed(std::optional<KeyEntry> entry) {
  // A press during a pause only ends it and never reaches the ring.
  if (pause_.load(std::memory_order_acquire)) {
    pause_.store(false, std::memory_order_release);
    return;
  }
  if (entry) ring_.push(*entry);
}

void InputSignals::pause_pressed() {
  pause_.store(true, std::memory_order_release);
  raise_attention();
}

void InputSignals::request_stop() {
  stop_.store(true, std::memory_order_release);
  raise_attention();
}

}  // namespace zrvk
