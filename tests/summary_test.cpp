// The summary: what record_month keeps of a pass, and the text summary_text
// makes of it, from month figures given by hand.
#include "reports/summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "reports/summary_columns.h"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

// Month `j` of a pass: its place in the term worked out, the ARM's rate
// and payment, the fixed payment, both interests to date, and whether the
// ARM rose in it.
month_figures month(int j, double arm_i, double month_arm, double arm,
                    double fix, bool rose = false, double fixed = 86.07) {
  month_figures f;
  f.j = static_cast<int16_t>(j);
  f.year = static_cast<int16_t>((j - 1) / 12 + 1);
  f.month_of_year = static_cast<int16_t>((j - 1) % 12 + 1);
  f.year_begins = f.month_of_year == 1;
  f.rose = rose;
  f.arm_i = arm_i;
  f.month_arm = month_arm;
  f.month = fixed;
  f.total_I_arm = arm;
  f.total_I_fix = fix;
  // Without up-front costs, the cost to date is the interest to date.
  f.cost_arm = arm;
  f.cost_fix = fix;
  return f;
}

// The record of `months` over `terms`, without a horizon table.
comparison_record notes_of(const std::vector<month_figures>& months,
                           const loan_terms& terms = loan_terms{}) {
  comparison_record r = record_begin({terms, {}, false});
  r.horizon.clear();
  for (const month_figures& f : months) {
    record_month(r, f);
  }
  record_end(r);
  return r;
}

// A 25-month pass of 1000 borrowed: the ARM rises at months 13 and 25; its
// interest to date is 4 a month against the fixed loan's 3 a month and 10,
// level at month 10 and dearer from month 11.
loan_terms short_terms() {
  loan_terms t;
  t.loan = 1000;
  t.fix_i = 0.06;
  t.arm_i_r = 0.03;
  t.jump = 0.01;
  t.maximum = 0.05;
  t.length = 25;
  return t;
}

std::vector<month_figures> short_pass() {
  std::vector<month_figures> months;
  for (int j = 1; j <= 25; ++j) {
    double rate = j < 13 ? 0.03 : j < 25 ? 0.04 : 0.05;
    double payment = j < 13 ? 84.69 : j < 25 ? 85.5 : 86.0;
    months.push_back(
        month(j, rate, payment, 4.0 * j, 3.0 * j + 10, j == 13 || j == 25));
  }
  return months;
}

TEST(Summary, TheWholeTextOfAShortPass) {
  EXPECT_EQ(
      summary_text(notes_of(short_pass(), short_terms())),
      "A fixed-rate loan and an adjustable-rate loan (ARM) compared\n"
      "\n"
      "Terms\n"
      "  Amount borrowed                 1,000.00\n"
      "  Fixed rate                        6.0000 %\n"
      "  ARM's starting rate               3.0000 %\n"
      "  ARM's largest yearly change       1.0000 percentage points\n"
      "  ARM's cap                         5.0000 %\n"
      "  Term                                  25 months (2 years 1 month)\n"
      "\n"
      "ARM: worst case: every adjustment as high as the caps allow.\n"
      "\n"
      "Monthly payments\n"
      "  Fixed loan                         86.07\n"
      "  ARM from month 1                   84.69 at 3.0000 %\n"
      "  ARM from month 13 (year 2)         85.50 at 4.0000 %\n"
      "  ARM from month 25 (year 3)         86.00 at 5.0000 %\n"
      "  ARM's highest payment              86.00 from month 25\n"
      "\n"
      "Over the whole term                  Fixed          ARM\n"
      "  Total interest                     85.00       100.00\n"
      "  Total paid                      1,085.00     1,100.00\n"
      "\n"
      "Break-even: in month 11 (year 1, month 11) the ARM's interest to "
      "date,\n"
      "44.00, first exceeds the fixed loan's, 43.00.\n"
      "Over the whole term the ARM costs 15.00 more in interest than the\n"
      "fixed loan.\n");
}

// What the notes keep, month after month: j of the first, the last, every
// rise, the highest payment's first month and the break-even (0: none).
TEST(Summary, NotesKeepTheMonthsThatMatter) {
  const struct {
    const char* name;
    std::vector<month_figures> months;
    int first, last;
    std::vector<int> rises;
    int highest;
    int break_even;
  } cases[] = {
      {"a short pass", short_pass(), 1, 25, {13, 25}, 25, 11},
      {"one month, the ARM dearer at once",
       {month(1, 0.05, 90, 5, 4)},
       1,
       1,
       {},
       1,
       1},
      {"the highest payment is kept from its first month",
       {month(1, 0.03, 100, 1, 2), month(2, 0.04, 120, 2, 3, true),
        month(3, 0.04, 120, 3, 4), month(4, 0.035, 110, 4, 5)},
       1,
       4,
       {2},
       2,
       0},
      {"a falling payment leaves month 1 the highest",
       {month(1, 0.05, 100, 1, 2), month(2, 0.04, 90, 2, 3)},
       1,
       2,
       {},
       1,
       0},
      {"level totals are no break-even, and only the first crossing counts",
       {month(1, 0.03, 100, 2, 2), month(2, 0.03, 100, 4, 3),
        month(3, 0.03, 100, 5, 6), month(4, 0.03, 100, 9, 7)},
       1,
       4,
       {},
       1,
       2},
      {"an ARM figure that is not a number never passes",
       {month(1, 0.03, 100, nan, 2), month(2, 0.03, 100, nan, 3)},
       1,
       2,
       {},
       1,
       0},
  };
  for (const auto& c : cases) {
    comparison_record n = notes_of(c.months);
    EXPECT_EQ(n.first.j, c.first) << c.name;
    EXPECT_EQ(n.last.j, c.last) << c.name;
    std::vector<int> rises;
    for (const month_figures& r : n.rises) {
      rises.push_back(r.j);
    }
    EXPECT_EQ(rises, c.rises) << c.name;
    EXPECT_EQ(n.highest.j, c.highest) << c.name;
    EXPECT_EQ(n.course.has_break_even, c.break_even != 0) << c.name;
    if (c.break_even != 0) {
      EXPECT_EQ(n.course.break_even.f.j, c.break_even) << c.name;
    }
  }
}

// The closing sentence, by how the whole term's interest compares.
TEST(Summary, TheLastSentenceSaysWhichLoanCostsMore) {
  const struct {
    double arm, fix;
    const char* sentence;
  } cases[] = {
      {100, 85,
       "Over the whole term the ARM costs 15.00 more in interest than the\n"
       "fixed loan.\n"},
      {85, 100,
       "Over the whole term the ARM costs 15.00 less in interest than the\n"
       "fixed loan.\n"},
      {85.25, 85.25,
       "Over the whole term both loans cost 85.25 in interest.\n"},
      // Totals that show alike are alike, whatever lies below the cent.
      {85.001, 85, "Over the whole term both loans cost 85.00 in interest.\n"},
      {85.004, 84.996,
       "Over the whole term both loans cost 85.00 in interest.\n"},
      // The difference is that of the totals shown, 53,730.52 less
      // 42,887.55, where the doubles' difference would show 10,842.96.
      {42887.5549, 53730.5151,
       "Over the whole term the ARM costs 10,842.97 less in interest than the\n"
       "fixed loan.\n"},
      {std::numeric_limits<double>::infinity(), 85,
       "Over the whole term the ARM costs inf more in interest than the\n"
       "fixed loan.\n"},
  };
  for (const auto& c : cases) {
    std::string text = summary_text(
        notes_of({month(1, 0.03, 100, c.arm, c.fix)}, short_terms()));
    std::string end = text.substr(text.rfind("Over the whole term "));
    EXPECT_EQ(end, c.sentence) << c.arm << " " << c.fix;
  }
  // Without a difference to tell, the sentence gives it as printf would.
  std::string text =
      summary_text(notes_of({month(1, 0.03, 100, nan, 85)}, short_terms()));
  std::string end = text.substr(text.rfind("Over the whole term "));
  EXPECT_EQ(end.rfind("Over the whole term the difference in interest is ", 0),
            0u)
      << end;
  EXPECT_EQ(end.substr(end.size() - 5), "nan.\n") << end;
}

// Labels longer than their column keep a blank before the figure; the
// total paid is the amount and the interest as shown, added exactly.
TEST(Summary, WideLabelsAndTotalsPaid) {
  loan_terms t = short_terms();
  t.loan = 9007199254740992;  // 2^53
  t.length = 32767;
  std::vector<month_figures> months;
  for (int j = 1; j < 32767; ++j) {
    months.push_back(month(j, 0.03, 100, 1, 2));
  }
  months.push_back(month(32767, 0.04, 120, 2, 1.00048828125, true));
  std::string text = summary_text(notes_of(months, t));
  // The figures' column widens to the widest figure, the total paid's 24
  // characters.
  EXPECT_NE(text.find("\n  ARM from month 32767 (year 2731)                   "
                      "120.00 at 4.0000 %\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n  Term                                           "
                      "32767 months (2730 years 7 months)\n"),
            std::string::npos)
      << text;
  // 2^53 and the shown 1.00 make 2^53 + 1, which no double holds: in
  // doubles the sum would be 2^53 or 2^53 + 2.
  EXPECT_NE(text.find("\n  Total paid                  "
                      "9,007,199,254,740,993.00 9,007,199,254,740,994.00\n"),
            std::string::npos)
      << text;
}

}  // namespace

// One scenario is the summary of its record, byte for byte; two stand
// side by side, each named once, where every line fits the width given,
// and not at all where one would not.
TEST(Summary, ScenariosSideBySideWhereTheyFit) {
  comparison_record worst = notes_of(short_pass(), short_terms());
  EXPECT_EQ(summary_text(std::vector<comparison_record>{worst}),
            summary_text(worst));

  std::vector<month_figures> falling = short_pass();
  for (month_figures& f : falling) {
    if (f.j >= 13) {
      f.arm_i = 0.02;
      f.month_arm = 83.9;
    }
  }
  comparison_record best = notes_of(falling, short_terms());
  best.scenario = scenario_kind::best;
  best.scenario_words = scenario_words(scenario_kind::best);
  std::vector<comparison_record> both = {worst, best};
  std::string text = summary_text(both);
  EXPECT_NE(text.find("The ARM in each scenario, a column each below:\n"
                      "  worst  worst case: every adjustment as high as "
                      "the caps allow.\n"
                      "  best   best case: every adjustment as low as the "
                      "caps allow, down to\n"
                      "         the floor.\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("\nARM: "), std::string::npos) << text;
  // Month 13: the worst case's rise and the best case's fall in one row;
  // month 25 the worst case's rise alone, the best case's payment kept.
  EXPECT_NE(
      text.find("     13     2     85.50  4.0000 %     83.90  2.0000 %\n"
                "     25     3     86.00  5.0000 %     83.90  2.0000 %\n"),
      std::string::npos)
      << text;
  size_t widest = 0;
  for (size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    widest = std::max(widest, end - at);
  }
  EXPECT_LE(widest, 80u);
  EXPECT_EQ(scenario_columns_text(both, 60), "");
  EXPECT_NE(scenario_columns_text(both, 80), "");
}
