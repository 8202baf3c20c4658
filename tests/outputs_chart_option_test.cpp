// --chart=FILE through the program, as a user runs it: every form of the
// option, standard output and files, with the other outputs and in any
// locale, and a chart that cannot be written. The chart's bytes are the
// kept one's (tests/fixtures/command_line/example.svg).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "run_program.h"

namespace {

const std::string kept = FIXTURES "/command_line/";

std::string kept_file(const std::string& name) {
  return read_file(kept + name).value_or("(no such kept file)");
}

std::string joined(const strings& words) {
  std::string text;
  for (const std::string& w : words) {
    text += " " + w;
  }
  return text;
}

// The names in `dir`.
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.push_back(e.path().filename());
  }
  return names;
}

TEST(CommandLineChart, EveryFormOfTheOptionWritesTheChart) {
  const std::string kept_chart = kept_file("example.svg");
  temp_dir dir;
  std::string file = dir.file("loan.svg");
  for (const strings& chart :
       {strings{"--chart=" + file}, strings{"--chart", file},
        strings{"-G" + file}, strings{"-G", file}, strings{"--cha=" + file},
        strings{"--ch", file}}) {
    std::filesystem::remove(file);
    program_run run = run_with(with(example_options, chart));
    EXPECT_EQ(run.status, 0) << joined(chart) << ": " << run.err;
    EXPECT_EQ(run.err, "") << joined(chart);
    EXPECT_EQ(run.out, "") << joined(chart);
    EXPECT_EQ(read_file(file), kept_chart) << joined(chart);
    EXPECT_EQ(names_in(dir.path), strings{"loan.svg"}) << joined(chart);
  }
  // The options before the terms, and abbreviated, give the same.
  std::filesystem::remove(file);
  program_run run =
      run_with({"--chart", file, "--amo=90000", "--fix", ".07", "--arm=.045",
                "--st", ".01", "--cap=.095", "--mo=360"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(file), kept_chart);
  // A file is written anew in place of an older one, whole; a new one
  // gets the permissions the umask gives.
  write_file(file, "an older chart\n");
  run = run_with(with(example_options, {"-G", file}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(file), kept_chart);
  std::string fresh = dir.file("new.svg");
  run = run_with(with(example_options, {"-G", fresh}));
  struct stat st;
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  mode_t mask = umask(022);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// On standard output the chart is the same in every locale, the other
// outputs going where they are sent.
TEST(CommandLineChart, OnStandardOutputWithTheOtherOutputs) {
  const std::string chart = kept_file("example.svg");
  program_options german;
  german.env = {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"};
  for (const strings& to_standard_output :
       {strings{"--chart=-"}, strings{"-G-"}, strings{"--chart", "-"}}) {
    for (const program_options& options : {program_options{}, german}) {
      temp_dir dir;
      strings outputs =
          with(to_standard_output,
               {"-C" + dir.file("t.csv"), "--printout=" + dir.file("p.txt")});
      program_run run = run_with(with(example_options, outputs), options);
      EXPECT_EQ(run.status, 0) << joined(outputs) << ": " << run.err;
      EXPECT_EQ(run.err, "") << joined(outputs);
      EXPECT_TRUE(run.out == chart) << joined(outputs);
      EXPECT_EQ(read_file(dir.file("t.csv")), kept_file("example.csv"));
      EXPECT_EQ(read_file(dir.file("p.txt")),
                kept_file("example.printout.txt"));
    }
  }
  // The chart to a file, the summary to standard output, the table to a
  // file and the printout to the spooler: each where it was sent.
  temp_dir dir;
  program_options spooled =
      with_stand_in_lp(dir, "cat > '" + dir.file("job") + "'");
  program_run run = run_with(
      with(example_options,
           {"-S", "-G" + dir.file("c.svg"), "-C" + dir.file("t.csv"), "-P"}),
      spooled);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out == kept_file("example.summary.txt"));
  EXPECT_EQ(read_file(dir.file("c.svg")), chart);
  EXPECT_EQ(read_file(dir.file("t.csv")), kept_file("example.csv"));
  EXPECT_EQ(read_file(dir.file("job")), kept_file("example.printout.txt"));
}

// A chart that cannot be written is named with the system's reason and
// status 1; the other outputs are written all the same, and nothing is
// left behind.
TEST(CommandLineChart, AChartThatCannotBeWritten) {
  const std::string chart = kept_file("example.svg");
  temp_dir dir;
  std::string locked = dir.file("locked");
  std::filesystem::create_directory(locked);
  write_file(locked + "/old.svg", "old\n");
  chmod(locked.c_str(), 0555);
  chmod(dir.path.c_str(), 0755);
  // As root no permission stops a write, so the program then runs as the
  // unprivileged user nobody, from a copy that nobody may run, allowed to
  // read and search any directory (but to write none) for what else it
  // loads from the build tree, as a build for another kind of machine
  // loads its libraries from the target's sysroot there.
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
  std::string old = locked + "/old.svg";
  program_run run = run_with(
      with(example_options,
           {"-S", "--chart=" + old, "--printout=" + locked + "/new.txt"}),
      options);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "loancompare: cannot write '" + old +
                         "': Permission denied\nloancompare: cannot write '" +
                         locked + "/new.txt': Permission denied\n");
  EXPECT_TRUE(run.out == kept_file("example.summary.txt"));
  EXPECT_EQ(read_file(old), "old\n");
  EXPECT_EQ(names_in(locked), strings{"old.svg"});
  chmod(locked.c_str(), 0755);

  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {dir.file("missing/chart.svg"), "No such file or directory"},
      {locked, "Is a directory"},
      {locked + "/", "Is a directory"},
      {old + "/chart.svg", "Not a directory"},
  };
  for (const auto& c : cases) {
    temp_dir out;
    program_run bad = run_with(
        with(example_options, {"-G", c.file, "-C" + out.file("t.csv")}));
    EXPECT_EQ(bad.status, 1) << c.file;
    EXPECT_EQ(bad.err,
              "loancompare: cannot write '" + c.file + "': " + c.reason + "\n");
    EXPECT_EQ(read_file(out.file("t.csv")), kept_file("example.csv"));
  }
  // An output that fails before the chart leaves it written all the same.
  temp_dir out;
  program_run csv_failed =
      run_with(with(example_options, {"-C" + dir.file("missing/t.csv"), "-G",
                                      out.file("c.svg")}));
  EXPECT_EQ(csv_failed.status, 1);
  EXPECT_EQ(csv_failed.err, "loancompare: cannot write '" +
                                dir.file("missing/t.csv") +
                                "': No such file or directory\n");
  EXPECT_EQ(read_file(out.file("c.svg")), chart);
  EXPECT_EQ(names_in(locked), strings{"old.svg"});
  for (const std::string& name : names_in(dir.path)) {
    EXPECT_EQ(name, "locked") << "left behind";
  }
  // Standard output on a full device.
  program_options full;
  full.output_path = "/dev/full";
  program_run on_full = run_with(with(example_options, {"-G-"}), full);
  EXPECT_EQ(on_full.status, 1);
  EXPECT_EQ(on_full.err,
            "loancompare: cannot write standard output: No space left on "
            "device\n");
  // A spooler that fails leaves the chart written.
  temp_dir spool;
  program_run failed =
      run_with(with(example_options, {"-P", "--chart=" + spool.file("c.svg")}),
               with_stand_in_lp(spool, "cat > /dev/null; exit 1"));
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err,
            "loancompare: the print spooler lp refused the printout (exit "
            "status 1), so nothing was printed\n");
  EXPECT_EQ(read_file(spool.file("c.svg")), chart);
}

TEST(CommandLineChart, UsageErrors) {
  const struct {
    strings args;
    const char* message;
  } cases[] = {
      {with(example_options, {"--chart"}),
       "option '--chart' requires an argument"},
      {with(example_options, {"-G"}), "option requires an argument -- 'G'"},
      {with(example_options, {"-Ga.svg", "--chart=b.svg"}),
       "--chart is given twice"},
      {with(example_options, {"--chart=a.svg", "extra"}),
       "unexpected argument 'extra'"},
      {{"--chart=a.svg"},
       "missing --amount, --fixed-rate, --arm-rate, --step, --cap, "
       "--months"},
      {with(example_options, {"--chart=a.svg", "-d", "office"}),
       "--destination needs --printout without a FILE"},
      // Only one output takes standard output.
      {with(example_options, {"-G-", "-S"}),
       "--summary and --chart both write to standard output"},
      {with(example_options, {"-C", "--chart=-"}),
       "--csv and --chart both write to standard output"},
      {with(example_options, {"-G-", "--printout=-"}),
       "--chart and --printout both write to standard output"},
      // Nor one file two outputs.
      {with(example_options, {"-G", "f.svg", "-Cf.svg"}),
       "--csv 'f.svg' and --chart 'f.svg' name the same file"},
      {with(example_options, {"-G", "f.svg", "-P./f.svg"}),
       "--chart 'f.svg' and --printout './f.svg' name the same file"},
  };
  for (const auto& c : cases) {
    temp_dir dir;
    program_options in_dir;
    in_dir.wrapper = {"env", "-C", dir.path};
    program_run run = run_with(c.args, in_dir);
    EXPECT_EQ(run.status, 2) << joined(c.args);
    EXPECT_EQ(run.out, "") << joined(c.args);
    EXPECT_EQ(run.err,
              "loancompare: " + std::string(c.message) + "\n" + try_help)
        << joined(c.args);
    EXPECT_TRUE(names_in(dir.path).empty()) << joined(c.args);
  }
}

}  // namespace
