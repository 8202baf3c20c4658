// What the command line's summary, CSV table and printout hold, against
// what the dialogue shows and prints for the same terms.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "command_output.h"
#include "example_terms.h"
#include "report_pages.h"
#include "run_program.h"

namespace {

// Runs the dialogue on `answers`, going on at every paging prompt, and
// reads every month off its screen pages.
std::vector<page_month> screen_months(const std::string& answers, int months) {
  int prompts = months > 12 ? (months - 1) / 12 : 0;
  program_run run = run_program(
      answers + std::string(static_cast<size_t>(prompts) + 1, '\n'));
  return months_of(screen_pages(run.out));
}

// The terms as the dialogue's answers and as options.
struct terms_case {
  const char* name;
  std::string amount, fixed, start, step, cap;
  int months;
  int break_even;  // the month, or 0 for none
  std::string answers() const {
    return amount + "\n" + fixed + "\n" + start + "\n" + step + "\n" + cap +
           "\n" + std::to_string(months) + "\n";
  }
  strings options() const {
    return {"-a", amount, "-f", fixed, "-r", start,
            "-s", step,   "-c", cap,   "-m", std::to_string(months)};
  }
};

// The summary line that begins with `label`, or "".
std::string summary_line(const std::string& summary, const std::string& label) {
  for (const std::string& line : lines_of(summary)) {
    if (line.rfind("  " + label, 0) == 0) {
      return line;
    }
  }
  return "";
}

// The words of `line`, blank-separated.
strings words(const std::string& line) {
  strings w;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    w.push_back(word);
  }
  return w;
}

// Everything the summary states, held against the dialogue's pages.
void check_summary_against_screen(const terms_case& c) {
  SCOPED_TRACE(c.name);
  std::vector<page_month> screen = screen_months(c.answers(), c.months);
  ASSERT_EQ(screen.size(), static_cast<size_t>(c.months));
  program_run run = run_with(c.options());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string& s = run.out;

  EXPECT_EQ(words(summary_line(s, "Fixed loan")).back(),
            grouped(screen[0].fixed_payment));
  strings first = words(summary_line(s, "ARM from month 1 "));
  ASSERT_EQ(first.size(), 8u) << s;
  EXPECT_EQ(first[4], grouped(screen[0].arm_payment));
  EXPECT_EQ(first[6], screen[0].arm_rate);
  // Every change of the ARM's payment on the pages is a rise in the
  // summary, with its month, rate and payment.
  size_t highest = 0;
  for (size_t m = 1; m < screen.size(); ++m) {
    bool changed = screen[m].arm_payment != screen[m - 1].arm_payment ||
                   screen[m].arm_rate != screen[m - 1].arm_rate;
    std::string label = "ARM from month " + std::to_string(m + 1) + " ";
    strings rise = words(summary_line(s, label));
    if (!changed) {
      EXPECT_TRUE(rise.empty()) << label;
      continue;
    }
    ASSERT_EQ(rise.size(), 10u) << label << "\n" << s;
    EXPECT_EQ(rise[4], "(year");
    EXPECT_EQ(rise[5], std::to_string(screen[m].year) + ")");
    EXPECT_EQ(rise[6], grouped(screen[m].arm_payment)) << label;
    EXPECT_EQ(rise[8], screen[m].arm_rate) << label;
    if (std::stod(screen[m].arm_payment) >
        std::stod(screen[highest].arm_payment)) {
      highest = m;
    }
  }
  strings top = words(summary_line(s, "ARM's highest payment"));
  ASSERT_EQ(top.size(), 7u) << s;
  EXPECT_EQ(top[3], grouped(screen[highest].arm_payment));
  EXPECT_EQ(top[6], std::to_string(highest + 1));

  strings totals = words(summary_line(s, "Total interest"));
  ASSERT_EQ(totals.size(), 4u) << s;
  EXPECT_EQ(totals[2], grouped(screen.back().fix));
  EXPECT_EQ(totals[3], grouped(screen.back().arm));

  // The first month whose ARM figure exceeds the fixed one, on the pages.
  size_t crossing = 0;
  while (crossing < screen.size() &&
         !(std::stod(screen[crossing].arm) > std::stod(screen[crossing].fix))) {
    ++crossing;
  }
  if (c.break_even == 0) {
    EXPECT_EQ(crossing, screen.size());
    EXPECT_NE(s.find("Break-even: none. The ARM's interest to date stays at "
                     "or below the\nfixed loan's for the whole term.\n"),
              std::string::npos)
        << s;
    return;
  }
  ASSERT_EQ(crossing + 1, static_cast<size_t>(c.break_even));
  const page_month& b = screen[crossing];
  if (c.break_even == 1) {
    // Dearer from the first month on is no break-even at all.
    // Its lines broken where the figures' widths put the blanks.
    std::string words = s;
    std::replace(words.begin(), words.end(), '\n', ' ');
    EXPECT_NE(words.find("Break-even: none. The ARM costs more from month 1, "
                         "when its interest to date, " +
                         grouped(b.arm) + ", exceeds the fixed loan's, " +
                         grouped(b.fix) +
                         ", and it stays above the fixed loan's in every "
                         "month: the ARM is never the cheaper loan. "),
              std::string::npos)
        << s;
    return;
  }
  std::string expected =
      "Break-even: in month " + std::to_string(c.break_even) + " (year " +
      std::to_string(b.year) + ", month " + std::to_string(b.row) +
      ") the ARM's interest to date,\n" + grouped(b.arm) +
      ", first exceeds the fixed loan's, " + grouped(b.fix) + ".\n";
  EXPECT_NE(s.find(expected), std::string::npos) << s;
}

TEST(CommandLine, SummaryOfTheExample) {
  program_run run = run_with(example_options);
  ASSERT_EQ(run.status, 0);
  const std::string& s = run.out;
  EXPECT_EQ(words(summary_line(s, "Fixed loan")).back(), "598.77");
  EXPECT_EQ(words(summary_line(s, "ARM from month 1 "))[4], "456.02");
  const char* const rises[][3] = {{"13", "509.63", "5.5000"},
                                  {"25", "564.66", "6.5000"},
                                  {"37", "620.80", "7.5000"},
                                  {"49", "677.80", "8.5000"},
                                  {"61", "735.43", "9.5000"}};
  for (const auto& r : rises) {
    strings w = words(summary_line(s, std::string("ARM from month ") + r[0]));
    ASSERT_EQ(w.size(), 10u) << r[0];
    EXPECT_EQ(w[6], r[1]);
    EXPECT_EQ(w[8], r[2]);
  }
  EXPECT_EQ(words(summary_line(s, "ARM's highest payment"))[3], "735.43");
  EXPECT_EQ(words(summary_line(s, "Total interest")),
            (strings{"Total", "interest", "125,558.01", "164,576.22"}));
  EXPECT_EQ(words(summary_line(s, "Total paid")),
            (strings{"Total", "paid", "215,558.01", "254,576.22"}));
  EXPECT_NE(s.find("Break-even: in month 75 (year 7, month 3) the ARM's "
                   "interest to date,\n38,057.80, first exceeds the fixed "
                   "loan's, 37,991.92.\n"),
            std::string::npos);
  EXPECT_NE(s.find("Over the whole term the ARM costs 39,018.21 more in "
                   "interest than the\nfixed loan.\n"),
            std::string::npos);
  // The terms are restated.
  EXPECT_EQ(words(summary_line(s, "Amount borrowed")).back(), "90,000.00");
  EXPECT_EQ(words(summary_line(s, "Term")),
            (strings{"Term", "360", "months", "(30", "years)"}));
  EXPECT_EQ(words(summary_line(s, "ARM's cap")),
            (strings{"ARM's", "cap", "9.5000", "%"}));
  // Abbreviations, "=" and the summary named on its own give the same.
  program_run again =
      run_with({"--amou=90000", "--fix", ".07", "--arm=.045", "--st", ".01",
                "--cap=.095", "--mo=360", "--sum"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, s);
}

TEST(CommandLine, SummaryAgreesWithTheScreenPages) {
  const terms_case cases[] = {
      {"the example", "90000", ".07", ".045", ".01", ".095", 360, 75},
      {"an ARM that never costs more", "90000", ".07", ".045", ".01", ".045",
       360, 0},
      {"an ARM dearer from month 1", "90000", ".04", ".045", ".01", ".095", 360,
       1},
      {"break-even in the first month of a year", "90000", ".055", ".045",
       ".01", ".095", 360, 37},
      {"a partial last rise", "90000", ".07", ".045", ".01", ".0925", 360, 77},
      {"zero rates", "90000", "0", "0", "0", "0", 360, 0},
      {"a short term with one rise", "250000", ".05", ".03", ".02", ".06", 30,
       0},
      // Figures of the largest amount widen every column and stay apart.
      {"the largest amount", "1e13", ".07", ".045", ".01", ".095", 360, 75},
  };
  for (const terms_case& c : cases) {
    check_summary_against_screen(c);
  }
}

// The CSV against the pages: a real CSV reader (Python's csv module) reads
// every record; the reference is the dialogue's screen.
std::vector<strings> read_csv(const std::string& path) {
  temp_dir dir;
  std::string script = dir.file("read.py");
  write_file(script,
             "import csv, sys\n"
             "with open(sys.argv[1], newline='') as f:\n"
             "    for record in csv.reader(f, strict=True):\n"
             "        print('\\t'.join(record))\n");
  program_options options;
  std::vector<strings> records;
  FILE* p = popen(("python3 '" + script + "' '" + path + "'").c_str(), "r");
  if (p == nullptr) {
    return records;
  }
  std::string text;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) {
    text.append(buf, n);
  }
  EXPECT_EQ(pclose(p), 0);
  for (const std::string& line : lines_of(text)) {
    strings fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) {
      fields.push_back(f);
    }
    records.push_back(fields);
  }
  return records;
}

TEST(CommandLine, CsvRecordsAreTheScreenPages) {
  const terms_case cases[] = {
      {"the example", "90000", ".07", ".045", ".01", ".095", 360, 75},
      {"the longest term", "90000", ".07", ".045", ".01", ".095", 32767, 75},
      {"a partial rise, 30 months", "90000", ".07", ".045", ".01", ".0925", 30,
       0},
  };
  for (const terms_case& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    std::string file = dir.file("table.csv");
    program_run run = run_with(with(c.options(), {"--csv=" + file}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::optional<std::string> bytes = read_file(file);
    ASSERT_TRUE(bytes.has_value());
    // RFC 4180 records end in CR LF.
    EXPECT_EQ(lines_of(*bytes).size(), static_cast<size_t>(c.months) + 1);
    for (const std::string& line : lines_of(*bytes)) {
      ASSERT_TRUE(!line.empty() && line.back() == '\r') << line;
    }
    std::vector<strings> records = read_csv(file);
    std::vector<page_month> screen = screen_months(c.answers(), c.months);
    ASSERT_EQ(records.size(), screen.size() + 1);
    EXPECT_EQ(records[0],
              (strings{"month", "year", "month_of_year", "arm_rate_percent",
                       "arm_payment", "fixed_payment", "arm_interest_to_date",
                       "fixed_interest_to_date", "arm_balance", "fixed_balance",
                       "arm_interest", "arm_principal", "fixed_interest",
                       "fixed_principal"}));
    for (size_t m = 0; m < screen.size(); ++m) {
      const page_month& p = screen[m];
      strings expected = {std::to_string(m + 1),
                          std::to_string(p.year),
                          std::to_string(p.row),
                          p.arm_rate,
                          p.arm_payment,
                          p.fixed_payment,
                          p.arm,
                          p.fix};
      // The balances owed and each month's interest and principal, which
      // the pages do not show, follow; the figures test holds them to an
      // exact calculation.
      ASSERT_EQ(records[m + 1].size(), 14u) << "month " << m + 1;
      strings shown(records[m + 1].begin(), records[m + 1].begin() + 8);
      ASSERT_EQ(shown, expected) << "month " << m + 1;
    }
    // Nothing is owed after the last month.
    EXPECT_EQ(records.back()[8], "0.00");
    EXPECT_EQ(records.back()[9], "0.00");
  }
}

// Standard output, "-" and a German locale give the same table, with a
// decimal point.
TEST(CommandLine, CsvToStandardOutputInAnyLocale) {
  program_run plain = run_with(with(example_options, {"--csv"}));
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(lines_of(plain.out).at(1),
            "1,1,1,4.5000,456.02,598.77,337.50,525.00,89881.48,89926.23,"
            "337.50,118.52,525.00,73.77\r");
  program_options german;
  german.env = {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"};
  program_run dashed = run_with(with(example_options, {"-C-"}), german);
  EXPECT_EQ(dashed.out, plain.out);
  // Beside the summary the two would run together: a usage error.
  program_run both = run_with(with(example_options, {"-S", "-C"}));
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.out, "");
  // Only "-" itself is standard output: any other name that ends in it is
  // a file of that name, written beside the summary.
  program_run summary = run_with(with(example_options, {"-S"}));
  temp_dir dir;
  std::filesystem::create_directory(dir.file("d"));
  program_options inside;
  inside.wrapper = {"env", "-C", dir.path};
  const struct {
    std::string name, file;
  } names[] = {{"./-", dir.file("-")}, {dir.file("d/-"), dir.file("d/-")}};
  for (const auto& n : names) {
    program_run beside =
        run_with(with(example_options, {"-S", "--csv=" + n.name}), inside);
    EXPECT_EQ(beside.status, 0) << n.name << ": " << beside.err;
    EXPECT_EQ(beside.out, summary.out) << n.name;
    EXPECT_EQ(read_file(n.file), plain.out) << n.name;
  }
}

// The printout to a file is the very job that answering P sends.
TEST(CommandLine, PrintoutToAFileIsTheDialoguesJob) {
  const terms_case cases[] = {
      {"the example", "90000", ".07", ".045", ".01", ".095", 360, 75},
      {"a partial rise over 30 months", "90000", ".07", ".045", ".01", ".0925",
       30, 0},
      {"one month", "5000", ".12", ".1", ".02", ".2", 1, 0},
      {"a ten percent rate", "90000", ".07", ".045", ".01", ".1", 120, 0},
  };
  for (const terms_case& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    program_options options =
        with_stand_in_lp(dir, "cat > '" + dir.file("job") + "'");
    int prompts = c.months > 12 ? (c.months - 1) / 12 : 0;
    std::string input = c.answers();
    if (prompts > 0) {
      input += std::string(static_cast<size_t>(prompts), '\n') + "P\n";
    } else {
      input.back() = 'P';
      input += "\n";
    }
    program_run dialogue = run_program(input, options);
    ASSERT_EQ(dialogue.status, 0);
    std::optional<std::string> job = read_file(dir.file("job"));
    ASSERT_TRUE(job.has_value());
    program_run file =
        run_with(with(c.options(), {"--printout=" + dir.file("printout.txt")}));
    EXPECT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(read_file(dir.file("printout.txt")), job);
    // Through lp, the same job.
    std::filesystem::remove(dir.file("job"));
    program_options spooled = options;
    program_run lp = run_with(with(c.options(), {"-P"}), spooled);
    EXPECT_EQ(lp.status, 0) << lp.err;
    EXPECT_EQ(read_file(dir.file("job")), job);
  }
  // The checked printout of the example.
  temp_dir dir;
  run_with(with(example_options, {"-P" + dir.file("p.txt")}));
  EXPECT_EQ(read_file(dir.file("p.txt")),
            read_file(FIXTURES "/printout_30_years.txt"));
}

}  // namespace
