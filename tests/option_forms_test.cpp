// The command line's option forms as the help, the README and the manual
// page give them, the usage error that shows how an output's FILE is
// joined on, and messages that show what they quote, control characters
// made visible.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line_words.h"
#include "run_program.h"

namespace {

// Every documented way to give a term and an output, run as written: the
// same file as the plainest form writes.
TEST(OptionForms, TheDocumentedFormsWork) {
  temp_dir dir;
  const std::string f = dir.file("out");
  const strings terms = {"--amount=90000", "--fixed-rate", ".07",
                         "-r.045",         "-s",           ".01",
                         "--cap",          ".095",         "--mo=360"};
  auto written = [&](const strings& output) {
    std::remove(f.c_str());
    strings args = terms;
    args.insert(args.end(), output.begin(), output.end());
    program_run run = run_with(args);
    EXPECT_EQ(run.status, 0) << output[0] << ": " << run.err;
    return read_file(f).value_or("");
  };
  const struct {
    strings plain;
    std::vector<strings> forms;
  } cases[] = {
      {{"--csv=" + f}, {{"-C" + f}, {"--cs=" + f}}},
      {{"--chart=" + f}, {{"--chart", f}, {"-G" + f}, {"-G", f}, {"--ch", f}}},
      {{"--printout=" + f}, {{"-P" + f}, {"--print=" + f}}},
  };
  for (const auto& c : cases) {
    std::string expected = written(c.plain);
    EXPECT_FALSE(expected.empty()) << c.plain[0];
    for (const strings& form : c.forms) {
      EXPECT_EQ(written(form), expected) << form[0];
    }
  }
}

// An optional FILE is taken only when joined on; a FILE after a blank is
// an unexpected argument, and the message shows the form that works.
TEST(OptionForms, AFileAfterABlankShowsTheJoinedForm) {
  const strings terms = {"-a", "90000", "-f", ".07",  "-r", ".045",
                         "-s", ".01",   "-c", ".095", "-m", "360"};
  const struct {
    strings args;
    const char* message;
  } cases[] = {
      {{"--csv", "t.csv"},
       "unexpected argument 't.csv' (an output's FILE is written "
       "--csv=t.csv)"},
      {{"--cs", "t.csv"},
       "unexpected argument 't.csv' (an output's FILE is written "
       "--csv=t.csv)"},
      {{"-C", "-"},
       "unexpected argument '-' (an output's FILE is written -C-)"},
      {{"-SC", "t.csv"},
       "unexpected argument 't.csv' (an output's FILE is written -Ct.csv)"},
      {{"--printout", "p.txt"},
       "unexpected argument 'p.txt' (an output's FILE is written "
       "--printout=p.txt)"},
      {{"-P", "p.txt"},
       "unexpected argument 'p.txt' (an output's FILE is written -Pp.txt)"},
      // Not after an output: no such hint.
      {{"-S", "t.csv"}, "unexpected argument 't.csv'"},
      {{"--csv", "--", "t.csv"}, "unexpected argument 't.csv'"},
  };
  for (const auto& c : cases) {
    strings args = terms;
    args.insert(args.end(), c.args.begin(), c.args.end());
    program_run run = run_with(args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "loancompare: " + std::string(c.message) + "\n" + try_help);
  }
}

// What a message quotes is shown, with control characters as octal
// escapes, never sent raw to a terminal.
TEST(OptionForms, ControlCharactersInMessagesAreShownVisibly) {
  temp_dir dir;
  const strings terms = {"-a", "90000", "-f", ".07",  "-r", ".045",
                         "-s", ".01",   "-c", ".095", "-m", "360"};
  auto with_terms = [&](const strings& more) {
    strings args = terms;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const struct {
    strings args;
    int status;
    std::string message;  // the first line
  } cases[] = {
      {{"-a", "9\033[2J"}, 2, "--amount '9\\033[2J' is not a number"},
      {{"--fixed-rate=\x7f\t.07"},
       2,
       "--fixed-rate '\\177\\011.07' is not a number"},
      {{"--frob\033]0;x\007"}, 2, "unrecognized option '--frob\\033]0;x\\007'"},
      {with_terms({"extra\r"}), 2, "unexpected argument 'extra\\015'"},
      {with_terms({"--csv=" + dir.file("a\nb/t.csv")}), 1,
       "cannot write '" + dir.file("a\\012b/t.csv") +
           "': No such file or directory"},
  };
  for (const auto& c : cases) {
    program_run run = run_with(c.args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "loancompare: " + c.message);
    for (char ch : run.err) {
      unsigned char u = static_cast<unsigned char>(ch);
      EXPECT_TRUE(ch == '\n' || (u >= 32 && u != 127)) << c.message;
    }
  }
}

// --help and --version onto a standard output that cannot take them, and
// a directory for a FILE, say why.
TEST(OptionForms, InformationOntoAFullOutputSaysWhy) {
  program_options full;
  full.output_path = "/dev/full";
  for (const char* option : {"--help", "--version"}) {
    program_run run = run_with({option}, full);
    EXPECT_EQ(run.status, 1) << option;
    EXPECT_EQ(run.err,
              "loancompare: cannot write standard output: No space left on "
              "device\n");
  }
  temp_dir dir;
  program_run run =
      run_with({"-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c",
                ".095", "-m", "360", "--csv=" + dir.path + "/."});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "loancompare: cannot write '" + dir.path + "/.': Is a directory\n");
}

}  // namespace
