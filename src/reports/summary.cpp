// The summary: what a person comparing the two loans looks for first.
#include "reports/summary.h"

#include "comparison/extended.h"
#include "reports/figure_text.h"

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

// "month 75 (year 7, month 3)".
std::string month_in_term(const month_figures& f) {
  return "month " + whole(f.j) + " (year " + whole(f.year) + ", month " +
         whole(f.month_of_year) + ")";
}

}  // namespace

void note_month(summary_notes& notes, const month_figures& f) {
  if (notes.first.j == 0) {
    notes.first = f;
    notes.highest = f;
  }
  notes.last = f;
  if (f.rose) {
    notes.rises.push_back(f);
  }
  if (f.month_arm > notes.highest.month_arm) {
    notes.highest = f;
  }
  bool dearer = arm_dearer(f);
  if (!notes.has_break_even && dearer) {
    notes.has_break_even = true;
    notes.break_even = f;
  }
  notes.dearer_every_month = notes.dearer_every_month && dearer;
}

std::string summary_text(const loan_terms& terms, const summary_notes& notes) {
  const int width = 12;
  std::string text =
      "A fixed-rate loan and an adjustable-rate loan (ARM) compared\n\nTerms\n";
  text += line("Amount borrowed", figure(terms.loan, 2, width));
  text += line("Fixed rate", figure(terms.fix_i * 100, 4, width) + " %");
  text +=
      line("ARM's starting rate", figure(terms.arm_i_r * 100, 4, width) + " %");
  text += line("ARM's largest yearly rise",
               figure(terms.jump * 100, 4, width) + " percentage points");
  text += line("ARM's cap", figure(terms.maximum * 100, 4, width) + " %");
  std::string term = term_text(terms.length);
  size_t pad = term.find(' ');
  text += line("Term", std::string(width > static_cast<int>(pad)
                                       ? static_cast<size_t>(width) - pad
                                       : 0,
                                   ' ') +
                           term);
  // Rises stop at the cap, and a cap below the start lowers nothing.
  if (terms.maximum < terms.arm_i_r) {
    text +=
        "  The cap lies below the starting rate, so the ARM's rate never "
        "changes.\n";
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
  text += line("ARM's highest payment",
               figure(notes.highest.month_arm, 2, width) + " from month " +
                   whole(notes.highest.j));

  const month_figures& last = notes.last;
  extended loan = terms.loan;
  double paid_fix = to_double(loan + last.total_I_fix);
  double paid_arm = to_double(loan + last.total_I_arm);
  std::string heading = "Over the whole term";
  heading.append(static_cast<size_t>(label_width) - heading.size(), ' ');
  text += "\n" + heading + std::string(width - 5, ' ') + "Fixed" +
          std::string(width + 1 - 3, ' ') + "ARM\n";
  // The ARM's column stands a blank clear of the fixed loan's, however
  // wide a figure.
  text += line("Total interest", figure(last.total_I_fix, 2, width) + " " +
                                     figure(last.total_I_arm, 2, width));
  text += line("Total paid",
               figure(paid_fix, 2, width) + " " + figure(paid_arm, 2, width));

  text += "\n";
  if (notes.has_break_even && notes.break_even.j == 1 &&
      notes.dearer_every_month) {
    const month_figures& b = notes.break_even;
    text +=
        "Break-even: none. The ARM costs more from month 1, when its "
        "interest\nto date, " +
        figure(b.total_I_arm) + ", exceeds the fixed loan's, " +
        figure(b.total_I_fix) +
        ", and it stays above\nthe fixed loan's in every month: the ARM "
        "is never the cheaper loan.\n";
  } else if (notes.has_break_even) {
    const month_figures& b = notes.break_even;
    text += "Break-even: in " + month_in_term(b) +
            " the ARM's interest to date,\n" + figure(b.total_I_arm) +
            ", first exceeds the fixed loan's, " + figure(b.total_I_fix) +
            ".\n";
  } else {
    text +=
        "Break-even: none. The ARM's interest to date stays at or below the\n"
        "fixed loan's for the whole term.\n";
  }
  double difference = to_double(extended(last.total_I_arm) - last.total_I_fix);
  if (difference > 0) {
    text += "Over the whole term the ARM costs " + figure(difference) +
            " more in interest than the\nfixed loan.\n";
  } else if (difference < 0) {
    text += "Over the whole term the ARM costs " + figure(-difference) +
            " less in interest than the\nfixed loan.\n";
  } else if (difference == 0) {
    text += "Over the whole term both loans cost " + figure(last.total_I_arm) +
            " in interest.\n";
  } else {
    text += "Over the whole term the difference in interest is " +
            figure(difference) + ".\n";
  }
  return text;
}
