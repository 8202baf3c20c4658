// Runs the built program as a user's shell would: standard input of the
// test's choosing, output captured, a time limit, command-line arguments
// and an environment of the test's choosing; and reads output as it comes.
#ifndef LOANCOMPARE_TESTS_RUN_PROGRAM_H_
#define LOANCOMPARE_TESTS_RUN_PROGRAM_H_

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the program finds on standard input: by default a pipe that carries
// `text` and then ends; or the file at `path`; or nothing, the descriptor
// closed. A string converts to the pipe that carries it.
struct program_input {
  enum source { pipe, file, closed };
  source from = pipe;
  std::string text;  // what the pipe carries
  std::string path;  // the file opened for reading

  program_input(std::string piped = "") : text(std::move(piped)) {}
  program_input(const char* piped) : text(piped) {}
  static program_input file_at(std::string path) {
    program_input in;
    in.from = file;
    in.path = std::move(path);
    return in;
  }
  static program_input none() {
    program_input in;
    in.from = closed;
    return in;
  }
};

// How the program ends up.
struct program_run {
  std::string out;         // everything written to standard output
  std::string err;         // standard error, when captured
  int status = -1;         // exit status, or -1 when killed
  int signal = 0;          // the signal that ended it, if one did
  bool timed_out = false;  // killed at the time limit
};

// How the program is started, apart from its standard input.
struct program_options {
  std::vector<std::string> args;  // command-line arguments after the command
  // Words before the command, a program that starts it: setpriv, say.
  std::vector<std::string> wrapper;
  // A copy of the built program to run in its place, when set.
  std::string program;
  // Standard output goes to this file, opened for writing, instead of
  // being captured in `out`.
  std::string output_path;
  std::vector<std::string> env;  // NAME=value to set, or NAME to remove
  int timeout_ms = 20000;
  size_t read_limit = 0;         // close the output pipe after this many bytes
  bool capture_errors = false;   // standard error into `err`, not the test's
  int open_file_limit = 0;       // the program's limit on open files, if set
  bool sigchld_ignored = false;  // starts with SIGCHLD ignored, as a parent
                                 // that ignores it leaves it
};

// The built program's own path (the last word of the command that starts
// it).
std::string built_program();

// Runs the loancompare executable with `input` on standard input, and
// waits for it to end. The limit on open files and the ignored SIGCHLD are
// set in the child alone, between fork and exec; a program that cannot be
// started ends with status 127, as from a shell.
program_run run_program(const program_input& input,
                        const program_options& options = {});

// Reads `fd` (a pipe, a terminal or a socket) into `shown` until `text`
// stands at or after position `from` of it, the output ends, or
// `timeout_ms` pass. Returns where `text` starts, or npos.
size_t wait_for(int fd, std::string& shown, const std::string& text,
                size_t from, int timeout_ms);

// Reads `fd` into `shown` until the output ends, for `timeout_ms` at most.
// Returns whether it ended.
bool read_to_end(int fd, std::string& shown, int timeout_ms);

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
                  int timeout_ms = 5000) {
    return ::wait_for(out, shown, text, from, timeout_ms);
  }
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

// The contents of `path`, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

// The PATH setting that puts `dir` first.
std::string path_with(const std::string& dir);

// Puts in `dir` a stand-in for the print spooler `lp` that runs the shell
// commands `script`, and returns options that put it first on PATH.
program_options with_stand_in_lp(const temp_dir& dir,
                                 const std::string& script);

// The built program run with the arguments `args` and no standard input,
// its standard error kept.
inline program_run run_with(const std::vector<std::string>& args,
                            program_options options = {}) {
  options.args = args;
  options.capture_errors = true;
  return run_program(program_input::none(), options);
}

#endif  // LOANCOMPARE_TESTS_RUN_PROGRAM_H_
