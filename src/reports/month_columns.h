// The month record's columns, described once: what the CSV's header, the
// JSON's month keys and the HTML page's month-by-month table are made
// from. A new column is one more row.
#ifndef LOANCOMPARE_REPORTS_MONTH_COLUMNS_H_
#define LOANCOMPARE_REPORTS_MONTH_COLUMNS_H_

#include <cstdint>
#include <span>

#include "comparison/monthly_run.h"
#include "reports/comparison_results.h"
#include "reports/month_cents.h"
#include "reports/month_split.h"

// How a column's figure is written.
enum class column_form {
  count,    // a whole number ("%d")
  percent,  // a yearly rate in percent, with 4 decimals
  money,    // dollars with 2 decimals
  cost,     // a cost to date as shown (cost_text())
  part,     // a month's interest or principal (month_split.h)
};

// One column of the month record.
struct month_column {
  const char* key;      // the CSV's header field and the JSON's key
  const char* heading;  // the page's column heading; null when the page
                        // does not show it (the month's place in the term
                        // heads each row there instead)
  column_form form;
  int16_t month_figures::*count = nullptr;  // for a count
  double month_figures::*figure = nullptr;  // for a rate (a fraction) or money
  shown_amount month_cents::*amount = nullptr;  // for money, as shown
  shown_cost month_standing::*cost = nullptr;   // for a cost
  bool costs_only = false;  // shown only when either loan has up-front costs
  shown_part month_split::*part = nullptr;  // for a month's part
};

// Every column, in the order the CSV and the JSON write them.
std::span<const month_column> month_columns();

// The columns shown in a pass with (`costs`) or without up-front costs,
// in order.
std::span<const month_column* const> shown_columns(bool costs);

// True when `c` is shown in a pass with (`costs`) or without up-front costs.
inline bool column_shown(const month_column& c, bool costs) {
  return costs || !c.costs_only;
}

// The figure of a rate or money column in month `f`: the rate in percent.
inline double column_figure(const month_column& c, const month_figures& f) {
  return c.form == column_form::percent ? f.*c.figure * 100 : f.*c.figure;
}

// The decimals a rate or money column is written with.
inline int column_decimals(const month_column& c) {
  return c.form == column_form::percent ? 4 : 2;
}

#endif  // LOANCOMPARE_REPORTS_MONTH_COLUMNS_H_
