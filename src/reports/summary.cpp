// The summary: what a person comparing the two loans looks for first.
#include "reports/summary.h"

#include <algorithm>
#include <cmath>

#include "comparison/arm_schedule.h"
#include "comparison/extended.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"

namespace {

// The width of a line's label, after which its figure stands.
const int label_width = 30;

// The widest line of running text.
const size_t text_width = 72;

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

// `text` broken into lines of at most `text_width` characters at its
// blanks, each line after `indent`; a word longer than a line stands alone.
std::string wrapped(const std::string& text, const std::string& indent) {
  std::string out;
  std::string current = indent;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string word = text.substr(at, end - at);
    if (current.size() > indent.size() &&
        current.size() + 1 + word.size() > text_width) {
      out += current + "\n";
      current = indent;
    }
    if (current.size() > indent.size()) {
      current += ' ';
    }
    current += word;
    at = end + 1;
  }
  return out + current + "\n";
}

// "month 75 (year 7, month 3)".
std::string month_in_term(const month_figures& f) {
  return "month " + whole(f.j) + " (year " + whole(f.year) + ", month " +
         whole(f.month_of_year) + ")";
}

// A rise in percentage points, for running text: "2 points", "1 point".
std::string points(double step) {
  std::string p = short_percent_text(step);
  return p + (p == "1" ? " point" : " points");
}

// True when the ARM's schedule is other than a rise at most once a year
// from month 13 on, every one limited by the same step.
bool custom_schedule(const loan_terms& terms) {
  return terms.initial_months != 12 || terms.interval != 12 ||
         (terms.first_jump.has_value() && !(*terms.first_jump == terms.jump));
}

bool with_costs(const loan_terms& terms) {
  return terms.fix_costs != 0 || terms.arm_costs != 0;
}

// The ARM's schedule in a person's words.
std::string schedule_words(const loan_terms& terms) {
  arm_schedule s = arm_schedule_of(terms);
  std::string start = "ARM: " + percent_text(terms.arm_i_r);
  if (s.initial_months >= s.length) {
    return start + " for all " + term_text(s.length) +
           ": the term ends before its first adjustment.";
  }
  std::string text =
      start + " for " + term_text(s.initial_months) + ", then adjusted every " +
      (s.interval == 1 ? std::string("month") : term_text(s.interval)) +
      ": at most ";
  if (s.first_jump == s.jump) {
    text += points(s.jump) + " each time";
  } else {
    text += points(s.first_jump) + " the first time and " + points(s.jump) +
            " after that";
  }
  return text + ", never above " + percent_text(terms.maximum) + ".";
}

// The years and months of `n` months, short: "5 yrs", "7 yrs 4 mos",
// "1 mo".
std::string years_short(int n) {
  std::string out;
  if (n >= 12) {
    out = whole(n / 12) + (n / 12 == 1 ? " yr" : " yrs");
  }
  if (n % 12 != 0) {
    out += (out.empty() ? "" : " ") + whole(n % 12) +
           (n % 12 == 1 ? " mo" : " mos");
  }
  return out;
}

// Which loan has cost less by a month, and by how much, from the shown
// costs to date.
std::string verdict(const month_figures& f) {
  if (!std::isfinite(f.cost_fix) || !std::isfinite(f.cost_arm)) {
    return "cannot tell";
  }
  std::string d = shown_difference(f.cost_fix, f.cost_arm);
  if (compare_shown(f.cost_fix, f.cost_arm) == 0) {
    return "neither";
  }
  return shown_negative(d) ? "fixed, " + shown_size(d) : "ARM, " + d;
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
      with_costs(terms)
          ? "\nSold or refinanced after a month: what each loan has cost by "
            "then (interest\nand up-front costs), what is still owed, and "
            "which has cost less\n"
          : "\nSold or refinanced after a month: what each loan has cost by "
            "then (the\ninterest paid), what is still owed, and which has "
            "cost less\n";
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
            right(shown_money(f.balance_arm), money_w[3]) + "  " + verdict(f) +
            "\n";
  }
  return text;
}

// The break-even, in words: when the ARM's cost to date first shows above
// the fixed loan's, and how it goes on from there.
std::string break_even_text(const loan_terms& terms,
                            const summary_notes& notes) {
  const char* what = with_costs(terms) ? "cost to date" : "interest to date";
  const char* whats = with_costs(terms) ? "cost" : "interest";
  if (!notes.has_break_even) {
    return std::string("Break-even: none. The ARM's ") + what +
           " stays at or below the\nfixed loan's for the whole term.\n";
  }
  const month_figures& b = notes.break_even;
  if (b.j == 1 && notes.dearer_every_month) {
    return std::string(
               "Break-even: none. The ARM costs more from month 1, "
               "when its ") +
           whats + "\nto date, " + figure(b.cost_arm) +
           ", exceeds the fixed loan's, " + figure(b.cost_fix) +
           ", and it stays above\nthe fixed loan's in every month: the ARM "
           "is never the cheaper loan.\n";
  }
  if (b.j == 1 && notes.has_cheaper_again) {
    // Dearer at first, through its up-front costs, then no longer.
    const month_figures& c = notes.cheaper_again;
    std::string text =
        "Break-even: the ARM costs more from month 1, when its " +
        std::string(what) + ", " + figure(b.cost_arm) +
        ", exceeds the fixed loan's, " + figure(b.cost_fix) + ". From " +
        month_in_term(c) + " it costs no more: " + figure(c.cost_arm) +
        " against " + figure(c.cost_fix) + ".";
    if (notes.has_dearer_again) {
      const month_figures& d = notes.dearer_again;
      text += " From " + month_in_term(d) +
              " it costs more again: " + figure(d.cost_arm) + " against " +
              figure(d.cost_fix) + ".";
    } else {
      text +=
          " It stays at or below the fixed loan's for the rest of the "
          "term.";
    }
    return wrapped(text, "");
  }
  if (with_costs(terms)) {
    return wrapped("Break-even: in " + month_in_term(b) +
                       " the ARM's cost to date (interest and up-front "
                       "costs), " +
                       figure(b.cost_arm) +
                       ", first exceeds the fixed loan's, " +
                       figure(b.cost_fix) + ".",
                   "");
  }
  return "Break-even: in " + month_in_term(b) +
         " the ARM's interest to date,\n" + figure(b.cost_arm) +
         ", first exceeds the fixed loan's, " + figure(b.cost_fix) + ".\n";
}

// The closing sentence: how the shown totals of the whole term compare,
// of interest alone or, with up-front costs, of interest and costs.
std::string whole_term_text(const loan_terms& terms, double arm, double fix,
                            const std::string& arm_shown,
                            const std::string& fix_shown) {
  bool costs = with_costs(terms);
  std::string more = costs ? " more, with the up-front costs, than the fixed "
                             "loan."
                           : " more in interest than the\nfixed loan.\n";
  std::string less = costs ? " less, with the up-front costs, than the fixed "
                             "loan."
                           : " less in interest than the\nfixed loan.\n";
  std::string text;
  if (std::isfinite(arm) && std::isfinite(fix)) {
    std::string d = shown_difference_of(arm_shown, fix_shown);
    if (arm_shown == fix_shown) {
      text = "Over the whole term both loans cost " + arm_shown +
             (costs ? ", with the up-front costs." : " in interest.\n");
    } else {
      text = "Over the whole term the ARM costs " + shown_size(d) +
             (shown_negative(d) ? less : more);
    }
  } else {
    double difference = to_double(extended(arm) - fix);
    if (difference > 0) {
      text = "Over the whole term the ARM costs " + figure(difference) + more;
    } else if (difference < 0) {
      text = "Over the whole term the ARM costs " + figure(-difference) + less;
    } else if (difference == 0) {
      text = "Over the whole term both loans cost " + figure(arm) +
             (costs ? ", with the up-front costs." : " in interest.\n");
    } else {
      text = "Over the whole term the difference " +
             std::string(costs ? "in cost" : "in interest") + " is " +
             figure(difference) + (costs ? "." : ".\n");
    }
  }
  // The sentences without costs keep their own line breaks.
  return costs ? wrapped(text, "") : text;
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
    text += wrapped(schedule_words(terms), "  ");
  }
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
  const month_figures& h = notes.highest;
  if (custom) {
    text +=
        wrapped("The ARM's payment can go as high as " + figure(h.month_arm) +
                    " at " + percent_text(h.arm_i) + " from month " +
                    whole(h.j) + " (year " + whole(h.year) + ").",
                "  ");
  } else {
    text += line("ARM's highest payment",
                 figure(h.month_arm, 2, width) + " from month " + whole(h.j));
  }

  // Every total is the sum of the figures shown beside it.
  const month_figures& last = notes.last;
  std::string paid_fix = shown_sum(terms.loan, last.total_I_fix);
  std::string paid_arm = shown_sum(terms.loan, last.total_I_arm);
  std::string heading = "Over the whole term";
  heading.append(static_cast<size_t>(label_width) - heading.size(), ' ');
  text += "\n" + heading + std::string(width - 5, ' ') + "Fixed" +
          std::string(width + 1 - 3, ' ') + "ARM\n";
  // The ARM's column stands a blank clear of the fixed loan's, however
  // wide a figure.
  text += line("Total interest", figure(last.total_I_fix, 2, width) + " " +
                                     figure(last.total_I_arm, 2, width));
  std::string all_fix = shown_money(last.total_I_fix);
  std::string all_arm = shown_money(last.total_I_arm);
  if (costs) {
    text += line("Up-front costs", figure(terms.fix_costs, 2, width) + " " +
                                       figure(terms.arm_costs, 2, width));
    all_fix = shown_sum(last.total_I_fix, terms.fix_costs);
    all_arm = shown_sum(last.total_I_arm, terms.arm_costs);
    text += line("Interest and costs",
                 right(all_fix, width) + " " + right(all_arm, width));
    paid_fix = shown_sum_of(paid_fix, shown_money(terms.fix_costs));
    paid_arm = shown_sum_of(paid_arm, shown_money(terms.arm_costs));
  }
  text +=
      line("Total paid", right(paid_fix, width) + " " + right(paid_arm, width));

  text += "\n" + break_even_text(terms, notes);
  double arm_all = costs ? last.cost_arm : last.total_I_arm;
  double fix_all = costs ? last.cost_fix : last.total_I_fix;
  text += whole_term_text(terms, arm_all, fix_all, all_arm, all_fix);
  text += horizon_table(terms, notes);
  return text;
}
