/*
 * Replaces the global operator new and delete so that each block's requested size joins a running
 * total and its peak, and leaves the total again on release.
 */
#include "heap/heap_use.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Each block carries its size in front of it.
constexpr std::size_t kSizeField = alignof(std::max_align_t);

std::size_t heap_in_use = 0;
std::size_t heap_peak = 0;

}  // namespace

std::size_t HeapInUse() { return heap_in_use; }
std::size_t HeapPeak() { return heap_peak; }
// Starting from the current total, not zero, keeps the peak from ever being below what is held.
void ResetHeapPeak() { heap_peak = heap_in_use; }

void* operator new(std::size_t size) {
  auto* block = static_cast<std::byte*>(std::malloc(size + kSizeField));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  heap_in_use += size;
  heap_peak = std::max(heap_peak, heap_in_use);
  // The offset equals the strictest fundamental alignment, so the caller's pointer stays aligned.
  return block + kSizeField;
}

void operator delete(void* pointer) noexcept {
  if (pointer == nullptr) return;
  std::byte* block = static_cast<std::byte*>(pointer) - kSizeField;
  heap_in_use -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

void operator delete(void* pointer, std::size_t /*size*/) noexcept { operator delete(pointer); }
