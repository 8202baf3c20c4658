// The month record's columns.
#include "reports/month_columns.h"

namespace {

using F = month_figures;
using S = month_standing;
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
};
// clang-format on

}  // namespace

std::span<const month_column> month_columns() {
  return columns;
}
