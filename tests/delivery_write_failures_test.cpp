// Outputs that cannot be written: the name and the system's reason said,
// the other outputs written, nothing partial or temporary left, a file
// written anew replacing the old one whole, and memory that runs out
// leaving every file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "example_terms.h"
#include "program_command.h"
#include "run_program.h"

namespace {

// An output that cannot be written is reported with its name and the
// system's reason, the others are written, and nothing partial is left.
TEST(CommandLine, OutputsThatCannotBeWritten) {
  temp_dir dir;
  std::string locked = dir.file("locked");
  std::filesystem::create_directory(locked);
  write_file(locked + "/old.csv", "old\n");
  chmod(locked.c_str(), 0555);
  chmod(dir.path.c_str(), 0755);
  // As root no permission stops a write, so the program then runs as the
  // unprivileged user nobody: a copy of it, which nobody may run wherever
  // the build tree stands, allowed to read and search any directory (but
  // to write none) for what else it loads from there, as a build for
  // another kind of machine loads its libraries.
  program_options options;
  temp_dir bin;
  if (geteuid() == 0) {
    options.wrapper = {"setpriv",
                       "--reuid=nobody",
                       "--regid=nogroup",
                       "--clear-groups",
                       "--inh-caps=+dac_read_search",
                       "--ambient-caps=+dac_read_search"};
    options.program = bin.file("loancompare");
    std::filesystem::copy_file(built_program(), options.program);
    chmod(bin.path.c_str(), 0755);
    chmod(options.program.c_str(), 0755);
  }
  std::string csv = locked + "/old.csv";
  program_run run = run_with(
      with(example_options,
           {"--csv=" + csv, "--printout=" + locked + "/p", "--summary"}),
      options);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "loancompare: cannot write '" + csv +
                         "': Permission denied\nloancompare: cannot write '" +
                         locked + "/p': Permission denied\n");
  EXPECT_NE(run.out.find("Break-even: in month 75"), std::string::npos);
  EXPECT_EQ(read_file(csv), "old\n");
  size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(locked)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1u);
  chmod(locked.c_str(), 0755);

  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {dir.file("missing/table.csv"), "No such file or directory"},
      {dir.file("locked"), "Is a directory"},
      {dir.file("locked/old.csv/x"), "Not a directory"},
  };
  for (const auto& c : cases) {
    program_run bad = run_with(with(example_options, {"--csv=" + c.file}));
    EXPECT_EQ(bad.status, 1) << c.file;
    EXPECT_EQ(bad.err,
              "loancompare: cannot write '" + c.file + "': " + c.reason + "\n");
  }
  // No temporary file is left, where the output was to be or beside it.
  for (const auto& e : std::filesystem::directory_iterator(locked)) {
    EXPECT_EQ(e.path().filename(), "old.csv") << "left behind: " << e.path();
  }
  for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
    EXPECT_EQ(e.path().filename(), "locked") << "left behind: " << e.path();
  }
  // Standard output on a full device.
  program_options full;
  full.output_path = "/dev/full";
  program_run on_full = run_with(with(example_options, {"-C"}), full);
  EXPECT_EQ(on_full.status, 1);
  EXPECT_EQ(on_full.err,
            "loancompare: cannot write standard output: No space left on "
            "device\n");
}

// A file written anew gets the permissions the umask gives, and replaces
// the one before whole.
TEST(CommandLine, AFileIsReplacedWhole) {
  temp_dir dir;
  std::string file = dir.file("table.csv");
  write_file(file, "an older table\n");
  program_run run = run_with(with(example_options, {"-C" + file}));
  EXPECT_EQ(run.status, 0) << run.err;
  std::optional<std::string> bytes = read_file(file);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->rfind("month,year,", 0), 0u);
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  mode_t mask = umask(022);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// AddressSanitizer reserves far more address space than any such limit,
// and ends the program itself where an allocation fails, so a build with
// it has no such test; the other builds run it. Under an emulator the
// limit would bind the emulator, not the program: the cross check leaves
// it out.
#ifndef __SANITIZE_ADDRESS__
// Memory that runs out while the outputs are put together ends the program
// with one line and status 1, not an abort, and every file it names is left
// as it was. The limit is the address space, as `ulimit -v 30000` sets it,
// below what these outputs need.
TEST(Robustness, OutOfMemoryEndsWithOneLineAndChangesNoFile) {
  // The command's words are the emulator's and the program's in a build
  // for another machine, which the cross check leaves this out of.
  const std::vector<std::string> command = {LOANCOMPARE_COMMAND};
  ASSERT_EQ(command.size(), 1u)
      << "the limit would bind the emulator, not the program";
  temp_dir dir;
  const std::vector<std::string> files = {"t.csv", "t.json", "t.html", "t.svg",
                                          "t.txt"};
  for (const std::string& f : files) {
    write_file(dir.file(f), "an older " + f + "\n");
  }
  for (const char* limit : {"30000000", "20000000"}) {
    SCOPED_TRACE(limit);
    program_options limited;
    limited.wrapper = {"prlimit", std::string("--as=") + limit};
    program_run run = run_with(
        {"-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c", ".095",
         "-m", "32767", "-S", "--csv=" + dir.file("t.csv"),
         "--json=" + dir.file("t.json"), "--html=" + dir.file("t.html"),
         "--chart=" + dir.file("t.svg"), "--printout=" + dir.file("t.txt")},
        limited);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "loancompare: out of memory\n");
    for (const std::string& f : files) {
      EXPECT_EQ(read_file(dir.file(f)), "an older " + f + "\n") << f;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path),
                            std::filesystem::directory_iterator()),
              5);
  }
}
#endif

}  // namespace
