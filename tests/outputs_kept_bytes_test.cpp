// Every byte the command line writes, held against the outputs kept in
// tests/fixtures/command_line (whose figures figures_kept_outputs_test.py
// works out afresh): --help, --version, for each term set the summary,
// the CSV table, the chart, the JSON document and the printout, to files
// and to standard output, for each schedule those and the HTML page, and
// the HTML pages. And terms whose figures are absurd write every
// output whole.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "command_output.h"
#include "run_program.h"

namespace {

const std::string kept = FIXTURES "/command_line/";

// One term set of terms.txt: its name and its six terms as options.
struct term_set {
  std::string name;
  strings terms;
};

// The term sets of terms.txt, or of another list in its form.
std::vector<term_set> term_sets(const std::string& list = "terms.txt") {
  std::vector<term_set> sets;
  std::ifstream in(kept + list);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    term_set s;
    if (!(words >> s.name) || s.name[0] == '#') {
      continue;
    }
    for (std::string w; words >> w;) {
      s.terms.push_back(w);
    }
    sets.push_back(s);
  }
  return sets;
}

std::string kept_file(const std::string& name) {
  std::optional<std::string> bytes = read_file(kept + name);
  EXPECT_TRUE(bytes.has_value()) << kept + name;
  return bytes.value_or("");
}

// Where `actual` first differs from `expected`: the line, both ways, or
// "" when they are the same. Keeps a failure readable when an output runs
// to hundreds of kilobytes.
std::string first_difference(const std::string& expected,
                             const std::string& actual) {
  if (expected == actual) {
    return "";
  }
  size_t at = 0;
  while (at < expected.size() && at < actual.size() &&
         expected[at] == actual[at]) {
    ++at;
  }
  size_t start = expected.rfind('\n', at == 0 ? 0 : at - 1);
  start = start == std::string::npos ? 0 : start + 1;
  auto line_at = [&](const std::string& text) {
    size_t end = text.find('\n', start);
    return start > text.size() ? std::string("(the end)")
                               : text.substr(start, end - start);
  };
  size_t line = 1;
  for (size_t i = 0; i < start; ++i) {
    line += expected[i] == '\n';
  }
  std::ostringstream out;
  out << "line " << line << " (byte " << at << ") of " << expected.size()
      << " kept bytes, " << actual.size()
      << " written:\n  kept:    " << line_at(expected)
      << "\n  written: " << line_at(actual);
  return out.str();
}

#define EXPECT_KEPT(kept_name, actual) \
  EXPECT_EQ(first_difference(kept_file(kept_name), actual), "") << kept_name

TEST(CommandLineOutputs, HelpAndVersionAreKept) {
  for (const char* help : {"--help", "-h", "--he"}) {
    program_run run = run_with({help});
    EXPECT_EQ(run.status, 0) << help;
    EXPECT_EQ(run.err, "") << help;
    EXPECT_KEPT("help.txt", run.out);
  }
  for (const char* version : {"--version", "-V", "--vers"}) {
    program_run run = run_with({version});
    EXPECT_EQ(run.status, 0) << version;
    EXPECT_EQ(run.err, "") << version;
    EXPECT_KEPT("version.txt", run.out);
  }
}

// The outputs a kept term set is held to: by its option, the file name
// it is written to in a run of all of them and the suffix of its kept file.
struct kept_output {
  const char* option;  // "--csv"; "" for the summary, on standard output
  const char* file;
  const char* suffix;
};

const kept_output summary_output = {"", "", ".summary.txt"};
const kept_output csv_output = {"--csv", "t.csv", ".csv"};
const kept_output chart_output = {"--chart", "c.svg", ".svg"};
const kept_output json_output = {"--json", "d.json", ".json"};
const kept_output html_output = {"--html", "p.html", ".html"};
const kept_output printout_output = {"--printout", "p.txt", ".printout.txt"};

// Every output of `s` among `outputs` as kept: all at once, the summary
// on standard output and the rest to files, and then each alone on
// standard output.
void expect_every_output_kept(const term_set& s,
                              const std::vector<kept_output>& outputs) {
  SCOPED_TRACE(s.name);
  temp_dir dir;
  strings all_args = {"-S"};
  for (const kept_output& o : outputs) {
    if (o.file[0] != '\0') {
      all_args.push_back(std::string(o.option) + "=" + dir.file(o.file));
    }
  }
  program_run all = run_with(with(s.terms, all_args));
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.err, "");
  for (const kept_output& o : outputs) {
    EXPECT_KEPT(
        s.name + o.suffix,
        o.file[0] == '\0' ? all.out : read_file(dir.file(o.file)).value_or(""));
  }
  // Each alone on standard output: the same bytes.
  for (const kept_output& o : outputs) {
    strings alone;
    if (o.option[0] != '\0') {
      alone.push_back(std::string(o.option) + "=-");
    }
    program_run run = run_with(with(s.terms, alone));
    EXPECT_EQ(run.status, 0) << o.suffix;
    EXPECT_EQ(run.err, "") << o.suffix;
    EXPECT_KEPT(s.name + o.suffix, run.out);
  }
}

TEST(CommandLineOutputs, EveryOutputOfEveryTermSetIsKept) {
  std::vector<term_set> sets = term_sets();
  ASSERT_GE(sets.size(), 11u);
  for (const term_set& s : sets) {
    expect_every_output_kept(s, {summary_output, csv_output, chart_output,
                                 json_output, printout_output});
    // The forms without a FILE write to standard output too.
    for (const kept_output& o : {csv_output, json_output}) {
      program_run run = run_with(with(s.terms, {o.option}));
      EXPECT_EQ(run.status, 0) << s.name << " " << o.option;
      EXPECT_KEPT(s.name + o.suffix, run.out);
    }
  }
}

// The term sets with an ARM's schedule, up-front costs and a horizon: every
// output, the HTML page among them, and the printout where it is kept; where
// it is not, the schedule does not allow it, and --printout is refused.
TEST(CommandLineOutputs, EveryOutputOfEveryScheduleIsKept) {
  std::vector<term_set> sets = term_sets("schedules.txt");
  ASSERT_GE(sets.size(), 2u);
  int printed = 0;
  for (const term_set& s : sets) {
    std::vector<kept_output> outputs = {summary_output, csv_output,
                                        chart_output, json_output, html_output};
    if (read_file(kept + s.name + ".printout.txt")) {
      outputs.push_back(printout_output);
      ++printed;
    } else {
      program_run run = run_with(with(s.terms, {"--printout=-"}));
      EXPECT_EQ(run.status, 2) << s.name;
      EXPECT_EQ(run.out, "") << s.name;
      EXPECT_EQ(run.err.rfind("loancompare: --printout shows one ARM rate a "
                              "year, but this ARM adjusts in months that do "
                              "not begin a year",
                              0),
                0u)
          << s.name << ": " << run.err;
    }
    expect_every_output_kept(s, outputs);
  }
  // One schedule at least is kept with its printout, and one without.
  EXPECT_GE(printed, 1);
  EXPECT_LT(printed, static_cast<int>(sets.size()));
}

// The term sets that name several scenarios: every output but the
// printout kept, and the printout, which shows one ARM rate a year of one
// ARM, refused.
TEST(CommandLineOutputs, EveryOutputOfEveryScenarioSetIsKept) {
  std::vector<term_set> sets = term_sets("scenarios.txt");
  ASSERT_GE(sets.size(), 2u);
  for (const term_set& s : sets) {
    program_run run = run_with(with(s.terms, {"--printout=-"}));
    EXPECT_EQ(run.status, 2) << s.name;
    EXPECT_EQ(run.out, "") << s.name;
    // The 5/6 ARM's schedule is refused before its scenarios are.
    EXPECT_EQ(run.err.rfind("loancompare: --printout shows one ", 0), 0u)
        << s.name << ": " << run.err;
    expect_every_output_kept(s, {summary_output, csv_output, chart_output,
                                 json_output, html_output});
  }
}

// The worst case named alone is the figures without --scenario, to the
// digit: the CSV is every term set's kept table with a last field
// "scenario" and "worst" in every record, the JSON its kept document with
// "scenarios" of the one worst case (its payments, summary and months
// those of the top level), and the summary its kept text.
TEST(CommandLineOutputs, TheWorstCaseNamedIsTheFiguresWithoutIt) {
  for (const std::string list : {"terms.txt", "schedules.txt"}) {
    for (const term_set& s : term_sets(list)) {
      SCOPED_TRACE(s.name);
      program_run csv = run_with(with(s.terms, {"--scenario=worst", "-C"}));
      std::string want;
      std::string kept_csv = kept_file(s.name + ".csv");
      for (size_t at = 0, end; at < kept_csv.size(); at = end + 2) {
        end = kept_csv.find("\r\n", at);
        want += kept_csv.substr(at, end - at) +
                (at == 0 ? ",scenario\r\n" : ",worst\r\n");
      }
      EXPECT_EQ(first_difference(want, csv.out), "");
      program_run summary = run_with(with(s.terms, {"--scenario=worst"}));
      EXPECT_EQ(
          first_difference(kept_file(s.name + ".summary.txt"), summary.out),
          "");
      program_run json = run_with(with(s.terms, {"--scenario=worst", "-J"}));
      std::string kept_json = kept_file(s.name + ".json");
      size_t payments = kept_json.find("\"payments\":");
      ASSERT_NE(payments, std::string::npos);
      std::string pass =
          kept_json.substr(payments, kept_json.size() - 2 - payments);
      EXPECT_EQ(
          first_difference(kept_json.substr(0, kept_json.size() - 2) +
                               ",\n\"scenarios\":[\n{\"name\":\"worst\",\n" +
                               pass + "}]}\n",
                           json.out),
          "");
    }
  }
}

// The HTML page of each term set of pages.txt, on standard output and to a
// file: its words, style sheet and layout as kept.
TEST(CommandLineOutputs, EveryKeptPageIsTheSame) {
  std::vector<term_set> sets = term_sets("pages.txt");
  ASSERT_GE(sets.size(), 2u);
  for (const term_set& s : sets) {
    SCOPED_TRACE(s.name);
    program_run run = run_with(with(s.terms, {"--html=-"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_KEPT(s.name + ".html", run.out);
    temp_dir dir;
    run = run_with(with(s.terms, {"-H", dir.file("p.html")}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_KEPT(s.name + ".html", read_file(dir.file("p.html")).value_or(""));
  }
}

// Terms at the edges of what the options accept, whose figures run to 17
// digits or to payments of nothing at all: every output is written whole,
// and nothing aborts.
TEST(CommandLineOutputs, AbsurdFiguresWriteEveryOutputWhole) {
  const strings cases[] = {
      {"-a", "1e13", "-f", ".9999999999999999", "-r", ".9999999999999999", "-s",
       ".9999999999999999", "-c", ".9999999999999999", "-m", "32767"},
      {"-a", "1e13", "-f", "0", "-r", "0", "-s", "0", "-c", "0", "-m", "1"},
      {"-a", "1e13", "-f", ".99", "-r", "0", "-s", "2e-7", "-c", ".99", "-m",
       "600"},
      {"-a", "0.005", "-f", ".07", "-r", ".045", "-s", ".01", "-c", ".095",
       "-m", "360"},
      {"-a", "0.005", "-f", "2e-7", "-r", "2e-7", "-s", "2e-7", "-c", ".5",
       "-m", "32767"},
      {"-a", "90000", "-f", ".07", "-r", ".999", "-s", ".001", "-c", "0", "-m",
       "32767"},
  };
  for (const strings& terms : cases) {
    std::string shown;
    for (const std::string& t : terms) {
      shown += " " + t;
    }
    SCOPED_TRACE(shown);
    temp_dir dir;
    program_run run =
        run_with(with(terms, {"-S", "--csv=" + dir.file("t.csv"),
                              "--chart=" + dir.file("c.svg"),
                              "--printout=" + dir.file("p.txt")}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    int months = std::stoi(terms.back());
    // The summary on standard output; the table's header and a record a
    // month in its file.
    std::string summary = run.out;
    std::string table = read_file(dir.file("t.csv")).value_or("");
    EXPECT_EQ(summary.rfind("A fixed-rate loan and an adjustable-rate loan "
                            "(ARM) compared\n",
                            0),
              0u);
    EXPECT_NE(summary.find("\nOver the whole term "), std::string::npos);
    std::vector<std::string> records = lines_of(table);
    ASSERT_EQ(records.size(), static_cast<size_t>(months) + 1);
    EXPECT_EQ(records.back().rfind(terms.back() + ",", 0), 0u);
    std::string chart = read_file(dir.file("c.svg")).value_or("");
    EXPECT_EQ(chart.rfind("<?xml", 0), 0u);
    EXPECT_GE(chart.size(), 7u);
    EXPECT_EQ(chart.substr(chart.size() - 7), "</svg>\n");
    std::string printout = read_file(dir.file("p.txt")).value_or("");
    EXPECT_EQ(printout.substr(printout.size() - 1), "\f");
  }
}

}  // namespace
