// The printer: print jobs through lp, or in memory.
#include "console/printer.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "console/signals.h"

extern char** environ;

namespace {

// Hands `len` bytes to the job. After the first refused write the rest of
// the job is dropped: the spooler has stopped reading.
void send(report_stream& prn, const char* data, size_t len) {
  if (prn.capture != nullptr) {
    prn.capture->append(data, len);
    return;
  }
  while (len > 0 && !prn.failed) {
    ssize_t n = write(prn.fd, data, len);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      prn.failed = true;
      return;
    }
    data += n;
    len -= static_cast<size_t>(n);
  }
}

void flush_line(report_stream& prn) {
  send(prn, prn.line, prn.used);
  prn.used = 0;
}

void put_raw(report_stream& prn, char c) {
  prn.line[prn.used++] = c;
  if (prn.used == sizeof prn.line || c == '\n' || c == '\r') {
    flush_line(prn);
  }
}

// Puts `len` bytes that hold no line end, sending the line whenever it is
// full, as put_raw() would one byte at a time.
void put_run(report_stream& prn, const char* text, size_t len) {
  while (len > 0) {
    size_t n = sizeof prn.line - prn.used;
    n = n < len ? n : len;
    std::memcpy(prn.line + prn.used, text, n);
    prn.used += n;
    text += n;
    len -= n;
    if (prn.used == sizeof prn.line) {
      flush_line(prn);
    }
  }
}

// Starts `lp` for `destination` (the default one when empty), with its
// standard input reading `in`, its output (the request id) going nowhere
// and its errors to `errors`, or to the program's own when that is -1, so
// that its reason for refusing a job is seen. The destination is an argument of
// its own, never seen by a shell. Returns the process id, or -1.
pid_t start_spooler(int in, int errors, const std::string& destination) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_adddup2(&actions, in, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (errors >= 0) {
    posix_spawn_file_actions_adddup2(&actions, errors, 2);
  }
  // The spooler gets the ordinary treatment of a broken pipe and of the
  // file size limit back.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // Nor does it inherit the ending signals blocked while it is started.
  sigset_t mask;
  sigprocmask(SIG_SETMASK, nullptr, &mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    sigdelset(&mask, sig);
  }
  posix_spawnattr_setsigmask(&attr, &mask);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  char arg0[] = "lp", arg1[] = "-t", arg2[] = "loancompare", arg3[] = "-d";
  std::string dest = destination;
  char* argv[] = {arg0, arg1, arg2, nullptr, nullptr, nullptr};
  if (!dest.empty()) {
    argv[3] = arg3;
    argv[4] = dest.data();
  }
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, arg0, &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

}  // namespace

void ignore_broken_pipes() {
  signal(SIGPIPE, SIG_IGN);
}

bool report_open(report_stream& prn, const printer_device& dev) {
  prn = report_stream{};
  if (dev.capture != nullptr) {
    prn.capture = dev.capture;
    prn.open = true;
    return true;
  }
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    return false;
  }
  // The spooler's errors go to an unnamed file, which it may fill at any
  // time without waiting for a reader, and are read back at the end.
  int errors_fd = -1;
  if (dev.errors != nullptr) {
    errors_fd = memfd_create("lp-errors", MFD_CLOEXEC);
    if (errors_fd < 0) {
      close(fds[0]);
      close(fds[1]);
      return false;
    }
  }
  // With SIGCHLD ignored, as a parent may leave it, the spooler's exit
  // status would be thrown away and a good job could not be told from a
  // failed one; the default action keeps it for report_close().
  signal(SIGCHLD, SIG_DFL);
  // A signal that ends the program while the job is being written ends lp
  // first, before the job's input is closed: lp would take that end for
  // the end of a complete job and print part of it.
  catch_ending_signals();
  block_ending_signals();
  pid_t pid = start_spooler(fds[0], errors_fd, dev.destination);
  if (pid > 0) {
    note_job_reader(pid);
  }
  unblock_ending_signals();
  close(fds[0]);
  if (pid < 0) {
    close(fds[1]);
    if (errors_fd >= 0) {
      close(errors_fd);
    }
    return false;
  }
  prn.errors_fd = errors_fd;
  prn.errors = dev.errors;
  prn.fd = fds[1];
  prn.pid = pid;
  prn.open = true;
  return true;
}

void report_write(report_stream& prn, const char* text) {
  while (*text != '\0') {
    size_t run = std::strcspn(text, "\r\n");
    put_run(prn, text, run);
    text += run;
    if (*text == '\n') {
      put_raw(prn, '\r');
    }
    if (*text != '\0') {
      put_raw(prn, *text++);
    }
  }
}

void report_send(report_stream& prn, const std::string& bytes) {
  flush_line(prn);
  send(prn, bytes.data(), bytes.size());
}

void printer_put(report_stream& prn, unsigned char byte) {
  flush_line(prn);
  char c = static_cast<char>(byte);
  send(prn, &c, 1);
}

int report_close(report_stream& prn) {
  if (!prn.open) {
    return -1;
  }
  flush_line(prn);
  prn.open = false;
  if (prn.capture != nullptr) {
    return 0;
  }
  // A spooler that ends before it has read the whole job has lost the rest
  // of it, although every write went through: wait for the job to be taken
  // up, or for the spooler to go away with some of it unread.
  for (;;) {
    int unread = 0;
    if (prn.failed || ioctl(prn.fd, FIONREAD, &unread) != 0 || unread == 0) {
      break;
    }
    pollfd gone = {prn.fd, 0, 0};
    if (poll(&gone, 1, 10) > 0 && (gone.revents & POLLERR) != 0) {
      prn.failed = true;
    }
  }
  // Once all of the job is in, its end is the job's true end.
  note_job_reader(-1);
  close(prn.fd);
  int status = 0;
  while (waitpid(prn.pid, &status, 0) < 0) {
    if (errno != EINTR) {
      if (prn.errors_fd >= 0) {
        close(prn.errors_fd);
      }
      return -1;
    }
  }
  prn.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (prn.errors_fd >= 0) {
    prn.errors->clear();
    char buf[4096];
    ssize_t n;
    lseek(prn.errors_fd, 0, SEEK_SET);
    while ((n = read(prn.errors_fd, buf, sizeof buf)) > 0 &&
           prn.errors->size() < 65536) {
      prn.errors->append(buf, static_cast<size_t>(n));
    }
    close(prn.errors_fd);
    prn.errors_fd = -1;
  }
  return prn.exit_status == 0 && !prn.failed ? 0 : -1;
}
