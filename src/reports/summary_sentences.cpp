// The summary's sentences, each built from the figures as shown.
#include "reports/summary_sentences.h"

#include <cmath>

#include "comparison/arm_schedule.h"
#include "comparison/extended.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"

namespace {

// The widest line of running text.
const size_t text_width = 72;

// `x` as the screen writes money: two decimals.
std::string figure(double x) {
  report_text t;
  add_fixed(t, x, 2);
  return t.c_str();
}

std::string whole(int n) {
  report_text t;
  add_whole(t, n);
  return t.c_str();
}

// A rise in percentage points, for running text: "2 points", "1 point".
std::string points(double step) {
  std::string p = short_percent_text(step);
  return p + (p == "1" ? " point" : " points");
}

}  // namespace

bool custom_schedule(const loan_terms& terms) {
  return terms.initial_months != 12 || terms.interval != 12 ||
         (terms.first_jump.has_value() && !(*terms.first_jump == terms.jump));
}

bool with_costs(const loan_terms& terms) {
  return terms.fix_costs != 0 || terms.arm_costs != 0;
}

std::string arm_schedule_words(const loan_terms& terms) {
  arm_schedule s = arm_schedule_of(terms);
  std::string start = percent_text(terms.arm_i_r);
  if (s.initial_months >= s.length) {
    return start + " for all " + term_text(s.length) +
           ": the term ends before its first adjustment";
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
  return text + ", never above " + percent_text(terms.maximum);
}

std::string cap_below_start_text(const loan_terms& terms) {
  // Rises stop at the cap, and a cap below the start lowers nothing.
  return terms.maximum < terms.arm_i_r
             ? "The cap lies below the starting rate, so the ARM's rate never "
               "changes."
             : "";
}

std::string month_in_term(const month_figures& f) {
  return "month " + whole(f.j) + " (year " + whole(f.year) + ", month " +
         whole(f.month_of_year) + ")";
}

std::string years_short(int n) {
  std::string out;
  if (n >= 12) {
    out = whole(n / 12) + (n / 12 == 1 ? " yr" : " yrs");
  }
  if (n % 12 != 0) {
    out += out.empty() ? "" : " ";
    out += whole(n % 12);
    out += n % 12 == 1 ? " mo" : " mos";
  }
  return out;
}

std::string cheaper_by(const month_figures& f) {
  if (!std::isfinite(f.cost_fix) || !std::isfinite(f.cost_arm)) {
    return "cannot tell";
  }
  std::string d = shown_difference(f.cost_fix, f.cost_arm);
  if (compare_shown(f.cost_fix, f.cost_arm) == 0) {
    return "neither";
  }
  return shown_negative(d) ? "fixed, " + shown_size(d) : "ARM, " + d;
}

term_totals totals_of(const loan_terms& terms, const summary_notes& notes) {
  const month_figures& last = notes.last;
  term_totals t;
  t.all_fix = shown_money(last.total_I_fix);
  t.all_arm = shown_money(last.total_I_arm);
  t.paid_fix = shown_sum(terms.loan, last.total_I_fix);
  t.paid_arm = shown_sum(terms.loan, last.total_I_arm);
  if (with_costs(terms)) {
    t.all_fix = shown_sum(last.total_I_fix, terms.fix_costs);
    t.all_arm = shown_sum(last.total_I_arm, terms.arm_costs);
    t.paid_fix = shown_sum_of(t.paid_fix, shown_money(terms.fix_costs));
    t.paid_arm = shown_sum_of(t.paid_arm, shown_money(terms.arm_costs));
  }
  return t;
}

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
    return wrapped(std::string("Break-even: none. The ARM costs more from "
                               "month 1, when its ") +
                       whats + " to date, " + figure(b.cost_arm) +
                       ", exceeds the fixed loan's, " + figure(b.cost_fix) +
                       ", and it stays above the fixed loan's in every "
                       "month: the ARM is never the cheaper loan.",
                   "");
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

std::string whole_term_text(const loan_terms& terms,
                            const summary_notes& notes) {
  bool costs = with_costs(terms);
  const month_figures& last = notes.last;
  double arm = costs ? last.cost_arm : last.total_I_arm;
  double fix = costs ? last.cost_fix : last.total_I_fix;
  term_totals totals = totals_of(terms, notes);
  const std::string& arm_shown = totals.all_arm;
  const std::string& fix_shown = totals.all_fix;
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

std::string highest_payment_text(const summary_notes& notes) {
  const month_figures& h = notes.highest;
  return "The ARM's payment can go as high as " + figure(h.month_arm) + " at " +
         percent_text(h.arm_i) + " from month " + whole(h.j) + " (year " +
         whole(h.year) + ").";
}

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
