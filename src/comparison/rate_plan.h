// rate_plan: the ARM's rate at each of its adjustments, in a scenario.
#ifndef LOANCOMPARE_COMPARISON_RATE_PLAN_H_
#define LOANCOMPARE_COMPARISON_RATE_PLAN_H_

#include <vector>

#include "comparison/arm_note.h"
#include "comparison/arm_scenario.h"
#include "comparison/decimal_rate.h"
#include "comparison/loan_terms.h"

// One adjustment of the plan.
struct planned_rate {
  int month = 0;         // the month it falls in
  double rate = 0.0;     // the yearly rate in force from that month on
  bool changes = false;  // the rate changes here: the payment is worked out
                         // afresh; where it does not, nothing is
};

// The ARM's rates over the term: one entry for every adjustment within it
// (arm_schedule's months), in order. Before the first the rate is the
// terms' `arm_i_r`.
struct rate_plan {
  std::vector<planned_rate> adjustments;
};

// The worst case as the rate-cap plan has it, with the program's own
// operations on the terms' doubles: `counting` whole rises on consecutive
// adjustments from the first rising one (the rate plus that adjustment's
// step, in extended precision), then, at the next, the partial rise of
// `last_jump` percentage points when that is above 1e-13 (plan_rate_cap
// gives both).
rate_plan rises_under_cap(const loan_terms& terms, int counting,
                          double last_jump);

// The same for the terms' own rate-cap plan.
rate_plan worst_rate_plan(const loan_terms& terms);

// What is missing from `note` for the scenario: unchanged needs the index
// and the margin; best the floor or the margin; path the margin, and the
// index at the start when no point of the path comes at or before the
// first adjustment within the term.
enum class missing_term { none, index, margin, floor_or_margin };
missing_term missing_for(const loan_terms& terms, const arm_note& note,
                         const arm_scenario& scenario);

// The index in month `month` on the path: that of the last point at or
// before it, else the note's index at the start (0 when none is given).
decimal_rate index_in_month(const arm_note& note,
                            const std::vector<index_point>& path, int month);

// The scenario's rate after each adjustment within the terms' schedule, in
// decimal, each by adjusted_rate toward its target: the cap for worst, the
// floor for best, the fully indexed rate of the index at the start for
// unchanged, and of the path's index in the adjustment's month for path.
std::vector<decimal_rate> scenario_rates(const loan_terms& terms,
                                         const arm_note& note,
                                         const arm_scenario& scenario);

// The scenario's plan. Its rates are scenario_rates', each turned into a
// double once, and an adjustment changes the rate where its decimal rate
// differs from the one before. But from the first adjustment on, for as
// long as the scenario's rates are the worst case's, it takes the worst
// case's doubles and changes from worst_rate_plan: so the worst case is
// the program's own figures to the digit, and a scenario at the worst
// case's rates (`unchanged` whose fully indexed rate is at or above the
// cap among them) shows the very same figures. That holds wherever the
// rate-cap plan gives the worst case's rates, which is everywhere but
// where a floor lifts the first adjustment above the start plus the first
// step: the rate-cap plan knows no floor, and there every rate is the
// note's decimal. `note` must hold the decimals of the terms' rates.
rate_plan arm_rate_plan(const loan_terms& terms, const arm_note& note,
                        const arm_scenario& scenario);

#endif  // LOANCOMPARE_COMPARISON_RATE_PLAN_H_
