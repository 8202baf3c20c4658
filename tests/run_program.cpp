// How the tests run the built program and read what it writes.
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "program_command.h"

extern char** environ;

namespace {

long long now_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

std::vector<std::string> environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& x : extra) {
      replaced = replaced || x.substr(0, x.find('=')) == name;
    }
    if (!replaced) {
      env.push_back(entry);
    }
  }
  for (const std::string& x : extra) {
    if (x.find('=') != std::string::npos) {
      env.push_back(x);
    }
  }
  return env;
}

// The words that start the program with its arguments after them, after
// the wrapper's: the program itself or, in a build for another kind of
// machine, the emulator that runs it there, found on PATH.
std::vector<std::string> command_line(const program_options& options) {
  std::vector<std::string> words = options.wrapper;
  words.insert(words.end(), {LOANCOMPARE_COMMAND});
  if (!options.program.empty()) {
    words.back() = options.program;
  }
  words.insert(words.end(), options.args.begin(), options.args.end());
  return words;
}

}  // namespace

std::string built_program() {
  return std::vector<std::string>{LOANCOMPARE_COMMAND}.back();
}

namespace {

// Pointers to `words` for exec, ending in a null pointer.
std::vector<char*> exec_list(std::vector<std::string>& words) {
  std::vector<char*> list;
  for (std::string& w : words) {
    list.push_back(w.data());
  }
  list.push_back(nullptr);
  return list;
}

// Starts the program with standard input on `in` (closed when it is -1),
// standard output on `out`, and standard error on `err` when that is set
// (otherwise the test's own). Returns its process id, or -1.
pid_t start_program(const program_options& options, int in, int out, int err) {
  std::vector<std::string> words = command_line(options);
  std::vector<std::string> env = environment(options.env);
  std::vector<char*> argv = exec_list(words);
  std::vector<char*> envp = exec_list(env);
  pid_t pid = fork();
  if (pid != 0) {
    return pid;
  }
  // The child. A test may run threads of its own, so from here to exec
  // only calls that are safe after fork are made: no allocation.
  //
  // As from a shell, the three standard streams are all it is given, not
  // whatever the test runner left open. A descriptor below 3 (when the test
  // itself started without one of its own) is moved up first, so that
  // putting one stream in place cannot overwrite another's source.
  int source[3] = {in, out, err};
  for (int& fd : source) {
    if (fd >= 0 && fd < 3) {
      fd = fcntl(fd, F_DUPFD, 3);
    }
  }
  for (int stream = 0; stream < 3; ++stream) {
    if (source[stream] >= 0) {
      dup2(source[stream], stream);
    } else if (stream == 0) {
      close(0);
    }
  }
  closefrom(3);
  // It starts with the ordinary treatment of a broken pipe, which the test
  // process ignores; with SIGCHLD ignored, when asked, as a parent that
  // ignores it leaves it; and with the limit on open files asked for. All
  // three pass through exec, and through the emulator to the program.
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigaction(SIGPIPE, &action, nullptr);
  if (options.sigchld_ignored) {
    action.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &action, nullptr);
  }
  if (options.open_file_limit > 0) {
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(options.open_file_limit);
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  execvpe(argv[0], argv.data(), envp.data());
  _exit(127);
}

// Waits for `pid` to end until `deadline`, then kills it. Returns its exit
// status, or -1 when it was killed or had to be; `signal`, when given, gets
// the signal that ended it.
int wait_until(pid_t pid, long long deadline, bool* timed_out,
               int* signal = nullptr) {
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      break;
    }
    if (done < 0) {
      return -1;
    }
    if (now_ms() > deadline) {
      *timed_out = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    usleep(2000);
  }
  if (signal != nullptr && WIFSIGNALED(status) && !*timed_out) {
    *signal = WTERMSIG(status);
  }
  return WIFEXITED(status) && !*timed_out ? WEXITSTATUS(status) : -1;
}

// Appends what `fd` has ready to `into`, and closes it, setting it to -1, at
// its end or once `into` holds `limit` bytes (0: no limit).
void read_some(int& fd, std::string& into, size_t limit) {
  char buf[65536];
  ssize_t n = read(fd, buf, sizeof buf);
  if (n > 0) {
    into.append(buf, static_cast<size_t>(n));
  }
  if (n <= 0 || (limit != 0 && into.size() >= limit)) {
    close(fd);
    fd = -1;
  }
}

}  // namespace

program_run run_program(const program_input& input,
                        const program_options& options) {
  program_run run;
  // Standard input: the reading end of a pipe that the loop below fills,
  // the file, or nothing.
  int in[2] = {-1, -1}, out[2], err[2] = {-1, -1};
  if (input.from == program_input::pipe && pipe2(in, O_CLOEXEC) != 0) {
    return run;
  }
  if (input.from == program_input::file &&
      (in[0] = open(input.path.c_str(), O_RDONLY | O_CLOEXEC)) < 0) {
    return run;
  }
  if (pipe2(out, O_CLOEXEC) != 0 ||
      (options.capture_errors && pipe2(err, O_CLOEXEC) != 0)) {
    return run;
  }
  if (!options.output_path.empty()) {
    // The program writes to the file; the pipe only tells when it is done.
    int file = open(options.output_path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) {
      return run;
    }
    close(out[1]);
    out[1] = file;
  }
  pid_t pid = start_program(options, in[0], out[1], err[1]);
  for (int fd : {in[0], out[1], err[1]}) {
    if (fd >= 0) {
      close(fd);
    }
  }
  int in_fd = in[1], out_fd = out[0], err_fd = err[0];
  if (pid < 0) {
    for (int fd : {in_fd, out_fd, err_fd}) {
      if (fd >= 0) {
        close(fd);
      }
    }
    return run;
  }
  signal(SIGPIPE, SIG_IGN);
  const std::string& text = input.text;
  size_t sent = 0;
  if (in_fd >= 0) {
    fcntl(in_fd, F_SETFL, O_NONBLOCK);
    if (text.empty()) {
      close(in_fd);
      in_fd = -1;
    }
  }
  long long deadline = now_ms() + options.timeout_ms;
  while (out_fd >= 0 || err_fd >= 0) {
    long long left = deadline - now_ms();
    if (left <= 0) {
      run.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3] = {
        {out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}, {in_fd, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left)) < 0) {
      continue;
    }
    if (fds[2].revents != 0) {
      ssize_t n = write(in_fd, text.data() + sent, text.size() - sent);
      if (n > 0) {
        sent += static_cast<size_t>(n);
      }
      // All sent, or the program stopped reading: the input ends.
      if (sent == text.size() || (n < 0 && errno != EAGAIN)) {
        close(in_fd);
        in_fd = -1;
      }
    }
    if (fds[0].revents != 0) {
      read_some(out_fd, run.out, options.read_limit);
    }
    if (fds[1].revents != 0) {
      read_some(err_fd, run.err, 0);
    }
  }
  for (int fd : {out_fd, err_fd}) {
    if (fd >= 0) {
      close(fd);
    }
  }
  // The program may still be running after it closed its output; give it
  // the rest of the time limit to end by itself. Input it has not taken
  // stays unsent, and its pipe open, until then.
  run.status = wait_until(pid, deadline, &run.timed_out, &run.signal);
  if (in_fd >= 0) {
    close(in_fd);
  }
  return run;
}

namespace {

// Reads `fd` into `shown` until `done` holds of it, the output ends, or
// `deadline` passes. Returns whether the output ended.
template <typename condition>
bool read_until(int fd, std::string& shown, condition done,
                long long deadline) {
  while (!done()) {
    long long left = deadline - now_ms();
    if (left <= 0) {
      return false;
    }
    pollfd ready = {fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) {
      continue;
    }
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) {
      return true;
    }
    shown.append(buf, static_cast<size_t>(n));
  }
  return false;
}

}  // namespace

size_t wait_for(int fd, std::string& shown, const std::string& text,
                size_t from, int timeout_ms) {
  read_until(
      fd, shown, [&] { return shown.find(text, from) != std::string::npos; },
      now_ms() + timeout_ms);
  return shown.find(text, from);
}

bool read_to_end(int fd, std::string& shown, int timeout_ms) {
  return read_until(
      fd, shown, [] { return false; }, now_ms() + timeout_ms);
}

piped_session::piped_session(const program_options& options) {
  int to[2], from[2];
  if (pipe2(to, O_CLOEXEC) != 0) {
    return;
  }
  if (pipe2(from, O_CLOEXEC) != 0) {
    close(to[0]);
    close(to[1]);
    return;
  }
  pid = start_program(options, to[0], from[1], -1);
  close(to[0]);
  close(from[1]);
  in = to[1];
  out = from[0];
  signal(SIGPIPE, SIG_IGN);
}

piped_session::~piped_session() {
  if (pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  for (int fd : {in, out}) {
    if (fd >= 0) {
      close(fd);
    }
  }
}

void piped_session::send(const std::string& text) {
  if (in >= 0 && write(in, text.data(), text.size()) !=
                     static_cast<ssize_t>(text.size())) {
    close(in);
    in = -1;
  }
}

int piped_session::finish(int timeout_ms) {
  if (in >= 0) {
    close(in);
    in = -1;
  }
  long long deadline = now_ms() + timeout_ms;
  read_to_end(out, shown, timeout_ms);
  bool timed_out = false;
  int status = wait_until(pid, deadline, &timed_out);
  pid = -1;
  return status;
}

temp_dir::temp_dir() {
  char pattern[] = "/tmp/loancompare-test-XXXXXX";
  path = mkdtemp(pattern);
}

temp_dir::~temp_dir() {
  // Nothing more can be done about a stray temporary directory.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void write_file(const std::string& path, const std::string& text,
                bool executable) {
  std::ofstream(path, std::ios::binary) << text;
  if (executable) {
    chmod(path.c_str(), 0755);
  }
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    return std::nullopt;
  }
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

program_options with_stand_in_lp(const temp_dir& dir,
                                 const std::string& script) {
  write_file(dir.file("lp"), "#!/bin/sh\n" + script + "\n", true);
  program_options options;
  options.env = {path_with(dir.path)};
  return options;
}

std::string path_with(const std::string& dir) {
  const char* path = std::getenv("PATH");
  return "PATH=" + dir + ":" + (path != nullptr ? path : "/usr/bin:/bin");
}
