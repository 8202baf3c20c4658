// Standard output as the command line writes to it: only a name of "-"
// alone is standard output, and what it cannot take is said on standard
// error with the system's reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "command_line_words.h"
#include "run_program.h"

namespace {

std::string kept_file(const std::string& name) {
  return read_file(FIXTURES "/command_line/" + name)
      .value_or("(no such kept file)");
}

// Only a name of "-" alone is standard output; a file may have any other
// name, one that starts with "-" or "+" too.
TEST(CommandLineRules, OnlyADashIsStandardOutput) {
  const struct {
    strings outputs;
    const char* file;  // the file written, or null for standard output
    const char* kept;  // what it holds
  } cases[] = {
      {{"--csv=-"}, nullptr, "example.csv"},
      {{"-C-"}, nullptr, "example.csv"},
      {{"--csv=-c.csv"}, "-c.csv", "example.csv"},
      {{"-C-c.csv"}, "-c.csv", "example.csv"},
      {{"--csv=+c.csv"}, "+c.csv", "example.csv"},
      {{"--csv=--"}, "--", "example.csv"},
      {{"--csv=./-"}, "-", "example.csv"},
      {{"--csv=x"}, "x", "example.csv"},
      {{"--chart=-"}, nullptr, "example.svg"},
      {{"--chart", "-"}, nullptr, "example.svg"},
      {{"-G-"}, nullptr, "example.svg"},
      {{"--chart=-g.svg"}, "-g.svg", "example.svg"},
      {{"--chart", "-g.svg"}, "-g.svg", "example.svg"},
      {{"-G", "+g.svg"}, "+g.svg", "example.svg"},
      {{"-Gg"}, "g", "example.svg"},
      {{"--printout=-"}, nullptr, "example.printout.txt"},
      {{"-P-"}, nullptr, "example.printout.txt"},
      {{"--printout=-p.txt"}, "-p.txt", "example.printout.txt"},
      {{"-P+p.txt"}, "+p.txt", "example.printout.txt"},
      {{"-Pp"}, "p", "example.printout.txt"},
  };
  for (const auto& c : cases) {
    std::string shown = c.outputs[0];
    temp_dir dir;
    program_options in_dir;
    in_dir.wrapper = {"env", "-C", dir.path};
    program_run run = run_with(with(example_options, c.outputs), in_dir);
    EXPECT_EQ(run.status, 0) << shown << ": " << run.err;
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
      files.insert(e.path().filename());
    }
    if (c.file == nullptr) {
      EXPECT_EQ(run.out, kept_file(c.kept)) << shown;
      EXPECT_TRUE(files.empty()) << shown << ": " << *files.begin();
    } else {
      EXPECT_EQ(run.out, "") << shown;
      EXPECT_EQ(files, std::set<std::string>{c.file}) << shown;
      EXPECT_EQ(read_file(dir.file(c.file)), kept_file(c.kept)) << shown;
    }
  }
}

// What cannot be written to standard output is said on standard error,
// with the system's reason, and the status is 1: the help and the version
// as much as every output.
TEST(CommandLineRules, AStandardOutputThatCannotTakeIt) {
  program_options full;
  full.output_path = "/dev/full";
  program_options closed;
  closed.wrapper = {"sh", "-c", "exec \"$@\" >&-", "sh"};
  const struct {
    const program_options* where;
    const char* reason;
  } outputs[] = {{&full, "No space left on device"},
                 {&closed, "Bad file descriptor"}};
  const strings examples = example_options;
  for (const auto& o : outputs) {
    for (const strings& args :
         {strings{"--help"}, strings{"--version"}, examples,
          with(examples, {"--chart=-"}), with(examples, {"-P-"})}) {
      program_run run = run_with(args, *o.where);
      EXPECT_EQ(run.status, 1) << args.back() << ", " << o.reason;
      EXPECT_EQ(run.err, "loancompare: cannot write standard output: " +
                             std::string(o.reason) + "\n")
          << args.back();
    }
  }
}

}  // namespace
