// Prints a cents ledger and the Loan Estimate's figures over it, for the
// independent model of tests/cents_ledger_model_test.py.
//
//   cents_ledger_print AMOUNT_CENTS MONTHS COSTS_CENTS MONTH:RATE...
//
// One line a month, "month rate_units scheduled payment interest principal
// owed interest_to_date", then "apr THOUSANDTHS" (or "apr none"), "tip
// THOUSANDTHS" and "in_5_years MONTHS WHOLE_TERM PAID PRINCIPAL_PAID", the
// APR's amount financed being the amount less the costs. Exit status 2
// where the ledger refuses its terms.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "comparison/apr.h"
#include "comparison/cents_ledger.h"
#include "comparison/loan_estimate.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: %s AMOUNT_CENTS MONTHS COSTS_CENTS MONTH:RATE...\n",
                 argv[0]);
    return 2;
  }
  long long amount = std::strtoll(argv[1], nullptr, 10);
  int months = std::atoi(argv[2]);
  long long costs = std::strtoll(argv[3], nullptr, 10);
  std::vector<rate_change> plan;
  for (int k = 4; k < argc; ++k) {
    std::string word = argv[k];
    size_t colon = word.find(':');
    std::optional<decimal_rate> rate =
        colon == std::string::npos ? std::nullopt
                                   : read_decimal_rate(word.substr(colon + 1));
    if (!rate) {
      std::fprintf(stderr, "not MONTH:RATE: %s\n", argv[k]);
      return 2;
    }
    plan.push_back({std::atoi(word.substr(0, colon).c_str()), *rate});
  }
  std::optional<cents_ledger> ledger = make_cents_ledger(amount, months, plan);
  if (!ledger) {
    std::fprintf(stderr, "terms refused\n");
    return 2;
  }
  for (const ledger_month& m : ledger->months) {
    std::printf(
        "%d %lld %lld %lld %lld %lld %lld %lld\n", m.month,
        static_cast<long long>(m.yearly.units),
        static_cast<long long>(m.scheduled), static_cast<long long>(m.payment),
        static_cast<long long>(m.interest), static_cast<long long>(m.principal),
        static_cast<long long>(m.owed),
        static_cast<long long>(m.interest_to_date));
  }
  std::vector<std::int64_t> payments = ledger_payments(*ledger);
  std::optional<apr_figure> apr =
      annual_percentage_rate(amount - costs, payments);
  if (apr) {
    std::printf("apr %lld\n", static_cast<long long>(apr->thousandths));
  } else {
    std::printf("apr none\n");
  }
  std::optional<std::int64_t> tip = total_interest_percentage(*ledger);
  if (tip) {
    std::printf("tip %lld\n", static_cast<long long>(*tip));
  } else {
    std::printf("tip none\n");
  }
  five_year_totals five = in_five_years(*ledger, costs);
  std::printf("in_5_years %d %d %lld %lld\n", five.months,
              five.whole_term ? 1 : 0, static_cast<long long>(five.paid),
              static_cast<long long>(five.principal_paid));
  return 0;
}
