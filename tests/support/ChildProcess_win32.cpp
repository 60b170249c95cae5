#include <windows.h>
// The process-status header needs the system's.
#include <psapi.h>

#include <algorithm>
#include <chrono>

#include "ChildProcess.h"
#include "core/WideText_win32.h"

namespace {

// One argument as the C runtime's parser of a command line reads it back: in quotes when it is
// empty or holds a space, a tab or a quote; a quote is escaped with a backslash, and the
// backslashes before a quote (or before the closing one) are doubled, while any others stand
// for themselves.
std::wstring QuotedArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  for (std::size_t i = 0;; ++i) {
    std::size_t backslashes = 0;
    while (i < arg.size() && arg[i] == L'\\') {
      ++backslashes;
      ++i;
    }
    if (i == arg.size()) {
      quoted.append(backslashes * 2, L'\\');
      break;
    }
    if (arg[i] == L'"') {
      quoted.append(backslashes * 2 + 1, L'\\');
    } else {
      quoted.append(backslashes, L'\\');
    }
    quoted += arg[i];
  }
  return quoted + L"\"";
}

// A handle that the child inherits, for one of its standard streams: the file at path, or the
// null device for an empty path.
HANDLE InheritedFile(const std::string& path, bool write) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const std::wstring name = path.empty() ? std::wstring(L"NUL") : WideText(path);
  return CreateFileW(name.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                     write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Closes the handles it holds however the run ends.
struct THandles {
  HANDLE In = INVALID_HANDLE_VALUE, Out = INVALID_HANDLE_VALUE, Err = INVALID_HANDLE_VALUE;
  HANDLE Job = nullptr, Process = nullptr, Thread = nullptr;
  ~THandles() {
    for (HANDLE h : {In, Out, Err})
      if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    for (HANDLE h : {Thread, Process, Job})
      if (h) CloseHandle(h);
  }
};

}  // namespace

TChildRun RunChildProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::string& outPath, const std::string& errPath,
                          const TChildLimits& limits) {
  TChildRun run;
  std::wstring application = WideText(program);
  for (wchar_t& c : application)
    if (c == L'/') c = L'\\';
  // The program's name is read up to its closing quote, without escapes.
  std::wstring line = L"\"" + application + L"\"";
  for (const std::string& a : args) line += L" " + QuotedArgument(WideText(a));

  THandles h;
  h.In = InheritedFile("", false);
  h.Out = InheritedFile(outPath, true);
  h.Err = InheritedFile(errPath, true);
  if (h.In == INVALID_HANDLE_VALUE || h.Out == INVALID_HANDLE_VALUE ||
      h.Err == INVALID_HANDLE_VALUE)
    return run;

  // The job holds the limits, and kills the child when the run ends however it ends; a child
  // that faults ends at once instead of waiting on the system's report of the fault.
  h.Job = CreateJobObjectW(nullptr, nullptr);
  if (!h.Job) return run;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
  info.BasicLimitInformation.LimitFlags =
      JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
  if (limits.Memory > 0 && kChildMemoryLimitWorks) {
    info.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    info.ProcessMemoryLimit = static_cast<SIZE_T>(limits.Memory);
  }
  if (!SetInformationJobObject(h.Job, JobObjectExtendedLimitInformation, &info, sizeof info))
    return run;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = h.In;
  startup.hStdOutput = h.Out;
  startup.hStdError = h.Err;
  PROCESS_INFORMATION process{};
  const auto start = std::chrono::steady_clock::now();
  // Suspended until it is in the job, so that none of its work runs outside the limits.
  if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                      nullptr, nullptr, &startup, &process))
    return run;
  h.Process = process.hProcess;
  h.Thread = process.hThread;
  if (!AssignProcessToJobObject(h.Job, h.Process)) {
    TerminateProcess(h.Process, 1);
    return run;
  }
  ResumeThread(h.Thread);

  // The peak and the processor time are read while the child runs as well as after: Wine reads
  // them from the system's account of the process, which is gone once the process is.
  auto noteUse = [&] {
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(h.Process, &memory, sizeof memory))
      run.PeakMemoryMb =
          std::max(run.PeakMemoryMb, static_cast<long>(memory.PeakWorkingSetSize >> 20));
    FILETIME created, exited, kernel, user;
    if (GetProcessTimes(h.Process, &created, &exited, &kernel, &user)) {
      auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) / 1e7;  // 100 ns units
      };
      run.CpuSeconds = std::max(run.CpuSeconds, seconds(kernel) + seconds(user));
    }
  };
  for (;;) {
    noteUse();
    if (WaitForSingleObject(h.Process, 5) != WAIT_TIMEOUT) break;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (limits.Seconds > 0 && elapsed.count() > limits.Seconds) {
      run.TimedOut = true;
      TerminateJobObject(h.Job, 1);
      WaitForSingleObject(h.Process, INFINITE);
      break;
    }
  }
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  noteUse();
  DWORD code = 0;
  GetExitCodeProcess(h.Process, &code);
  // An exception that ends a process leaves its code, of the error severity, as the exit code.
  if (!run.TimedOut) {
    if ((code & 0xC0000000u) == 0xC0000000u)
      run.Fault = code;
    else
      run.ExitCode = static_cast<int>(code);
  }
  return run;
}

unsigned long CurrentProcessId() { return GetCurrentProcessId(); }

// Wine's ntdll exports its version; Windows' does not.
bool SystemReadsChildProcessorTime() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return !(ntdll && GetProcAddress(ntdll, "wine_get_version"));
}
