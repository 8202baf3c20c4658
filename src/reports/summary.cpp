// The summary: what a person comparing the two loans looks for first.
#include "reports/summary.h"

#include <algorithm>
#include <cmath>

#include "comparison/arm_schedule.h"
#include "comparison/extended.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"
#include "reports/summary_sentences.h"

namespace {

// The width of a line's label, after which its figure stands.
const int label_width = 30;

// `x` as the screen writes money and rates: two or four decimals.
std::string figure(double x, int decimals = 2, int width = 0) {
  report_text t;
  add_fixed(t, x, decimals, width);
  return t.c_str();
}

std::string whole(int n) {
  report_text t;
  add_whole(t, n);
  return t.c_str();
}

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
std::string horizon_table(const loan_terms& terms, const summary_notes& notes) {
  const std::vector<month_figures>& rows = notes.horizon_rows;
  if (rows.empty()) {
    return "";
  }
  size_t month_w = 5;
  size_t years_w = 8;
  size_t money_w[4] = {10, 10, 10, 10};
  for (const month_figures& f : rows) {
    month_w = std::max(month_w, whole(f.j).size());
    years_w = std::max(years_w, years_short(f.j).size());
    const double figures[4] = {f.cost_fix, f.balance_fix, f.cost_arm,
                               f.balance_arm};
    for (int k = 0; k < 4; ++k) {
      money_w[k] = std::max(money_w[k], shown_money(figures[k]).size() + 1);
    }
  }
  std::string text =
      "\n" + wrapped(with_costs(terms)
                         ? "Sold or refinanced after so many months: what "
                           "each loan has cost by then (interest and "
                           "up-front costs), what is still owed, and which "
                           "has cost less"
                         : "Sold or refinanced after so many months: what "
                           "each loan has cost by then (the interest paid), "
                           "what is still owed, and which has cost less",
                     "");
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
  for (const month_figures& f : rows) {
    std::string years = years_short(f.j);
    text += "  " + right(whole(f.j), month_w) + "  " + years +
            std::string(years_w - years.size(), ' ') +
            right(shown_money(f.cost_fix), money_w[0]) +
            right(shown_money(f.balance_fix), money_w[1]) +
            right(shown_money(f.cost_arm), money_w[2]) +
            right(shown_money(f.balance_arm), money_w[3]) + "  " +
            cheaper_by(f) + "\n";
  }
  return text;
}

}  // namespace

std::vector<int> horizon_months(int length, const std::vector<int>& extra) {
  std::vector<int> months;
  for (int years : {1, 2, 3, 5, 7, 10, 15, 20, 25, 30}) {
    if (years * 12 <= length) {
      months.push_back(years * 12);
    }
  }
  if (length >= 1) {
    months.push_back(length);
  }
  for (int m : extra) {
    if (m >= 1 && m <= length) {
      months.push_back(m);
    }
  }
  std::sort(months.begin(), months.end());
  months.erase(std::unique(months.begin(), months.end()), months.end());
  return months;
}

void note_month(summary_notes& notes, const month_figures& f) {
  if (notes.first.j == 0) {
    notes.first = f;
    notes.highest = f;
  }
  notes.last = f;
  if (f.rose) {
    // A rise that shows the same rate and payment as the one before says
    // nothing new.
    const month_figures& before =
        notes.rises.empty() ? notes.first : notes.rises.back();
    if (f.j != before.j &&
        (percent_text(f.arm_i) != percent_text(before.arm_i) ||
         compare_shown(f.month_arm, before.month_arm) != 0)) {
      notes.rises.push_back(f);
    }
  }
  if (f.month_arm != notes.highest.month_arm &&
      shown_above(f.month_arm, notes.highest.month_arm)) {
    notes.highest = f;
  }
  // Rounding to the cent keeps the order, so only figures within two
  // cents of each other need their shown forms compared.
  double gap = f.cost_arm - f.cost_fix;
  bool dearer = f.cost_arm <= f.cost_fix ? false
                : gap > 0.02             ? true
                                         : shown_above(f.cost_arm, f.cost_fix);
  if (!notes.has_break_even) {
    if (dearer) {
      notes.has_break_even = true;
      notes.break_even = f;
    }
  } else if (!notes.has_cheaper_again) {
    if (!dearer) {
      notes.has_cheaper_again = true;
      notes.cheaper_again = f;
    }
  } else if (!notes.has_dearer_again && dearer) {
    notes.has_dearer_again = true;
    notes.dearer_again = f;
  }
  notes.dearer_every_month = notes.dearer_every_month && dearer;
  size_t kept = notes.horizon_rows.size();
  if (kept < notes.horizon.size() && notes.horizon[kept] == f.j) {
    notes.horizon_rows.push_back(f);
  }
}

std::string summary_text(const loan_terms& terms, const summary_notes& notes) {
  const int width = 12;
  bool custom = custom_schedule(terms);
  bool costs = with_costs(terms);
  std::string text =
      "A fixed-rate loan and an adjustable-rate loan (ARM) compared\n\nTerms\n";
  text += line("Amount borrowed", figure(terms.loan, 2, width));
  text += line("Fixed rate", figure(terms.fix_i * 100, 4, width) + " %");
  text +=
      line("ARM's starting rate", figure(terms.arm_i_r * 100, 4, width) + " %");
  if (custom) {
    arm_schedule s = arm_schedule_of(terms);
    text += line("ARM's initial period",
                 right(whole(s.initial_months), width) +
                     (s.initial_months == 1 ? " month" : " months"));
    text += line("ARM adjusted every",
                 right(whole(s.interval), width) +
                     (s.interval == 1 ? " month" : " months"));
    text += line("ARM's largest first rise",
                 figure(s.first_jump * 100, 4, width) + " percentage points");
    text += line("ARM's largest later rise",
                 figure(s.jump * 100, 4, width) + " percentage points");
  } else {
    text += line("ARM's largest yearly rise",
                 figure(terms.jump * 100, 4, width) + " percentage points");
  }
  text += line("ARM's cap", figure(terms.maximum * 100, 4, width) + " %");
  std::string term = term_text(terms.length);
  size_t pad = term.find(' ');
  text += line("Term", std::string(width > static_cast<int>(pad)
                                       ? static_cast<size_t>(width) - pad
                                       : 0,
                                   ' ') +
                           term);
  if (costs) {
    text +=
        line("Up-front costs, fixed loan", figure(terms.fix_costs, 2, width));
    text += line("Up-front costs, ARM", figure(terms.arm_costs, 2, width));
  }
  if (custom) {
    text += wrapped("ARM: " + arm_schedule_words(terms) + ".", "  ");
  }
  std::string cap_note = cap_below_start_text(terms);
  if (!cap_note.empty()) {
    text += "  " + cap_note + "\n";
  }

  const month_figures& first = notes.first;
  text += "\nMonthly payments\n";
  text += line("Fixed loan", figure(first.month, 2, width));
  text += line("ARM from month 1", figure(first.month_arm, 2, width) + " at " +
                                       percent_text(first.arm_i));
  for (const month_figures& r : notes.rises) {
    text +=
        line("ARM from month " + whole(r.j) + " (year " + whole(r.year) + ")",
             figure(r.month_arm, 2, width) + " at " + percent_text(r.arm_i));
  }
  const month_figures& h = notes.highest;
  if (custom) {
    text += wrapped(highest_payment_text(notes), "  ");
  } else {
    text += line("ARM's highest payment",
                 figure(h.month_arm, 2, width) + " from month " + whole(h.j));
  }

  // Every total is the sum of the figures shown beside it.
  const month_figures& last = notes.last;
  term_totals totals = totals_of(terms, notes);
  std::string heading = "Over the whole term";
  heading.append(static_cast<size_t>(label_width) - heading.size(), ' ');
  text += "\n" + heading + std::string(width - 5, ' ') + "Fixed" +
          std::string(width + 1 - 3, ' ') + "ARM\n";
  // The ARM's column stands a blank clear of the fixed loan's, however
  // wide a figure.
  text += line("Total interest", figure(last.total_I_fix, 2, width) + " " +
                                     figure(last.total_I_arm, 2, width));
  if (costs) {
    text += line("Up-front costs", figure(terms.fix_costs, 2, width) + " " +
                                       figure(terms.arm_costs, 2, width));
    text += line("Interest and costs", right(totals.all_fix, width) + " " +
                                           right(totals.all_arm, width));
  }
  text += line("Total paid", right(totals.paid_fix, width) + " " +
                                 right(totals.paid_arm, width));

  text += "\n";
  text += break_even_text(terms, notes);
  text += whole_term_text(terms, notes);
  text += horizon_table(terms, notes);
  return text;
}
