/*
 * Forks, and in the child sets the address-space limit, points the standard streams at files or
 * /dev/null and execs the program. The parent either blocks in wait4 or polls it every 5 ms,
 * killing the child once the time limit passes. It then fills TChildRun from the wait status and
 * the child's rusage.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "ChildProcess.h"

namespace {

// Opens path for the child's stream, /dev/null for an empty one.
int OpenStream(const char* path) {
  return open(*path ? path : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0600);
}

}  // namespace

TChildRun RunChildProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::string& outPath, const std::string& errPath,
                          const TChildLimits& limits) {
  // argv is built before fork and points into strings that outlive the call, so the child only
  // uses async-signal-safe calls.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    if (limits.Memory > 0 && kChildMemoryLimitWorks) {
      const rlimit limit{limits.Memory, limits.Memory};
      setrlimit(RLIMIT_AS, &limit);
    }
    const int in = open("/dev/null", O_RDONLY);
    const int out = OpenStream(outPath.c_str());
    const int err = OpenStream(errPath.c_str());
    // 126 means a stream could not be opened; 127 below means execv failed.
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  TChildRun run;
  // When fork fails, the result keeps its defaults, ExitCode -1.
  if (pid < 0) return run;
  int status = 0;
  rusage usage{};
  if (limits.Seconds <= 0) {
    // A wait interrupted by a signal is retried.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
  } else {
    for (;;) {
      const pid_t done = wait4(pid, &status, WNOHANG, &usage);
      if (done == pid) break;
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      // SIGKILL is sent once; the loop keeps polling until wait4 reaps the killed child.
      if (elapsed.count() > limits.Seconds && !run.TimedOut) {
        run.TimedOut = true;
        kill(pid, SIGKILL);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // ru_maxrss is in kilobytes here, so 204800 gives 200.
  run.PeakMemoryMb = usage.ru_maxrss / 1024;
  // The microsecond parts are summed before dividing, so 600000 + 700000 adds 1.3 s.
  run.CpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.Fault = static_cast<unsigned>(WTERMSIG(status));
  return run;
}

unsigned long CurrentProcessId() { return static_cast<unsigned long>(getpid()); }

bool SystemReadsChildProcessorTime() { return true; }
