// Writes of the command line's files cut short: a signal or a size limit
// leaves the old file and no temporary one, a broken pipe loses no other
// output, and names as long as the system takes are taken.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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

namespace {

// A signal while a file is written, SIGKILL among them, leaves the old file
// as it was (or no file where there was none) and nothing else, and ends
// the program by that signal. strace sends the signal as the program
// enters a system call of the writing: the first write of the file, the
// setting of its mode, its flush to disk, and its linking in, the last step
// before the name is the new file's. No timer and no race decides what is
// hit, so the moment is the same under any clock or load.
TEST(OutputFile, ASignalWhileWritingLeavesTheOldFile) {
  const struct {
    int sig;
    const char* call;
    bool existing;  // whether the file is there before
  } cases[] = {
      {SIGINT, "fsync", true},    {SIGTERM, "fsync", false},
      {SIGHUP, "fsync", true},    {SIGQUIT, "fsync", true},
      {SIGKILL, "write", true},   {SIGKILL, "write", false},
      {SIGKILL, "fchmod", true},  {SIGKILL, "fsync", true},
      {SIGKILL, "fsync", false},  {SIGKILL, "linkat", true},
      {SIGKILL, "linkat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.sig)) + " at " + c.call +
                 (c.existing ? " over a file" : " of a new file"));
    temp_dir dir;
    std::string file = dir.file("a.json");
    if (c.existing) {
      write_file(file, "an older table\n");
    }
    std::string log = dir.file("strace.log");
    std::string name = sigabbrev_np(c.sig);
    program_options traced_run;
    // No core file for SIGQUIT.
    traced_run.wrapper = {
        "prlimit",
        "--core=0",
        "strace",
        "-f",
        "-o",
        log,
        "-e",
        std::string("trace=") + c.call,
        "-e",
        std::string("inject=") + c.call + ":when=1:signal=SIG" + name};
    program_run run =
        run_with(with(example_options, {"--json=" + file}), traced_run);
    // strace ends as its program did.
    EXPECT_EQ(run.signal, c.sig) << run.err;
    std::optional<std::string> traced = read_file(log);
    ASSERT_TRUE(traced.has_value());
    size_t call = traced->find(std::string(" ") + c.call + "(");
    size_t signalled = traced->find("--- SIG" + name + " ");
    size_t killed = traced->find("+++ killed by SIG" + name + " ");
    if (c.sig != SIGKILL) {
      EXPECT_LT(call, signalled) << *traced;
    }
    EXPECT_NE(call, std::string::npos) << *traced;
    EXPECT_NE(killed, std::string::npos) << *traced;
    std::filesystem::remove(log);
    if (c.existing) {
      EXPECT_EQ(read_file(file), "an older table\n");
      EXPECT_EQ(names_in(dir.path), (std::set<std::string>{"a.json"}));
    } else {
      EXPECT_EQ(names_in(dir.path), (std::set<std::string>{}));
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
