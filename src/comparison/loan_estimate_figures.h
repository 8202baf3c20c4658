// loan_estimate_figures: the section of a borrower's Loan Estimate for both
// loans, worked out over cents ledgers from the terms and the ARM's note.
#ifndef LOANCOMPARE_COMPARISON_LOAN_ESTIMATE_FIGURES_H_
#define LOANCOMPARE_COMPARISON_LOAN_ESTIMATE_FIGURES_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "comparison/apr.h"
#include "comparison/arm_note.h"
#include "comparison/arm_scenario.h"
#include "comparison/cents_ledger.h"
#include "comparison/decimal_rate.h"
#include "comparison/loan_estimate.h"
#include "comparison/loan_terms.h"

// The terms as the Loan Estimate reads them. The term and the ARM's
// schedule (length, initial_months, interval) come from `terms`; the sums
// are whole cents, the amount and the costs as the outputs show them (the
// cents of their doubles written with two decimals); the rates are the
// decimal numbers written, each the decimal of the double in `terms`.
struct estimate_terms {
  loan_terms terms;
  std::int64_t amount = 0;       // the amount borrowed, in cents
  std::int64_t fixed_costs = 0;  // the fixed loan's up-front costs, in cents
  std::int64_t arm_costs = 0;    // the ARM's, in cents
  decimal_rate fixed_rate;       // the fixed loan's yearly rate
  arm_note note;  // the ARM's start, steps, cap, index, margin, floor and
                  // rounding
};

// Why no Loan Estimate can be made of some terms: each a usage error.
enum class estimate_fault {
  none,
  fixed_costs_not_below_amount,  // the fixed loan's costs leave no amount
                                 // financed: they are the amount or more
  arm_costs_not_below_amount,    // the same of the ARM's
  outside_ledger,  // a sum, a term or a rate no cents ledger keeps: an
                   // amount below 1 cent or above ledger_max_amount, costs
                   // below 0, a term outside 1 to ledger_max_months, a rate
                   // of either loan in any scenario below 0 or from 1 up
};

// What is wrong with `t` for a Loan Estimate: none, or the first fault
// found, looked for in this order: the amount, the term and the costs
// outside a ledger's bounds, the fixed loan's costs, the ARM's costs, then
// a rate outside them.
estimate_fault estimate_fault_of(const estimate_terms& t);

// The cents ledger's plan of the ARM in `scenario`: its starting rate from
// month 1, then an entry at each adjustment within the term whose rate
// (scenario_rates(), in decimal) differs from the one before, and at no
// other, so that the payment is worked out afresh only where the rate
// changes.
std::vector<rate_change> arm_ledger_plan(const loan_terms& terms,
                                         const arm_note& note,
                                         const arm_scenario& scenario);

// One loan's figures as the form shows them, over its cents ledger.
struct loan_disclosure {
  cents_ledger ledger;
  std::int64_t amount_financed = 0;    // the amount less the loan's costs
  std::int64_t total_of_payments = 0;  // the ledger's payments, the
                                       // trued-up last one included
  std::int64_t finance_charge = 0;     // total_of_payments − amount_financed
  // The APR of amount_financed repaid by the ledger's payments, in
  // thousandths of a percent rounded half up (apr_figure); nullopt only
  // where it would be above apr_max_yearly.
  std::optional<apr_figure> apr;
  // The total interest percentage, thousandths of a percent rounded half up.
  std::int64_t tip = 0;
  five_year_totals in_5_years;  // payments of months 1-60 (of the whole
                                // term when shorter, flagged) + the costs,
                                // and the principal paid by then
};

// The terms of the note a figure of the ARM needs and the note lacks: each
// true one, were it given, would give the figure (the outputs name the
// options that give it).
struct missing_note_terms {
  bool index = false;   // the composite (unchanged) needs the index ...
  bool margin = false;  // ... and the margin
  bool floor_or_margin = false;  // the minimum payments need one of them
};

// Whole dollars as the form shows a payment: the cents rounded to the
// nearest dollar, half a dollar up (761.50 shows as 762, 761.49 as 761).
// `cents` is not below 0.
std::int64_t whole_dollars(std::int64_t cents);

// A period of the table of projected payments (projected_payments(), over
// each ledger's scheduled payments: the fixed loan's, the ARM's at best for
// its minimum and at worst for its maximum), and its payments in whole
// dollars as well (whole_dollars() of each end of each range).
struct estimate_period {
  projected_period cents;
  payment_range fixed_dollars;
  std::optional<payment_range> arm_min_dollars;  // where arm_min is known
  payment_range arm_max_dollars;
};

// The adjustable interest rate table, the note's decimals.
struct adjustable_rate_table {
  std::optional<decimal_rate> index;   // the index at the start, if given
  std::optional<decimal_rate> margin;  // if given
  // index + margin rounded as the note rounds it, where both are given.
  std::optional<decimal_rate> fully_indexed;
  decimal_rate initial;  // the starting rate
  // The lowest and highest rate within the term: of the start and the
  // rates of `best` (where known, as for the minimum payments) and of
  // `worst` at each adjustment within it.
  std::optional<decimal_rate> minimum;
  decimal_rate maximum;
  int first_change_month = 0;  // the month of the first adjustment; 0 where
                               // none falls within the term
  int later_every = 0;         // months between later adjustments; 0 where
                               // no second one falls within the term
  decimal_rate first_change_limit;  // the largest change at the first
                                    // adjustment, up or down
  decimal_rate later_change_limit;  // at every later one
};

// The whole section for both loans. Where `fault` is not none nothing
// else is set.
struct loan_estimate_figures {
  estimate_fault fault = estimate_fault::none;
  loan_disclosure fixed;  // the fixed loan at its rate, its costs
  // The ARM's APR, TIP and In 5 Years: the composite rate of `unchanged`
  // (the index stays at its start: the starting rate for the initial
  // period, then the fully indexed rate within the caps), with the ARM's
  // costs. Nullopt where the note lacks the index or the margin.
  std::optional<loan_disclosure> arm;
  std::optional<cents_ledger> arm_best;    // the minimum payments: `best`;
                                           // nullopt without floor and margin
  cents_ledger arm_worst;                  // the maximum payments: `worst`
  missing_note_terms arm_needs;            // what would give `arm`, `arm_best`
  std::vector<estimate_period> projected;  // one to four periods
  adjustable_rate_table rates;
};

// The Loan Estimate's figures of `t`, after estimate_fault_of(t).
loan_estimate_figures loan_estimate_of(const estimate_terms& t);

#endif  // LOANCOMPARE_COMPARISON_LOAN_ESTIMATE_FIGURES_H_
