// The ARM's rates at its adjustments, in each scenario.
#include "comparison/rate_plan.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "comparison/arm_schedule.h"
#include "comparison/extended.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"

namespace {

// The rate the adjustment in month `month` moves toward in scenario `sc`.
decimal_rate target_of(const arm_note& note, const arm_scenario& sc,
                       int month) {
  switch (sc.kind) {
    case scenario_kind::worst:
      return note.cap;
    case scenario_kind::best:
      return floor_of(note);
    case scenario_kind::unchanged:
      return fully_indexed_rate(note, note.index.value_or(decimal_rate{0}));
    case scenario_kind::path:
    default:
      return fully_indexed_rate(note, index_in_month(note, sc.path, month));
  }
}

}  // namespace

rate_plan rises_under_cap(const loan_terms& terms, int counting,
                          double last_jump) {
  arm_schedule s = arm_schedule_of(terms);
  rate_plan plan;
  int within = adjustments_within(s);
  plan.adjustments.reserve(static_cast<size_t>(within));
  double arm_i = terms.arm_i_r;
  for (int k = 1; k <= within; ++k) {
    planned_rate r{adjustment_month(s, k), arm_i, false};
    int planned = k - first_rising_adjustment(s);
    if (planned >= 0 && planned < counting) {
      arm_i = to_double(extended(arm_i) + largest_rise(s, k));
      r.changes = true;
    } else if (planned >= 0 && planned == counting &&
               extended(last_jump) - 1e-13 > 0) {
      arm_i = to_double(extended(last_jump) / 100 + arm_i);
      r.changes = true;
    }
    r.rate = arm_i;
    plan.adjustments.push_back(r);
  }
  return plan;
}

rate_plan worst_rate_plan(const loan_terms& terms) {
  run_state st;
  st.counting = 0;
  plan_rate_cap(terms, st);
  return rises_under_cap(terms, st.counting, st.last_jump);
}

missing_term missing_for(const loan_terms& terms, const arm_note& note,
                         const arm_scenario& scenario) {
  switch (scenario.kind) {
    case scenario_kind::worst:
      return missing_term::none;
    case scenario_kind::best:
      return note.floor || note.margin ? missing_term::none
                                       : missing_term::floor_or_margin;
    case scenario_kind::unchanged:
      return !note.index    ? missing_term::index
             : !note.margin ? missing_term::margin
                            : missing_term::none;
    case scenario_kind::path:
    default: {
      if (!note.margin) {
        return missing_term::margin;
      }
      arm_schedule s = arm_schedule_of(terms);
      bool before_first = !scenario.path.empty() &&
                          scenario.path.front().month <= adjustment_month(s, 1);
      return note.index || before_first || adjustments_within(s) == 0
                 ? missing_term::none
                 : missing_term::index;
    }
  }
}

decimal_rate index_in_month(const arm_note& note,
                            const std::vector<index_point>& path, int month) {
  // The first point after the month; the one before it is in force.
  auto after =
      std::upper_bound(path.begin(), path.end(), month,
                       [](int m, const index_point& p) { return m < p.month; });
  if (after == path.begin()) {
    return note.index.value_or(decimal_rate{0});
  }
  return std::prev(after)->index;
}

std::vector<decimal_rate> scenario_rates(const loan_terms& terms,
                                         const arm_note& note,
                                         const arm_scenario& scenario) {
  arm_schedule s = arm_schedule_of(terms);
  int within = adjustments_within(s);
  std::vector<decimal_rate> rates;
  rates.reserve(static_cast<size_t>(within));
  decimal_rate rate = note.start;
  for (int k = 1; k <= within; ++k) {
    decimal_rate before = rate;
    rate = adjusted_rate(note, k, rate,
                         target_of(note, scenario, adjustment_month(s, k)));
    rates.push_back(rate);
    // From the second adjustment on, every step is the same function of
    // the rate before (the later step, the same target but on a path):
    // once it leaves a rate where it was, so does every later one.
    if (k >= 2 && rate == before && scenario.kind != scenario_kind::path) {
      rates.resize(static_cast<size_t>(within), rate);
      break;
    }
  }
  return rates;
}

rate_plan arm_rate_plan(const loan_terms& terms, const arm_note& note,
                        const arm_scenario& scenario) {
  std::vector<decimal_rate> rates = scenario_rates(terms, note, scenario);
  // The worst case's decimals, and whether the rate-cap plan stands for
  // them: it knows no floor, which can only matter where it lifts the
  // first adjustment above the start plus the first step.
  arm_scenario worst{scenario_kind::worst, {}};
  std::vector<decimal_rate> highest = scenario_rates(terms, note, worst);
  arm_note without_floor = note;
  without_floor.floor = decimal_rate{0};
  bool shared = highest == scenario_rates(terms, without_floor, worst);
  size_t same = 0;
  rate_plan plan;
  if (shared) {
    while (same < rates.size() && rates[same] == highest[same]) {
      ++same;
    }
    plan = worst_rate_plan(terms);
    plan.adjustments.resize(same);
  }
  arm_schedule s = arm_schedule_of(terms);
  double in_force =
      plan.adjustments.empty() ? terms.arm_i_r : plan.adjustments.back().rate;
  for (size_t k = same; k < rates.size(); ++k) {
    decimal_rate before = k == 0 ? note.start : rates[k - 1];
    planned_rate r{adjustment_month(s, static_cast<int>(k) + 1), in_force,
                   rates[k] != before};
    if (r.changes) {
      r.rate = to_double(rates[k]);
      in_force = r.rate;
    }
    plan.adjustments.push_back(r);
  }
  return plan;
}
