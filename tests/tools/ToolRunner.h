#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// Runs formtool with the given arguments and collects what it printed and how it ended.
struct TToolRun {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return std::move(s).str();
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A path in the temporary folder, unique to the process and the running test (or suite set-up),
// so that tests run in parallel never share a file.
inline std::string TempPath(const std::string& suffix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string test =
      info ? std::string(info->test_suite_name()) + "_" + info->name() : "setup";
  return ::testing::TempDir() + "formtool_" + std::to_string(getpid()) + "_" + test + suffix;
}

inline std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline TToolRun RunToolArgs(const std::vector<std::string>& args) {
  const std::string out = TempPath(".out");
  const std::string err = TempPath(".err");
  std::string command = Quoted(FORMTOOL);
  for (const std::string& a : args) command += " " + Quoted(a);
  command += " >" + Quoted(out) + " 2>" + Quoted(err);
  const int status = std::system(command.c_str());
  TToolRun run;
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadWholeFile(out);
  run.Err = ReadWholeFile(err);
  return run;
}

inline TToolRun RunTool(std::initializer_list<std::string> args) {
  return RunToolArgs(std::vector<std::string>(args));
}
