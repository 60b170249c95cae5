#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Replaces the global allocation functions so that a test can make one allocation of the
// program fail, as it would when memory runs out: after a number of allocations have gone
// through, or at the first one of at least a given size. A program may replace them only once:
// include this header in exactly one source file of a test executable. Allocations by C code
// (the font libraries' malloc) are not touched.
namespace faulttest {

inline std::atomic<bool> gArmed{false};
inline std::atomic<long> gLetThrough{0};      // allocations that still succeed while armed
inline std::atomic<std::size_t> gAtLeast{0};  // only allocations of this size count
inline std::atomic<long> gFailures{0};        // allocations made to fail so far
inline std::atomic<long> gCounted{0};         // allocations counted while armed

// Whether this allocation is the one to fail.
inline bool ShouldFail(std::size_t size) {
  if (!gArmed.load(std::memory_order_relaxed) || size < gAtLeast.load()) return false;
  ++gCounted;
  if (gLetThrough.fetch_sub(1) > 0) return false;
  // One failure per arming: what the program does next must get its memory again.
  gArmed = false;
  ++gFailures;
  return true;
}

// Makes the allocation after letThrough others of at least atLeast bytes fail, once, while it
// lives. Fired tells whether it did.
class TAllocationFault {
 public:
  explicit TAllocationFault(long letThrough, std::size_t atLeast = 0)
      : FFailuresBefore(gFailures.load()) {
    gLetThrough = letThrough;
    gAtLeast = atLeast;
    gCounted = 0;
    gArmed = true;
  }
  ~TAllocationFault() { gArmed = false; }
  TAllocationFault(const TAllocationFault&) = delete;
  TAllocationFault& operator=(const TAllocationFault&) = delete;

  bool Fired() const { return gFailures.load() > FFailuresBefore; }
  // The allocations that counted while it was armed, the failed one included.
  long Counted() const { return gCounted.load(); }

 private:
  long FFailuresBefore;
};

}  // namespace faulttest

// The replacements take their memory from malloc, so their delete frees it; GCC takes free on
// what an operator delete receives for a mismatch, which here it is not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (faulttest::ShouldFail(size)) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
