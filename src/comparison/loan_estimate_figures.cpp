// The Loan Estimate's section: a cents ledger for the fixed loan and for
// the ARM in each scenario the form asks about, and the figures over them.
#include "comparison/loan_estimate_figures.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

#include "comparison/arm_schedule.h"
#include "comparison/rate_plan.h"

namespace {

// Builds the estimate section for both loans from terms that must first pass estimate_fault_of().
// loan_estimate_of() then makes a cents ledger for the fixed loan and for the ARM at worst, and
// for the ARM unchanged and at best where the note has the terms they need. arm_ledger_plan()
// gives the ARM's rates to both the check and the ledgers, so the two see the same plans.
// Disclosures and projected payments are read from the ledgers, the rate table from the note and
// the scenario rates.
const arm_scenario kUnchanged{scenario_kind::unchanged, {}};
const arm_scenario kBest{scenario_kind::best, {}};
const arm_scenario kWorst{scenario_kind::worst, {}};

// Whether a ledger keeps the yearly rate `r`: 0 to below 1.
bool kept_rate(decimal_rate r) {
  return r.units >= 0 && r.units < decimal_rate_one;
}

bool kept_plan(const std::vector<rate_change>& plan) {
  return std::all_of(plan.begin(), plan.end(),
                     [](const rate_change& c) { return kept_rate(c.yearly); });
}

// One loan's figures over its ledger, with `costs` paid up front.
loan_disclosure disclosure_of(cents_ledger ledger, std::int64_t costs) {
  loan_disclosure d;
  std::vector<std::int64_t> payments = ledger_payments(ledger);
  d.amount_financed = ledger.amount - costs;
  d.total_of_payments =
      std::accumulate(payments.begin(), payments.end(), std::int64_t{0});
  // Comes to the interest plus the costs: 10'000'000 lent with costs of 200'000 and payments of
  // 12'000'000 finances 9'800'000, a charge of 2'200'000.
  d.finance_charge = d.total_of_payments - d.amount_financed;
  d.apr = annual_percentage_rate(d.amount_financed, payments);
  d.tip = total_interest_percentage(ledger).value_or(0);
  d.in_5_years = in_five_years(ledger, costs);
  // Moved last, because the figures above still read the ledger.
  d.ledger = std::move(ledger);
  return d;
}

payment_range dollars_of(payment_range r) {
  return {whole_dollars(r.lowest), whole_dollars(r.highest)};
}

}  // namespace

std::vector<rate_change> arm_ledger_plan(const loan_terms& terms,
                                         const arm_note& note,
                                         const arm_scenario& scenario) {
  arm_schedule s = arm_schedule_of(terms);
  std::vector<decimal_rate> rates = scenario_rates(terms, note, scenario);
  std::vector<rate_change> plan{{1, note.start}};
  for (size_t k = 0; k < rates.size(); ++k) {
    // Compares with the last entry kept, which is also the rate in force. From a start of 5 %,
    // rates of 5, 6, 6 and 7 % add entries only at adjustments 2 and 4.
    if (rates[k] != plan.back().yearly) {
      plan.push_back({adjustment_month(s, static_cast<int>(k) + 1), rates[k]});
    }
  }
  return plan;
}

estimate_fault estimate_fault_of(const estimate_terms& t) {
  if (t.amount < 1 || t.amount > ledger_max_amount || t.terms.length < 1 ||
      t.terms.length > ledger_max_months || t.fixed_costs < 0 ||
      t.arm_costs < 0) {
    return estimate_fault::outside_ledger;
  }
  // Costs equal to the amount are refused too, as nothing would be left financed.
  if (t.fixed_costs >= t.amount) {
    return estimate_fault::fixed_costs_not_below_amount;
  }
  if (t.arm_costs >= t.amount) {
    return estimate_fault::arm_costs_not_below_amount;
  }
  bool kept = kept_rate(t.fixed_rate);
  // Every scenario is tried, whichever ones the note has the terms for; after the first rate out
  // of bounds the remaining plans are not built.
  for (const arm_scenario* sc : {&kUnchanged, &kBest, &kWorst}) {
    kept = kept && kept_plan(arm_ledger_plan(t.terms, t.note, *sc));
  }
  return kept ? estimate_fault::none : estimate_fault::outside_ledger;
}

std::int64_t whole_dollars(std::int64_t cents) {
  // The division drops what is left after adding 50, which rounds half up only for cents not below
  // 0: 76'150 gives 76'200 / 100 = 762.
  return (cents + 50) / 100;
}

loan_estimate_figures loan_estimate_of(const estimate_terms& t) {
  loan_estimate_figures f;
  f.fault = estimate_fault_of(t);
  if (f.fault != estimate_fault::none) {
    return f;
  }
  const loan_terms& terms = t.terms;
  const arm_note& note = t.note;
  int months = terms.length;
  // The checks above hold every ledger within its bounds; were one
  // refused all the same, the figures would be none.
  bool refused = false;
  // A refusal is remembered and an empty ledger stands in, so the steps below can run on to the
  // single test of `refused`.
  auto ledger_at = [&](const std::vector<rate_change>& plan) {
    std::optional<cents_ledger> ledger =
        make_cents_ledger(t.amount, months, plan);
    refused = refused || !ledger;
    return ledger ? std::move(*ledger) : cents_ledger{};
  };
  f.fixed = disclosure_of(ledger_at({{1, t.fixed_rate}}), t.fixed_costs);
  f.arm_needs.index = !note.index;
  f.arm_needs.margin = !note.margin;
  f.arm_needs.floor_or_margin =
      missing_for(terms, note, kBest) != missing_term::none;
  if (missing_for(terms, note, kUnchanged) == missing_term::none) {
    f.arm = disclosure_of(ledger_at(arm_ledger_plan(terms, note, kUnchanged)),
                          t.arm_costs);
  }
  if (!f.arm_needs.floor_or_margin) {
    f.arm_best = ledger_at(arm_ledger_plan(terms, note, kBest));
  }
  f.arm_worst = ledger_at(arm_ledger_plan(terms, note, kWorst));
  if (refused) {
    // A fresh value drops the figures already filled in, so the fault is returned with nothing
    // else set.
    loan_estimate_figures none;
    none.fault = estimate_fault::outside_ledger;
    return none;
  }

  std::vector<std::int64_t> fixed = scheduled_payments(f.fixed.ledger);
  std::vector<std::int64_t> highest = scheduled_payments(f.arm_worst);
  // Declared outside the `if` because `arm_min` only views it and is read by projected_payments()
  // later.
  std::vector<std::int64_t> lowest;
  std::optional<std::span<const std::int64_t>> arm_min;
  if (f.arm_best) {
    lowest = scheduled_payments(*f.arm_best);
    arm_min = lowest;
  }
  for (const projected_period& p :
       projected_payments(fixed, arm_min, highest)) {
    estimate_period e{p, dollars_of(p.fixed), std::nullopt,
                      dollars_of(p.arm_max)};
    if (p.arm_min) {
      e.arm_min_dollars = dollars_of(*p.arm_min);
    }
    f.projected.push_back(e);
  }

  adjustable_rate_table& r = f.rates;
  r.index = note.index;
  r.margin = note.margin;
  if (note.index && note.margin) {
    r.fully_indexed = fully_indexed_rate(note, *note.index);
  }
  r.initial = note.start;
  std::vector<decimal_rate> high = scenario_rates(terms, note, kWorst);
  // The start counts as well: it may be above every later rate, and it is the only rate when no
  // adjustment falls within the term.
  r.maximum = std::max(
      note.start,
      high.empty() ? note.start : *std::max_element(high.begin(), high.end()));
  if (f.arm_best) {
    std::vector<decimal_rate> low = scenario_rates(terms, note, kBest);
    r.minimum = std::min(
        note.start,
        low.empty() ? note.start : *std::min_element(low.begin(), low.end()));
  }
  arm_schedule s = arm_schedule_of(terms);
  int within = adjustments_within(s);
  // The month is asked for only when a first adjustment exists, and the interval is given only
  // when a second one does.
  r.first_change_month = within >= 1 ? adjustment_month(s, 1) : 0;
  r.later_every = within >= 2 ? s.interval : 0;
  r.first_change_limit = largest_change(note, 1);
  // Adjustment 2 stands for all the later ones.
  r.later_change_limit = largest_change(note, 2);
  return f;
}
