// What the outputs state of the comparison, made from the figures as they
// show them: each loan's cost to date, which loan has cost less and by how
// much, the break-even and the whole term's totals. Every output takes its
// statements from here, so that no statement can contradict a figure shown
// beside it. Money is whole cents in 64-bit integers; only figures that no
// 64-bit number of cents holds (not finite, or beyond 9.2e16) fall back to
// exact decimal arithmetic on their shown digits.
#ifndef LOANCOMPARE_REPORTS_COMPARISON_RESULTS_H_
#define LOANCOMPARE_REPORTS_COMPARISON_RESULTS_H_

#include <cstdint>
#include <string>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "reports/figure_text.h"

// True when either loan has up-front costs.
bool with_costs(const loan_terms& terms);

// A loan's cost to date as shown: its interest to date as shown plus its
// up-front costs as shown. `in_cents` when both are finite and their cents
// and the sum fit in 64 bits; then `cents` is that sum.
struct shown_cost {
  double interest = 0.0;  // the interest to date, as computed
  double costs = 0.0;     // the loan's up-front costs
  bool in_cents = false;
  int64_t cents = 0;
};

// The cost to date of a loan with `interest` to date and `costs` up front.
shown_cost shown_cost_of(double interest, double costs);

// True when the cost is a finite figure (its interest and costs are).
bool cost_finite(const shown_cost& c);

// The cost as every output writes it, with two decimals: the interest as
// shown when the loan has no costs ("-0.00", "inf" and "-nan" among them),
// else the exact sum of the shown figures.
std::string cost_text(const shown_cost& c);

// Appends cost_text(c).
void add_cost(report_text& out, const shown_cost& c);

// cost_text(c) for people, its digits grouped ("164,576.22"), from the same
// cents; and appended.
std::string grouped_cost_text(const shown_cost& c);
void add_grouped_cost(report_text& out, const shown_cost& c);

// How two shown costs compare: -1, 0 or 1 as a's is below, equal to or
// above b's; 2 when either is not a number. An infinity lies beyond every
// finite figure.
int compare_costs(const shown_cost& a, const shown_cost& b);

// a - b of the shown costs, exact and written with two decimals; "inf" or
// "-nan" when either is not finite.
std::string cost_difference(const shown_cost& a, const shown_cost& b);

// Month `f` as the outputs compare it: each loan's cost to date as shown,
// and how the ARM's compares with the fixed loan's.
struct month_standing {
  month_figures f;
  shown_cost arm, fixed;
  int order = 0;  // compare_costs(arm, fixed)
};
month_standing standing_of(const loan_terms& terms, const month_figures& f);

// standing_of(terms, f).order, without working out the cents of the
// figures where they lie far enough apart to tell: each shown figure is
// within half a cent of its exact value, so two costs more than two cents
// apart (with room for the double sums' rounding, below 2^39) compare as
// their figures do.
int cost_order(const loan_terms& terms, const month_figures& f);

// True when the ARM's cost to date shows above the fixed loan's.
inline bool arm_dearer(const month_standing& s) {
  return s.order == 1;
}

// Which loan has cost less by a month, as shown.
enum class cheaper_loan { fixed, arm, neither, cannot_tell };
cheaper_loan cheaper_of(const month_standing& s);

// By how much the cheaper loan has cost less, as shown ("12.34", "0.00"
// when neither); empty when it cannot tell (a cost is not finite).
std::string cheaper_amount(const month_standing& s);

// How the ARM's cost to date goes against the fixed loan's over the
// months noted: the break-even is the first month it shows above.
struct break_even_course {
  bool has_break_even = false;     // the ARM's cost to date has shown
  month_standing break_even;       // above the fixed loan's, first here
  bool dearer_every_month = true;  // ... and has in every month noted
  bool has_cheaper_again = false;  // after the break-even, the first
  month_standing cheaper_again;    // month it no longer shows above
  bool has_dearer_again = false;   // and after that, the first month it
  month_standing dearer_again;     // shows above once more
};

// Notes month `s`, the month after the latest one noted.
void note_standing(break_even_course& course, const month_standing& s);

// True when noting a month in which the ARM's cost to date is (`dearer`)
// or is not above the fixed loan's would keep its standing in `course`.
bool standing_kept(const break_even_course& course, bool dearer);

// Notes a month that standing_kept() says is not kept, by its order alone.
void note_order(break_even_course& course, bool dearer);

// The month the outputs name as the break-even (its `j`): the first the
// ARM's cost to date shows above the fixed loan's, unless it does so in
// every month from the first, when the ARM is never the cheaper loan; 0
// when none is named.
int named_break_even(const break_even_course& course);

// The whole term's totals as shown, each the exact sum of the figures
// shown beside it: interest and up-front costs, and with the amount
// borrowed.
struct term_totals {
  std::string all_fix, all_arm;    // interest, and the costs if any
  std::string paid_fix, paid_arm;  // the amount borrowed and all_
};
term_totals totals_of(const loan_terms& terms, const month_standing& last);

#endif  // LOANCOMPARE_REPORTS_COMPARISON_RESULTS_H_
