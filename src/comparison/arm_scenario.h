// arm_scenario: a course of the ARM's rate for the borrower to weigh.
#ifndef LOANCOMPARE_COMPARISON_ARM_SCENARIO_H_
#define LOANCOMPARE_COMPARISON_ARM_SCENARIO_H_

#include <optional>
#include <string_view>
#include <vector>

#include "comparison/decimal_rate.h"

// What the rate does at each adjustment.
enum class scenario_kind {
  worst,      // rises as far as the caps allow
  unchanged,  // the index stays at its start; toward the fully indexed rate
  best,       // falls as far as the caps allow, down to the floor
  path,       // toward the fully indexed rate of an index month by month
};

// The index's value from a month of the term on (month 0 is the start).
struct index_point {
  int month = 0;
  decimal_rate index;
};

// A scenario: its kind and, for `path`, the index's course, one point a
// month that has one, months strictly increasing.
struct arm_scenario {
  scenario_kind kind = scenario_kind::worst;
  std::vector<index_point> path;
};

// The scenario's name as the user writes it: "worst", "unchanged", "best",
// "path".
std::string_view scenario_name(scenario_kind kind);

// The scenario of that name; nullopt for any other text.
std::optional<scenario_kind> scenario_named(std::string_view name);

#endif  // LOANCOMPARE_COMPARISON_ARM_SCENARIO_H_
