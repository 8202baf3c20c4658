// The ARM's plan of rates in each scenario, and the walk of the months
// that follows it: the worst case as the program has always worked it,
// falls re-amortised as rises are, and nothing done where nothing changes.
#include "comparison/rate_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comparison/arm_schedule.h"
#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "example_terms.h"

namespace {

decimal_rate d(const std::string& text) {
  return read_decimal_rate(text).value();
}

// Terms and their note, both from the rates as written.
struct written_terms {
  const char* loan;
  const char* start;
  const char* first_step;  // null: the later step
  const char* step;
  const char* cap;
  int16_t length, initial, interval;
};

loan_terms terms_of(const written_terms& w) {
  loan_terms t;
  t.loan = std::stod(w.loan);
  t.fix_i = std::stod(w.start);
  t.arm_i_r = std::stod(w.start);
  t.jump = std::stod(w.step);
  if (w.first_step != nullptr) {
    t.first_jump = std::stod(w.first_step);
  }
  t.maximum = std::stod(w.cap);
  t.length = w.length;
  t.initial_months = w.initial;
  t.interval = w.interval;
  return t;
}

arm_note note_of(const written_terms& w) {
  arm_note n;
  n.start = d(w.start);
  n.first_step = d(w.first_step != nullptr ? w.first_step : w.step);
  n.step = d(w.step);
  n.cap = d(w.cap);
  return n;
}

std::vector<month_figures> walk(const loan_terms& t, const rate_plan& plan) {
  run_state st;
  compute_payments(t, st);
  start_pass(t, plan, st);
  std::vector<month_figures> months;
  for (int m = 1; m <= t.length; ++m) {
    months.push_back(compute_month(t, st, m));
  }
  return months;
}

// Two walks give the very same doubles in every month.
void expect_same_walk(const std::vector<month_figures>& a,
                      const std::vector<month_figures>& b,
                      const std::string& name) {
  ASSERT_EQ(a.size(), b.size()) << name;
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].rose, b[k].rose) << name << ", month " << k + 1;
    EXPECT_EQ(a[k].arm_i, b[k].arm_i) << name << ", month " << k + 1;
    EXPECT_EQ(a[k].month_arm, b[k].month_arm) << name << ", month " << k + 1;
    EXPECT_EQ(a[k].total_I_arm, b[k].total_I_arm) << name << ", " << k + 1;
    EXPECT_EQ(a[k].balance_arm, b[k].balance_arm) << name << ", " << k + 1;
  }
}

const written_terms kTermSets[] = {
    {"90000", ".045", nullptr, ".01", ".095", 360, 12, 12},
    {"90000", ".045", nullptr, ".01", ".0925", 360, 12, 12},
    {"300000", ".055", ".02", ".01", ".1025", 360, 60, 6},
    {"120000", ".05", ".03", ".01", ".07", 240, 60, 12},
    {"120000", ".04", "0", ".01", ".065", 240, 36, 12},
    {"80000", ".05", nullptr, ".0025", ".059", 120, 12, 1},
    {"90000", ".045", nullptr, ".01", ".04", 360, 12, 12},
    {"10000", ".1241", nullptr, ".02", ".1741", 360, 12, 12},
    {"50000", ".0015", nullptr, ".02", ".0615", 360, 12, 12},
};

// The worst case, and an index that stays where its fully indexed rate is
// at or above the cap, walk exactly as the dialogue's pass does.
TEST(RatePlan, TheWorstCaseIsTheProgramsOwnWalk) {
  for (const written_terms& w : kTermSets) {
    loan_terms t = terms_of(w);
    arm_note note = note_of(w);
    std::string name = std::string(w.start) + " to " + w.cap;
    std::vector<month_figures> today = every_month(t);
    expect_same_walk(
        walk(t, arm_rate_plan(t, note, {scenario_kind::worst, {}})), today,
        name + ", worst");
    note.index = note.cap;
    note.margin = d(".001");  // and the floor, below every start
    expect_same_walk(
        walk(t, arm_rate_plan(t, note, {scenario_kind::unchanged, {}})), today,
        name + ", unchanged at the cap");
  }
}

// A rate that never changes is a fixed-rate loan's, month for month.
TEST(RatePlan, ARateThatNeverChangesIsAFixedLoan) {
  for (const written_terms& w : kTermSets) {
    loan_terms t = terms_of(w);
    arm_note note = note_of(w);
    note.floor = note.start;
    note.index = d("0");
    note.margin = note.start;
    for (scenario_kind kind : {scenario_kind::best, scenario_kind::unchanged}) {
      rate_plan plan = arm_rate_plan(t, note, {kind, {}});
      for (const planned_rate& r : plan.adjustments) {
        EXPECT_FALSE(r.changes) << w.start << ", month " << r.month;
      }
      for (const month_figures& f : walk(t, plan)) {
        EXPECT_FALSE(f.rose) << w.start << ", month " << f.j;
        EXPECT_EQ(f.arm_i, t.fix_i) << w.start << ", month " << f.j;
        EXPECT_EQ(f.month_arm, f.month) << w.start << ", month " << f.j;
        EXPECT_EQ(f.total_I_arm, f.total_I_fix) << w.start << ", " << f.j;
        EXPECT_EQ(f.balance_arm, f.balance_fix) << w.start << ", " << f.j;
      }
    }
  }
}

// A scenario takes the worst case's doubles for as long as its rates are
// the worst case's, its own decimals turned into doubles after that, and
// changes the rate only where its decimal rate changes.
TEST(RatePlan, ShareTheWorstCaseUntilTheyPart) {
  written_terms w{"90000", ".045", nullptr, ".01", ".095", 360, 12, 12};
  loan_terms t = terms_of(w);
  arm_note note = note_of(w);
  note.margin = d(".0275");
  note.rounding = rate_rounding::none;
  // Up with the worst case for two adjustments, then the index falls.
  arm_scenario path{scenario_kind::path,
                    {{0, d(".05")}, {30, d(".04")}, {40, d(".04")}}};
  rate_plan worst = worst_rate_plan(t);
  rate_plan plan = arm_rate_plan(t, note, path);
  ASSERT_EQ(plan.adjustments.size(), worst.adjustments.size());
  for (int k : {0, 1}) {
    EXPECT_EQ(plan.adjustments[k].rate, worst.adjustments[k].rate) << k;
    EXPECT_TRUE(plan.adjustments[k].changes) << k;
  }
  // Then 6.75 %, less than the step above 6.5 %, as long as it stays.
  EXPECT_EQ(plan.adjustments[2].month, 37);
  EXPECT_EQ(plan.adjustments[2].rate, 0.0675);
  EXPECT_TRUE(plan.adjustments[2].changes);
  for (size_t k = 3; k < plan.adjustments.size(); ++k) {
    EXPECT_EQ(plan.adjustments[k].rate, 0.0675) << k;
    EXPECT_FALSE(plan.adjustments[k].changes) << k;
  }
  std::vector<month_figures> months = walk(t, plan);
  std::vector<month_figures> today = every_month(t);
  for (int j = 1; j <= 36; ++j) {
    EXPECT_EQ(months[j - 1].total_I_arm, today[j - 1].total_I_arm) << j;
  }
  EXPECT_TRUE(months[36].rose);
  EXPECT_GT(months[36].month_arm, months[35].month_arm);
  EXPECT_LT(months[36].month_arm, today[36].month_arm);
  for (int j = 38; j <= 360; ++j) {
    EXPECT_EQ(months[j - 1].month_arm, months[36].month_arm) << j;
    EXPECT_FALSE(months[j - 1].rose) << j;
  }
}

// Each scenario's rates are the rule of every adjustment applied one
// adjustment after another, also where they settle early and stay (the
// rest of the term is then filled in): over long terms, first steps that
// differ from the later ones, floors, caps below the start.
TEST(RatePlan, ScenarioRatesAreTheRuleAtEveryAdjustment) {
  const written_terms terms[] = {
      {"90000", ".045", nullptr, ".01", ".095", 32767, 12, 12},
      {"90000", ".045", ".02", ".01", ".095", 32767, 60, 6},
      {"90000", ".045", ".0", ".01", ".095", 360, 12, 12},
      {"90000", ".06", ".01", ".0025", ".05", 32767, 1, 1},
      {"90000", ".01", ".005", ".01", ".06", 360, 12, 12},
      {"90000", ".05", ".02", ".0", ".10", 32767, 60, 12},
  };
  for (const written_terms& w : terms) {
    loan_terms t = terms_of(w);
    for (const char* margin : {".0225", ".0275", ".09"}) {
      arm_note note = note_of(w);
      note.index = d(".0325");
      note.margin = d(margin);
      note.floor = d(".0275");
      arm_schedule s = arm_schedule_of(t);
      for (const arm_scenario& sc :
           {arm_scenario{scenario_kind::worst, {}},
            arm_scenario{scenario_kind::best, {}},
            arm_scenario{scenario_kind::unchanged, {}},
            arm_scenario{scenario_kind::path,
                         {{0, d(".05")}, {30, d(".01")}, {400, d(".02")}}}}) {
        std::vector<decimal_rate> rates = scenario_rates(t, note, sc);
        ASSERT_EQ(rates.size(), static_cast<size_t>(adjustments_within(s)));
        decimal_rate rate = note.start;
        for (size_t k = 0; k < rates.size(); ++k) {
          int month = adjustment_month(s, static_cast<int>(k) + 1);
          decimal_rate target =
              sc.kind == scenario_kind::worst ? note.cap
              : sc.kind == scenario_kind::best
                  ? floor_of(note)
                  : fully_indexed_rate(
                        note, sc.kind == scenario_kind::unchanged
                                  ? *note.index
                                  : index_in_month(note, sc.path, month));
          rate = adjusted_rate(note, static_cast<int>(k) + 1, rate, target);
          ASSERT_EQ(rates[k], rate)
              << w.length << " months, margin " << margin << ", scenario "
              << static_cast<int>(sc.kind) << ", adjustment " << k + 1;
        }
      }
    }
  }
}

// A floor above the start plus the first step lifts the worst case beyond
// the rate-cap plan, which knows no floor: its rates are then the note's.
TEST(RatePlan, AFloorAboveTheFirstRiseLiftsTheWorstCase) {
  written_terms w{"90000", ".01", ".005", ".01", ".06", 360, 12, 12};
  loan_terms t = terms_of(w);
  arm_note note = note_of(w);
  note.floor = d(".0275");
  rate_plan plan = arm_rate_plan(t, note, {scenario_kind::worst, {}});
  const double expected[] = {0.0275, 0.0375, 0.0475, 0.0575, 0.06, 0.06};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(plan.adjustments[k].rate, expected[k]) << k;
    EXPECT_EQ(plan.adjustments[k].changes, k < 5) << k;
  }
}

// Each adjustment at its month, the path's index in force there, and what
// each scenario lacks.
TEST(RatePlan, ThePathsIndexAndTheTermsEachScenarioNeeds) {
  written_terms w{"90000", ".05", nullptr, ".01", ".10", 360, 60, 12};
  loan_terms t = terms_of(w);
  arm_note note = note_of(w);
  std::vector<index_point> path{{12, d(".03")}, {61, d(".04")}, {62, d(".05")}};
  note.index = d(".02");
  const struct {
    int month;
    const char* index;
  } in_force[] = {{0, ".02"},  {11, ".02"}, {12, ".03"}, {60, ".03"},
                  {61, ".04"}, {62, ".05"}, {360, ".05"}};
  for (const auto& c : in_force) {
    EXPECT_EQ(index_in_month(note, path, c.month), d(c.index)) << c.month;
  }
  note.index.reset();
  EXPECT_EQ(index_in_month(note, path, 11), d("0"));
  using mt = missing_term;
  arm_scenario on_path{scenario_kind::path, path};
  arm_scenario late{scenario_kind::path, {{62, d(".05")}}};
  EXPECT_EQ(missing_for(t, note, {scenario_kind::worst, {}}), mt::none);
  EXPECT_EQ(missing_for(t, note, {scenario_kind::best, {}}),
            mt::floor_or_margin);
  EXPECT_EQ(missing_for(t, note, {scenario_kind::unchanged, {}}), mt::index);
  EXPECT_EQ(missing_for(t, note, on_path), mt::margin);
  note.margin = d(".02");
  EXPECT_EQ(missing_for(t, note, {scenario_kind::best, {}}), mt::none);
  EXPECT_EQ(missing_for(t, note, {scenario_kind::unchanged, {}}), mt::index);
  EXPECT_EQ(missing_for(t, note, on_path), mt::none);
  EXPECT_EQ(missing_for(t, note, late), mt::index);
  note.index = d(".02");
  EXPECT_EQ(missing_for(t, note, late), mt::none);
  EXPECT_EQ(missing_for(t, note, {scenario_kind::unchanged, {}}), mt::none);
  // Month 61's index, .04 + .02, then .05 + .02: the worst case's 6 % and
  // 7 %, as the worst case's doubles, which need not be the doubles
  // nearest 6 % and 7 %; then 7 % as long as the index stays.
  rate_plan plan = arm_rate_plan(t, note, on_path);
  rate_plan worst = worst_rate_plan(t);
  ASSERT_EQ(plan.adjustments.size(), 25u);
  EXPECT_EQ(plan.adjustments[0].month, 61);
  EXPECT_EQ(plan.adjustments[0].rate, worst.adjustments[0].rate);
  EXPECT_EQ(plan.adjustments[1].month, 73);
  EXPECT_EQ(plan.adjustments[1].rate, worst.adjustments[1].rate);
  EXPECT_NE(plan.adjustments[2].rate, worst.adjustments[2].rate);
  EXPECT_EQ(plan.adjustments[2].rate, worst.adjustments[1].rate);
  EXPECT_FALSE(plan.adjustments[2].changes);
}

TEST(RatePlan, ScenariosByName) {
  for (scenario_kind k : {scenario_kind::worst, scenario_kind::unchanged,
                          scenario_kind::best, scenario_kind::path}) {
    EXPECT_EQ(scenario_named(scenario_name(k)), k);
  }
  EXPECT_EQ(scenario_name(scenario_kind::unchanged), "unchanged");
  EXPECT_EQ(scenario_named("Worst"), std::nullopt);
  EXPECT_EQ(scenario_named(""), std::nullopt);
}

}  // namespace
