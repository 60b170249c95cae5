#include "core/PackageLibrary.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/WideText_win32.h"

namespace {

// The system's message for an error code, on one line.
std::string SystemMessage(DWORD code) {
  char* text = nullptr;
  const DWORD n = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = n && text ? std::string(text, n) : "error " + std::to_string(code);
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.'))
    message.pop_back();
  return message;
}

}  // namespace

TPackageLibrary::TPackageLibrary(const std::string& path) : FPath(path) {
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

void* TPackageLibrary::Symbol(const std::string& name) const {
  if (!FHandle) return nullptr;
  const FARPROC entry = GetProcAddress(static_cast<HMODULE>(FHandle), name.c_str());
  return reinterpret_cast<void*>(entry);
}

void* TPackageLibrary::Function(const std::string& name) const {
  void* address = Symbol(name);
  if (!address) return nullptr;
  // An export is a function when it lies in the module's executable pages: data exported under
  // an entry's name must not be called.
  MEMORY_BASIC_INFORMATION page;
  if (VirtualQuery(address, &page, sizeof page) != sizeof page) return nullptr;
  constexpr DWORD kExecutable =
      PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  return page.AllocationBase == FHandle && (page.Protect & kExecutable) ? address : nullptr;
}

std::vector<std::string> TPackageLibrary::ExportedFunctions() const {
  // A loaded DLL is mapped with its headers, so its export directory is read where it lies.
  std::vector<std::string> names;
  if (!FHandle) return names;
  const auto* base = static_cast<const unsigned char*>(FHandle);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return names;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return names;
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (dir.VirtualAddress == 0 || dir.Size == 0) return names;
  // The system loader checked the headers; the tables they point at are checked here, since a
  // damaged one would be read past the mapped image.
  const DWORD imageSize = nt->OptionalHeader.SizeOfImage;
  auto fits = [imageSize](DWORD rva, DWORD size) {
    return rva <= imageSize && size <= imageSize - rva;
  };
  if (!fits(dir.VirtualAddress, sizeof(IMAGE_EXPORT_DIRECTORY))) return names;
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  if (exports->NumberOfNames > imageSize / sizeof(DWORD) ||
      !fits(exports->AddressOfNames, exports->NumberOfNames * sizeof(DWORD)))
    return names;
  const auto* nameRvas = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    if (nameRvas[i] >= imageSize) continue;
    const char* name = reinterpret_cast<const char*>(base + nameRvas[i]);
    names.emplace_back(name, strnlen(name, imageSize - nameRvas[i]));
  }
  return names;
}
