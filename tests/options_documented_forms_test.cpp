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

// What a message quotes is shown, with control characters (C0, DEL and
// C1, the last also as UTF-8) and bytes that are not UTF-8 as octal
// escapes, never sent raw to a terminal; printable UTF-8 as it is, and a
// very long value shortened.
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
      {{"-a",
        "\x9b"
        "2J"},
       2,
       "--amount '\\2332J' is not a number"},
      {{"-a",
        "\xc2\x9b"
        "2J\xc2\x80\xc2\x9f\xc2\xa0"},
       2,
       "--amount '\\302\\2332J\\302\\200\\302\\237\xc2\xa0' is not a number"},
      {{"-a", "caf\xc3\xa9 \xff\xfe\xc3 \xe2\x82 \xed\xa0\x80 \xc0\xaf"},
       2,
       "--amount 'caf\xc3\xa9 \\377\\376\\303 \\342\\202 \\355\\240\\200 "
       "\\300\\257' is not a number"},
      {with_terms({"--csv=" + dir.file("\xc2\x9b"
                                       "2J\xff/t.csv")}),
       1,
       "cannot write '" + dir.file("\\302\\2332J\\377/t.csv") +
           "': No such file or directory"},
      {with_terms({"\x9b"
                   "2J\xf5"}),
       2, "unexpected argument '\\2332J\\365'"},
      {{"--bogus\xc2\x9b"}, 2, "unrecognized option '--bogus\\302\\233'"},
      {{"-\x01"}, 2, "invalid option -- '\\001'"},
      {{"-S\x9b"}, 2, "invalid option -- '\\233'"},
      {{"-a", std::string(100000, '7') + "x"},
       2,
       "--amount '" + std::string(4096, '7') +
           "... (100001 bytes in all)' is not a number"},
  };
  for (const auto& c : cases) {
    program_run run = run_with(c.args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "loancompare: " + c.message);
    // Of the bytes beyond ASCII only the printable characters given, as
    // they were, are left.
    std::string rest = run.err;
    for (const std::string kept : {"\xc3\xa9", "\xc2\xa0"}) {
      for (size_t at; (at = rest.find(kept)) != std::string::npos;) {
        rest.erase(at, kept.size());
      }
    }
    for (char ch : rest) {
      unsigned char u = static_cast<unsigned char>(ch);
      EXPECT_TRUE(ch == '\n' || (u >= 32 && u < 127)) << c.message;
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
