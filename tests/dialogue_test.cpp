// The whole dialogue, run as a user runs it with a script of answers.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "example_terms.h"
#include "run_program.h"

namespace {

using namespace std::string_literals;

// Lets a page be compared without the blanks that the formats put at line ends. Blanks inside a
// line stay, so the columns must still match.
std::string strip_trailing_blanks(const std::string& text) {
  std::string out;
  for (const std::string& line : lines_of(text)) {
    // For a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps round to 0, so
    // the line comes out empty rather than whole.
    out += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  return out;
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search goes on one character after each match, not after its end, so overlapping matches
  // would count separately.
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// Rows are the lines that begin with a right-aligned row number.
size_t rows(const std::string& text) {
  size_t n = 0;
  for (const std::string& line : lines_of(text)) {
    // The size is checked first because line[2] and the compare read fixed places. In "  1   | $
    // 337.50" the number's last digit is at 2 and "   | " fills 3 to 7. The headings have a blank
    // or a letter at 2, so they are not counted.
    if (line.size() > 8 && std::isdigit(static_cast<unsigned char>(line[2])) &&
        line.compare(3, 5, "   | ") == 0) {
      ++n;
    }
  }
  return n;
}

// Kept without trailing blanks, so it is compared only with stripped text. The columns are running
// totals: $337.50 is a month's interest on 90000 at 4.5%, and the next month adds $337.06 to make
// $674.56.
const char* const first_page =
    "                               YEAR NUMBER 1\n"
    "\n"
    "      |Monthy ARM payment = $456.02    | Fixed payment =   $598.77\n"
    "      |Your ARM rate =      4.5000 %.  | Your fixed rate = 7.0000 %.\n"
    "      |                                |\n"
    "      |Total accumulated interest lost | Total accumulated interest lost\n"
    "Month |when using adjustable rate loan.| when using fixed rate loan.\n"
    "__________________________________________________________________________"
    "_\n"
    "  1   | $ 337.50                       | $ 525.00\n"
    "  2   | $ 674.56                       | $ 1049.57\n"
    "  3   | $ 1011.17                      | $ 1573.71\n"
    "  4   | $ 1347.33                      | $ 2097.41\n"
    "  5   | $ 1683.04                      | $ 2620.67\n"
    "  6   | $ 2018.30                      | $ 3143.49\n"
    "  7   | $ 2353.11                      | $ 3665.87\n"
    "  8   | $ 2687.46                      | $ 4187.81\n"
    "  9   | $ 3021.36                      | $ 4709.30\n"
    " 10   | $ 3354.80                      | $ 5230.33\n"
    " 11   | $ 3687.78                      | $ 5750.91\n"
    " 12   | $ 4020.30                      | $ 6271.04\n"
    "press enter for more years, or enter E to exit.\n";

TEST(Dialogue, ExampleSessionShowsThirtyYearsAndThePrintPrompt) {
  // Thirty pages have 29 prompts between them, each answered by a bare Enter; the one Enter more
  // is for the print prompt.
  std::string input = example_answers + std::string(29, '\n') + "\n";
  program_run run = run_program(input);
  ASSERT_EQ(run.status, 0);
  const std::string questions_end = "Example: enter 360 for a 30 year loan.\n";
  const std::string caption =
      "Total I in the fixed plan | total I in the arm plan\n\n";
  size_t page = run.out.find(questions_end + caption);
  // The question with the caption joined to it must be found where the question alone is first
  // found, so nothing stands between the two. The cut below counts from this place.
  ASSERT_EQ(page, run.out.find("Example: enter 360")) << run.out;
  std::string pages =
      run.out.substr(page + questions_end.size() + caption.size());
  EXPECT_EQ(strip_trailing_blanks(pages).substr(0, std::strlen(first_page)),
            first_page);
  // The trailing blanks of the formats are there too.
  EXPECT_EQ(pages.substr(0, pages.find("      |Your")),
            "                               YEAR NUMBER 1\n\n"
            "      |Monthy ARM payment = $456.02    | Fixed payment =   "
            "$598.77          \n");
  EXPECT_NE(pages.find("      |                                |         "
                       "                      \n"
                       "      |Total accumulated interest lost | Total "
                       "accumulated interest lost     \n"
                       "Month |when using adjustable rate loan.| when using "
                       "fixed rate loan.       \n"),
            std::string::npos);
  EXPECT_NE(pages.find("  1   | $ 337.50                       | $ 525.00    "
                       "\n"),
            std::string::npos);

  // The line end in the searched text keeps "YEAR NUMBER 1" from matching years 10 to 19 as well.
  for (int year = 1; year <= 30; ++year) {
    EXPECT_EQ(count(pages, "YEAR NUMBER " + std::to_string(year) + "\n"), 1u)
        << year;
  }
  EXPECT_EQ(count(pages, "press enter for more years, or enter E to exit.\n"),
            29u);
  EXPECT_EQ(rows(pages), 360u);
  EXPECT_NE(pages.find("YEAR NUMBER 2\n\n      |Monthy ARM payment = $509.63"
                       "    | Fixed payment =   $598.77          \n"
                       "      |Your ARM rate =      5.5000 %."),
            std::string::npos);
  // The row numbers start again at 1 each year but the totals run on: $4020.30 at the end of year
  // 1 plus $405.84 for this month is $4426.14.
  EXPECT_NE(pages.find("  1   | $ 4426.14                      | $ 6790.71"),
            std::string::npos);
  // The ARM rate goes up a point a year from 4.5% only as far as 9.5%, so the last year still
  // shows 9.5%.
  EXPECT_NE(pages.find("YEAR NUMBER 30\n\n      |Monthy ARM payment = "
                       "$735.43    | Fixed payment =   $598.77          \n"
                       "      |Your ARM rate =      9.5000 %."),
            std::string::npos);
  const std::string ending =
      " 12   | $ 164576.22                    | $ 125558.01 \n"
      "Enter P to print out results, or press return to exit\n";
  // Comparing the very end also shows that nothing follows the print prompt and that the last page
  // has no paging prompt.
  EXPECT_EQ(pages.substr(pages.size() - ending.size()), ending);
}

// Replies to the paging prompts and how far they lead. A page has 12 rows, so 12 means the first
// reply ended the dialogue, 24 the second, and 360 that every page was shown.
struct exit_case {
  const char* name;
  std::string replies;  // typed at the paging prompts
  size_t rows_shown;
  bool print_prompt;
};

TEST(Dialogue, PagingRepliesEndOrContinue) {
  // The first character of a reply decides: "exit" ends, while "next" and " e" go on. The s suffix
  // makes the NUL case a std::string of its full length; a plain literal would stop at the NUL.
  const exit_case cases[] = {
      {"e ends", "e\n", 12, false},
      {"E ends", "E\n", 12, false},
      {"a word that begins with e ends", "exit\n", 12, false},
      {"another letter goes on",
       "x\n"
       "e\n",
       24, false},
      {"a word that begins otherwise goes on", "next\ne\n", 24, false},
      {"a blank before the e goes on", " e\ne\n", 24, false},
      {"a NUL is a character like any other", "x\0e\ne\n"s, 24, false},
      {"input ends: every prompt goes on", "", 360, true},
  };
  for (const exit_case& c : cases) {
    program_run run = run_program(example_answers + c.replies);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(rows(run.out), c.rows_shown) << c.name;
    bool prompted =
        run.out.find("Enter P to print out results") != std::string::npos;
    EXPECT_EQ(prompted, c.print_prompt) << c.name;
    if (!c.print_prompt) {
      // The figures of the month that was to open the next page are never
      // shown: the dialogue ends right after the prompt.
      const std::string prompt =
          "press enter for more years, or enter E to exit.\n";
      EXPECT_EQ(run.out.substr(run.out.size() - prompt.size()), prompt)
          << c.name;
    }
  }
}

// A stand-in for the print spooler that records whether it was started.
struct print_spy {
  temp_dir dir;
  program_run run(const std::string& input) {
    // The shell creates the job file before cat reads anything, so the file is there even if
    // nothing is sent to print.
    return run_program(
        input, with_stand_in_lp(dir, "cat > '" + dir.file("job") + "'"));
  }
  bool printed() const { return read_file(dir.file("job")).has_value(); }
};

// Unlike the replies of exit_case, input is the whole script, since what follows the term on its
// own line matters here.
struct print_reply_case {
  const char* name;
  std::string input;
  bool printed;
};

TEST(Dialogue, PrintPromptTakesThePendingCharacter) {
  // Twelve months fill one page, so no paging prompt comes first and the print prompt gets the
  // character right after the term: the line end in "12\nP", the P in "12P". With 13 months the
  // paging prompt takes one character and the print prompt the next, so "xP" prints.
  const print_reply_case cases[] = {
      {"12 months: the term's line end answers",
       example_loan_answers + "12\nP\n", false},
      {"12 months: a P typed after the term prints",
       example_loan_answers + "12P\n", true},
      {"13 months: second character P prints",
       example_loan_answers + "13\nxP\n", true},
      {"13 months: second character p prints",
       example_loan_answers + "13\nxp\n", true},
      {"13 months: second character y ends", example_loan_answers + "13\nxy\n",
       false},
      {"13 months: bare Enter, then P prints",
       example_loan_answers + "13\n\nP\n", true},
      {"13 months: a NUL goes on, then P prints",
       example_loan_answers + "13\n\0P\n"s, true},
      {"360 months: return ends", example_answers, false},
  };
  for (const print_reply_case& c : cases) {
    // A new spy for each case has its own directory, so a job left by an earlier case cannot count
    // for this one.
    print_spy spy;
    program_run run = spy.run(c.input);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(spy.printed(), c.printed) << c.name;
  }
}

TEST(Dialogue, ThirteenMonthsShowTwoPages) {
  program_run run = run_program(example_loan_answers + "13\n\n\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(count(run.out, "press enter for more years"), 1u);
  EXPECT_EQ(rows(run.out), 13u);
  EXPECT_NE(run.out.find("YEAR NUMBER 2\n"), std::string::npos);
  // The ARM payment is worked out anew for the one month left: a balance of about $7079.62 plus
  // $32.45 interest at 5.5%.
  EXPECT_NE(run.out.find("$7112.07"), std::string::npos);
  EXPECT_NE(run.out.find("  1   | $ 2386.08                      | $ 3717.75"),
            std::string::npos);
}

// Driven through pipes by another program, which reads each prompt before
// it answers: every question and prompt is out before the program waits.
TEST(Dialogue, PromptsAreOutBeforeTheProgramWaits) {
  // Each step is the text to wait for and the answer to send then. A term of 13 months is enough
  // to bring up both the paging prompt and the print prompt.
  const char* const steps[][2] = {
      {"Enter loan amount. Note, no commas.\n"
       "Example: $90,000 would be just 90000\n",
       "90000\n"},
      {"Enter fixed interest rate. Example: Enter.07 for 7%\n", ".07\n"},
      {"Example: Enter .045 for 4.5%\n", ".045\n"},
      {"hike per year would be .01\n", ".01\n"},
      {"maximum interest rate of 9.5%\n", ".095\n"},
      {"Example: enter 360 for a 30 year loan.\n", "13\n"},
      {"press enter for more years, or enter E to exit.\n", "\n"},
      {"Enter P to print out results, or press return to exit\n", "\n"},
  };
  piped_session session;
  ASSERT_GT(session.pid, 0);
  size_t from = 0;
  for (const auto& step : steps) {
    size_t at = session.wait_for(step[0], from);
    // Stops before the answer is sent: a prompt that came out only after its answer would
    // otherwise pass.
    ASSERT_NE(at, std::string::npos)
        << "not out before its answer: " << step[0] << session.shown;
    // The next search starts behind this prompt, so the prompts must come in the order of the
    // steps.
    from = at + std::strlen(step[0]);
    session.send(step[1]);
  }
  EXPECT_EQ(session.finish(), 0);
  // Counted after finish, when the program has ended.
  EXPECT_EQ(rows(session.shown), 13u);
}

}  // namespace
