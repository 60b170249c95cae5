#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The direction of the tree's layers, and the check that an #include line keeps to it. Paths
// are relative to the project's root, with '/' between folders.
//
//   core <- graphics <- backend <- ui <- controls, samples
//   backend <- backend/sdl (only programs that open real windows link it)
//   core <- streaming, core <- designer
//   the whole layer but SDL <- gauge
//   everything <- tools, app, tests, bench, fuzz
struct TLayer {
  std::string_view Name;
  std::string_view Folder;
  std::vector<std::string_view> MayInclude;  // the layers below it; its own is always allowed
};

const std::vector<TLayer>& Layers();
// The layer whose folder is the longest that holds path; nullptr for a path in none.
const TLayer* LayerOf(std::string_view path);

// Where a quoted include names a file: beside the including file, then under platform/, then
// the root, then tests/support; empty when none of them exists.
std::string ResolveInclude(std::string_view from, std::string_view target,
                           const std::function<bool(const std::string&)>& exists);

// What is wrong with the include of target (in <> when angled) at a line of from: a file of a
// layer that from's layer may not include, or a system library's header outside the folders
// that may use it. Empty when the include is allowed.
std::string IncludeViolation(std::string_view from, int line, std::string_view target, bool angled,
                             const std::function<bool(const std::string&)>& exists);

// Every violation in one file's text.
std::vector<std::string> FileViolations(std::string_view from, std::string_view text,
                                        const std::function<bool(const std::string&)>& exists);
