// The summary: what a person comparing the two loans looks for first.
#include "reports/summary.h"

#include <algorithm>
#include <cmath>

#include "comparison/extended.h"
#include "reports/estimate_text.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"
#include "reports/summary_columns.h"
#include "reports/summary_sentences.h"
#include "reports/term_rows.h"

namespace {

// The width of a line's label, after which its figure stands.
const int label_width = 30;

// A line of the summary: its label padded to the figures' column, then
// `rest`.
std::string line(const std::string& label, const std::string& rest) {
  std::string text = "  " + label;
  if (text.size() < static_cast<size_t>(label_width)) {
    text.append(static_cast<size_t>(label_width) - text.size(), ' ');
  } else {
    text += ' ';
  }
  return text + rest + "\n";
}

// The horizon table: for each month kept, what each loan has cost a
// borrower who sells or refinances then, and what is still owed. The
// columns widen to the widest figure, so that none runs into another.
std::string horizon_table(const comparison_record& r) {
  const std::vector<horizon_row>& rows = r.horizon_rows;
  if (rows.empty()) {
    return "";
  }
  size_t month_w = 5;
  size_t years_w = 8;
  size_t money_w[4] = {10, 10, 10, 10};
  for (const horizon_row& row : rows) {
    const month_standing& s = row.s;
    month_w = std::max(month_w, whole_text(s.f.j).size());
    years_w = std::max(years_w, years_short(s.f.j).size());
    const std::string figures[4] = {
        grouped_cost_text(s.fixed), grouped_money_text(s.f.balance_fix),
        grouped_cost_text(s.arm), grouped_money_text(s.f.balance_arm)};
    for (int k = 0; k < 4; ++k) {
      money_w[k] = std::max(money_w[k], figures[k].size() + 1);
    }
  }
  std::string text = "\n" + wrapped(r.words.horizon_heading, "");
  std::string head_left = "  " + right_aligned("Month", month_w) +
                          "  In years" + std::string(years_w - 8, ' ');
  std::string fixed_head = "Fixed loan";
  std::string arm_head = "ARM";
  size_t fixed_w = money_w[0] + money_w[1];
  size_t arm_w = money_w[2] + money_w[3];
  text += std::string(head_left.size(), ' ') +
          right_aligned(fixed_head, fixed_w) + right_aligned(arm_head, arm_w) +
          "\n";
  text += head_left + right_aligned("Cost", money_w[0]) +
          right_aligned("Owed", money_w[1]) +
          right_aligned("Cost", money_w[2]) +
          right_aligned("Owed", money_w[3]) + "  Cheaper\n";
  for (const horizon_row& row : rows) {
    const month_standing& s = row.s;
    const month_figures& f = s.f;
    std::string years = years_short(f.j);
    text += "  " + right_aligned(whole_text(f.j), month_w) + "  " + years +
            std::string(years_w - years.size(), ' ') +
            right_aligned(grouped_cost_text(s.fixed), money_w[0]) +
            right_aligned(grouped_money_text(f.balance_fix), money_w[1]) +
            right_aligned(grouped_cost_text(s.arm), money_w[2]) +
            right_aligned(grouped_money_text(f.balance_arm), money_w[3]) +
            "  " + row.words + "\n";
  }
  return text;
}

// Whether the summary shows the term of `row` in the pass of `r`.
bool term_in_summary(const term_row& row, const comparison_record& r) {
  switch (row.shown) {
    case term_shown::always:
      return true;
    case term_shown::custom_schedule:
      return r.custom;
    case term_shown::yearly_schedule:
      return !r.custom;
    case term_shown::with_costs:
      return r.costs;
  }
  return true;
}

// The figure of the term of `row`, its right end at `width` characters,
// and its unit after it.
std::string term_figure(const term_row& row, const loan_terms& terms,
                        int width) {
  double x = row.figure(terms);
  switch (row.form) {
    case term_form::money:
      return grouped_money_text(x, width);
    case term_form::percent:
      return fixed_text(x * 100, 4, width) + " %";
    case term_form::points:
      return fixed_text(x * 100, 4, width) + " percentage points";
    case term_form::months: {
      int n = static_cast<int>(x);
      return right_aligned(whole_text(n), static_cast<size_t>(width)) +
             (n == 1 ? " month" : " months");
    }
    case term_form::term:
      break;
  }
  // The months stand in the figures' column, the years after them.
  std::string term = term_text(static_cast<int>(x));
  size_t pad = term.find(' ');
  return std::string(width > static_cast<int>(pad)
                         ? static_cast<size_t>(width) - pad
                         : 0,
                     ' ') +
         term;
}

// The width of the figures' column: 12 characters, or the widest money
// figure the summary writes in it for `r`, so that every figure's right end
// stands in one column and the ARM's totals in one beside it.
int figures_width(const comparison_record& r) {
  size_t width = 12;
  auto widen = [&width](const std::string& figure) {
    width = std::max(width, figure.size());
  };
  for (const term_row& row : term_rows()) {
    if (row.label != nullptr && row.form == term_form::money &&
        term_in_summary(row, r)) {
      widen(grouped_money_text(row.figure(r.terms)));
    }
  }
  for (double x : {r.first.month, r.first.month_arm, r.highest.month_arm,
                   r.last.total_I_fix, r.last.total_I_arm}) {
    widen(grouped_money_text(x));
  }
  for (const month_figures& rise : r.rises) {
    widen(grouped_money_text(rise.month_arm));
  }
  if (r.costs) {
    widen(grouped_money_text(r.terms.fix_costs));
    widen(grouped_money_text(r.terms.arm_costs));
    widen(grouped_shown(r.totals.all_fix));
    widen(grouped_shown(r.totals.all_arm));
  }
  widen(grouped_shown(r.totals.paid_fix));
  widen(grouped_shown(r.totals.paid_arm));
  return static_cast<int>(width);
}

// The title and the terms of `r`, the figures' column `width` wide.
std::string terms_part(const comparison_record& r, int width) {
  std::string text =
      "A fixed-rate loan and an adjustable-rate loan (ARM) compared\n\nTerms\n";
  for (const term_row& row : term_rows()) {
    if (row.label != nullptr && term_in_summary(row, r)) {
      text += line(row.label, term_figure(row, r.terms, width));
    }
  }
  if (r.custom) {
    text += wrapped("ARM: " + r.words.schedule + ".", "  ");
  }
  if (!r.words.cap_note.empty()) {
    text += "  " + r.words.cap_note + "\n";
  }
  if (!r.words.ledger.empty()) {
    text += wrapped(r.words.ledger, "  ");
  }
  return text;
}

// The scenario of `r`, named, and what it comes to: the payments, the
// totals, the break-even and the horizon table, the figures' column
// `width` wide.
std::string pass_part(const comparison_record& r, int width) {
  const loan_terms& terms = r.terms;
  bool custom = r.custom;
  bool costs = r.costs;
  std::string text = "\n" + wrapped("ARM: " + r.scenario_words + ".", "");
  const month_figures& first = r.first;
  text += "\nMonthly payments\n";
  text += line("Fixed loan", grouped_money_text(first.month, width));
  text += line("ARM from month 1", grouped_money_text(first.month_arm, width) +
                                       " at " + percent_text(first.arm_i));
  for (const month_figures& rise : r.rises) {
    text += line("ARM from month " + whole_text(rise.j) + " (year " +
                     whole_text(rise.year) + ")",
                 grouped_money_text(rise.month_arm, width) + " at " +
                     percent_text(rise.arm_i));
  }
  const month_figures& h = r.highest;
  if (custom) {
    text += wrapped(r.words.highest, "  ");
  } else {
    text +=
        line("ARM's highest payment", grouped_money_text(h.month_arm, width) +
                                          " from month " + whole_text(h.j));
  }

  // Every total is the sum of the figures shown beside it.
  const month_figures& last = r.last;
  const term_totals& totals = r.totals;
  std::string heading = "Over the whole term";
  heading.append(static_cast<size_t>(label_width) - heading.size(), ' ');
  text += "\n" + heading + std::string(width - 5, ' ') + "Fixed" +
          std::string(width + 1 - 3, ' ') + "ARM\n";
  // The ARM's column stands a blank clear of the fixed loan's, however
  // wide a figure.
  text +=
      line("Total interest", grouped_money_text(last.total_I_fix, width) + " " +
                                 grouped_money_text(last.total_I_arm, width));
  if (costs) {
    text += line("Up-front costs",
                 grouped_money_text(terms.fix_costs, width) + " " +
                     grouped_money_text(terms.arm_costs, width));
    text += line("Interest and costs",
                 right_aligned(grouped_shown(totals.all_fix), width) + " " +
                     right_aligned(grouped_shown(totals.all_arm), width));
  }
  text += line("Total paid",
               right_aligned(grouped_shown(totals.paid_fix), width) + " " +
                   right_aligned(grouped_shown(totals.paid_arm), width));

  text += "\n";
  text += r.words.break_even;
  text += r.words.whole_term;
  text += horizon_table(r);
  return text;
}

// The Loan Estimate's section of `r`, where it was made and could be.
std::string estimate_part(const comparison_record& r) {
  if (r.estimate && r.estimate->fault == estimate_fault::none) {
    return estimate_summary_text(*r.estimate);
  }
  return "";
}

}  // namespace

std::string summary_text(const comparison_record& r) {
  int width = figures_width(r);
  return terms_part(r, width) + pass_part(r, width) + estimate_part(r);
}

std::string summary_text(const std::vector<comparison_record>& records) {
  // One column for every scenario's figures.
  int width = 12;
  for (const comparison_record& r : records) {
    width = std::max(width, figures_width(r));
  }
  std::string text = terms_part(records.front(), width);
  // Several scenarios side by side where they fit, else one after another.
  std::string columns =
      records.size() > 1 ? scenario_columns_text(records) : "";
  if (!columns.empty()) {
    text += columns;
  } else {
    for (const comparison_record& r : records) {
      text += pass_part(r, width);
    }
  }
  // The Loan Estimate's figures are the terms' own, once for all.
  return text + estimate_part(records.front());
}
