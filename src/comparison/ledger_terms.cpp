// The terms in cents and decimals, from their doubles.
#include "comparison/ledger_terms.h"

#include <charconv>
#include <cmath>

// Turns loan terms held as doubles into the whole cents and exact decimals the estimate works in.
// cents_of() prints the double with two decimals and reads the digits back as an integer, so
// 1234.5 gives 1234.50 and then 123450. ledger_terms_of() converts every figure before storing
// one: if any fails, ok stays false and only the copied terms are set.
std::optional<std::int64_t> cents_of(double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 4e16) {
    return std::nullopt;
  }
  char text[64];
  // Below 4e16 the text takes at most 21 characters, so the buffer cannot run out.
  std::to_chars_result r =
      std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 2);
  std::int64_t cents = 0;
  bool negative = false;
  for (const char* c = text; c != r.ptr; ++c) {
    if (*c == '-') {
      negative = true;
    } else if (*c >= '0' && *c <= '9') {
      cents = cents * 10 + (*c - '0');
    }
  }
  return negative ? -cents : cents;
}

ledger_terms ledger_terms_of(const loan_terms& terms) {
  ledger_terms out;
  estimate_terms& t = out.estimate;
  t.terms = terms;
  std::optional<std::int64_t> amount = cents_of(terms.loan);
  std::optional<std::int64_t> fixed_costs = cents_of(terms.fix_costs);
  std::optional<std::int64_t> arm_costs = cents_of(terms.arm_costs);
  std::optional<decimal_rate> fixed = decimal_of(terms.fix_i);
  std::optional<decimal_rate> start = decimal_of(terms.arm_i_r);
  std::optional<decimal_rate> step = decimal_of(terms.jump);
  // Without a first step of its own, the first adjustment takes the ordinary step.
  std::optional<decimal_rate> first =
      decimal_of(terms.first_jump.value_or(terms.jump));
  std::optional<decimal_rate> cap = decimal_of(terms.maximum);
  out.ok = amount && fixed_costs && arm_costs && fixed && start && step &&
           first && cap;
  if (out.ok) {
    t.amount = *amount;
    t.fixed_costs = *fixed_costs;
    t.arm_costs = *arm_costs;
    t.fixed_rate = *fixed;
    t.note.start = *start;
    t.note.first_step = *first;
    t.note.step = *step;
    t.note.cap = *cap;
  }
  return out;
}
