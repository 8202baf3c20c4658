// The rate plan of each scenario a command line names, from the request:
// the worst case's walk as it has always been, and every other scenario's
// rates as its rule gives them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "command_line/scenario_plans.h"
#include "command_line_words.h"
#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"
#include "option_parse.h"
#include "run_program.h"

namespace {

using action = command_request::action;

// The figures of every month of a pass on `plan`, or on the dialogue's
// worst case when `plan` is null.
std::vector<month_figures> walk(const loan_terms& terms,
                                const rate_plan* plan) {
  run_state st;
  compute_payments(terms, st);
  if (plan != nullptr) {
    start_pass(terms, *plan, st);
  } else {
    start_pass(terms, st);
  }
  std::vector<month_figures> months;
  for (int j = 1; j <= terms.length; ++j) {
    months.push_back(compute_month(terms, st, j));
  }
  return months;
}

// Whether two months show the same figures, to the bit.
bool same_month(const month_figures& a, const month_figures& b) {
  auto bits = [](double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
  };
  return a.j == b.j && a.rose == b.rose && bits(a.arm_i) == bits(b.arm_i) &&
         bits(a.month_arm) == bits(b.month_arm) &&
         bits(a.month) == bits(b.month) &&
         bits(a.total_I_arm) == bits(b.total_I_arm) &&
         bits(a.total_I_fix) == bits(b.total_I_fix) &&
         bits(a.balance_arm) == bits(b.balance_arm) &&
         bits(a.balance_fix) == bits(b.balance_fix) &&
         bits(a.cost_arm) == bits(b.cost_arm) &&
         bits(a.cost_fix) == bits(b.cost_fix);
}

// The worst case, named or not, walks the months exactly as the program
// always has: the plan made from the request is the terms' own rate-cap
// plan, wherever no floor lifts a rise.
TEST(ArmScenarioPlans, TheWorstCaseWalksAsItAlwaysHas) {
  const strings terms = {"-a", "90000", "-f", ".07"};
  const strings term_sets[] = {
      example_options,
      with(example_options, {"--scenario=worst"}),
      with(example_options,
           {"--scenario=worst", "--index=.03", "--margin=.0225"}),
      with(example_options, {"--scenario=worst", "--initial-months", "60",
                             "--adjust-every", "6", "--first-step", ".02",
                             "--fixed-costs", "3000", "--arm-costs", "1500"}),
      // The cap below the start; a first step beyond the cap.
      with(terms, {"-r", ".045", "-s", ".01", "-c", ".04", "-m", "360",
                   "--scenario=worst"}),
      with(terms, {"-r", ".045", "-s", ".01", "-c", ".095", "-m", "400",
                   "--first-step=.5", "--scenario=worst"}),
      // Rates no double holds, the longest term, a last partial rise.
      with(terms, {"-r", ".0123456789", "-s", ".00333", "-c", ".1000001", "-m",
                   "32767", "--adjust-every=7", "--scenario=worst"}),
      with(terms, {"-r", ".045", "-s", ".01", "-c", ".095", "-m", "1",
                   "--scenario=worst"}),
  };
  for (const strings& args : term_sets) {
    parsed p = parse(args);
    ASSERT_EQ(p.req.what, action::compare) << shown(args) << p.req.error;
    std::vector<scenario_plan> plans = scenario_plans(p.req);
    ASSERT_EQ(plans.size(), 1u) << shown(args);
    EXPECT_EQ(plans[0].scenario.kind, scenario_kind::worst) << shown(args);
    std::vector<month_figures> today = walk(p.req.terms, nullptr);
    std::vector<month_figures> named = walk(p.req.terms, &plans[0].plan);
    ASSERT_EQ(named.size(), today.size()) << shown(args);
    for (size_t k = 0; k < today.size(); ++k) {
      ASSERT_TRUE(same_month(named[k], today[k]))
          << shown(args) << ": month " << k + 1;
    }
  }
  // A floor above the start plus the first step lifts the first adjustment
  // to it, in the worst case too: the plan holds the note's rule.
  parsed p = parse(with(example_options, {"--scenario=worst", "--margin=.07"}));
  ASSERT_EQ(p.req.what, action::compare) << p.req.error;
  std::vector<month_figures> floored =
      walk(p.req.terms, &scenario_plans(p.req)[0].plan);
  EXPECT_EQ(floored[11].arm_i, .045);
  EXPECT_EQ(floored[12].arm_i, .07);
  EXPECT_TRUE(floored[12].rose);
  EXPECT_EQ(floored[24].arm_i, .08);
}

// Each scenario named has its own plan, in the order named, from the
// request's note and index path: the rates worked by hand from the rule
// (the target, held within the step either way, then within the floor and
// the cap) for the example's terms over five years, adjusting in months
// 13, 25, 37 and 49 from 4.5 %, by 1 point at most, under 9.5 %.
TEST(ArmScenarioPlans, EachScenarioNamedHasItsOwnPlan) {
  temp_dir dir;
  // 3 % to month 24, then 1 %, then 4 % from month 40.
  write_file(dir.file("path.txt"), "0,.03\n24,.01\n40,4%\n");
  struct adjustment {
    double rate;
    bool changes;
  };
  const struct {
    strings args;
    std::vector<scenario_kind> kinds;
    std::vector<std::vector<adjustment>> plans;
  } cases[] = {
      // .03 + .0225 = 5.25 %, an eighth's multiple; the floor the margin.
      {{"--scenario=unchanged,best,path", "--index=.03", "--margin=.0225",
        "--index-path=" + dir.file("path.txt")},
       {scenario_kind::unchanged, scenario_kind::best, scenario_kind::path},
       {{{.0525, true}, {.0525, false}, {.0525, false}, {.0525, false}},
        {{.035, true}, {.025, true}, {.0225, true}, {.0225, false}},
        // 5.25 %; toward 3.25 %, a point at most; 3.25 %; toward 6.25 %.
        {{.0525, true}, {.0425, true}, {.0325, true}, {.0425, true}}}},
      // .0302 + .0225 = 5.27 %: 5.25 % to the nearest eighth, 5.375 % up,
      // 5.25 % down, as it stands with none; the floor given.
      {{"--scenario=unchanged", "--index=.0302", "--margin=.0225"},
       {scenario_kind::unchanged},
       {{{.0525, true}, {.0525, false}, {.0525, false}, {.0525, false}}}},
      {{"--scenario=unchanged", "--index=.0302", "--margin=.0225",
        "--rounding=up"},
       {scenario_kind::unchanged},
       {{{.05375, true}, {.05375, false}, {.05375, false}, {.05375, false}}}},
      {{"--scenario=best,unchanged", "--index=.0302", "--margin=.0225",
        "--rounding=none", "--floor=.03"},
       {scenario_kind::best, scenario_kind::unchanged},
       {{{.035, true}, {.03, true}, {.03, false}, {.03, false}},
        {{.0527, true}, {.0527, false}, {.0527, false}, {.0527, false}}}},
      // To the nearest quarter point: 5.27 % is 5.25 %.
      {{"--scenario=unchanged", "--index=.0302", "--margin=.0225",
        "--round-to=.0025", "--rounding=down"},
       {scenario_kind::unchanged},
       {{{.0525, true}, {.0525, false}, {.0525, false}, {.0525, false}}}},
  };
  const strings five_years = {"-a", "90000", "-f", ".07",  "-r", ".045",
                              "-s", ".01",   "-c", ".095", "-m", "60"};
  const int months[] = {13, 25, 37, 49};
  for (const auto& c : cases) {
    strings args = with(five_years, c.args);
    parsed p = parse(args);
    ASSERT_EQ(p.req.what, action::compare) << shown(args) << p.req.error;
    std::vector<scenario_plan> plans = scenario_plans(p.req);
    ASSERT_EQ(plans.size(), c.kinds.size()) << shown(args);
    for (size_t s = 0; s < plans.size(); ++s) {
      EXPECT_EQ(plans[s].scenario.kind, c.kinds[s]) << shown(args);
      const std::vector<planned_rate>& got = plans[s].plan.adjustments;
      ASSERT_EQ(got.size(), 4u) << shown(args);
      for (size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].month, months[k]) << shown(args) << " " << s;
        EXPECT_EQ(got[k].rate, c.plans[s][k].rate)
            << shown(args) << ": scenario " << s << ", adjustment " << k;
        EXPECT_EQ(got[k].changes, c.plans[s][k].changes)
            << shown(args) << ": scenario " << s << ", adjustment " << k;
      }
    }
  }
}

}  // namespace
