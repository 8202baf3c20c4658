// The month record's columns.
#include "reports/month_columns.h"

#include <vector>

namespace {

using F = month_figures;
using S = month_standing;
using M = month_split;
using C = month_cents;
using form = column_form;

// clang-format off
const month_column columns[] = {
    {.key = "month", .heading = nullptr, .form = form::count, .count = &F::j},
    {.key = "year", .heading = nullptr, .form = form::count,
     .count = &F::year},
    {.key = "month_of_year", .heading = nullptr, .form = form::count,
     .count = &F::month_of_year},
    {.key = "arm_rate_percent", .heading = "ARM rate %",
     .form = form::percent, .figure = &F::arm_i},
    {.key = "arm_payment", .heading = "ARM payment", .form = form::money,
     .figure = &F::month_arm, .amount = &C::arm_payment},
    {.key = "fixed_payment", .heading = "Fixed payment", .form = form::money,
     .figure = &F::month, .amount = &C::fixed_payment},
    {.key = "arm_interest_to_date", .heading = "ARM interest to date",
     .form = form::money, .figure = &F::total_I_arm,
     .amount = &C::arm_interest_to_date},
    {.key = "fixed_interest_to_date", .heading = "Fixed interest to date",
     .form = form::money, .figure = &F::total_I_fix,
     .amount = &C::fixed_interest_to_date},
    {.key = "arm_balance", .heading = "ARM balance owed", .form = form::money,
     .figure = &F::balance_arm, .amount = &C::arm_balance},
    {.key = "fixed_balance", .heading = "Fixed balance owed",
     .form = form::money, .figure = &F::balance_fix,
     .amount = &C::fixed_balance},
    {.key = "arm_cost_to_date", .heading = "ARM cost to date",
     .form = form::cost, .cost = &S::arm, .costs_only = true},
    {.key = "fixed_cost_to_date", .heading = "Fixed cost to date",
     .form = form::cost, .cost = &S::fixed, .costs_only = true},
    // Each month's interest and principal, in either ledger.
    {.key = "arm_interest", .heading = nullptr, .form = form::part,
     .part = &M::arm_interest},
    {.key = "arm_principal", .heading = nullptr, .form = form::part,
     .part = &M::arm_principal},
    {.key = "fixed_interest", .heading = nullptr, .form = form::part,
     .part = &M::fixed_interest},
    {.key = "fixed_principal", .heading = nullptr, .form = form::part,
     .part = &M::fixed_principal},
};
// clang-format on

std::vector<const month_column*> columns_shown(bool costs) {
  // Collects pointers into the static table in its own order, so a column's place in the result
  // depends on `costs` alone. Of the table's 16 columns, all are kept with costs and 14 without,
  // as the two costs to date drop out.
  std::vector<const month_column*> shown;
  for (const month_column& c : columns) {
    if (column_shown(c, costs)) {
      // `c` is a reference, so this is the address of the table's own entry, which lasts as long
      // as the program; a copy made by the loop would leave the pointer dangling.
      shown.push_back(&c);
    }
  }
  return shown;
}

}  // namespace

// A view of the whole table, the columns marked `costs_only` included, so a caller that walks it
// must apply column_shown() itself.
std::span<const month_column> month_columns() {
  return columns;
}

// The span returned owns nothing; it stays good because the vectors behind it are static and are
// not changed once built. add_row_in_cents() pairs these columns with its layout and its kept
// cells by position, so all three must come from the same `costs`.
std::span<const month_column* const> shown_columns(bool costs) {
  // Made once each: the rows ask for them every month.
  static const std::vector<const month_column*> with = columns_shown(true);
  // Both lists are built on the first call, whichever is asked for, and later calls only choose
  // between them.
  static const std::vector<const month_column*> without = columns_shown(false);
  return costs ? with : without;
}
