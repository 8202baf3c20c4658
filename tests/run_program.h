// Runs the built program as a user's shell would: input on a pipe, output
// captured, a time limit, and an environment of the test's choosing.
#ifndef LOANCOMPARE_TESTS_RUN_PROGRAM_H_
#define LOANCOMPARE_TESTS_RUN_PROGRAM_H_

#include <sys/types.h>

#include <string>
#include <vector>

struct program_run {
  std::string out;         // everything written to standard output
  std::string err;         // standard error, when captured
  int status = -1;         // exit status, or -1 when killed
  bool timed_out = false;  // killed at the time limit
};

struct program_options {
  std::vector<std::string> env;  // NAME=value to set, or NAME to remove
  int timeout_ms = 20000;
  bool close_input = true;  // close standard input once `input` is sent
  size_t read_limit = 0;    // close the output pipe after this many bytes
  // Standard input is this file, or closed, instead of a pipe that
  // carries the input.
  std::string input_path;
  bool input_closed = false;
  bool capture_errors = false;   // standard error into `err`, not the test's
  int open_file_limit = 0;       // the program's limit on open files, if set
  bool sigchld_ignored = false;  // starts with SIGCHLD ignored, as a parent
                                 // that ignores it leaves it
};

// Runs the loancompare executable fed `input` on standard input.
program_run run_program(const std::string& input,
                        const program_options& options = {});

// The program on the far side of two pipes, driven a step at a time as
// another program would drive it: input goes only when sent, and output is
// read as it comes.
struct piped_session {
  pid_t pid = -1;
  int in = -1;        // the program's standard input
  int out = -1;       // its standard output
  std::string shown;  // everything it has written so far

  explicit piped_session(const program_options& options = {});
  ~piped_session();
  // Reads until `text` has been written after position `from`, for
  // `timeout_ms` at most. Returns where it stands, or npos.
  size_t wait_for(const std::string& text, size_t from = 0,
                  int timeout_ms = 5000);
  void send(const std::string& text);
  // Ends the input, reads the output to its end and returns the exit
  // status, or -1 when the program had to be killed after `timeout_ms`.
  int finish(int timeout_ms = 5000);
};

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
