// The handler of the signals that end the program, and the little it
// knows: a temporary file's name and a child's process id.
#include "console/signals.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

const int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The handler's state, written by the program only while the signals are
// blocked (or, for the child, in one store), read by the handler.
volatile sig_atomic_t temp_noted = 0;
int temp_dir_fd = -1;
char temp_name[256];
volatile pid_t job_reader = -1;
bool installed = false;

// Gives `sig` its default action back, lets it through and raises it, so
// that the program ends as that signal ends it. Async-signal-safe.
void raise_by_default(int sig) {
  struct sigaction dfl = {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
}

// Only async-signal-safe calls: unlinkat, kill, waitpid, sigaction,
// sigprocmask and raise.
extern "C" void on_ending_signal(int sig) {
  int saved = errno;
  if (temp_noted != 0) {
    unlinkat(temp_dir_fd, temp_name, 0);
    temp_noted = 0;
  }
  pid_t child = job_reader;
  if (child > 0) {
    // The child must be gone before the program's end closes its input,
    // which it would take for the end of a complete job.
    kill(child, SIGTERM);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    job_reader = -1;
  }
  raise_by_default(sig);
  errno = saved;
}

sigset_t ending_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : ending_signals) {
    sigaddset(&set, sig);
  }
  return set;
}

}  // namespace

void catch_ending_signals() {
  if (installed) {
    return;
  }
  installed = true;
  for (int sig : ending_signals) {
    struct sigaction old = {};
    sigaction(sig, nullptr, &old);
    // A signal the program was started with ignored (nohup, a background
    // job of a shell without job control) stays ignored.
    if (old.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction act = {};
    act.sa_handler = on_ending_signal;
    act.sa_mask = ending_set();
    act.sa_flags = SA_RESTART;
    sigaction(sig, &act, nullptr);
  }
}

void block_ending_signals() {
  sigset_t set = ending_set();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void unblock_ending_signals() {
  sigset_t set = ending_set();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void note_temporary_file(int dir_fd, const char* name) {
  if (name == nullptr || std::strlen(name) >= sizeof temp_name) {
    temp_noted = 0;
    return;
  }
  temp_dir_fd = dir_fd;
  std::strcpy(temp_name, name);
  temp_noted = 1;
}

void note_job_reader(pid_t pid) {
  job_reader = pid;
}

void end_by_signal(int sig) {
  std::fflush(nullptr);
  raise_by_default(sig);
  // A signal whose default is to be ignored, or one raised while blocked
  // elsewhere, leaves the program here.
  _exit(128 + sig);
}
