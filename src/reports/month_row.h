// month_row: a month's line written straight from its whole numbers, when
// every figure it shows is a count, a rate or a finite sum in cents: the
// text before each column's figure and after the last (the CSV's commas,
// the JSON's keys) copied as blocks, the figures written where they stand.
// The CSV's records and the JSON's months write those figures alike; a
// month with any other figure (in full, "inf", null, "-0.00") is left to
// their own writers.
#ifndef LOANCOMPARE_REPORTS_MONTH_ROW_H_
#define LOANCOMPARE_REPORTS_MONTH_ROW_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "comparison/monthly_run.h"
#include "reports/comparison_results.h"
#include "reports/figure_text.h"
#include "reports/month_cents.h"
#include "reports/month_columns.h"
#include "reports/month_split.h"

// A piece of a line's text, in a block of its own.
struct row_block {
  char text[figure_block] = {};
  size_t size = 0;
};

// What a month's line holds besides its figures: the text before each
// shown column's figure, in order, and after the last. `usable` when every
// piece fits in its block.
struct row_layout {
  std::vector<row_block> before;
  row_block after;
  bool usable = false;
};
row_layout row_layout_of(const std::vector<std::string>& before,
                         const std::string& after);

// The text a column's figure was last written as (at most a block), and
// the figure: its cents, or a rate's bits.
struct row_cell {
  bool held = false;
  uint64_t key = 0;
  char text[figure_block] = {};
  size_t size = 0;
};

// Appends the line of month `f` to `out` with the text of `layout`: the
// shown `columns`' figures, its money from its cents as shown (`cents`),
// with up-front costs (`costs`, its standing, else null) each loan's cost
// to date, and the month's parts (`split`), as add_whole(), add_fixed() and
// add_cents() write them; and returns true. Returns false, and appends
// nothing, when a figure is not one of those: a rate of 2^49 percent or
// more or not finite, or a sum not in cents or shown as "-0.00". `kept`
// holds each column's figure as last written, by the lines before (empty
// at first): a figure the same as its column's last is copied from there,
// as the payments and the rate are between changes of rate.
bool add_row_in_cents(std::string& out, const row_layout& layout,
                      std::span<const month_column* const> columns,
                      const month_figures& f, const month_cents& cents,
                      const month_standing* costs, const month_split& split,
                      std::vector<row_cell>& kept);

#endif  // LOANCOMPARE_REPORTS_MONTH_ROW_H_
