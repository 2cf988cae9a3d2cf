// Another process, started by a test.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vardune {

using Environment = std::map<std::string, std::string>;

// Runs in the working directory, without the test's own VARDUNE_ and desktop variables. It is ended
// with its scope if it still runs.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& command, const Environment& variables = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  int Id() const { return id_; }

  // The exit status, or 128 + the signal that ended it.
  int Wait();

  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  int output_;
  int errors_;
  int id_;
  int status_ = -1;
};

}  // namespace vardune
