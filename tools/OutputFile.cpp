#include "OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/Exceptions.h"
#include "core/SystemFiles.h"

void WriteOutputFile(const std::string& path, std::string_view bytes) {
  // The C runtime on Windows refuses to open a folder with a reason that does not say why.
  if (IsFolder(path)) throw Exception("cannot write " + path + ": " + std::strerror(EISDIR));
  std::FILE* out = OpenFile(path, "wb");
  if (!out) throw Exception("cannot write " + path + ": " + std::strerror(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // A full disk may only show when the buffer is flushed, so the close is checked as well.
  const int writeError = written ? 0 : errno;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed)
    throw Exception("cannot write " + path + ": " + std::strerror(written ? errno : writeError));
}

bool WriteStandardOutput(std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
         std::fflush(stdout) == 0;
}
