// The summary: what a person comparing the two loans looks for first.
#include "reports/summary.h"

#include <algorithm>
#include <cmath>

#include "comparison/extended.h"
#include "reports/estimate_text.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"
#include "reports/summary_sentences.h"
#include "reports/term_rows.h"

namespace {

// The width of a line's label, after which its figure stands.
const int label_width = 30;

// `text` right-aligned in `width` characters.
std::string right(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text
                             : text;
}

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
        cost_text(s.fixed), shown_money(s.f.balance_fix), cost_text(s.arm),
        shown_money(s.f.balance_arm)};
    for (int k = 0; k < 4; ++k) {
      money_w[k] = std::max(money_w[k], figures[k].size() + 1);
    }
  }
  std::string text = "\n" + wrapped(r.words.horizon_heading, "");
  std::string head_left = "  " + right("Month", month_w) + "  In years" +
                          std::string(years_w - 8, ' ');
  std::string fixed_head = "Fixed loan";
  std::string arm_head = "ARM";
  size_t fixed_w = money_w[0] + money_w[1];
  size_t arm_w = money_w[2] + money_w[3];
  text += std::string(head_left.size(), ' ') + right(fixed_head, fixed_w) +
          right(arm_head, arm_w) + "\n";
  text += head_left + right("Cost", money_w[0]) + right("Owed", money_w[1]) +
          right("Cost", money_w[2]) + right("Owed", money_w[3]) + "  Cheaper\n";
  for (const horizon_row& row : rows) {
    const month_standing& s = row.s;
    const month_figures& f = s.f;
    std::string years = years_short(f.j);
    text += "  " + right(whole_text(f.j), month_w) + "  " + years +
            std::string(years_w - years.size(), ' ') +
            right(cost_text(s.fixed), money_w[0]) +
            right(shown_money(f.balance_fix), money_w[1]) +
            right(cost_text(s.arm), money_w[2]) +
            right(shown_money(f.balance_arm), money_w[3]) + "  " + row.words +
            "\n";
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
      return fixed_text(x, 2, width);
    case term_form::percent:
      return fixed_text(x * 100, 4, width) + " %";
    case term_form::points:
      return fixed_text(x * 100, 4, width) + " percentage points";
    case term_form::months: {
      int n = static_cast<int>(x);
      return right(whole_text(n), static_cast<size_t>(width)) +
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

}  // namespace

std::string summary_text(const comparison_record& r) {
  const int width = 12;
  const loan_terms& terms = r.terms;
  bool custom = r.custom;
  bool costs = r.costs;
  std::string text =
      "A fixed-rate loan and an adjustable-rate loan (ARM) compared\n\nTerms\n";
  for (const term_row& row : term_rows()) {
    if (row.label != nullptr && term_in_summary(row, r)) {
      text += line(row.label, term_figure(row, terms, width));
    }
  }
  if (custom) {
    text += wrapped("ARM: " + r.words.schedule + ".", "  ");
  }
  if (!r.words.cap_note.empty()) {
    text += "  " + r.words.cap_note + "\n";
  }
  if (!r.words.ledger.empty()) {
    text += wrapped(r.words.ledger, "  ");
  }

  const month_figures& first = r.first;
  text += "\nMonthly payments\n";
  text += line("Fixed loan", fixed_text(first.month, 2, width));
  text += line("ARM from month 1", fixed_text(first.month_arm, 2, width) +
                                       " at " + percent_text(first.arm_i));
  for (const month_figures& rise : r.rises) {
    text += line("ARM from month " + whole_text(rise.j) + " (year " +
                     whole_text(rise.year) + ")",
                 fixed_text(rise.month_arm, 2, width) + " at " +
                     percent_text(rise.arm_i));
  }
  const month_figures& h = r.highest;
  if (custom) {
    text += wrapped(r.words.highest, "  ");
  } else {
    text += line("ARM's highest payment", fixed_text(h.month_arm, 2, width) +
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
  text += line("Total interest", fixed_text(last.total_I_fix, 2, width) + " " +
                                     fixed_text(last.total_I_arm, 2, width));
  if (costs) {
    text += line("Up-front costs", fixed_text(terms.fix_costs, 2, width) + " " +
                                       fixed_text(terms.arm_costs, 2, width));
    text += line("Interest and costs", right(totals.all_fix, width) + " " +
                                           right(totals.all_arm, width));
  }
  text += line("Total paid", right(totals.paid_fix, width) + " " +
                                 right(totals.paid_arm, width));

  text += "\n";
  text += r.words.break_even;
  text += r.words.whole_term;
  text += horizon_table(r);
  if (r.estimate && r.estimate->fault == estimate_fault::none) {
    text += estimate_summary_text(*r.estimate);
  }
  return text;
}
