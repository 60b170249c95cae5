#pragma once

#include <string>
#include <string_view>
#include <vector>

// A file dialog's Filter: pairs of a description and its masks, all separated by '|', as
// "Form files (*.form)|*.form|All files (*)|*"; a pair's masks are separated by ';'.
struct TFileFilter {
  std::string Description;
  std::vector<std::string> Masks;
};
std::vector<TFileFilter> ParseFileFilter(std::string_view filter);

// Whether a file name matches a mask: '*' stands for any run of characters, '?' for one,
// and letters compare case-blind, so "*.png" takes "Photo.PNG" too.
bool MatchesMask(std::string_view name, std::string_view mask);
bool MatchesAnyMask(std::string_view name, const std::vector<std::string>& masks);
