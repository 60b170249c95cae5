/*
 * Answers the same questions through the wide-character Windows API, converting UTF-8 to wide text
 * on the way in and back on the way out. Answers of unknown length go through WideAnswer, which
 * retries with a doubled buffer.
 */
#include "core/SystemFiles.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/WideText_win32.h"

namespace {

// A system function that fills a wide buffer and returns the length, called with a buffer that
// grows until the answer fits.
template <typename TFill>
std::string WideAnswer(TFill fill) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = fill(buffer.data(), static_cast<DWORD>(buffer.size()));
    // A zero length means failure and gives an empty string.
    if (n == 0) return {};
    // A length at or above the buffer's size means the answer did not fit. Starting from MAX_PATH,
    // the buffer grows to twice, then four times that size, until the length falls below it.
    if (n < buffer.size()) return Utf8Text(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

std::string ModuleFile(HMODULE module) {
  return WideAnswer(
      [module](wchar_t* b, DWORD size) { return GetModuleFileNameW(module, b, size); });
}

std::string FolderOf(const std::string& file) {
  // Either separator ends the folder. Unlike the POSIX version, a file at a drive root such as
  // "C:\a" gives "C:" without its separator.
  const std::size_t slash = file.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

}  // namespace

std::string ExecutablePath() { return ModuleFile(nullptr); }

std::string ModuleFolderOf(const void* address) {
  HMODULE module = nullptr;
  // The handle is used only to read the module's file name, so the lookup takes no reference that
  // would need freeing.
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(address), &module))
    return {};
  return FolderOf(ModuleFile(module));
}

std::string TemporaryFolder() {
  std::string dir = WideAnswer([](wchar_t* b, DWORD size) { return GetTempPathW(size, b); });
  // The system's answer ends in a separator; the layer's folders do not.
  while (dir.size() > 3 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
  return dir;
}

std::string ConfigurationFolder() {
  return WideAnswer(
      [](wchar_t* b, DWORD size) { return GetEnvironmentVariableW(L"APPDATA", b, size); });
}

std::string NormalisedPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

const char* PathSeparators() { return "\\/"; }

bool IsRegularFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideText(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool IsFolder(const std::string& path) {
  // Unlike the C runtime's stat, the system's answer allows a separator at the end.
  const DWORD attributes = GetFileAttributesW(WideText(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::filesystem::path SystemPath(const std::string& path) {
  return std::filesystem::path(WideText(path));
}

std::string Utf8Path(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  return Utf8Text(wide.data(), wide.size());
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return _wfopen(WideText(path).c_str(), WideText(mode).c_str());
}
