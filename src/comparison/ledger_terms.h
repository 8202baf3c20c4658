// ledger_terms: the terms as the cents ledgers and the Loan Estimate read
// them, made from the terms the program holds as doubles.
#ifndef LOANCOMPARE_COMPARISON_LEDGER_TERMS_H_
#define LOANCOMPARE_COMPARISON_LEDGER_TERMS_H_

#include <cstdint>
#include <optional>

#include "comparison/loan_estimate_figures.h"
#include "comparison/loan_terms.h"

// The whole cents `x` shows with two decimals (0.005 is 1 cent, as printf
// rounds the double); nullopt when `x` is not finite or its cents do not
// fit in 62 bits.
std::optional<std::int64_t> cents_of(double x);

// `terms` as the Loan Estimate reads them: the amount and the costs in
// cents as shown, the fixed rate and the note's start, steps and cap as
// the decimals written (decimal_of()); the note's index, margin and floor
// are left unset, for the caller to give where it has them. `ok` is false
// where a figure has no cents or no decimal (it cannot be, for terms the
// option ranges let through).
struct ledger_terms {
  bool ok = false;
  estimate_terms estimate;
};
ledger_terms ledger_terms_of(const loan_terms& terms);

#endif  // LOANCOMPARE_COMPARISON_LEDGER_TERMS_H_
