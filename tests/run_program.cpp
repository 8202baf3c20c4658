#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// Starts the program with standard output on `out`, standard input on
// `in` unless `options` give it another, and standard error on `err` when
// that is set. Returns its process id, or -1.
pid_t start_program(const program_options& options, int in, int out, int err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!options.input_path.empty()) {
    posix_spawn_file_actions_addopen(&actions, 0, options.input_path.c_str(),
                                     O_RDONLY, 0);
  } else if (options.input_closed) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, in, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, out, 1);
  if (err >= 0) {
    posix_spawn_file_actions_adddup2(&actions, err, 2);
  }
  // As from a shell, the three standard streams are all it is given, not
  // whatever the test runner left open.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  // The program starts with the ordinary treatment of a broken pipe.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> env = environment(options.env);
  std::vector<char*> envp;
  for (std::string& e : env) {
    envp.push_back(e.data());
  }
  envp.push_back(nullptr);
  // A limit and an ignored signal pass from parent to child, and
  // posix_spawn has no setting for either: this process takes them on
  // just for the start. The program cannot end before it is sent input,
  // so its end is never reaped unseen while SIGCHLD is ignored here.
  rlimit saved_limit;
  getrlimit(RLIMIT_NOFILE, &saved_limit);
  if (options.open_file_limit > 0) {
    rlimit low = saved_limit;
    low.rlim_cur = static_cast<rlim_t>(options.open_file_limit);
    setrlimit(RLIMIT_NOFILE, &low);
  }
  struct sigaction saved_chld;
  if (options.sigchld_ignored) {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &saved_chld);
  }
  // The emulator of a build for another machine is found on PATH.
  const char* command[] = {LOANCOMPARE_COMMAND, nullptr};
  pid_t pid;
  int rc = posix_spawnp(&pid, command[0], &actions, &attr,
                        const_cast<char**>(command), envp.data());
  if (options.sigchld_ignored) {
    sigaction(SIGCHLD, &saved_chld, nullptr);
  }
  if (options.open_file_limit > 0) {
    setrlimit(RLIMIT_NOFILE, &saved_limit);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return rc == 0 ? pid : -1;
}

// Waits for `pid` to end until `deadline`, then kills it. Returns its exit
// status, or -1 when it was killed or had to be.
int wait_until(pid_t pid, long long deadline, bool* timed_out) {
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

program_run run_program(const std::string& input,
                        const program_options& options) {
  program_run run;
  int in[2], out[2], err[2] = {-1, -1};
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
      (options.capture_errors && pipe2(err, O_CLOEXEC) != 0)) {
    return run;
  }
  pid_t pid = start_program(options, in[0], out[1], err[1]);
  close(in[0]);
  close(out[1]);
  if (err[1] >= 0) {
    close(err[1]);
  }
  if (pid < 0) {
    close(in[1]);
    close(out[0]);
    if (err[0] >= 0) {
      close(err[0]);
    }
    return run;
  }
  signal(SIGPIPE, SIG_IGN);
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  size_t sent = 0;
  int in_fd = in[1], out_fd = out[0], err_fd = err[0];
  bool feeds_input = options.input_path.empty() && !options.input_closed;
  if (!feeds_input || (input.empty() && options.close_input)) {
    close(in_fd);
    in_fd = -1;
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
        {out_fd, POLLIN, 0},
        {err_fd, POLLIN, 0},
        {in_fd >= 0 && sent < input.size() ? in_fd : -1, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left)) < 0) {
      continue;
    }
    if (fds[2].revents != 0) {
      ssize_t n = write(in_fd, input.data() + sent, input.size() - sent);
      if (n > 0) {
        sent += static_cast<size_t>(n);
      }
      if (n < 0 && errno != EAGAIN) {
        sent = input.size();
      }
      if (sent == input.size() && options.close_input) {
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
  // the rest of the time limit to end by itself.
  run.status = wait_until(pid, deadline, &run.timed_out);
  if (in_fd >= 0) {
    close(in_fd);
  }
  return run;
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

size_t piped_session::wait_for(const std::string& text, size_t from,
                               int timeout_ms) {
  long long deadline = now_ms() + timeout_ms;
  for (;;) {
    size_t at = shown.find(text, from);
    long long left = deadline - now_ms();
    if (at != std::string::npos || out < 0 || left <= 0) {
      return at;
    }
    pollfd fd = {out, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) {
      continue;
    }
    char buf[4096];
    ssize_t n = read(out, buf, sizeof buf);
    if (n <= 0) {
      close(out);
      out = -1;
    } else {
      shown.append(buf, static_cast<size_t>(n));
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
  // Nothing the program writes holds a NUL, so this reads to the end.
  wait_for(std::string(1, '\0'), 0, timeout_ms);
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
  std::string cmd = "rm -rf '" + path + "'";
  if (std::system(cmd.c_str()) != 0) {
    // Nothing more can be done about a stray temporary directory.
  }
}

void write_file(const std::string& path, const std::string& text,
                bool executable) {
  std::ofstream(path, std::ios::binary) << text;
  if (executable) {
    chmod(path.c_str(), 0755);
  }
}

std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    return "<missing>";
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
