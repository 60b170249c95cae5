#include "backend/DesktopResolution.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace DesktopResolution {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

bool Usable(int ppi) { return ppi >= kLowest && ppi <= kHighest; }

}  // namespace

int ParseResolution(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || text.size() > 32) return 0;
  // strtod alone would take "1e2", "0x90", "inf" and leading signs; a resolution is digits with
  // at most one fraction.
  bool point = false, digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return 0;
    }
  }
  if (!digit) return 0;
  const std::string copy(text);
  const double value = std::strtod(copy.c_str(), nullptr);
  if (!(value >= kLowest - 0.5 && value < kHighest + 0.5)) return 0;
  const int ppi = static_cast<int>(std::lround(value));
  return Usable(ppi) ? ppi : 0;
}

int XftDpiOf(std::string_view resources) {
  // The resource manager string is what xrdb loaded, one resource a line. The last line that
  // names the resource wins, as it does when xrdb merges.
  int found = 0;
  while (!resources.empty()) {
    const auto end = resources.find('\n');
    const std::string_view line = Trimmed(resources.substr(0, end));
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || line.front() == '!') continue;
    if (Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    found = ParseResolution(line.substr(colon + 1));
  }
  return found;
}

int Choose(int forced, int xftDpi, int displayDpi) {
  for (int ppi : {forced, xftDpi, displayDpi})
    if (Usable(ppi)) return ppi;
  return kDefault;
}

int ForcedByEnvironment() {
  const char* value = std::getenv("COLORGAUGE_DPI");
  if (!value || !*value) return 0;
  const int ppi = ParseResolution(value);
  if (ppi == 0) {
    static bool reported = false;
    if (!reported)
      std::fprintf(stderr,
                   "COLORGAUGE_DPI is \"%.40s\", not a resolution from %d to %d pixels per inch; "
                   "the desktop's resolution is used\n",
                   value, kLowest, kHighest);
    reported = true;
  }
  return ppi;
}

}  // namespace DesktopResolution
