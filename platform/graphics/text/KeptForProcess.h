#pragma once

// Marks the allocations made while it lives as memory kept for the life of the process on
// purpose, which the leak checker of a sanitizer build is to leave out.
//
// The text engine keeps fontconfig's configuration and every face set's pattern until the
// process ends. fontconfig links the parts of such objects by offsets rather than pointers, so
// the leak checker cannot see that they are still referenced and reports them. Suppressing them
// by name needs a full unwind of every allocation's stack (the library has no frame pointers),
// which makes a sanitizer run many times slower, and suppressing the library as a whole would
// also hide a pattern that our code forgets to destroy. Only the calls that build what is kept
// run inside one of these; a pattern made elsewhere (a match, a sorted font set) is still checked.
#if defined(__SANITIZE_ADDRESS__)
#define UCG_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UCG_LEAK_CHECKED 1
#endif
#endif

#ifdef UCG_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>

class TKeptForProcess {
 public:
  TKeptForProcess() { __lsan_disable(); }
  ~TKeptForProcess() { __lsan_enable(); }
  TKeptForProcess(const TKeptForProcess&) = delete;
  TKeptForProcess& operator=(const TKeptForProcess&) = delete;
};
#else
class TKeptForProcess {
 public:
  // Not trivial, so that a compiler takes a scope's marker for the use it is, as in the
  // sanitizer build.
  TKeptForProcess() {}
  ~TKeptForProcess() {}
  TKeptForProcess(const TKeptForProcess&) = delete;
  TKeptForProcess& operator=(const TKeptForProcess&) = delete;
};
#endif
