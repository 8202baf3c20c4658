// The ARM's note and its scenarios on the command line: what the options
// put in the request, and the faults, each a usage error that writes
// nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "command_line_words.h"
#include "option_parse.h"
#include "run_program.h"

namespace {

using action = command_request::action;

// The example's terms but the ARM's starting rate, which each case gives.
const strings without_start = {"-a",  "90000", "-f",   ".07", "-s",
                               ".01", "-c",    ".095", "-m",  "360"};

// Units of a decimal rate: the rate times 10^18.
constexpr std::int64_t e15 = 1'000'000'000'000'000;

// The request of `args` with `text` on standard input, read by the option
// reader itself as a user's shell would give it; `read` is how much of it
// was read.
parsed parse_with_input(const strings& args, const std::string& text,
                        off_t& read) {
  FILE* input = std::tmpfile();
  std::fputs(text.c_str(), input);
  std::fflush(input);
  lseek(fileno(input), 0, SEEK_SET);
  int saved = dup(STDIN_FILENO);
  dup2(fileno(input), STDIN_FILENO);
  parsed p = parse(args);
  dup2(saved, STDIN_FILENO);
  close(saved);
  read = lseek(fileno(input), 0, SEEK_CUR);
  std::fclose(input);
  return p;
}

// What the options put in the request: the note's decimals as typed, the
// scenarios in the order named, the defaults where nothing is given.
TEST(ArmScenarioOptions, PutTheNoteAndTheScenariosInTheRequest) {
  struct optional_units {
    bool given;
    std::int64_t units;
  };
  const optional_units none{false, 0};
  // clang-format off
  const struct {
    strings args;
    std::int64_t start, first_step, step, cap;  // units
    optional_units index, margin, floor;
    rate_rounding rounding;
    std::int64_t round_to;
    std::vector<scenario_kind> scenarios;
    bool scenario_given;
  } cases[] = {
      // Nothing of the note: its defaults, the worst case alone.
      {{"-r", ".045"},
       45 * e15, 10 * e15, 10 * e15, 95 * e15,
       none, none, none,
       rate_rounding::nearest, 1'250'000'000'000'000,
       {scenario_kind::worst}, false},
      // The rates as written, whatever their form; the first step given.
      {{"-r", "4.5e-2", "--first-step=.02"},
       45 * e15, 20 * e15, 10 * e15, 95 * e15,
       none, none, none,
       rate_rounding::nearest, 1'250'000'000'000'000,
       {scenario_kind::worst}, false},
      {{"-r", ".045", "--index=.0325", "--margin", "2.25E-2",
        "--rounding=up", "--round-to", ".0025", "--scenario=unchanged,worst"},
       45 * e15, 10 * e15, 10 * e15, 95 * e15,
       {true, 325 * e15 / 10}, {true, 225 * e15 / 10}, none,
       rate_rounding::up, 2'500'000'000'000'000,
       {scenario_kind::unchanged, scenario_kind::worst}, true},
      // A floor at the cap; a margin above the cap under a floor below it;
      // an index of 0, and one below the smallest rate.
      {{"-r", ".045", "--floor=.095", "--scenario=best", "--rounding=none"},
       45 * e15, 10 * e15, 10 * e15, 95 * e15,
       none, none, {true, 95 * e15},
       rate_rounding::none, 1'250'000'000'000'000,
       {scenario_kind::best}, true},
      {{"-r", ".045", "--margin=.1", "--floor=.05", "--index=0",
        "--rounding=down", "--scenario=worst"},
       45 * e15, 10 * e15, 10 * e15, 95 * e15,
       {true, 0}, {true, 100 * e15}, {true, 50 * e15},
       rate_rounding::down, 1'250'000'000'000'000,
       {scenario_kind::worst}, true},
      {{"-r", ".045", "--index=1e-9", "--margin=0", "--rounding=nearest",
        "--scenario=best,unchanged,worst"},
       45 * e15, 10 * e15, 10 * e15, 95 * e15,
       {true, 1'000'000'000}, {true, 0}, none,
       rate_rounding::nearest, 1'250'000'000'000'000,
       {scenario_kind::best, scenario_kind::unchanged, scenario_kind::worst},
       true},
      // Percents, read in decimal as their fractions are: 2.25% is the
      // very .0225, and .125% the eighth .00125.
      {{"-r", "4.5%", "--first-step=2.5%",
        "--index=3.25%", "--margin=2.25%", "--floor=.125%",
        "--round-to=.25%", "--scenario=unchanged"},
       45 * e15, 25 * e15, 10 * e15, 95 * e15,
       {true, 325 * e15 / 10}, {true, 225 * e15 / 10}, {true, 125 * e15 / 100},
       rate_rounding::nearest, 2'500'000'000'000'000,
       {scenario_kind::unchanged}, true},
      {{"-r", ".045", "--index=0%", "--margin=+2.375%", "--round-to=.125%",
        "--scenario=unchanged"},
       45 * e15, 10 * e15, 10 * e15, 95 * e15,
       {true, 0}, {true, 23'750'000'000'000'000}, none,
       rate_rounding::nearest, 1'250'000'000'000'000,
       {scenario_kind::unchanged}, true},
      // Abbreviated, as any long option may be.
      {{"-r", ".045", "--ma=.02", "--fl=.03", "--sc=best", "--roundi=up",
        "--round-=.005"},
       45 * e15, 10 * e15, 10 * e15, 95 * e15,
       none, {true, 20 * e15}, {true, 30 * e15},
       rate_rounding::up, 5 * e15,
       {scenario_kind::best}, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    strings args = with(without_start, c.args);
    parsed p = parse(args);
    ASSERT_EQ(p.req.what, action::compare) << shown(args) << p.req.error;
    const arm_note& n = p.req.note;
    EXPECT_EQ(n.start.units, c.start) << shown(args);
    EXPECT_EQ(n.first_step.units, c.first_step) << shown(args);
    EXPECT_EQ(n.step.units, c.step) << shown(args);
    EXPECT_EQ(n.cap.units, c.cap) << shown(args);
    for (auto [got, want, name] : {std::tuple{n.index, c.index, "index"},
                                   std::tuple{n.margin, c.margin, "margin"},
                                   std::tuple{n.floor, c.floor, "floor"}}) {
      EXPECT_EQ(got.has_value(), want.given) << name << shown(args);
      EXPECT_EQ(got.value_or(decimal_rate{0}).units, want.units)
          << name << shown(args);
    }
    EXPECT_EQ(n.rounding, c.rounding) << shown(args);
    EXPECT_EQ(n.round_to.units, c.round_to) << shown(args);
    EXPECT_EQ(p.req.scenarios, c.scenarios) << shown(args);
    EXPECT_EQ(p.req.scenario_given, c.scenario_given) << shown(args);
    EXPECT_TRUE(p.req.index_path.empty()) << shown(args);
  }
  // --caps gives the note its steps and its cap in decimal: 5.75% plus 5
  // points is exactly .1075; caps with more decimals than the note holds
  // do only for the worst case.
  const strings quoted_terms = {"-a",    "90000", "-f",  ".07",    "-r",
                                "5.75%", "-m",    "360", "--caps", "2/1.5/5"};
  parsed q = parse(with(quoted_terms, {"--scenario=best", "--floor=3%"}));
  ASSERT_EQ(q.req.what, action::compare) << q.req.error;
  EXPECT_EQ(q.req.note.start.units, 575 * e15 / 10);
  EXPECT_EQ(q.req.note.first_step.units, 20 * e15);
  EXPECT_EQ(q.req.note.step.units, 15 * e15);
  EXPECT_EQ(q.req.note.cap.units, 1075 * e15 / 10);
  EXPECT_EQ(q.req.note.floor.value_or(decimal_rate{0}).units, 30 * e15);
  const strings fine_caps = {
      "-a",    "90000", "-f",  ".07",    "-r",
      "5.75%", "-m",    "360", "--caps", "2.00000000000000000001/2/5"};
  q = parse(fine_caps);
  ASSERT_EQ(q.req.what, action::compare) << q.req.error;
  q = parse(with(fine_caps, {"--scenario=best", "--floor=3%"}));
  ASSERT_EQ(q.req.what, action::usage_error);
  EXPECT_EQ(q.req.error,
            "--caps '2.00000000000000000001/2/5' has more than 18 decimals: "
            "with --margin, --floor or a scenario other than worst the ARM's "
            "rates are held as the decimals written");
  // The terms' doubles stay what they were; a rate with more decimals
  // than the note holds is still taken for the worst case alone.
  parsed p = parse(with(without_start, {"-r", ".0450000000000000000001"}));
  ASSERT_EQ(p.req.what, action::compare) << p.req.error;
  EXPECT_EQ(p.req.terms.arm_i_r, .045);
  p = parse(with(without_start,
                 {"-r", ".0450000000000000000001", "--scenario=worst"}));
  ASSERT_EQ(p.req.what, action::compare) << p.req.error;
}

// The index path, from a file or from standard input, in the request.
TEST(ArmScenarioOptions, ReadTheIndexPathFromItsFile) {
  const std::string text =
      "# a made-up course\r\nmonth,index\r\n0,.03\r\n\r\n24, 1.5%\r\n"
      "360,+.0001\r\n";
  const std::vector<std::pair<int, std::int64_t>> points = {
      {0, 30 * e15}, {24, 15 * e15}, {360, 100'000'000'000'000}};
  temp_dir dir;
  write_file(dir.file("index.txt"), text);
  strings args = with(example_options, {"--margin=.0225", "--scenario=path",
                                        "--index-path", dir.file("index.txt")});
  off_t read = 0;
  for (const parsed& p :
       {parse(args),
        parse_with_input(
            with(example_options,
                 {"--margin=.0225", "--scenario=path,worst", "--index-path=-"}),
            text, read)}) {
    ASSERT_EQ(p.req.what, action::compare) << p.req.error;
    ASSERT_EQ(p.req.index_path.size(), points.size());
    for (size_t k = 0; k < points.size(); ++k) {
      EXPECT_EQ(p.req.index_path[k].month, points[k].first) << k;
      EXPECT_EQ(p.req.index_path[k].index.units, points[k].second) << k;
    }
  }
  EXPECT_EQ(read, static_cast<off_t>(text.size()));
  // Standard input is read only when the rest of the request is sound.
  parsed p = parse_with_input(
      with(example_options, {"--scenario=best,path", "--index-path=-"}),
      "0,.03\n", read);
  EXPECT_EQ(p.req.error, "--scenario best needs --floor or --margin");
  EXPECT_EQ(read, 0);
  p = parse_with_input(with(example_options, {"--index-path=-"}), "0,.03\n",
                       read);
  EXPECT_EQ(p.req.error,
            "--index-path standard input needs --scenario to name path");
  EXPECT_EQ(read, 0);
}

// A file the cases write, with its contents, and the words of a case
// naming it as FILE, DIR for the case's directory.
struct case_file {
  const char* name;
  const char* text;
};

std::string with_dir(const std::string& word, const std::string& dir) {
  std::string w = word;
  for (size_t at; (at = w.find("DIR")) != std::string::npos;) {
    w.replace(at, 3, dir);
  }
  return w;
}

// Every fault: exit status 2, one line that names the option (and the
// file and its line where there is one), nothing on standard output, no
// file written or left behind.
TEST(ArmScenarioOptions, FaultsAreUsageErrorsThatWriteNothing) {
  const std::string not_found = std::strerror(ENOENT);
  const std::string a_directory = std::strerror(EISDIR);
  const std::string too_large = std::strerror(EFBIG);
  const struct {
    strings args;
    case_file file;
    std::string line;
    const char* input = "";
  } cases[] = {
      // Scenarios that lack their terms, names that are none.
      {{"--scenario=unchanged"}, {}, "--scenario unchanged needs --index"},
      {{"--scenario=worst,unchanged", "--index=.03"},
       {},
       "--scenario unchanged needs --margin"},
      {{"--scenario=best", "--index=.03"},
       {},
       "--scenario best needs --floor or --margin"},
      {{"--scenario=path", "--index-path=DIR/i.txt"},
       {"i.txt", "0,.03\n"},
       "--scenario path needs --margin"},
      {{"--scenario=path", "--margin=.02", "--index-path=DIR/i.txt"},
       {"i.txt", "13,.03\n"},
       ""},  // a line in the first adjustment's month
      {{"--scenario=path", "--margin=.02", "--index-path=DIR/i.txt"},
       {"i.txt", "14,.03\n"},
       "--scenario path needs --index: no line of --index-path 'DIR/i.txt' "
       "comes at or before the first adjustment, month 13"},
      {{"--scenario=bogus"},
       {},
       "--scenario 'bogus' is not worst, unchanged, best or path"},
      {{"--scenario=worst,Best"},
       {},
       "--scenario 'worst,Best' names 'Best', which is not worst, unchanged, "
       "best or path"},
      {{"--scenario=worst,"},
       {},
       "--scenario 'worst,' names '', which is not worst, unchanged, best or "
       "path"},
      {{"--scenario="},
       {},
       "--scenario '' is not worst, unchanged, best or path"},
      {{"--scenario=best,worst,best", "--floor=.02"},
       {},
       "--scenario 'best,worst,best' names best twice"},
      {{"--scenario=worst", "--scenario=best"},
       {},
       "--scenario is given twice"},
      // A floor above the cap, given or the margin's.
      {{"--floor=.0950000001"},
       {},
       "--floor 0.0950000001 is above --cap 0.095"},
      {{"--margin=.1", "--index=.01"},
       {},
       "--margin 0.1, the floor without --floor, is above --cap 0.095"},
      // The index path and its scenario, each without the other.
      {{"--index-path=DIR/i.txt"},
       {"i.txt", "0,.03\n"},
       "--index-path 'DIR/i.txt' needs --scenario to name path"},
      {{"--scenario=best,path", "--margin=.02"},
       {},
       "--scenario path needs --index-path"},
      {{"--scenario=path", "--margin=.02", "--index-path="},
       {},
       "--index-path '' names no file"},
      // A path file that cannot be read, and the parser's faults.
      {{"--scenario=path", "--margin=.02", "--index-path=DIR/none.txt"},
       {},
       "--index-path 'DIR/none.txt' cannot be read: " + not_found},
      {{"--scenario=path", "--margin=.02", "--index-path=DIR"},
       {},
       "--index-path 'DIR' cannot be read: " + a_directory},
      // Reading stops at 16 MiB, where no index path of any term ends.
      {{"--scenario=path", "--margin=.02", "--index-path=/dev/zero"},
       {},
       "--index-path '/dev/zero' cannot be read: " + too_large},
      {{"--scenario=path", "--margin=.02", "--index-path=DIR/i.txt"},
       {"i.txt", "0,.03\n24,x\n"},
       "--index-path 'DIR/i.txt', line 2: not MONTH,INDEX"},
      {{"--scenario=path", "--margin=.02", "--index-path=DIR/i.txt"},
       {"i.txt", "month,index\n0,.03\n361,.02\n"},
       "--index-path 'DIR/i.txt', line 3: month 361 outside the term, 0 to "
       "360"},
      {{"--scenario=path", "--margin=.02", "--index-path=DIR/i.txt"},
       {"i.txt", "0,.03\n24,.02\n12,.01\n"},
       "--index-path 'DIR/i.txt', line 3: month 12 not after month 24 before "
       "it"},
      {{"--scenario=path", "--margin=.02", "--index-path=DIR/i.txt"},
       {"i.txt", "0,100%\n"},
       "--index-path 'DIR/i.txt', line 1: index not below 1"},
      {{"--scenario=path", "--margin=.02", "--index-path=DIR/i.txt"},
       {"i.txt", "# none\n\n"},
       "--index-path 'DIR/i.txt': no MONTH,INDEX line"},
      {{"--scenario=path", "--margin=.02", "--index-path=-"},
       {},
       "--index-path standard input, line 2: index below 0",
       "0,.03\n12,-.01\n"},
      // The note's values out of their ranges.
      {{"--index=1"},
       {},
       "--index '1' must be below 1: rates are fractions, write 0.01 for 1 %"},
      {{"--index=-.0001"}, {}, "--index '-.0001' must be at least 0"},
      {{"--index=.0000000000000000001"},
       {},
       "--index '.0000000000000000001' has more than 18 decimals"},
      {{"--margin=1e-8"},
       {},
       "--margin '1e-8' must be 0 or at least 0.0000002: a smaller rate's "
       "interest is lost to rounding"},
      {{"--floor=x"}, {}, "--floor 'x' is not a number"},
      {{"--index=100%"}, {}, "--index '100%' must be below 100%"},
      {{"--margin=2.25"},
       {},
       "--margin '2.25' must be below 1: rates are fractions, write 0.0225 "
       "for 2.25 %"},
      {{"--floor=2,5%"},
       {},
       "--floor '2,5%' is not a rate: write a fraction (.065) or a percent, "
       "digits with at most one point and a % (6.5%, .125%)"},
      {{"--index=-.01%"}, {}, "--index '-.01%' must be at least 0"},
      {{"--round-to=100%"}, {}, "--round-to '100%' must be below 100%"},
      {{"--round-to=0%"}, {}, "--round-to '0%' must be above 0"},
      {{"--rounding=half-up"},
       {},
       "--rounding 'half-up' is not nearest, up, down or none"},
      {{"--round-to=0"}, {}, "--round-to '0' must be above 0"},
      {{"--round-to=-.00125"}, {}, "--round-to '-.00125' must be above 0"},
      {{"--round-to=1"},
       {},
       "--round-to '1' must be below 1: .00125 is an eighth of a point"},
      {{"--round-to=1e-19"},
       {},
       "--round-to '1e-19' has more than 18 decimals"},
      // The ARM's rates where the note needs their decimals.
      {{"--first-step=.0200000000000000000001", "--scenario=worst,best",
        "--floor=.03"},
       {},
       "--first-step '.0200000000000000000001' has more than 18 decimals: "
       "with --margin, --floor or a scenario other than worst the ARM's "
       "rates are held as the decimals written"},
      // More than one scenario in the printout.
      {{"--scenario=worst,best", "--floor=.03", "--printout=DIR/p.txt"},
       {},
       "--printout shows one scenario of the ARM, but --scenario names "
       "several; use --summary, --csv, --json or --html for them"},
  };
  for (const auto& c : cases) {
    temp_dir dir;
    strings args = example_options;
    for (const std::string& a : c.args) {
      args.push_back(with_dir(a, dir.path));
    }
    std::string csv = dir.file("t.csv");
    args.push_back("--csv=" + csv);
    std::vector<std::string> before;
    if (c.file.name != nullptr) {
      write_file(dir.file(c.file.name), c.file.text);
    }
    for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
      before.push_back(e.path().filename());
    }
    program_options options;
    options.args = args;
    options.capture_errors = true;
    program_run r = run_program(c.input, options);
    std::string line = with_dir(c.line, dir.path);
    if (line.empty()) {
      EXPECT_EQ(r.status, 0) << shown(args) << "\n" << r.err;
      continue;
    }
    EXPECT_EQ(r.status, 2) << shown(args);
    EXPECT_EQ(r.out, "") << shown(args);
    EXPECT_EQ(r.err, "loancompare: " + line + "\n" + try_help) << shown(args);
    std::vector<std::string> after;
    for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
      after.push_back(e.path().filename());
    }
    EXPECT_EQ(after, before) << shown(args);
  }
}

}  // namespace
