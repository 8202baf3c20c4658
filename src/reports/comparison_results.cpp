// The comparison's statements, from the figures as shown.
#include "reports/comparison_results.h"

#include <cmath>

#include "reports/shown_figures.h"

namespace {

// The double sum of a cost, for the figures no count of cents holds.
double approximate(const shown_cost& c) {
  return c.interest + c.costs;
}

// `cents` written as money.
std::string cents_text(int64_t cents) {
  report_text t;
  add_cents(t, cents);
  return t.c_str();
}

}  // namespace

bool with_costs(const loan_terms& terms) {
  return terms.fix_costs != 0 || terms.arm_costs != 0;
}

shown_cost shown_cost_of(double interest, double costs) {
  shown_cost c;
  c.interest = interest;
  c.costs = costs;
  int64_t i = 0;
  int64_t k = 0;
  // Each part is turned into cents before the adding, so the sum agrees with the two parts as
  // shown: 1000.10 and 500.25 give 100010 + 50025 = 150035. `cents` means something only when
  // `in_cents` is true; a part that does not fit, or a sum that overflows, leaves it false.
  c.in_cents = shown_cents(interest, i) &&
               (costs == 0 || shown_cents(costs, k)) &&
               !__builtin_add_overflow(i, k, &c.cents);
  return c;
}

bool cost_finite(const shown_cost& c) {
  return std::isfinite(c.interest) && std::isfinite(c.costs);
}

std::string cost_text(const shown_cost& c) {
  // Without up-front costs the interest is shown directly. With them the cents are written, or,
  // where no count of cents holds the sum, shown_sum() makes the text from the two parts.
  if (c.costs == 0) {
    return shown_money(approximate(c));
  }
  return c.in_cents ? cents_text(c.cents) : shown_sum(c.interest, c.costs);
}

void add_cost(report_text& out, const shown_cost& c) {
  // This shortcut skips the temporary string, but must give the same text as cost_text(), which
  // handles the other cases.
  if (c.costs != 0 && c.in_cents) {
    add_cents(out, c.cents);
  } else {
    add_text(out, cost_text(c).c_str());
  }
}

std::string grouped_cost_text(const shown_cost& c) {
  report_text t;
  add_grouped_cost(t, c);
  return std::string(t.view());
}

void add_grouped_cost(report_text& out, const shown_cost& c) {
  if (c.costs == 0) {
    add_grouped_money(out, approximate(c));
  } else if (c.in_cents) {
    add_grouped_cents(out, c.cents);
  } else {
    add_text(out, grouped_shown(cost_text(c)).c_str());
  }
}

int compare_costs(const shown_cost& a, const shown_cost& b) {
  // Whole cents settle the order exactly. Costs that are not finite are compared as doubles, and
  // only finite ones too large for cents go through the slower difference of their texts, whose
  // sign gives the answer.
  if (a.in_cents && b.in_cents) {
    return a.cents < b.cents ? -1 : a.cents > b.cents ? 1 : 0;
  }
  if (!cost_finite(a) || !cost_finite(b)) {
    return compare_shown(approximate(a), approximate(b));
  }
  std::string d = shown_difference_of(cost_text(a), cost_text(b));
  return shown_negative(d) ? -1 : d == "0.00" ? 0 : 1;
}

std::string cost_difference(const shown_cost& a, const shown_cost& b) {
  int64_t d = 0;
  // Two counts of cents can each fit and their difference still overflow; that case falls through
  // to the subtraction of texts below.
  if (a.in_cents && b.in_cents &&
      !__builtin_sub_overflow(a.cents, b.cents, &d)) {
    return cents_text(d);
  }
  if (!cost_finite(a) || !cost_finite(b)) {
    return shown_money(approximate(a) - approximate(b));
  }
  return shown_difference_of(cost_text(a), cost_text(b));
}

month_standing standing_of(const loan_terms& terms, const month_figures& f) {
  month_standing s;
  s.f = f;
  s.arm = shown_cost_of(f.total_I_arm, terms.arm_costs);
  s.fixed = shown_cost_of(f.total_I_fix, terms.fix_costs);
  s.order = compare_costs(s.arm, s.fixed);
  return s;
}

int cost_order(const loan_terms& terms, const month_figures& f) {
  // The bound is 2^39; two figures below it add up to less than 2^40, where neighbouring doubles
  // lie 2^-13 apart. An infinity or NaN fails the tests below and takes the full comparison.
  const double within = 0x1p39;
  double ai = f.total_I_arm;
  double ac = terms.arm_costs;
  double fi = f.total_I_fix;
  double fc = terms.fix_costs;
  // Each sum is off by at most 2^-13, their difference by 2^-11 in all,
  // and the shown costs by a cent each from the exact sums.
  if (std::fabs(ai) < within && std::fabs(ac) < within &&
      std::fabs(fi) < within && std::fabs(fc) < within) {
    // The errors come to about 0.0205 at most, two cents and 2^-11, so a difference beyond 0.05
    // has the same sign as the shown one. A difference of 0.03 is too close and goes to
    // standing_of().
    double d = (ai + ac) - (fi + fc);
    if (d > 0.05) {
      return 1;
    }
    if (d < -0.05) {
      return -1;
    }
  }
  return standing_of(terms, f).order;
}

cheaper_loan cheaper_of(const month_standing& s) {
  // This is tested before the order, because compare_costs() returns an order even for costs that
  // are not finite.
  if (!cost_finite(s.arm) || !cost_finite(s.fixed)) {
    return cheaper_loan::cannot_tell;
  }
  return s.order == 0  ? cheaper_loan::neither
         : s.order < 0 ? cheaper_loan::arm
                       : cheaper_loan::fixed;
}

std::string cheaper_amount(const month_standing& s) {
  if (cheaper_of(s) == cheaper_loan::cannot_tell) {
    return "";
  }
  return shown_size(cost_difference(s.arm, s.fixed));
}

bool standing_kept(const break_even_course& course, bool dearer) {
  // The course waits for a dearer month, then for one that is not, then for a dearer one again,
  // and after that keeps nothing. If months 1 to 6 run no, no, yes, yes, no, yes, then months 3, 5
  // and 6 are kept.
  return !course.has_break_even      ? dearer
         : !course.has_cheaper_again ? !dearer
                                     : !course.has_dearer_again && dearer;
}

void note_order(break_even_course& course, bool dearer) {
  // One month that is not dearer clears the flag for good, so every month has to pass through
  // here, directly or by way of note_standing().
  course.dearer_every_month = course.dearer_every_month && dearer;
}

void note_standing(break_even_course& course, const month_standing& s) {
  bool dearer = arm_dearer(s);
  if (standing_kept(course, dearer)) {
    // The branches follow the same three stages as standing_kept(), which is asked before any flag
    // changes.
    if (!course.has_break_even) {
      course.has_break_even = true;
      course.break_even = s;
    } else if (!course.has_cheaper_again) {
      course.has_cheaper_again = true;
      course.cheaper_again = s;
    } else {
      course.has_dearer_again = true;
      course.dearer_again = s;
    }
  }
  note_order(course, dearer);
}

int named_break_even(const break_even_course& course) {
  // An ARM dearer from month 1 to the end never crosses the fixed loan, so no month is named. If
  // it is dearer in month 1 but not in some later month, 1 is returned.
  if (!course.has_break_even ||
      (course.break_even.f.j == 1 && course.dearer_every_month)) {
    return 0;
  }
  return course.break_even.f.j;
}

term_totals totals_of(const loan_terms& terms, const month_standing& last) {
  auto paid = [&terms](const shown_cost& c, const std::string& all) {
    int64_t loan = 0;
    // A loan of 200000.00 and a cost of 1500.35 add up as 20000000 + 150035 cents, written
    // 201500.35. Where cents cannot hold the sum, finite figures are added as texts and others as
    // doubles.
    int64_t sum = 0;
    if (c.in_cents && shown_cents(terms.loan, loan) &&
        !__builtin_add_overflow(loan, c.cents, &sum)) {
      return cents_text(sum);
    }
    if (!std::isfinite(terms.loan) || !cost_finite(c)) {
      return shown_money(terms.loan + c.interest + c.costs);
    }
    return shown_sum_of(shown_money(terms.loan), all);
  };
  term_totals t;
  // The cost texts are made first because paid() takes them for its sum of texts.
  t.all_fix = cost_text(last.fixed);
  t.all_arm = cost_text(last.arm);
  t.paid_fix = paid(last.fixed, t.all_fix);
  t.paid_arm = paid(last.arm, t.all_arm);
  return t;
}
