#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// Replaces the global allocation functions so that they count every allocation in the program,
// which lets a test show what a repeated paint allocates. A program may replace them only once:
// include this header in exactly one source file of a test executable.
inline std::atomic<long> gAllocations{0};

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
