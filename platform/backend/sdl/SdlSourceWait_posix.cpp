#include "backend/sdl/SdlSourceWait.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "backend/sdl/SdlBackend.h"

// Last: Xlib's macros (None, Status) would clash with the layer's names.
#include <X11/Xlib.h>

namespace {
// Made once, on the loop's thread, before any timer writes to it; never closed, since a timer
// thread may still write while the program ends.
std::atomic<int> gWakeFd{-1};

int WakeFd() {
  int fd = gWakeFd.load();
  if (fd < 0) {
    fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    gWakeFd.store(fd);
  }
  return fd;
}

// Without an X connection to watch (another video driver), the wait is SDL's own, cut into
// slices short enough that the source is served promptly.
constexpr int kSliceMs = 100;
}  // namespace

void WakeSourceWait() {
  const int fd = gWakeFd.load();
  if (fd < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
}

bool TSdlBackend::SetEventSource(TEventSource* source) {
  if (source) WakeFd();
  FSource = source;
  return true;
}

TBackendEvent TSdlBackend::WaitWithSource(int timeoutMs) {
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMs, 0));
  const auto left = [&] {
    const Uint64 now = SDL_GetTicks64();
    return now >= deadline ? 0 : static_cast<int>(deadline - now);
  };
  TBackendEvent out;
  SDL_Event e;
  std::vector<TPollDescriptor> fds;
  std::vector<pollfd> polled;
  for (;;) {
    // Everything SDL has is delivered first; pumping also reads all that waits on the X
    // connection, so that a poll on it afterwards sleeps until something new arrives.
    ImePoll();
    if (TakePending(out)) return out;
    while (SDL_PollEvent(&e))
      if (Deliverable(e, out) || TakePending(out)) return out;
    if (timeoutMs >= 0 && left() == 0) return TBackendEvent{};
    // The source may have gone while it ran.
    if (!FSource) return WaitEvent(timeoutMs < 0 ? -1 : left());
    fds.clear();
    int wait = FSource->Prepare(fds);
    if (timeoutMs >= 0) wait = wait < 0 ? left() : std::min(wait, left());
    polled.clear();
    for (const TPollDescriptor& d : fds) polled.push_back({d.Fd, d.Events, 0});
    const int xfd = FXDisplay ? ConnectionNumber(static_cast<Display*>(FXDisplay)) : -1;
    if (xfd >= 0) {
      // Xlib may hold events that it read after the pump, while it waited for the reply to a
      // request: the socket has nothing more to say about them, so there is no sleeping.
      if (XEventsQueued(static_cast<Display*>(FXDisplay), QueuedAlready) > 0) wait = 0;
      polled.push_back({xfd, POLLIN, 0});
      polled.push_back({WakeFd(), POLLIN, 0});
      if (::poll(polled.data(), polled.size(), wait) > 0 && (polled.back().revents & POLLIN)) {
        std::uint64_t count;
        [[maybe_unused]] const ssize_t n = ::read(WakeFd(), &count, sizeof count);
      }
    } else {
      // SDL's wait, which leaves the event it waited for in the queue, then a look at the
      // source's descriptors without sleeping.
      SDL_WaitEventTimeout(nullptr, wait < 0 ? kSliceMs : std::min(wait, kSliceMs));
      ::poll(polled.data(), polled.size(), 0);
    }
    for (std::size_t i = 0; i < fds.size(); ++i) fds[i].Revents = polled[i].revents;
    FSource->Dispatch(fds);
  }
}
