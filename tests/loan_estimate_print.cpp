// Prints the Loan Estimate's section for both loans, for the independent
// model of tests/loan_estimate_model_test.py:
//
//   loan_estimate_print KEY=VALUE...
//
// with the sums in cents (amount, fixed-costs, arm-costs), the term and the
// schedule in months (months, initial, interval), the rates as the decimals
// written (fixed, start, first, step, cap) and the note (index, margin,
// floor, rounding: nearest, up, down or none, round-to). Lines:
//   fault NAME                       (and nothing else when not none)
//   ledger LOAN                      then one line a month, "month
//                                    rate_units scheduled payment interest
//                                    principal owed interest_to_date";
//                                    "ledger LOAN none" where absent
//   figures LOAN FINANCED TOTAL FINANCE_CHARGE APR TIP MONTHS WHOLE_TERM
//                PAID PRINCIPAL_PAID   (APR in thousandths or "none")
//   needs INDEX MARGIN FLOOR_OR_MARGIN   (1 or 0 each)
//   period FIRST_YEAR LAST_YEAR FROM TO, then the fixed, minimum and
//          maximum ranges in cents and in dollars, "LOW HIGH" each, the
//          minimum's "- -" where not known
//   rates INDEX MARGIN FULLY_INDEXED INITIAL MINIMUM MAXIMUM FIRST_MONTH
//         LATER_EVERY FIRST_LIMIT LATER_LIMIT   (rates in units or "none")
// LOAN is fixed, arm (the composite), best or worst. Exit status 2 on bad
// words.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "comparison/loan_estimate_figures.h"

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "loan_estimate_print: %s\n", what.c_str());
  return 2;
}

std::string units(std::optional<decimal_rate> r) {
  return r ? std::to_string(r->units) : "none";
}

void print_ledger(const char* name, const cents_ledger* ledger) {
  if (ledger == nullptr) {
    std::printf("ledger %s none\n", name);
    return;
  }
  std::printf("ledger %s\n", name);
  for (const ledger_month& m : ledger->months) {
    std::printf(
        "%d %lld %lld %lld %lld %lld %lld %lld\n", m.month,
        static_cast<long long>(m.yearly.units),
        static_cast<long long>(m.scheduled), static_cast<long long>(m.payment),
        static_cast<long long>(m.interest), static_cast<long long>(m.principal),
        static_cast<long long>(m.owed),
        static_cast<long long>(m.interest_to_date));
  }
}

void print_figures(const char* name, const loan_disclosure& d) {
  std::string apr = d.apr ? std::to_string(d.apr->thousandths) : "none";
  std::printf("figures %s %lld %lld %lld %s %lld %d %d %lld %lld\n", name,
              static_cast<long long>(d.amount_financed),
              static_cast<long long>(d.total_of_payments),
              static_cast<long long>(d.finance_charge), apr.c_str(),
              static_cast<long long>(d.tip), d.in_5_years.months,
              d.in_5_years.whole_term ? 1 : 0,
              static_cast<long long>(d.in_5_years.paid),
              static_cast<long long>(d.in_5_years.principal_paid));
}

std::string range(std::optional<payment_range> r) {
  return r ? std::to_string(r->lowest) + " " + std::to_string(r->highest)
           : "- -";
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int a = 1; a < argc; ++a) {
    std::string word = argv[a];
    size_t eq = word.find('=');
    if (eq == std::string::npos) {
      return fail("not KEY=VALUE: " + word);
    }
    args[word.substr(0, eq)] = word.substr(eq + 1);
  }
  auto rate = [&](const char* key) -> std::optional<decimal_rate> {
    auto it = args.find(key);
    return it == args.end() ? std::nullopt : read_decimal_rate(it->second);
  };
  auto whole = [&](const char* key, long long otherwise) {
    auto it = args.find(key);
    return it == args.end() ? otherwise
                            : std::strtoll(it->second.c_str(), nullptr, 10);
  };
  for (const char* key : {"fixed", "start", "step", "cap"}) {
    if (!rate(key)) {
      return fail(std::string("no rate ") + key);
    }
  }
  estimate_terms t;
  t.amount = whole("amount", 0);
  t.fixed_costs = whole("fixed-costs", 0);
  t.arm_costs = whole("arm-costs", 0);
  t.fixed_rate = *rate("fixed");
  t.note.start = *rate("start");
  t.note.step = *rate("step");
  t.note.first_step = rate("first").value_or(t.note.step);
  t.note.cap = *rate("cap");
  t.note.index = rate("index");
  t.note.margin = rate("margin");
  t.note.floor = rate("floor");
  if (rate("round-to")) {
    t.note.round_to = *rate("round-to");
  }
  const std::map<std::string, rate_rounding> roundings = {
      {"nearest", rate_rounding::nearest},
      {"up", rate_rounding::up},
      {"down", rate_rounding::down},
      {"none", rate_rounding::none}};
  if (args.count("rounding") != 0) {
    auto it = roundings.find(args["rounding"]);
    if (it == roundings.end()) {
      return fail("no such rounding: " + args["rounding"]);
    }
    t.note.rounding = it->second;
  }
  t.terms.length = static_cast<int16_t>(whole("months", 0));
  t.terms.initial_months = static_cast<int16_t>(whole("initial", 12));
  t.terms.interval = static_cast<int16_t>(whole("interval", 12));
  t.terms.loan = static_cast<double>(t.amount) / 100;
  t.terms.fix_i = to_double(t.fixed_rate);
  t.terms.arm_i_r = to_double(t.note.start);
  t.terms.jump = to_double(t.note.step);
  t.terms.first_jump = to_double(t.note.first_step);
  t.terms.maximum = to_double(t.note.cap);
  t.terms.fix_costs = static_cast<double>(t.fixed_costs) / 100;
  t.terms.arm_costs = static_cast<double>(t.arm_costs) / 100;

  loan_estimate_figures f = loan_estimate_of(t);
  const char* faults[] = {"none", "fixed_costs_not_below_amount",
                          "arm_costs_not_below_amount", "outside_ledger"};
  std::printf("fault %s\n", faults[static_cast<int>(f.fault)]);
  if (f.fault != estimate_fault::none) {
    return 0;
  }
  print_ledger("fixed", &f.fixed.ledger);
  print_figures("fixed", f.fixed);
  print_ledger("arm", f.arm ? &f.arm->ledger : nullptr);
  if (f.arm) {
    print_figures("arm", *f.arm);
  }
  print_ledger("best", f.arm_best ? &*f.arm_best : nullptr);
  print_ledger("worst", &f.arm_worst);
  std::printf("needs %d %d %d\n", f.arm_needs.index ? 1 : 0,
              f.arm_needs.margin ? 1 : 0, f.arm_needs.floor_or_margin ? 1 : 0);
  for (const estimate_period& p : f.projected) {
    std::printf("period %d %d %d %d %s %s %s %s %s %s\n", p.cents.first_year,
                p.cents.last_year, p.cents.from_month, p.cents.to_month,
                range(p.cents.fixed).c_str(), range(p.cents.arm_min).c_str(),
                range(p.cents.arm_max).c_str(), range(p.fixed_dollars).c_str(),
                range(p.arm_min_dollars).c_str(),
                range(p.arm_max_dollars).c_str());
  }
  const adjustable_rate_table& r = f.rates;
  std::printf("rates %s %s %s %s %s %s %d %d %s %s\n", units(r.index).c_str(),
              units(r.margin).c_str(), units(r.fully_indexed).c_str(),
              units(r.initial).c_str(), units(r.minimum).c_str(),
              units(r.maximum).c_str(), r.first_change_month, r.later_every,
              units(r.first_change_limit).c_str(),
              units(r.later_change_limit).c_str());
  return 0;
}
