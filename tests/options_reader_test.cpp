// The option reader called directly: argument vectors and the request, or
// the usage error's line, that each gives.
#include "command_line/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "option_parse.h"

namespace {

using action = command_request::action;

// The outputs asked for, each by the name of its row, with its FILE ("" for
// none).
using wanted = std::map<std::string, std::string>;

// Compares the outputs as a map from name to FILE, so the order in which the reader lists them
// plays no part. An output that is missing, one too many or one with another FILE makes the two
// maps differ. The args text is there to tell which row of a table failed.
void expect_outputs(const command_request& req, const wanted& w,
                    const std::string& args) {
  wanted asked;
  for (const output_request& out : req.outputs) {
    // emplace keeps the first entry and returns false when the name is already there. Without this
    // check two requests for csv with the same FILE would shrink to one entry, and the comparison
    // of the maps below would still pass.
    EXPECT_TRUE(asked.emplace(out.name, out.file).second)
        << args << ": --" << out.name << " twice";
  }
  EXPECT_EQ(asked, w) << args;
}

// The reader is called without parse here, so what it might write to standard error is not looked
// at. The request must be the dialogue with an empty error, not a usage error that lists the
// missing terms.
TEST(Options, NoArgumentsAskForTheDialogue) {
  // The vector starts with the null pointer that ends an argument vector, and the name is then put
  // in front of it. That gives argv[0] the name and argv[1] null, with an argument count of 1.
  std::vector<char*> argv = {nullptr};
  // An array of its own, since argv holds pointers to char that may be written through, which a
  // string literal does not allow.
  char name[] = "loancompare";
  argv.insert(argv.begin(), name);
  command_request req = parse_command_line(1, argv.data());
  EXPECT_EQ(req.what, action::dialogue);
  EXPECT_EQ(req.error, "");
}

// The terms land in their fields, read as the dialogue reads a number.
TEST(Options, TermsAreReadIntoTheirFields) {
  // The expected numbers are compared exactly, with no tolerance. So ".07" has to become the very
  // double that the literal .07 is, and "1e5" exactly 100000.
  const struct {
    strings args;
    double loan, fix_i, arm_i_r, jump, maximum;
    int length;
  } cases[] = {
      {example_options, 90000, .07, .045, .01, .095, 360},
      {{"--amount=1e5", "--fixed-rate", "0.5", "-r.25", "--st", ".125",
        "--cap=.75", "--mo=+12"},
       100000,
       .5,
       .25,
       .125,
       .75,
       12},
      // Zero rates of either sign are 0; the term at both ends.
      {{"-a", "0.005", "-f", "-0", "-r", "0", "-s", "-0.0", "-c", "0", "-m",
        "1"},
       0.005,
       0,
       0,
       0,
       0,
       1},
      {{"-m", "32767", "-c", "0.999", "-s", ".5", "-r", "0.3", "-f", "+.7",
        "-a", "12.5"},
       12.5,
       .7,
       .3,
       .5,
       .999,
       32767},
  };
  for (const auto& c : cases) {
    parsed p = parse(c.args);
    // A refused request has no terms worth comparing, so the test ends here and prints the
    // reader's error. Rows after the refused one are then not run.
    ASSERT_EQ(p.req.what, action::compare) << shown(c.args) << p.req.error;
    const loan_terms& t = p.req.terms;
    EXPECT_EQ(t.loan, c.loan) << shown(c.args);
    EXPECT_EQ(t.fix_i, c.fix_i) << shown(c.args);
    EXPECT_EQ(t.arm_i_r, c.arm_i_r) << shown(c.args);
    EXPECT_EQ(t.jump, c.jump) << shown(c.args);
    EXPECT_EQ(t.maximum, c.maximum) << shown(c.args);
    EXPECT_EQ(t.length, c.length) << shown(c.args);
    // -0.0 equals 0, so the comparisons above would accept a negative zero. Only the sign bit
    // tells the two apart: "-f -0" and "-s -0.0" in the third row must both come out as plain 0.
    for (double rate : {t.fix_i, t.arm_i_r, t.jump, t.maximum}) {
      EXPECT_FALSE(std::signbit(rate)) << shown(c.args);
    }
    // Arguments that are accepted must leave standard error empty, which parse has caught during
    // the call.
    EXPECT_EQ(p.err, "");
  }
}

// The ARM's schedule, the costs and the horizon: the dialogue's ARM when
// not given, their fields when they are.
TEST(Options, TheOptionalTermsKeepTheirDefaultsUnlessGiven) {
  // The first row gives none of these options and so pins the defaults: 12 months for both parts
  // of the schedule, no first step, no costs and an empty horizon. The later rows change some
  // fields and leave others at these values.
  const struct {
    strings args;
    int initial_months, interval;
    // -1 can stand for "not given" because a step that is accepted is at least 0.
    double first_jump;  // -1: not given
    double fix_costs, arm_costs;
    // The months stay in the order given, duplicates included: "60,12,60" gives three entries,
    // neither sorted nor merged.
    std::vector<int> horizon;
  } cases[] = {
      {{}, 12, 12, -1, 0, 0, {}},
      {{"--initial-months", "60", "--adjust-every=6", "--first-step", ".02",
        "--fixed-costs", "3000", "--arm-costs=1500.5", "--horizon", "60,12,60"},
       60,
       6,
       .02,
       3000,
       1500.5,
       {60, 12, 60}},
      {{"--initial-months=360", "--adjust-every", "1", "--first-step=0",
        "--horizon=+360"},
       360,
       1,
       0,
       0,
       0,
       {360}},
      // The long names the options had before still name them alone.
      {{"--ini=84", "--adj=12", "--first=-0", "--fixed-c=1e3", "--arm-c=0",
        "--ho=1"},
       84,
       12,
       0,
       1000,
       0,
       {1}},
  };
  for (const auto& c : cases) {
    // The terms that must be given come first, so that a row needs to list just the optional ones.
    strings args = with(example_options, c.args);
    parsed p = parse(args);
    ASSERT_EQ(p.req.what, action::compare) << shown(args) << p.req.error;
    const loan_terms& t = p.req.terms;
    EXPECT_EQ(t.initial_months, c.initial_months) << shown(args);
    EXPECT_EQ(t.interval, c.interval) << shown(args);
    // A first step of 0 is not the same as none. With "--first-step=0" the row holds 0, so
    // has_value must be true and the value 0. With -1 has_value must be false, and value_or then
    // gives the same -1 back on the next line.
    EXPECT_EQ(t.first_jump.has_value(), c.first_jump >= 0) << shown(args);
    EXPECT_EQ(t.first_jump.value_or(-1), c.first_jump) << shown(args);
    EXPECT_EQ(t.fix_costs, c.fix_costs) << shown(args);
    EXPECT_EQ(t.arm_costs, c.arm_costs) << shown(args);
    EXPECT_EQ(p.req.horizon, c.horizon) << shown(args);
    // The step from the example must stay .01 in each row, also where --first-step gives .02: the
    // first step has a field of its own and does not replace the regular one.
    EXPECT_EQ(t.jump, .01) << shown(args);
  }
  // "--fix" and "--arm" are the rates, as before there were costs.
  parsed p = parse({"-a", "1", "--fix", ".07", "--arm", ".05", "-s", "0", "-c",
                    ".1", "-m", "12"});
  // Both short forms are also the beginnings of --fixed-costs and --arm-costs. Were one of them
  // taken as a cost or refused as ambiguous, the request would lack a rate and fail here.
  ASSERT_EQ(p.req.what, action::compare) << p.req.error;
  EXPECT_EQ(p.req.terms.fix_i, .07);
  EXPECT_EQ(p.req.terms.arm_i_r, .05);
}

// Which outputs are asked for, and their files.
TEST(Options, OutputsAndTheirFiles) {
  // The first row names no output and gets the summary; "--csv" alone gets the csv without a
  // summary, so the summary is a default and not an addition. In "-SCt.csv" S takes no FILE, so C
  // follows in the same word and takes the rest, "t.csv". In "-SH h" the FILE that H must have is
  // the next word. A "-" is handed on as the FILE unchanged.
  const struct {
    strings args;
    wanted outputs;
    // The destination expected, or "" where -d is not given. The rows that have one also ask for
    // the printout without a FILE, which the reader demands.
    const char* destination;
  } cases[] = {
      {{}, {{"summary", ""}}, ""},
      {{"--summary"}, {{"summary", ""}}, ""},
      {{"--csv"}, {{"csv", ""}}, ""},
      {{"-C-"}, {{"csv", "-"}}, ""},
      {{"--csv=t.csv", "-S"}, {{"summary", ""}, {"csv", "t.csv"}}, ""},
      {{"-SCt.csv"}, {{"summary", ""}, {"csv", "t.csv"}}, ""},
      {{"--chart", "c.svg"}, {{"chart", "c.svg"}}, ""},
      {{"-G", "-"}, {{"chart", "-"}}, ""},
      {{"-Gc.svg", "--print"}, {{"chart", "c.svg"}, {"printout", ""}}, ""},
      {{"--printout=p.txt"}, {{"printout", "p.txt"}}, ""},
      {{"-P", "-d", "office"}, {{"printout", ""}}, "office"},
      {{"--dest=lab", "--printout"}, {{"printout", ""}}, "lab"},
      {{"-S", "-C", "-Gc", "-P"},
       {{"summary", ""}, {"csv", ""}, {"chart", "c"}, {"printout", ""}},
       ""},
      {{"--json"}, {{"json", ""}}, ""},
      {{"-Jj.json", "--csv=c"}, {{"csv", "c"}, {"json", "j.json"}}, ""},
      {{"--js=-", "-SGx"},
       {{"summary", ""}, {"json", "-"}, {"chart", "x"}},
       ""},
      {{"--html", "h.html"}, {{"html", "h.html"}}, ""},
      {{"-SH", "h", "--print"},
       {{"summary", ""}, {"html", "h"}, {"printout", ""}},
       ""},
      {{"--ht=-"}, {{"html", "-"}}, ""},
      {{"-H-", "-Gc"}, {{"chart", "c"}, {"html", "-"}}, ""},
      // After "--" nothing more is read; nothing follows here.
      {{"--csv=x", "--"}, {{"csv", "x"}}, ""},
  };
  for (const auto& c : cases) {
    // The example's terms make the request complete, so what a row adds decides the outputs alone.
    strings args = with(example_options, c.args);
    parsed p = parse(args);
    ASSERT_EQ(p.req.what, action::compare) << shown(args) << p.req.error;
    expect_outputs(p.req, c.outputs, shown(args));
    EXPECT_EQ(p.req.destination, c.destination) << shown(args);
  }
}

// Options may come in any order around the terms, and the arguments the
// caller gave are left in the order it gave them.
TEST(Options, OrderDoesNotMatterAndTheArgumentsStayAsGiven) {
  // Outputs stand between the terms here, and the terms come in another order than the messages
  // list them.
  strings words = {"loancompare", "-m", "12",  "--csv=t", "-a",
                   "5",           "-f", ".1",  "-S",      "-r",
                   ".2",          "-s", ".01", "-c",      ".3"};
  // The pointers lead into the strings of words, so words must not grow or change while argv is in
  // use.
  std::vector<char*> argv;
  for (std::string& w : words) {
    argv.push_back(w.data());
  }
  // The copy is taken before the closing null is added; that null is removed again below, so that
  // both vectors have the same length when compared.
  std::vector<char*> before = argv;
  argv.push_back(nullptr);
  command_request req =
      parse_command_line(static_cast<int>(words.size()), argv.data());
  ASSERT_EQ(req.what, action::compare) << req.error;
  expect_outputs(req, {{"summary", ""}, {"csv", "t"}}, "");
  // The first and the last term of the vector, which shows that reading went on past the outputs
  // to the end.
  EXPECT_EQ(req.terms.length, 12);
  EXPECT_EQ(req.terms.maximum, .3);
  argv.pop_back();
  // This compares the pointers and not the text behind them: each must still be in its place, so a
  // reader that moved words about in the caller's vector would fail.
  EXPECT_EQ(argv, before);
  // The name is compared as text, since a name overwritten in place would keep its pointer and
  // pass the check above.
  EXPECT_STREQ(argv[0], "loancompare");
}

// The words count from left to right, and the first that settles the matter ends the reading. So
// "--help --frobnicate" is help, as the unknown option is not reached, while "-a x --help" is a
// usage error, as the bad amount comes first. With both -V and -h the earlier one wins. Missing
// terms do not matter to either request.
TEST(Options, HelpAndVersionWinOverWhatFollows) {
  const struct {
    strings args;
    action what;
  } cases[] = {
      {{"--help"}, action::help},
      {{"-h"}, action::help},
      {{"--he"}, action::help},
      // "--h" named --help alone before --html came, and still does.
      {{"--h"}, action::help},
      {with(example_options, {"--help"}), action::help},
      {{"--help", "--frobnicate"}, action::help},
      {{"-a", "x", "--help"}, action::usage_error},
      {{"--version"}, action::version},
      {{"-V", "-h"}, action::version},
      {{"--vers", "extra"}, action::version},
  };
  for (const auto& c : cases) {
    parsed p = parse(c.args);
    EXPECT_EQ(p.req.what, c.what) << shown(c.args);
  }
}

// Every usage error gives one line that names the problem; getopt's own
// errors give none, and its message on standard error instead, under the
// program's name whatever argv[0] was, with control characters visible.
TEST(Options, UsageErrorsNameTheProblem) {
  // All the terms that must be given except --months, so that the error has just that one to name.
  const strings five = {"-a",   "90000", "-f",  ".07", "-r",
                        ".045", "-s",    ".01", "-c",  ".095"};
  // Several rows fix which problem is named when there is more than one. Missing terms come in a
  // fixed order, whatever order the others were given in. They also come before a range that
  // depends on the term: "--initial-months 999" without --months is reported as missing terms. In
  // "12,400,500" with a term of 360 the first month out of range, 400, is named, and of the words
  // "x" and "y" the first.
  const struct {
    strings args;
    // The reader's own line, without the program's name and without a newline. It is empty where
    // getopt has reported the problem, so a row fills one of the two texts and leaves the other
    // "".
    const char* error;
    const char* getopt_message;  // what getopt wrote, or ""
  } cases[] = {
      {{"--frobnicate"}, "", "unrecognized option '--frobnicate'"},
      {{"--frob\033[2J"}, "", "unrecognized option '--frob\\033[2J'"},
      {{"-x"}, "", "invalid option -- 'x'"},
      {{"--c", ".09"},
       "",
       "option '--c' is ambiguous; possibilities: '--cap' '--caps' '--csv' "
       "'--chart'"},
      {{"-m"}, "", "option requires an argument -- 'm'"},
      {{"--chart"}, "", "option '--chart' requires an argument"},
      {{"-H"}, "", "option requires an argument -- 'H'"},
      {with(example_options, {"--summary=x"}), "",
       "option '--summary' doesn't allow an argument"},
      {five, "missing --months", ""},
      {{"-S"},
       "missing --amount, --fixed-rate, --arm-rate, --step, --cap, --months",
       ""},
      {{"-c", ".1", "-a", "1"},
       "missing --fixed-rate, --arm-rate, --step, --months",
       ""},
      {with(example_options, {"-f", ".07"}), "--fixed-rate is given twice", ""},
      {with(example_options, {"--csv", "-C"}), "--csv is given twice", ""},
      {with(example_options, {"-Ga", "-Gb"}), "--chart is given twice", ""},
      {with(example_options, {"-P", "-d", "a", "-d", "b"}),
       "--destination is given twice", ""},
      {{"-a", "9e"}, "--amount '9e' is not a number", ""},
      {{"-a", "\t1"}, "--amount '\\0111' is not a number", ""},
      {{"-f", "1e400"}, "--fixed-rate '1e400' is not a finite number", ""},
      {{"-a", "-0"}, "--amount '-0' must be above 0", ""},
      {{"-r", "-1e-300"}, "--arm-rate '-1e-300' must be at least 0", ""},
      {{"-c", "1"},
       "--cap '1' must be below 1: rates are fractions, write 0.01 for 1 %",
       ""},
      {{"-s", "99.5"},
       "--step '99.5' must be below 1: rates are fractions, write 0.995 for "
       "99.5 %",
       ""},
      {{"-f", "100"},
       "--fixed-rate '100' must be below 1: rates are fractions, write .07 "
       "for 7 %",
       ""},
      {{"-m", "12x"},
       "--months '12x' is not a whole number of months from 1 to 32767",
       ""},
      // 2 to the 64th and 360: no wrapping round to 360.
      {{"-m", "18446744073709551976"},
       "--months '18446744073709551976' is not a whole number of months from "
       "1 to 32767",
       ""},
      {{"-m", ""},
       "--months '' is not a whole number of months from 1 to 32767",
       ""},
      {{"-m", "00000000000000000000000012"},
       "missing --amount, --fixed-rate, "
       "--arm-rate, --step, --cap",
       ""},
      {with(example_options, {"--chart="}),
       "--chart needs a name that is not empty", ""},
      {with(example_options, {"--printout="}),
       "--printout needs a name that is not empty", ""},
      {with(example_options, {"--html="}),
       "--html needs a name that is not empty", ""},
      {with(example_options, {"-Ha", "--html=b"}), "--html is given twice", ""},
      {with(example_options, {"-P", "-d", ""}),
       "--destination needs a name that is not empty", ""},
      {with(example_options, {"-d", "office"}),
       "--destination needs --printout without a FILE", ""},
      {with(example_options, {"-d", "office", "-P-"}),
       "--destination needs --printout without a FILE", ""},
      {with(example_options, {"x", "y"}), "unexpected argument 'x'", ""},
      {with(example_options, {"--csv", "t.csv"}),
       "unexpected argument 't.csv' (an output's FILE is written "
       "--csv=t.csv)",
       ""},
      {with(example_options, {"--pr", "\033p"}),
       "unexpected argument '\\033p' (an output's FILE is written "
       "--printout=\\033p)",
       ""},
      {with(example_options, {"-SP", "p"}),
       "unexpected argument 'p' (an output's FILE is written -Pp)", ""},
      {with(example_options, {"--chart", "c", "t"}), "unexpected argument 't'",
       ""},
      {with(example_options, {"--json", "j"}),
       "unexpected argument 'j' (an output's FILE is written --json=j)", ""},
      {with(example_options, {"-J", "j"}),
       "unexpected argument 'j' (an output's FILE is written -Jj)", ""},
      // The optional terms: their own ranges, then those of the term.
      {with(example_options, {"--initial-months", "0"}),
       "--initial-months '0' is not a whole number of months from 1 to the "
       "term",
       ""},
      {with(example_options, {"--adjust-every=6x"}),
       "--adjust-every '6x' is not a whole number of months from 1 to the "
       "term",
       ""},
      {with(example_options, {"--initial-months", "361"}),
       "--initial-months '361' must be from 1 to the term, 360 months", ""},
      {{"-a", "1", "-f", "0", "-r", "0", "-s", "0", "-c", "0", "-m", "1",
        "--adjust-every", "2"},
       "--adjust-every '2' must be from 1 to the term, 1 month",
       ""},
      {with(example_options, {"--horizon", "12,400,500"}),
       "--horizon '400' must be from 1 to the term, 360 months", ""},
      {with(example_options, {"--horizon", "12,,60"}),
       "--horizon '12,,60' is not a list of whole numbers of months, each "
       "from 1 to the term",
       ""},
      {with(example_options, {"--horizon", "1", "--horizon", "2"}),
       "--horizon is given twice", ""},
      {with(example_options, {"--first-step", "2"}),
       "--first-step '2' must be below 1: rates are fractions, write 0.02 "
       "for 2 %",
       ""},
      {with(example_options, {"--arm-costs", "-1"}),
       "--arm-costs '-1' must be at least 0", ""},
      {with(example_options, {"--fixed-costs", "inf"}),
       "--fixed-costs 'inf' is not a number", ""},
      {{"--initial-months", "999"},
       "missing --amount, --fixed-rate, "
       "--arm-rate, --step, --cap, --months",
       ""},
      {{"--a", "1"},
       "",
       "option '--a' is ambiguous; possibilities: '--amount' '--arm-rate' "
       "'--adjust-every' '--arm-costs' '--arm-points'"},
      {{"--first"}, "", "option '--first-step' requires an argument"},
      // The printout shows a rate a year: a schedule off the year starts is
      // refused, whatever the printout's FILE.
      {with(example_options,
            {"--initial-months", "60", "--adjust-every", "6", "-P"}),
       "--printout shows one ARM rate a year, but this ARM adjusts in months "
       "that do not begin a year; use --csv or --json instead",
       ""},
      {with(example_options, {"--initial-months", "6", "-Pp.txt"}),
       "--printout shows one ARM rate a year, but this ARM adjusts in months "
       "that do not begin a year; use --csv or --json instead",
       ""},
  };
  // The checks do not stop the test, so one run shows each row that fails.
  for (const auto& c : cases) {
    parsed p = parse(c.args);
    EXPECT_EQ(p.req.what, action::usage_error) << shown(c.args);
    EXPECT_EQ(p.req.error, c.error) << shown(c.args);
    // Builds the whole of what standard error must hold. parse passes "/usr/bin/loancompare" as
    // argv[0], yet the line must begin with the bare "loancompare: ". Where getopt has nothing to
    // say the text is empty, which also shows that the reader returns its own error in the request
    // and does not print it.
    std::string message =
        *c.getopt_message == '\0'
            ? ""
            : "loancompare: " + std::string(c.getopt_message) + "\n";
    EXPECT_EQ(p.err, message) << shown(c.args);
  }
}

}  // namespace
