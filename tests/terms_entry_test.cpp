// The six questions and what the answers leave in the loan terms.
#include "dialogue/terms_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "example_terms.h"
#include "in_memory.h"

namespace {

// Runs enter_terms on scripted keyboard input held by a memory_console and checks three results
// for each row: the six terms, the text put on the screen and the input left unread. The rows go
// from well-formed answers to text that stops a number short and input that ends early. The
// prompts below are compared character for character, and in full even when no answer could be
// read.
const char* const questions =
    "Enter loan amount. Note, no commas.\n"
    "Example: $90,000 would be just 90000\n"
    "Enter fixed interest rate. Example: Enter.07 for 7%\n"
    "Enter in adjustable interest rate. Example: Enter .045 for 4.5%\n"
    "Enter the maximum interst rate jump per year for the adjustabe rate.\n"
    "Example: a one percentage rate maximum hike per year would be .01\n"
    "Enter in the Maximum the Arm rate could increase too.\n"
    "Example; enter .095 for a maximum interest rate of 9.5%\n"
    "Enter the length of loan in months. Note: length for the adjustable\n"
    "rate loan must be equal to the length of the fixed rate loan.\n"
    "Example: enter 360 for a 30 year loan.\n";

// The initializers of `expected` follow the order of the questions: loan, fixed rate, starting
// adjustable rate, yearly jump, maximum, length.
struct entry_case {
  const char* name;
  std::string input;
  loan_terms expected;
  const char* pending;  // input left after the six answers
};

TEST(EnterTerms, FillsTheTermsFromTheAnswers) {
  // A character that cannot belong to a number stays in the input and blocks the later reads:
  // "90,000" gives 90, then the comma leaves the other five terms at 0. A lone minus is used up,
  // so in "- 5" the loan is 0 and every later answer moves one term along. The length is a 16-bit
  // whole number: 70000 - 65536 = 4464.
  const entry_case cases[] = {
      {"one answer a line",
       example_answers,
       {90000, 0.07, 0.045, 0.01, 0.095, 360},
       "\n"},
      {"all on one line",
       "90000 .07 .045 .01 .095 360\n",
       {90000, 0.07, 0.045, 0.01, 0.095, 360},
       "\n"},
      {"empty lines first",
       "\n\n90000\n\n.07\n.045\n.01\n.095\n\n360\n",
       {90000, 0.07, 0.045, 0.01, 0.095, 360},
       "\n"},
      {"CR LF line ends",
       "90000\r\n.07\r\n.045\r\n.01\r\n.095\r\n360\r\n",
       {90000, 0.07, 0.045, 0.01, 0.095, 360},
       "\r\n"},
      {"comma in the amount",
       "90,000\n.07\n.045\n.01\n.095\n360\n",
       {90, 0, 0, 0, 0, 0},
       ",000\n.07\n.045\n.01\n.095\n360\n"},
      {"dollar sign", "$90000\n.07\n", {0, 0, 0, 0, 0, 0}, "$90000\n.07\n"},
      {"700 %",
       "90000\n7\n.045\n.01\n.095\n360\n",
       {90000, 7, 0.045, 0.01, 0.095, 360},
       "\n"},
      {"fractional term",
       example_loan_answers + "360.5\n",
       {90000, 0.07, 0.045, 0.01, 0.095, 360},
       ".5\n"},
      {"long term wraps",
       example_loan_answers + "70000\n",
       {90000, 0.07, 0.045, 0.01, 0.095, 4464},
       "\n"},
      {"negative term",
       example_loan_answers + "-12\n",
       {90000, 0.07, 0.045, 0.01, 0.095, -12},
       "\n"},
      {"minus then letter", "-x\n", {0, 0, 0, 0, 0, 0}, "x\n"},
      {"minus then blank",
       "- 5\n.07\n.045\n.01\n.095\n360\n",
       {0, 5, 0.07, 0.045, 0.01, 0},
       ".095\n360\n"},
      {"input ends at once", "", {0, 0, 0, 0, 0, 0}, ""},
      {"ends after two", "90000\n.07\n", {90000, 0.07, 0, 0, 0, 0}, ""},
      {"ends after five",
       example_loan_answers,
       {90000, 0.07, 0.045, 0.01, 0.095, 0},
       ""},
  };
  for (const entry_case& c : cases) {
    // A fresh console and fresh terms for each row, so neither unread input nor an earlier answer
    // reaches the next one.
    memory_console mc(c.input);
    loan_terms t;
    enter_terms(t, mc.con);
    EXPECT_EQ(t.loan, c.expected.loan) << c.name;
    EXPECT_EQ(t.fix_i, c.expected.fix_i) << c.name;
    EXPECT_EQ(t.arm_i_r, c.expected.arm_i_r) << c.name;
    EXPECT_EQ(t.jump, c.expected.jump) << c.name;
    EXPECT_EQ(t.maximum, c.expected.maximum) << c.name;
    EXPECT_EQ(t.length, c.expected.length) << c.name;
    // Every question is asked, whatever the answers were.
    EXPECT_EQ(mc.screen_text(), questions) << c.name;
    // The rest shows where reading stopped: 360.5 gives a length of 360 and leaves ".5" and the
    // line end.
    EXPECT_EQ(pending_input(mc.con.kbd), c.pending) << c.name;
  }
}

}  // namespace
