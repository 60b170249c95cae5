/*
 * Lists a program's shared libraries by running ldd on it through a shell and returning all of
 * ldd's output.
 */
#include <cstdio>

#include "LoadedLibraries.h"

namespace {

std::string Quoted(const std::string& s) {
  std::string q = "'";
  // Inside single quotes the shell takes everything literally, so each quote ends the string, adds
  // an escaped quote and reopens it: a'b becomes 'a'\''b'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

const char* const kSdlLibraryName = "libSDL2";

// As the dynamic loader resolves them, by ldd.
std::string LoadedLibraries(const std::string& program) {
  std::string out;
  FILE* pipe = popen(("ldd " + Quoted(program) + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}
