// A printout's whole way through a real print spooler: a private CUPS
// scheduler with a raw queue whose device is a socket on loopback, where
// the test stands in for the printer.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "example_terms.h"
#include "run_program.h"

extern char** environ;

namespace {

// Both are in /usr/sbin, which is not on an ordinary user's PATH.
const char* const cupsd = "/usr/sbin/cupsd";
const char* const lpadmin = "/usr/sbin/lpadmin";

// The contents of the log at `path`, for a message.
std::string log_text(const std::string& path) {
  return read_file(path).value_or("(no log " + path + ")");
}

// A printer on 127.0.0.1 that takes one job and keeps its bytes.
struct loopback_printer {
  int listener = -1;
  int port = 0;
  std::string received;
  bool done = false;
  std::thread thread;

  loopback_printer() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      return;
    }
    port = ntohs(addr.sin_port);
    thread = std::thread([this] { serve(); });
  }
  ~loopback_printer() {
    if (thread.joinable()) {
      thread.join();
    }
    close(listener);
  }
  // Takes one connection and reads it to its end, waiting 60 seconds at
  // most for each.
  void serve() {
    pollfd pf = {listener, POLLIN, 0};
    if (poll(&pf, 1, 60000) != 1) {
      return;
    }
    int conn = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn >= 0) {
      done = read_to_end(conn, received, 60000);
      close(conn);
    }
  }
};

// A scheduler of the test's own, configured, spooling and logging in a
// temporary directory and listening only on a unix socket there.
struct private_cups {
  temp_dir dir;
  pid_t pid = -1;
  std::string socket_path;

  private_cups() {
    chmod(dir.path.c_str(), 0755);
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "ppd"}) {
      mkdir(dir.file(sub).c_str(), 0755);
    }
    socket_path = dir.file("cups.sock");
    write_file(dir.file("cupsd.conf"),
               "Listen " + socket_path +
                   "\n"
                   "LogLevel warn\nBrowsing Off\nWebInterface No\n"
                   "DefaultAuthType None\n"
                   "<Location />\n  Order allow,deny\n  Allow all\n"
                   "</Location>\n"
                   "<Location /admin>\n  Order allow,deny\n  Allow all\n"
                   "</Location>\n"
                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                   "  </Limit>\n</Policy>\n");
    write_file(dir.file("cups-files.conf"),
               "ServerRoot " + dir.path + "\nRequestRoot " + dir.file("spool") +
                   "\nTempDir " + dir.file("tmp") + "\nCacheDir " +
                   dir.file("cache") + "\nStateDir " + dir.file("state") +
                   "\nErrorLog " + dir.file("log/error_log") + "\nAccessLog " +
                   dir.file("log/access_log") + "\nPageLog " +
                   dir.file("log/page_log") +
                   "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n");
    std::string conf = dir.file("cupsd.conf");
    std::string files = dir.file("cups-files.conf");
    const char* argv[] = {cupsd, "-f",          "-c",   conf.c_str(),
                          "-s",  files.c_str(), nullptr};
    if (posix_spawn(&pid, cupsd, nullptr, nullptr,
                    const_cast<char* const*>(argv), environ) != 0) {
      pid = -1;
      return;
    }
    for (int waited = 0; waited < 100 && !ready(); ++waited) {
      usleep(100000);
    }
  }
  ~private_cups() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  bool ready() const {
    struct stat st;
    return stat(socket_path.c_str(), &st) == 0;
  }
  // Runs a CUPS administration command against this scheduler.
  bool admin(const std::string& args) const {
    std::string cmd = "CUPS_SERVER='" + socket_path + "' " + args + " >>'" +
                      dir.file("log/admin") + "' 2>&1";
    return std::system(cmd.c_str()) == 0;
  }
  std::string server() const { return "CUPS_SERVER=" + socket_path; }
};

TEST(Cups, PrintoutReachesThePrinterUnchanged) {
  if (access(cupsd, X_OK) != 0) {
    GTEST_SKIP() << "cupsd is not installed";
  }
  if (access(lpadmin, X_OK) != 0) {
    GTEST_SKIP() << "lpadmin is not installed";
  }
  private_cups cups;
  ASSERT_TRUE(cups.ready()) << log_text(cups.dir.file("log/error_log"));
  loopback_printer printer;
  ASSERT_GT(printer.port, 0);
  std::string device = "socket://127.0.0.1:" + std::to_string(printer.port);
  ASSERT_TRUE(cups.admin(std::string(lpadmin) + " -p loancompare_test -E -v '" +
                         device + "'"))
      << log_text(cups.dir.file("log/admin"));
  ASSERT_TRUE(cups.admin(std::string(lpadmin) + " -d loancompare_test"))
      << log_text(cups.dir.file("log/admin"));

  program_options options;
  // The default destination comes from the scheduler alone.
  options.env = {cups.server(), "HOME=" + cups.dir.path, "LPDEST", "PRINTER"};
  std::string answers = example_answers + std::string(29, '\n') + "P\n";
  program_run run = run_program(answers, options);
  EXPECT_EQ(run.status, 0);
  const std::string prompt =
      "Enter P to print out results, or press return to exit\n";
  EXPECT_EQ(run.out.substr(run.out.size() - prompt.size()), prompt);

  if (printer.thread.joinable()) {
    printer.thread.join();
  }
  EXPECT_TRUE(printer.done) << log_text(cups.dir.file("log/error_log"));
  std::optional<std::string> printout =
      read_file(std::string(FIXTURES) + "/printout_30_years.txt");
  ASSERT_TRUE(printout.has_value()) << "the checked printout is missing";
  EXPECT_EQ(printer.received, *printout);
}

}  // namespace
