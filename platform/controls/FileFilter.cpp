/*
 * Turns a dialog's Filter string into pairs of a description and its masks, and tests file names
 * against masks. ParseFileFilter splits the string on '|' and each mask field on ';'.
 * MatchesAnyMask runs MatchesMask over a pair's masks and passes every name when the pair has
 * none.
 */
#include "FileFilter.h"

#include <cctype>

namespace {

// Keeps empty parts and always returns at least one: "a||b" gives "a", "", "b", and "" gives one
// empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::vector<TFileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<TFileFilter> out;
  if (filter.empty()) return out;
  const std::vector<std::string> parts = Split(filter, '|');
  // Steps two parts at a time: "Text|*.txt;*.log|All" gives Text with two masks, then All with
  // "All" as its mask.
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    TFileFilter f;
    f.Description = parts[i];
    // A description without masks stands for its own text as the mask.
    for (const std::string& mask : Split(i + 1 < parts.size() ? parts[i + 1] : parts[i], ';'))
      if (!mask.empty()) f.Masks.push_back(mask);
    out.push_back(std::move(f));
  }
  return out;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  // Greedy with one step back to the last star: linear for the masks a filter holds.
  std::size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || Lower(mask[m]) == Lower(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (starM != std::string_view::npos) {
      // The last star takes one more character. "*b" against "abb" first reaches the end of the
      // mask at the middle b, then retries from the star until mask and name end together.
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

bool MatchesAnyMask(std::string_view name, const std::vector<std::string>& masks) {
  if (masks.empty()) return true;
  for (const std::string& mask : masks)
    if (MatchesMask(name, mask)) return true;
  return false;
}
