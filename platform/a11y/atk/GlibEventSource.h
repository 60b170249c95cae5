#pragma once

#include <glib.h>

#include <functional>
#include <vector>

#include "backend/Backend.h"

// GLib's default main context as an event source of the backend's wait: its descriptors and
// its timeout join the window system's in one poll, and its sources run after it, on the loop's
// thread. OnFirstIdle runs once, at the first wait, when everything before it (the first frame
// included) is done.
class TGlibEventSource final : public TEventSource {
 public:
  TGlibEventSource();
  ~TGlibEventSource() override;

  int Prepare(std::vector<TPollDescriptor>& fds) override;
  void Dispatch(const std::vector<TPollDescriptor>& fds) override;

  std::function<void()> OnFirstIdle;

 private:
  GMainContext* FContext;
  bool FOwned = false;
  bool FPrepared = false;
  gint FPriority = 0;
  std::vector<GPollFD> FFds;
};
