// The month record's columns.
#include "reports/month_columns.h"

#include <vector>

namespace {

using F = month_figures;
using S = month_standing;
using M = month_split;
using form = column_form;

// clang-format off
const month_column columns[] = {
    {"month", nullptr, form::count, &F::j},
    {"year", nullptr, form::count, &F::year},
    {"month_of_year", nullptr, form::count, &F::month_of_year},
    {"arm_rate_percent", "ARM rate %", form::percent, nullptr, &F::arm_i},
    {"arm_payment", "ARM payment", form::money, nullptr, &F::month_arm},
    {"fixed_payment", "Fixed payment", form::money, nullptr, &F::month},
    {"arm_interest_to_date", "ARM interest to date", form::money, nullptr,
     &F::total_I_arm},
    {"fixed_interest_to_date", "Fixed interest to date", form::money, nullptr,
     &F::total_I_fix},
    {"arm_balance", "ARM balance owed", form::money, nullptr, &F::balance_arm},
    {"fixed_balance", "Fixed balance owed", form::money, nullptr,
     &F::balance_fix},
    {"arm_cost_to_date", "ARM cost to date", form::cost, nullptr, nullptr,
     &S::arm, true},
    {"fixed_cost_to_date", "Fixed cost to date", form::cost, nullptr, nullptr,
     &S::fixed, true},
    // Each month's interest and principal, in either ledger.
    {"arm_interest", nullptr, form::part, nullptr, nullptr, nullptr, false,
     &M::arm_interest},
    {"arm_principal", nullptr, form::part, nullptr, nullptr, nullptr, false,
     &M::arm_principal},
    {"fixed_interest", nullptr, form::part, nullptr, nullptr, nullptr, false,
     &M::fixed_interest},
    {"fixed_principal", nullptr, form::part, nullptr, nullptr, nullptr, false,
     &M::fixed_principal},
};
// clang-format on

std::vector<const month_column*> columns_shown(bool costs) {
  std::vector<const month_column*> shown;
  for (const month_column& c : columns) {
    if (column_shown(c, costs)) {
      shown.push_back(&c);
    }
  }
  return shown;
}

}  // namespace

std::span<const month_column> month_columns() {
  return columns;
}

std::span<const month_column* const> shown_columns(bool costs) {
  // Made once each: the rows ask for them every month.
  static const std::vector<const month_column*> with = columns_shown(true);
  static const std::vector<const month_column*> without = columns_shown(false);
  return costs ? with : without;
}
