/*
 * Runs GLib's default main context from inside the backend's wait by splitting one GLib iteration
 * across the two TEventSource calls. Prepare does GLib's prepare and query steps and hands the
 * descriptors out. Dispatch copies back what the poll found, then checks and dispatches. FFds and
 * FPriority carry the state from one call to the next, and FPrepared keeps Dispatch from running
 * without a Prepare before it.
 */
#include "a11y/atk/GlibEventSource.h"

#include <utility>

TGlibEventSource::TGlibEventSource() : FContext(g_main_context_default()) {
  // The loop's thread owns the context, so that GLib's other threads wake it rather than run
  // its sources themselves.
  FOwned = g_main_context_acquire(FContext);
}

TGlibEventSource::~TGlibEventSource() {
  if (FOwned) g_main_context_release(FContext);
}

int TGlibEventSource::Prepare(std::vector<TPollDescriptor>& fds) {
  if (OnFirstIdle) {
    const std::function<void()> first = std::move(OnFirstIdle);
    OnFirstIdle = nullptr;
    first();
  }
  FPrepared = false;
  // If the context could not be acquired, there is nothing to watch and no time limit.
  if (!FOwned) return -1;
  g_main_context_prepare(FContext, &FPriority);
  gint timeout = -1;
  if (FFds.size() < 8) FFds.resize(8);
  // A query reports how many descriptors it needs. When that is more than the buffer holds, the
  // buffer grows and the query runs again: for example, 8 slots with 11 needed become 11.
  for (;;) {
    const gint n = g_main_context_query(FContext, FPriority, &timeout, FFds.data(),
                                        static_cast<gint>(FFds.size()));
    if (static_cast<std::size_t>(n) <= FFds.size()) {
      FFds.resize(static_cast<std::size_t>(n));
      break;
    }
    FFds.resize(static_cast<std::size_t>(n));
  }
  for (const GPollFD& f : FFds)
    fds.push_back({f.fd, static_cast<short>(f.events), 0});
  FPrepared = true;
  return timeout;
}

void TGlibEventSource::Dispatch(const std::vector<TPollDescriptor>& fds) {
  if (!FPrepared) return;
  FPrepared = false;
  for (std::size_t i = 0; i < FFds.size() && i < fds.size(); ++i)
    FFds[i].revents = static_cast<gushort>(fds[i].Revents);
  if (g_main_context_check(FContext, FPriority, FFds.data(), static_cast<gint>(FFds.size())))
    g_main_context_dispatch(FContext);
}
