#include "X11Tools.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

TCommandResult RunCommand(const std::string& command) {
  TCommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, n);
  result.Ok = pclose(pipe) == 0;
  return result;
}

std::string FindXWindow(const std::string& title, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  do {
    TCommandResult r =
        RunCommand("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
    if (r.Ok && !r.Output.empty()) return r.Output.substr(0, r.Output.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

std::vector<std::uint32_t> CaptureXWindow(const std::string& xid, int width, int height) {
  const TCommandResult r =
      RunCommand("import -silent -window " + xid + " -depth 8 rgb:- 2>/dev/null");
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (!r.Ok || r.Output.size() != count * 3) return {};
  std::vector<std::uint32_t> pixels(count);
  const auto* p = reinterpret_cast<const unsigned char*>(r.Output.data());
  for (std::size_t i = 0; i < count; ++i, p += 3)
    pixels[i] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  return pixels;
}

TScreenBox FindColourOnScreen(std::uint32_t colour) {
  TScreenBox box;
  int width = 0, height = 0;
  const TCommandResult size = RunCommand("xdotool getdisplaygeometry");
  if (!size.Ok || std::sscanf(size.Output.c_str(), "%d %d", &width, &height) != 2) return box;
  const std::vector<std::uint32_t> screen = CaptureXWindow("root", width, height);
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < static_cast<int>(screen.size()) / width; ++y)
    for (int x = 0; x < width; ++x)
      if (screen[static_cast<std::size_t>(y) * width + x] == colour) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return box;
  return {left, top, right - left + 1, bottom - top + 1};
}

bool XDoTool(const std::string& args) { return RunCommand("xdotool " + args + " 2>&1").Ok; }
