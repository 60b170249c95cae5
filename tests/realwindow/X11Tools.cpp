/*
 * Helpers for tests that drive a real X display: shell commands run through popen with their
 * output collected, polling loops bounded by a deadline, and screen captures read from xwd's dump
 * and turned into 0x00RRGGBB pixels. CaptureXWindow and FindColourOnScreen get their pixels
 * through RunCommand. FindXWindow and WaitUntil retry with a short sleep between tries until they
 * succeed or the deadline passes.
 */
#include "X11Tools.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

TCommandResult RunCommand(const std::string& command) {
  TCommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, n);
  // Ok is true only when pclose reports exit status 0; output read before a failure stays in
  // Output all the same.
  result.Ok = pclose(pipe) == 0;
  return result;
}

std::string FindXWindow(const std::string& title, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // A do-while, so a timeout of 0 still searches once. The title sits in a regex anchored by ^ and
  // $, so only whole names match, and the first id of the output is returned.
  do {
    TCommandResult r =
        RunCommand("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
    if (r.Ok && !r.Output.empty()) return r.Output.substr(0, r.Output.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (done()) return true;
    // done is tried before the deadline is checked, so it runs at least once even with a timeout
    // of 0.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

int FieldAfter(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  // Gives -1 when the label is absent; atoi gives 0 when no digits follow it.
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

namespace {

// A big-endian 32-bit field of the dump's header.
std::uint32_t Field(const std::string& dump, int index) {
  // index counts 32-bit words, so index 4 reads bytes 16 to 19.
  const auto* p = reinterpret_cast<const unsigned char*>(dump.data()) + index * 4;
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// One channel of a true-colour pixel widened to 8 bits the way the X server does, by repeating
// its bits, so that full intensity stays 255 at every depth.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0, bits = 0;
  while (!((mask >> shift) & 1)) ++shift;
  while ((mask >> (shift + bits)) & 1) ++bits;
  // Example: a 16-bit red mask 0xF800 gives shift 11 and bits 5; v = 31 is repeated to 31*33 =
  // 1023 over 10 bits, and 1023 >> 2 = 255.
  const std::uint32_t v = (pixel & mask) >> shift;
  if (bits >= 8) return v >> (bits - 8);
  std::uint32_t wide = 0;
  int filled = 0;
  for (; filled < 8; filled += bits) wide = (wide << bits) | v;
  return wide >> (filled - 8);
}

}  // namespace

std::vector<std::uint32_t> CaptureXWindow(const std::string& xid, int width, int height) {
  // xwd's dump holds the server's own pixels with their channel masks, whatever the depth.
  const std::string source = xid == "root" ? "-root" : "-id " + xid;
  const TCommandResult r = RunCommand("xwd -silent " + source + " 2>/dev/null");
  // A dump under 100 bytes cannot hold the header fields read below; it fails like any other
  // error, with an empty vector.
  if (!r.Ok || r.Output.size() < 100) return {};
  const std::string& d = r.Output;
  const std::uint32_t headerSize = Field(d, 0), format = Field(d, 2), w = Field(d, 4),
                      h = Field(d, 5), byteOrder = Field(d, 7), bitsPerPixel = Field(d, 11),
                      bytesPerLine = Field(d, 12), redMask = Field(d, 14), greenMask = Field(d, 15),
                      blueMask = Field(d, 16), colours = Field(d, 19);
  // The pixels follow the header and one 12-byte entry for each colour.
  const std::size_t start = headerSize + std::size_t{colours} * 12;
  // A true-colour server gives a ZPixmap of 16, 24 or 32 bits a pixel; lines may be padded.
  if (format != 2 || (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) ||
      static_cast<int>(w) != width || static_cast<int>(h) != height ||
      d.size() < start + std::size_t{bytesPerLine} * h)
    return {};
  std::vector<std::uint32_t> pixels(std::size_t{w} * h);
  const int bytes = static_cast<int>(bitsPerPixel / 8);
  for (std::uint32_t y = 0; y < h; ++y) {
    const auto* row =
        reinterpret_cast<const unsigned char*>(d.data()) + start + std::size_t{y} * bytesPerLine;
    for (std::uint32_t x = 0; x < w; ++x) {
      const unsigned char* p = row + x * bytes;
      std::uint32_t v = 0;
      for (int i = 0; i < bytes; ++i)
        v |= std::uint32_t{p[i]} << (8 * (byteOrder == 0 ? i : bytes - 1 - i));
      pixels[std::size_t{y} * w + x] =
          (Channel(v, redMask) << 16) | (Channel(v, greenMask) << 8) | Channel(v, blueMask);
    }
  }
  return pixels;
}

TScreenBox FindColourOnScreen(std::uint32_t colour) {
  TScreenBox box;
  int width = 0, height = 0;
  const TCommandResult size = RunCommand("xdotool getdisplaygeometry");
  if (!size.Ok || std::sscanf(size.Output.c_str(), "%d %d", &width, &height) != 2) return box;
  const std::vector<std::uint32_t> screen = CaptureXWindow("root", width, height);
  int left = width, top = height, right = -1, bottom = -1;
  // An empty capture makes this loop run zero times, so the box stays empty.
  for (int y = 0; y < static_cast<int>(screen.size()) / width; ++y)
    for (int x = 0; x < width; ++x)
      if (screen[static_cast<std::size_t>(y) * width + x] == colour) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return box;
  // A bounding box of every exact match, not a check that they form one area: matches at x 10 and
  // 19 give a width of 10.
  return {left, top, right - left + 1, bottom - top + 1};
}

// 2>&1 folds error output into the discarded Output; only the exit status counts.
bool XDoTool(const std::string& args) { return RunCommand("xdotool " + args + " 2>&1").Ok; }
