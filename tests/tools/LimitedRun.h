#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ChildProcess.h"

// Runs formtool as a child process under a memory limit and a time limit, as a hostile file must
// be run: the limit on the child's memory stands in for a machine's memory, and a child that runs
// past its time is killed and reported as such instead of hanging the suite.
struct TLimitedRun : TChildRun {
  std::string Err;  // the start of what the child wrote on standard error
};

inline TLimitedRun RunLimited(const std::vector<std::string>& args, const std::string& errPath,
                              std::uint64_t memory, double seconds) {
  TLimitedRun run;
  static_cast<TChildRun&>(run) = RunChildProcess(FORMTOOL, args, "", errPath, {memory, seconds});
  std::FILE* f = std::fopen(errPath.c_str(), "rb");
  if (f) {
    char buf[4096];
    // The first few kilobytes tell what went wrong; a runaway message is a fault of its own.
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    run.Err.assign(buf, n);
    std::fclose(f);
  }
  return run;
}
