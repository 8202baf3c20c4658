// Writes of the command line's files cut short: a signal or a size limit
// leaves the old file and no temporary one, a broken pipe loses no other
// output, and names as long as the system takes are taken.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "command_output.h"
#include "delivery_files.h"
#include "run_program.h"

extern char** environ;

namespace {

// One program run under strace, stopped at the entry of a system call.
struct held_run {
  temp_dir dir;
  pid_t strace = -1;
  pid_t program = -1;
};

// Starts the program writing the 7.7 MB JSON file of a 32767-month term
// to `file`, under strace, which stops it at the entry of the system call
// `call` for five seconds.
void start_held(held_run& run, const std::string& call,
                const std::string& file) {
  // No core file for SIGQUIT.
  strings words = {"prlimit",
                   "--core=0",
                   "strace",
                   "-f",
                   "-o",
                   run.dir.file("strace.log"),
                   "-e",
                   "trace=" + call,
                   "-e",
                   "inject=" + call + ":delay_enter=5000000",
                   built_program(),
                   "-a",
                   "90000",
                   "-f",
                   ".07",
                   "-r",
                   ".045",
                   "-s",
                   ".01",
                   "-c",
                   ".095",
                   "-m",
                   "32767",
                   "--json=" + file};
  std::vector<char*> argv;
  for (std::string& w : words) {
    argv.push_back(w.data());
  }
  argv.push_back(nullptr);
  ASSERT_EQ(posix_spawnp(&run.strace, "prlimit", nullptr, nullptr, argv.data(),
                         environ),
            0);
}

// The child of `parent` that runs `program`, or -1 while it has none
// (strace starts short-lived children of its own first).
pid_t child_running(pid_t parent, const std::string& program) {
  std::ifstream f("/proc/" + std::to_string(parent) + "/task/" +
                  std::to_string(parent) + "/children");
  for (pid_t child; f >> child;) {
    std::error_code ec;
    if (std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/exe",
                                      ec) ==
        std::filesystem::weakly_canonical(program, ec)) {
      return child;
    }
  }
  return -1;
}

// The number of the system call that the process `pid` is stopped in,
// or -1 while it runs or once it is gone.
long system_call_of(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  return f >> number ? number : -1;
}

// A signal while a file is written, SIGKILL among them, leaves the old file
// as it was (or no file where there was none) and nothing else, and ends
// the program by that signal. strace stops the program at the entry of a
// system call of the writing, and the signal comes while it is held there:
// the first write of the file, the setting of its mode, its flush to disk,
// and its linking in, the last step before the name is the new file's. No
// timing decides what is hit. The runs go side by side, as strace sees its
// program's end only when the stop is over.
TEST(OutputFile, ASignalWhileWritingLeavesTheOldFile) {
  int have_strace;
  output_of("strace -V >/dev/null 2>&1", &have_strace);
  if (have_strace != 0) {
    GTEST_SKIP() << "strace is not installed";
  }
  const struct {
    int sig;
    const char* call;
    long number;
    bool existing;  // whether the file is there before
  } cases[] = {
      {SIGINT, "fsync", SYS_fsync, true},
      {SIGTERM, "fsync", SYS_fsync, false},
      {SIGHUP, "fsync", SYS_fsync, true},
      {SIGQUIT, "fsync", SYS_fsync, true},
      {SIGKILL, "write", SYS_write, true},
      {SIGKILL, "write", SYS_write, false},
      {SIGKILL, "fchmod", SYS_fchmod, true},
      {SIGKILL, "fsync", SYS_fsync, true},
      {SIGKILL, "fsync", SYS_fsync, false},
      {SIGKILL, "linkat", SYS_linkat, true},
      {SIGKILL, "linkat", SYS_linkat, false},
  };
  const size_t count = sizeof cases / sizeof cases[0];
  std::vector<held_run> runs(count);
  for (size_t k = 0; k < count; ++k) {
    if (cases[k].existing) {
      write_file(runs[k].dir.file("a.json"), "an older table\n");
    }
    start_held(runs[k], cases[k].call, runs[k].dir.file("a.json"));
  }
  // Each is signalled as soon as it is seen held, a few milliseconds into
  // its five seconds. prlimit becomes strace, whose child is the program.
  std::vector<bool> held(count, false);
  for (size_t waiting = count, polls = 0; waiting > 0 && polls < 30000;
       ++polls) {
    for (size_t k = 0; k < count; ++k) {
      if (runs[k].program <= 0) {
        runs[k].program = child_running(runs[k].strace, built_program());
      }
      if (!held[k] && runs[k].program > 0 &&
          system_call_of(runs[k].program) == cases[k].number) {
        held[k] = true;
        --waiting;
        kill(runs[k].program, cases[k].sig);
      }
    }
    usleep(2000);
  }
  for (size_t k = 0; k < count; ++k) {
    const auto& c = cases[k];
    SCOPED_TRACE(std::string(strsignal(c.sig)) + " at " + c.call +
                 (c.existing ? " over a file" : " of a new file"));
    held_run& run = runs[k];
    EXPECT_TRUE(held[k]) << "never stopped in " << c.call;
    int status;
    waitpid(run.strace, &status, 0);
    std::string log = run.dir.file("strace.log");
    std::optional<std::string> traced = read_file(log);
    ASSERT_TRUE(traced.has_value());
    EXPECT_NE(traced->find(std::string("+++ killed by SIG") +
                           sigabbrev_np(c.sig) + " "),
              std::string::npos)
        << *traced;
    std::filesystem::remove(log);
    if (c.existing) {
      EXPECT_EQ(read_file(run.dir.file("a.json")), "an older table\n");
      EXPECT_EQ(names_in(run.dir.path), (std::set<std::string>{"a.json"}));
    } else {
      EXPECT_EQ(names_in(run.dir.path), (std::set<std::string>{}));
    }
  }
}

// A size limit fails the output with the system's reason and leaves the
// old file; the other outputs are written.
TEST(OutputFile, ASizeLimitIsReportedAndLeavesTheOldFile) {
  temp_dir dir;
  std::string old = dir.file("old.csv");
  write_file(old, "an older table\n");
  program_options limited;
  limited.wrapper = {"prlimit", "--fsize=8192"};
  program_run run = run_with(
      with(example_options,
           {"-S", "--csv=" + old, "--printout=" + dir.file("printout.txt")}),
      limited);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "loancompare: cannot write '" + old +
                         "': File too large\nloancompare: cannot write '" +
                         dir.file("printout.txt") + "': File too large\n");
  EXPECT_NE(run.out.find("Break-even: in month 75"), std::string::npos);
  EXPECT_EQ(read_file(old), "an older table\n");
  EXPECT_EQ(names_in(dir.path), (std::set<std::string>{"old.csv"}));
}

// A reader of standard output that goes away fails that output alone:
// every file after it is written, and the program then ends by SIGPIPE,
// without a word, as the shell expects of a command in a pipeline.
TEST(OutputFile, ABrokenPipeLosesNoOtherOutput) {
  temp_dir dir;
  program_options head;
  head.read_limit = 1;
  program_run run = run_with(
      {"-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c", ".095",
       "-m", "32767", "--csv=-", "--chart=" + dir.file("c.svg"),
       "--printout=" + dir.file("p.txt")},
      head);
  EXPECT_EQ(run.signal, SIGPIPE);
  EXPECT_EQ(run.err, "");
  std::optional<std::string> svg = read_file(dir.file("c.svg"));
  ASSERT_TRUE(svg.has_value());
  EXPECT_EQ(svg->substr(svg->size() - 7), "</svg>\n");
  std::optional<std::string> job = read_file(dir.file("p.txt"));
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(job->back(), '\f');
}

// A name of 255 bytes and a path of 4095 are taken, new or replaced, though
// the temporary name beside them would be longer; one byte more is the
// system's "File name too long".
TEST(OutputFile, NamesAsLongAsTheSystemTakes) {
  temp_dir dir;
  // Directories of 200 bytes each below the test's own, then a name that
  // makes the path 4095 bytes long.
  std::string deep = dir.path;
  while (deep.size() + 1 + 200 + 1 + 100 < 4095) {
    deep += "/" + std::string(200, 'd');
    ASSERT_EQ(mkdir(deep.c_str(), 0700), 0) << deep.size();
  }
  std::string path4095 = deep + "/" + std::string(4094 - deep.size(), 'p');
  ASSERT_EQ(path4095.size(), 4095u);
  std::string name255 = dir.file(std::string(255, 'n'));
  const std::string csv = example_csv();
  for (const std::string& path : {name255, path4095}) {
    SCOPED_TRACE(path.size());
    for (int round = 0; round < 2; ++round) {  // new, then replaced
      program_run run = run_with(with(example_options, {"--csv=" + path}));
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.err, "");
      int fd = open(path.c_str(), O_RDONLY);
      ASSERT_GE(fd, 0);
      std::string bytes(csv.size() + 1, '\0');
      EXPECT_EQ(read(fd, bytes.data(), bytes.size()),
                static_cast<ssize_t>(csv.size()));
      close(fd);
      EXPECT_EQ(bytes.substr(0, csv.size()), csv);
    }
  }
  EXPECT_EQ(names_in(dir.path).size(), 2u);
  EXPECT_EQ(names_in(deep).size(), 1u);
  for (const std::string& path : {name255 + "x", path4095 + "x"}) {
    program_run run = run_with(with(example_options, {"--csv=" + path}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "loancompare: cannot write '" + path + "': File name too long\n");
  }
  EXPECT_EQ(names_in(dir.path).size(), 2u);
  EXPECT_EQ(names_in(deep).size(), 1u);
}

}  // namespace
