// Printing the comparison: the job handed to the print spooler, byte for
// byte, and what the console says when printing goes wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

const std::string example_answers = "90000\n.07\n.045\n.01\n.095\n";

// The answers for a term of `months`, every paging prompt answered with
// Enter and the print prompt with `reply`.
std::string answers(int months, const std::string& reply,
                    const std::string& terms = example_answers) {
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
  std::string job() const { return read_file(dir.file("job")); }
};

// The job's lines, each of which must end in CR LF.
std::vector<std::string> job_lines(const std::string& job) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = job.find("\r\n"); at != std::string::npos;
       at = job.find("\r\n", start)) {
    lines.push_back(job.substr(start, at - start));
    start = at + 2;
  }
  if (start < job.size()) {
    lines.push_back(job.substr(start));
  }
  return lines;
}

// The year headers and rows of a job's table.
struct table {
  std::vector<int> years;
  std::vector<std::vector<int>> rows;  // the row numbers of each year
  std::vector<std::string> figures;    // "arm fix" of every row
};

table table_of(const std::string& job) {
  table t;
  for (const std::string& line : job_lines(job)) {
    int year, row;
    char arm[32], fix[32];
    if (std::sscanf(line.c_str(), " YEAR NUMBER %d", &year) == 1) {
      t.years.push_back(year);
      t.rows.emplace_back();
    } else if (std::sscanf(line.c_str(), "%d | $%31s | $%31s", &row, arm,
                           fix) == 3) {
      t.rows.back().push_back(row);
      t.figures.push_back(std::string(arm) + " " + fix);
    }
  }
  return t;
}

TEST(Printing, ExampleJobMatchesTheCheckedPrintout) {
  spooler lp;
  program_run run = lp.run(answers(360, "P"));
  EXPECT_EQ(run.status, 0);
  std::string job = lp.job();
  std::string fixture =
      read_file(std::string(FIXTURES) + "/printout_30_years.txt");
  EXPECT_EQ(job, fixture);
  // Nothing reaches the console on success, after the print prompt.
  const std::string prompt =
      "Enter P to print out results, or press return to exit\n";
  EXPECT_EQ(run.out.substr(run.out.size() - prompt.size()), prompt);
  // The job is started for the default destination, titled.
  EXPECT_EQ(read_file(lp.dir.file("args")), "-t\nloancompare\n");
}

// What the checked printout must hold, whatever produced it.
TEST(Printing, CheckedPrintoutHoldsTheExampleFigures) {
  std::string job = read_file(std::string(FIXTURES) + "/printout_30_years.txt");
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
  table t = table_of(job);
  ASSERT_EQ(t.years.size(), 30u);
  for (int y = 0; y < 30; ++y) {
    EXPECT_EQ(t.years[y], y + 1);
    ASSERT_EQ(t.rows[y].size(), 12u) << y;
    for (int r = 0; r < 12; ++r) {
      EXPECT_EQ(t.rows[y][r], r + 1);
    }
  }
  EXPECT_EQ(t.figures[60], "28787.86 31138.96");
}

// The printer pass must give the same figures as the screen pass.
TEST(Printing, PrintedFiguresEqualTheScreenFigures) {
  spooler lp;
  program_run run = lp.run(answers(360, "P"));
  std::vector<std::string> shown;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    int row;
    char arm[32], fix[32];
    if (std::sscanf(line.c_str(), "%d | $ %31s | $ %31s", &row, arm, fix) ==
        3) {
      shown.push_back(std::string(arm) + " " + fix);
    }
  }
  EXPECT_EQ(shown.size(), 360u);
  EXPECT_EQ(table_of(lp.job()).figures, shown);
}

TEST(Printing, LowerCasePGivesTheSameJob) {
  spooler upper, lower;
  upper.run(answers(360, "P"));
  lower.run(answers(360, "p"));
  EXPECT_EQ(lower.job(), upper.job());
  EXPECT_NE(lower.job(), "<missing>");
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
    table t = table_of(lp.job());
    EXPECT_EQ(t.rows, c.rows) << c.months;
    for (size_t y = 0; y < t.years.size(); ++y) {
      EXPECT_EQ(t.years[y], static_cast<int>(y + 1));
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
};

TEST(Printing, ConsoleSaysWhenPrintingFails) {
  const char* const not_closed =
      "\n\n\n Output to the printer did not close. \n";
  const fault_case cases[] = {
      {"spooler succeeds", "cat >/dev/null", ""},
      {"spooler fails after reading", "cat >/dev/null; exit 1", not_closed},
      {"spooler fails at once", "exit 1", not_closed},
      {"spooler stops reading but succeeds", "exit 0", not_closed},
      {"spooler reads part of the job and succeeds",
       "head -c 1000 >/dev/null; exit 0", not_closed},
      {"spooler killed halfway", "head -c 10000 >/dev/null; kill -9 $$",
       not_closed},
  };
  for (const fault_case& c : cases) {
    temp_dir dir;
    program_run run =
        run_program(answers(360, "P"), with_stand_in_lp(dir, c.script));
    EXPECT_EQ(run.status, 0) << c.name;
    std::string expected =
        std::string("Enter P to print out results, or press return to exit\n") +
        c.message;
    EXPECT_EQ(run.out.substr(run.out.size() - expected.size()), expected)
        << c.name;
  }
}

TEST(Printing, WithoutASpoolerNothingIsPrinted) {
  temp_dir empty;
  program_options options;
  options.env = {"PATH=" + empty.path};
  program_run run = run_program(answers(360, "P"), options);
  EXPECT_EQ(run.status, 0);
  const std::string expected =
      "Enter P to print out results, or press return to exit\n"
      "could not get into your printer, path way interruption\n";
  EXPECT_EQ(run.out.substr(run.out.size() - expected.size()), expected);
}

}  // namespace
