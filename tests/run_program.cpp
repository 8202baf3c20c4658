#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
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

}  // namespace

program_run run_program(const std::string& input,
                        const program_options& options) {
  program_run run;
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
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
  // The emulator of a build for another machine is found on PATH.
  const char* command[] = {LOANCOMPARE_COMMAND, nullptr};
  pid_t pid;
  int rc = posix_spawnp(&pid, command[0], &actions, &attr,
                        const_cast<char**>(command), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(in[0]);
  close(out[1]);
  if (rc != 0) {
    close(in[1]);
    close(out[0]);
    return run;
  }
  signal(SIGPIPE, SIG_IGN);
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  size_t sent = 0;
  int in_fd = in[1], out_fd = out[0];
  if (input.empty() && options.close_input) {
    close(in_fd);
    in_fd = -1;
  }
  long long deadline = now_ms() + options.timeout_ms;
  while (out_fd >= 0) {
    long long left = deadline - now_ms();
    if (left <= 0) {
      run.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {in_fd, POLLOUT, 0}};
    int nfds = in_fd >= 0 && sent < input.size() ? 2 : 1;
    if (poll(fds, nfds, static_cast<int>(left)) < 0) {
      continue;
    }
    if (nfds == 2 && fds[1].revents != 0) {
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
      char buf[65536];
      ssize_t n = read(out_fd, buf, sizeof buf);
      if (n <= 0) {
        close(out_fd);
        out_fd = -1;
      } else {
        run.out.append(buf, static_cast<size_t>(n));
        if (options.read_limit != 0 && run.out.size() >= options.read_limit) {
          close(out_fd);
          out_fd = -1;
        }
      }
    }
  }
  if (out_fd >= 0) {
    close(out_fd);
  }
  // The program may still be running after it closed its output; give it
  // the rest of the time limit to end by itself.
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      break;
    }
    if (now_ms() > deadline) {
      run.timed_out = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    usleep(2000);
  }
  if (in_fd >= 0) {
    close(in_fd);
  }
  run.status = WIFEXITED(status) && !run.timed_out ? WEXITSTATUS(status) : -1;
  return run;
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
