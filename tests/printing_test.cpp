// Printing the comparison: the job handed to the print spooler, byte for
// byte, and what the console says when printing goes wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "example_terms.h"
#include "report_pages.h"
#include "run_program.h"

namespace {

// The answers for a term of `months`, every paging prompt answered with
// Enter and the print prompt with `reply`.
std::string answers(int months, const std::string& reply,
                    const std::string& terms = example_loan_answers) {
  int prompts = months > 12 ? (months - 1) / 12 : 0;
  // Up to 12 months the print prompt takes the term's own line end, so the
  // reply must follow the term on its line.
  if (prompts == 0) {
    return terms + std::to_string(months) + reply + "\n";
  }
  return terms + std::to_string(months) + "\n" + std::string(prompts, '\n') +
         reply + "\n";
}

// A stand-in for `lp` that keeps the job it is given and ends with
// `status`; with `read` false it ends without reading.
struct spooler {
  temp_dir dir;
  program_options options;
  explicit spooler(int status = 0, bool read = true) {
    std::string script = "printf '%s\\n' \"$@\" > '" + dir.file("args") + "'\n";
    if (read) {
      script += "cat > '" + dir.file("job") + "'\n";
    }
    script += "exit " + std::to_string(status);
    options = with_stand_in_lp(dir, script);
  }
  program_run run(const std::string& input) {
    return run_program(input, options);
  }
  // Whether a job reached it, and the job (empty when none did).
  bool printed() const { return read_file(dir.file("job")).has_value(); }
  std::string job() const { return read_file(dir.file("job")).value_or(""); }
};

// The job's lines, each of which must end in CR LF.
std::vector<std::string> job_lines(const std::string& job) {
  return split_lines(job, "\r\n");
}

// The row numbers of each year of `years`.
std::vector<std::vector<int>> rows_of(const std::vector<page_year>& years) {
  std::vector<std::vector<int>> rows;
  for (const page_year& y : years) {
    rows.emplace_back();
    for (const page_row& r : y.rows) {
      rows.back().push_back(r.row);
    }
  }
  return rows;
}

// "arm fix", both interests to date, of every month of `years`.
std::vector<std::string> figures_of(const std::vector<page_year>& years) {
  std::vector<std::string> figures;
  for (const page_month& m : months_of(years)) {
    figures.push_back(m.arm + " " + m.fix);
  }
  return figures;
}

const char* const print_prompt =
    "Enter P to print out results, or press return to exit\n";
const char* const not_closed = "\n\n\n Output to the printer did not close. \n";

// The console's last words after the print prompt must be `message`.
void expect_last_words(const program_run& run, const std::string& message,
                       const std::string& name) {
  std::string expected = print_prompt + message;
  ASSERT_GE(run.out.size(), expected.size()) << name;
  EXPECT_EQ(run.out.substr(run.out.size() - expected.size()), expected) << name;
}

TEST(Printing, ExampleJobMatchesTheCheckedPrintout) {
  spooler lp;
  program_run run = lp.run(answers(360, "P"));
  EXPECT_EQ(run.status, 0);
  std::optional<std::string> fixture =
      read_file(std::string(FIXTURES) + "/printout_30_years.txt");
  ASSERT_TRUE(fixture.has_value()) << "the checked printout is missing";
  EXPECT_EQ(lp.job(), *fixture);
  // Nothing reaches the console on success, after the print prompt.
  const std::string prompt =
      "Enter P to print out results, or press return to exit\n";
  EXPECT_EQ(run.out.substr(run.out.size() - prompt.size()), prompt);
  // The job is started for the default destination, titled.
  EXPECT_EQ(read_file(lp.dir.file("args")), "-t\nloancompare\n");
}

// What the checked printout must hold, whatever produced it.
TEST(Printing, CheckedPrintoutHoldsTheExampleFigures) {
  std::optional<std::string> fixture =
      read_file(std::string(FIXTURES) + "/printout_30_years.txt");
  ASSERT_TRUE(fixture.has_value()) << "the checked printout is missing";
  const std::string& job = *fixture;
  // CR LF everywhere: no line feed without its carriage return.
  for (size_t at = job.find('\n'); at != std::string::npos;
       at = job.find('\n', at + 1)) {
    ASSERT_TRUE(at > 0 && job[at - 1] == '\r') << "bare line feed at " << at;
  }
  std::vector<std::string> lines = job_lines(job);
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "      |                                |          ");
  EXPECT_EQ(lines[1],
            "      |Total accumulated interest lost | Total accumulated "
            "interest lost  ");
  EXPECT_EQ(lines[2],
            "Month |when using adjustable rate loan.| when using fixed rate "
            "loan.   ");
  EXPECT_EQ(lines[3], std::string(73, '_'));
  EXPECT_EQ(lines[4], "                                YEAR NUMBER 1");
  EXPECT_EQ(lines[5],
            "        Your ARM rate is 4.5000 %         Your fixed rate is "
            "7.0000 %");
  EXPECT_EQ(lines[6],
            "        Your ARM payment is $ 456.02      Your Fixed payment is "
            "$ 598.77");
  EXPECT_EQ(lines[7], "  1   | $337.50                        | $525.00    ");
  EXPECT_EQ(lines[19], "                                YEAR NUMBER 2");
  EXPECT_EQ(lines[20],
            "        Your ARM rate is 5.5000 %         Your fixed rate is "
            "7.0000 %");
  EXPECT_EQ(lines[21],
            "        Your ARM payment is $ 509.63      Your Fixed payment is "
            "$ 598.77");
  EXPECT_EQ(lines[22], "  1   | $4426.14                       | $6790.71   ");
  // The column header comes once; the table ends with the last row, then
  // the closing page between two form feeds.
  EXPECT_EQ(job.find("Month |when"), job.rfind("Month |when"));
  size_t first_eject = job.find('\f');
  size_t last_eject = job.rfind('\f');
  ASSERT_NE(first_eject, last_eject);
  EXPECT_EQ(last_eject, job.size() - 1);
  EXPECT_EQ(job.substr(0, first_eject).find('\f'), std::string::npos);
  const std::string last_row =
      " 12   | $164576.22                     | $125558.01 \r\n";
  EXPECT_EQ(job.substr(first_eject - last_row.size(), last_row.size()),
            last_row);
  std::string page = job.substr(first_eject + 1, last_eject - first_eject - 1);
  EXPECT_EQ(page.find('\f'), std::string::npos);
  EXPECT_NE(page.find("\r\n ------ORDER FROM-------------ORDER FORM-----------"
                      "--ORDER FORM--------\r\n\r\nMail to, and checks "
                      "payable to:\r\n"),
            std::string::npos);
  std::vector<page_year> years = printed_pages(job);
  ASSERT_EQ(years.size(), 30u);
  std::vector<std::vector<int>> rows = rows_of(years);
  for (int y = 0; y < 30; ++y) {
    EXPECT_EQ(years[y].year, y + 1);
    ASSERT_EQ(rows[y].size(), 12u) << y;
    for (int r = 0; r < 12; ++r) {
      EXPECT_EQ(rows[y][r], r + 1);
    }
  }
  EXPECT_EQ(figures_of(years)[60], "28787.86 31138.96");
}

// The printer pass must give the same figures as the screen pass.
TEST(Printing, PrintedFiguresEqualTheScreenFigures) {
  spooler lp;
  program_run run = lp.run(answers(360, "P"));
  std::vector<std::string> shown = figures_of(screen_pages(run.out));
  EXPECT_EQ(shown.size(), 360u);
  EXPECT_EQ(figures_of(printed_pages(lp.job())), shown);
}

TEST(Printing, LowerCasePGivesTheSameJob) {
  spooler upper, lower;
  upper.run(answers(360, "P"));
  lower.run(answers(360, "p"));
  EXPECT_TRUE(lower.printed());
  EXPECT_EQ(lower.job(), upper.job());
}

TEST(Printing, ShortTermsGiveAShortLastYear) {
  const struct {
    int months;
    std::vector<std::vector<int>> rows;
  } cases[] = {
      {12, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}},
      {30,
       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {1, 2, 3, 4, 5, 6}}},
  };
  for (const auto& c : cases) {
    spooler lp;
    program_run run = lp.run(answers(c.months, "P"));
    EXPECT_EQ(run.status, 0);
    std::vector<page_year> years = printed_pages(lp.job());
    EXPECT_EQ(rows_of(years), c.rows) << c.months;
    for (size_t y = 0; y < years.size(); ++y) {
      EXPECT_EQ(years[y].year, static_cast<int>(y + 1));
    }
  }
}

TEST(Printing, ARateOfTenPercentWidensItsField) {
  spooler lp;
  lp.run(answers(360, "P", "90000\n.07\n.045\n.01\n.1\n"));
  EXPECT_NE(lp.job().find("                                YEAR NUMBER 7\r\n"
                          "        Your ARM rate is 10.0000 %         Your "
                          "fixed rate is 7.0000 %\r\n"
                          "        Your ARM payment is $ 764.27"),
            std::string::npos);
}

struct year_rate {
  int year;
  const char* rate;     // the ARM rate as printed, in percent
  const char* payment;  // the ARM payment, or null
};

struct rate_case {
  const char* name;
  std::string terms;  // the first five answers
  int months;
  double cap;  // no ARM rate shown may pass it, in percent; 0 for no check
  std::vector<year_rate> years;
  const char* fixed_rate = "7.0000";
};

// The rates and payments heading each year, on the screen and on paper
// alike, where the plan ends in a partial rise, or in none at all.
TEST(Printing, EachYearIsHeadedWithTheRateInForce) {
  const rate_case cases[] = {
      {"cap 10 %: half a point after five whole ones",
       "90000\n.07\n.045\n.01\n.1\n",
       360,
       10.0,
       {{6, "9.5000", "735.43"},
        {7, "10.0000", "764.27"},
        {8, "10.0000", "764.27"},
        {30, "10.0000", "764.27"}}},
      {"half-point steps: a quarter point after ten whole ones",
       "90000\n.07\n.045\n.005\n.0975\n",
       360,
       9.75,
       {{2, "5.0000", "482.46"},
        {11, "9.5000", "715.78"},
        {12, "9.7500", "727.96"},
        {13, "9.7500", "727.96"}}},
      {"no step at all",
       "90000\n.07\n.045\n0\n.05\n",
       360,
       4.5,
       {{2, "4.5000", "456.02"}, {30, "4.5000", "456.02"}}},
      {"a tiny step under a cap of 500 %",
       "90000\n.07\n.045\n1e-9\n5\n",
       360,
       500.0,
       {{30, "4.5000", "456.02"}}},
      {"a cap just short of five whole steps",
       "90000\n.07\n.045\n.01\n.09495\n",
       360,
       9.495,
       {{5, "8.5000", "677.80"},
        {6, "9.4950", "735.14"},
        {30, "9.4950", "735.14"}}},
      // Below a rate of 0, 1 + rate/12 is below 1 and each payment is
      // still the annuity of what is owed: 90000 over 36 months at -2 %,
      // then the balance over 24 months at -1 % and over 12 at 0 %.
      {"negative rates",
       "90000\n-.05\n-.02\n.01\n.03\n",
       36,
       3.0,
       {{1, "-2.0000", "2423.67"},
        {2, "-1.0000", "2449.20"},
        {3, "0.0000", "2462.52"}},
       "-5.0000"},
      {"rates beyond a double",
       "90000\n1e999\n1e999\n.01\n.095\n",
       12,
       0,
       {{1, " inf", nullptr}},
       " inf"},
  };
  for (const rate_case& c : cases) {
    spooler lp;
    program_run run = lp.run(answers(c.months, "P", c.terms));
    EXPECT_EQ(run.status, 0) << c.name;
    std::vector<page_year> shown = screen_pages(run.out);
    std::vector<page_year> printed = printed_pages(lp.job());
    size_t years = static_cast<size_t>((c.months + 11) / 12);
    ASSERT_EQ(shown.size(), years) << c.name;
    ASSERT_EQ(printed.size(), years) << c.name;
    for (size_t y = 0; y < years; ++y) {
      for (const std::vector<page_year>* heads : {&shown, &printed}) {
        const char* where = heads == &shown ? ", on screen" : ", on paper";
        const page_year& h = (*heads)[y];
        EXPECT_EQ(h.year, static_cast<int>(y + 1)) << c.name << where;
        EXPECT_EQ(h.fixed_rate, c.fixed_rate) << c.name << where;
        if (c.cap > 0) {
          EXPECT_LE(std::strtod(h.arm_rate.c_str(), nullptr), c.cap + 1e-9)
              << c.name << where << ", year " << y + 1;
        }
      }
      EXPECT_EQ(printed[y].arm_rate, shown[y].arm_rate) << c.name;
      EXPECT_EQ(printed[y].arm_payment, shown[y].arm_payment) << c.name;
    }
    for (const year_rate& r : c.years) {
      for (const std::vector<page_year>* heads : {&shown, &printed}) {
        const char* where = heads == &shown ? ", on screen" : ", on paper";
        const page_year& h = (*heads)[static_cast<size_t>(r.year - 1)];
        EXPECT_EQ(h.arm_rate, r.rate) << c.name << where << ", year " << r.year;
        if (r.payment != nullptr) {
          EXPECT_EQ(h.arm_payment, r.payment)
              << c.name << where << ", year " << r.year;
        }
      }
    }
  }
}

TEST(Printing, TheClosingPageKeepsItsBlanksInOneColumn) {
  spooler lp;
  lp.run(answers(12, "P"));
  std::string job = lp.job();
  size_t first_eject = job.find('\f');
  ASSERT_NE(first_eject, std::string::npos);
  std::vector<std::string> page = job_lines(job.substr(first_eject + 1));
  const std::string blank(11, '_');
  int blanks = 0;
  for (std::string line : page) {
    // Tabs stop every 8 columns.
    std::string expanded;
    for (char c : line) {
      if (c == '\t') {
        expanded.append(8 - expanded.size() % 8, ' ');
      } else {
        expanded.push_back(c);
      }
    }
    if (expanded.size() == 73 && expanded.compare(62, 11, blank) == 0) {
      ++blanks;
    }
    if (line.find("TOTAL:") != std::string::npos) {
      EXPECT_EQ(expanded.find("TOTAL:"), 47u);
    }
  }
  // This program's line, two other programs, shipping, and the total.
  EXPECT_EQ(blanks, 5);
  const std::string tail =
      "Your address is:\r\n"
      "Name:___________________________________________\r\n"
      "Company:_________________________________________\r\n"
      "Adddress:________________________________________\r\n"
      "         ________________________________________\r\n\f";
  EXPECT_EQ(job.substr(job.size() - tail.size()), tail);
  EXPECT_NE(job.find("\r\nOther software for sale:\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(job.find("\r\n\t\t\t\t\t       TOTAL:        $___________\r\n\r\n"
                     "Your address is:"),
            std::string::npos);
  EXPECT_NE(job.find("loancompare version " LOANCOMPARE_VERSION " "),
            std::string::npos);
}

struct fault_case {
  const char* name;
  const char* script;   // what the stand-in spooler does with the job
  const char* message;  // the console's last words, or "" for none
  int months = 360;     // the term printed
};

TEST(Printing, ConsoleSaysWhenPrintingFails) {
  const fault_case cases[] = {
      {"spooler succeeds", "cat >/dev/null", ""},
      {"spooler fails after reading", "cat >/dev/null; exit 1", not_closed},
      {"spooler fails at once", "exit 1", not_closed},
      {"spooler stops reading but succeeds", "exit 0", not_closed},
      {"spooler reads part of the job and succeeds",
       "head -c 1000 >/dev/null; exit 0", not_closed},
      // The whole job fits in the pipe, so every write goes through.
      {"spooler reads part of the job and succeeds later",
       "head -c 1000 >/dev/null; sleep 0.5; exit 0", not_closed},
      // The program is held while the pipe is emptied and closed, so that
      // nothing is left unread and only the refused writes tell.
      {"spooler empties the pipe and goes while the job is still coming",
       "kill -STOP $PPID; dd iflag=nonblock bs=65536 of=/dev/null "
       "2>/dev/null; exec <&-; kill -CONT $PPID; exit 0",
       not_closed, 32767},
      {"spooler killed halfway", "head -c 10000 >/dev/null; kill -9 $$",
       not_closed},
      // Only a spooler that starts with the default action dies of it.
      {"spooler killed by a broken pipe", "cat >/dev/null; kill -PIPE $$",
       not_closed},
      // Its output goes nowhere, its errors to the program's; writing to
      // either works.
      {"spooler writes to its output and its errors",
       "cat >/dev/null && echo note && echo warning >&2", ""},
  };
  for (const fault_case& c : cases) {
    temp_dir dir;
    program_options options = with_stand_in_lp(dir, c.script);
    options.capture_errors = true;
    program_run run = run_program(answers(c.months, "P"), options);
    EXPECT_EQ(run.status, 0) << c.name;
    expect_last_words(run, c.message, c.name);
    EXPECT_EQ(run.err, std::string(c.script).find(">&2") != std::string::npos
                           ? "warning\n"
                           : "")
        << c.name;
    EXPECT_EQ(run.out.find("note"), std::string::npos) << c.name;
  }
}

// A parent that ignores SIGCHLD leaves it ignored in the program; the
// spooler's exit status must be collected all the same.
TEST(Printing, ConsoleTellsTheSpoolersStatusWithSigchldIgnored) {
  const fault_case cases[] = {
      {"spooler succeeds", "cat >/dev/null", ""},
      {"spooler fails", "cat >/dev/null; exit 1", not_closed},
  };
  for (const fault_case& c : cases) {
    temp_dir dir;
    program_options options = with_stand_in_lp(dir, c.script);
    options.sigchld_ignored = true;
    program_run run = run_program(answers(c.months, "P"), options);
    EXPECT_EQ(run.status, 0) << c.name;
    expect_last_words(run, c.message, c.name);
  }
}

TEST(Printing, WithoutASpoolerNothingIsPrinted) {
  temp_dir empty;
  program_options no_lp;
  no_lp.env = {"PATH=" + empty.path};
  temp_dir spool;
  program_options no_pipe =
      with_stand_in_lp(spool, "cat > '" + spool.file("job") + "'");
  no_pipe.open_file_limit = 4;  // standard input, output and errors only
  const struct {
    const char* name;
    program_options options;
  } cases[] = {
      {"lp is not on PATH", no_lp},
      {"no pipe to lp can be made", no_pipe},
  };
  for (const auto& c : cases) {
    program_run run = run_program(answers(360, "P"), c.options);
    EXPECT_EQ(run.status, 0) << c.name;
    expect_last_words(
        run, "could not get into your printer, path way interruption\n",
        c.name);
  }
  EXPECT_FALSE(read_file(spool.file("job")).has_value())
      << "a job reached the spooler";
}

// Figures of hundreds of digits make lines longer than the report
// stream's buffer, and each must reach the job whole and in order. The
// screen shows the same figures by another way, so the table the job must
// hold is made from the screen's figures and the printer's own layout.
TEST(Printing, LinesLongerThanTheBufferReachTheJobWhole) {
  spooler lp;
  program_run run = lp.run(answers(12, "P", "1e300\n.07\n.045\n.01\n.095\n"));
  ASSERT_EQ(run.status, 0);
  std::vector<page_year> heads = screen_pages(run.out);
  ASSERT_EQ(heads.size(), 1u);
  std::string expected =
      "      |                                |          \r\n"
      "      |Total accumulated interest lost | Total accumulated interest "
      "lost  \r\n"
      "Month |when using adjustable rate loan.| when using fixed rate loan.  "
      " \r\n" +
      std::string(73, '_') + "\r\n" +
      "                                YEAR NUMBER 1\r\n"
      "        Your ARM rate is " +
      heads[0].arm_rate + " %         Your fixed rate is " +
      heads[0].fixed_rate + " %\r\n" + "        Your ARM payment is $" +
      heads[0].arm_payment + "      Your Fixed payment is $" +
      heads[0].fixed_payment + "\r\n";
  size_t rows = 0;
  for (const page_month& m : months_of(heads)) {
    std::vector<char> text(m.arm.size() + m.fix.size() + 64);
    std::snprintf(text.data(), text.size(),
                  "%3d   | $%-10s                    | $%-10s\r\n", m.row,
                  m.arm.c_str(), m.fix.c_str());
    expected += text.data();
    ++rows;
  }
  EXPECT_EQ(rows, 12u);
  size_t longest = 0;
  for (const std::string& line : job_lines(expected)) {
    longest = std::max(longest, line.size());
  }
  ASSERT_GT(longest, 600u);
  std::string job = lp.job();
  EXPECT_EQ(job.substr(0, job.find('\f')), expected);
}

}  // namespace
