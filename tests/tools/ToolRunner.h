#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "core/SystemFiles.h"

// Runs formtool with the given arguments and collects what it printed and how it ended.
struct TToolRun {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

// Files are named in UTF-8, as the layer names them.
inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(SystemPath(path), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return std::move(s).str();
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream(SystemPath(path), std::ios::binary) << text;
}

// A path in the temporary folder, unique to the process and the running test (or suite set-up),
// so that tests run in parallel never share a file.
inline std::string TempPath(const std::string& suffix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string test =
      info ? std::string(info->test_suite_name()) + "_" + info->name() : "setup";
  return ::testing::TempDir() + "formtool_" + std::to_string(CurrentProcessId()) + "_" + test +
         suffix;
}

inline TToolRun RunToolArgs(const std::vector<std::string>& args) {
  const std::string out = TempPath(".out");
  const std::string err = TempPath(".err");
  const TChildRun child = RunChildProcess(FORMTOOL, args, out, err);
  TToolRun run;
  run.ExitCode = child.ExitCode;
  run.Out = ReadWholeFile(out);
  run.Err = ReadWholeFile(err);
  return run;
}

inline TToolRun RunTool(std::initializer_list<std::string> args) {
  return RunToolArgs(std::vector<std::string>(args));
}
