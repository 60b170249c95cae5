#include "core/PackageLibrary.h"

#include <windows.h>

#include "core/WideText_win32.h"

namespace {

// The system's message for an error code, on one line.
std::string SystemMessage(DWORD code) {
  char* text = nullptr;
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = n && text ? std::string(text, n) : "error " + std::to_string(code);
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.'))
    message.pop_back();
  return message;
}

}  // namespace

TPackageLibrary::TPackageLibrary(const std::string& path) {
  // The DLLs a package needs are looked up beside it first, as beside a program; that search
  // takes a full path only.
  const std::wstring wide = WideText(path);
  wchar_t full[MAX_PATH * 4];
  const DWORD n = GetFullPathNameW(wide.c_str(), sizeof full / sizeof full[0], full, nullptr);
  if (n == 0 || n >= sizeof full / sizeof full[0]) {
    FError = path + ": " + SystemMessage(GetLastError());
    return;
  }
  FHandle = LoadLibraryExW(full, nullptr,
                           LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (!FHandle) FError = path + ": " + SystemMessage(GetLastError());
}

TPackageLibrary::TEntry TPackageLibrary::Entry(const std::string& name) const {
  if (!FHandle) return nullptr;
  const FARPROC entry = GetProcAddress(static_cast<HMODULE>(FHandle), name.c_str());
  return reinterpret_cast<TEntry>(reinterpret_cast<void*>(entry));
}
