// Runs the built program as a user's shell would: input on a pipe, output
// captured, a time limit, and an environment of the test's choosing.
#ifndef LOANCOMPARE_TESTS_RUN_PROGRAM_H_
#define LOANCOMPARE_TESTS_RUN_PROGRAM_H_

#include <string>
#include <vector>

struct program_run {
  std::string out;         // everything written to standard output
  int status = -1;         // exit status, or -1 when killed
  bool timed_out = false;  // killed at the time limit
};

struct program_options {
  std::vector<std::string> env;  // NAME=value to set, or NAME to remove
  int timeout_ms = 20000;
  bool close_input = true;  // close standard input once `input` is sent
  size_t read_limit = 0;    // close the output pipe after this many bytes
};

// Runs the loancompare executable fed `input` on standard input.
program_run run_program(const std::string& input,
                        const program_options& options = {});

// A temporary directory, removed with its contents on destruction.
struct temp_dir {
  std::string path;
  temp_dir();
  ~temp_dir();
  std::string file(const std::string& name) const { return path + "/" + name; }
};

// Writes `text` to `path`, made executable when `executable`.
void write_file(const std::string& path, const std::string& text,
                bool executable = false);

// The contents of `path`, or "<missing>" when it cannot be read.
std::string read_file(const std::string& path);

// The PATH setting that puts `dir` first.
std::string path_with(const std::string& dir);

// Puts in `dir` a stand-in for the print spooler `lp` that runs the shell
// commands `script`, and returns options that put it first on PATH.
program_options with_stand_in_lp(const temp_dir& dir,
                                 const std::string& script);

#endif  // LOANCOMPARE_TESTS_RUN_PROGRAM_H_
