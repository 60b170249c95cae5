#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Starts a program of the build as a child process, as a user would from a shell, and waits for
// it. Starting, quoting, redirecting and limiting differ between systems, so each has its
// ChildProcess_<system>.cpp: fork and exec with rlimits on Linux, CreateProcessW and a job
// object on Windows.

// The limits a child runs under; 0 leaves one out.
struct TChildLimits {
  // The memory the child may take: its address space on Linux, its committed memory on Windows.
  std::uint64_t Memory = 0;
  // The time after which the child is killed and reported as timed out.
  double Seconds = 0;
};

// AddressSanitizer reserves terabytes of address space for its shadow memory, so an address-space
// limit makes such a child fail at start; there only the time limit applies.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kChildMemoryLimitWorks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kChildMemoryLimitWorks = false;
#else
inline constexpr bool kChildMemoryLimitWorks = true;
#endif
#else
inline constexpr bool kChildMemoryLimitWorks = true;
#endif

struct TChildRun {
  int ExitCode = -1;  // -1 when the child did not exit on its own
  // What ended it otherwise: the signal on Linux, the exception code on Windows; 0 when it
  // exited on its own.
  unsigned Fault = 0;
  bool TimedOut = false;
  double Seconds = 0;
  // The processor time the child used, its own and the system's on its behalf: unlike Seconds
  // it does not grow when other work shares the machine.
  double CpuSeconds = 0;
  long PeakMemoryMb = 0;  // the child's peak resident set
};

// Runs program with args, its standard output written to outPath and its standard error to
// errPath (an empty path discards the stream), and no input. Each argument reaches the child as
// it is given, whatever characters it holds.
TChildRun RunChildProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::string& outPath, const std::string& errPath,
                          const TChildLimits& limits = {});

// The test process's own id, which tells its temporary files from those of another run.
unsigned long CurrentProcessId();

// Whether the system's account of a child's processor time is the child's. Wine, where the
// Windows build is tested, answers with a time that is not (it grows from one child to the next,
// whatever each does), so a check that the reading fits the child's time on the clock cannot
// hold there.
bool SystemReadsChildProcessorTime();
