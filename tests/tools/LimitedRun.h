#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

// Runs formtool as a child process under a memory limit and a time limit, as a hostile file must
// be run: the address-space limit stands in for a machine's memory, and a child that runs past
// its time is killed and reported as such instead of hanging the suite.
struct TLimitedRun {
  int ExitCode = -1;  // -1 when the child did not exit on its own
  int Signal = 0;     // the signal that ended it, or 0
  bool TimedOut = false;
  double Seconds = 0;
  long PeakRssMb = 0;
  std::string Err;
};

// AddressSanitizer reserves terabytes of address space for its shadow memory, so an address-space
// limit makes such a child fail at start; there only the time limit applies.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceLimitWorks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSpaceLimitWorks = false;
#else
inline constexpr bool kAddressSpaceLimitWorks = true;
#endif
#else
inline constexpr bool kAddressSpaceLimitWorks = true;
#endif

inline TLimitedRun RunLimited(const std::vector<std::string>& args, const std::string& errPath,
                              rlim_t addressSpace, double seconds) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(FORMTOOL));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    if (kAddressSpaceLimitWorks) {
      const rlimit limit{addressSpace, addressSpace};
      setrlimit(RLIMIT_AS, &limit);
    }
    const int null = open("/dev/null", O_WRONLY);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (null < 0 || err < 0) _exit(126);
    dup2(null, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execv(FORMTOOL, argv.data());
    _exit(127);
  }
  TLimitedRun run;
  if (pid < 0) return run;
  int status = 0;
  rusage usage{};
  for (;;) {
    const pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (elapsed.count() > seconds && !run.TimedOut) {
      run.TimedOut = true;
      kill(pid, SIGKILL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.PeakRssMb = usage.ru_maxrss / 1024;
  if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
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
