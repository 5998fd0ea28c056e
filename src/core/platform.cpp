/*
 * Default storage: the non-throwing global new, so exhaustion yields nullptr, with its matching
 * delete.
 */
#include "core/platform.hpp"

#include <new>

namespace zrvk {

void* Platform::allocate(std::size_t bytes) noexcept {
  return ::operator new(bytes, std::nothrow);
}

void Platform::release(void* storage) noexcept {
  ::operator delete(storage);
}

}  // namespace zrvk
