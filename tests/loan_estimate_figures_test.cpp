// The Loan Estimate's section for both loans: which figures the note's
// terms give, the costs that are refused, the APR's properties, the
// periods of a 5/1 ARM, the adjustable interest rate table and a published
// figure. Every figure of the section is also checked against exact models
// by tests/loan_estimate_model_test.py.
#include "comparison/loan_estimate_figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

decimal_rate rate(const char* text) {
  return read_decimal_rate(text).value_or(decimal_rate{-1});
}

// `amount` dollars over `months` at a fixed `fixed`, beside an ARM that
// starts at `start` and may change by `first`, then `step`, within `cap`,
// first in month initial + 1 and then every `interval` months; no costs,
// and no index, margin or floor.
estimate_terms terms_of(std::int64_t amount, int months, const char* fixed,
                        const char* start, const char* first, const char* step,
                        const char* cap, int initial, int interval) {
  estimate_terms t;
  t.amount = amount * 100;
  t.terms.length = static_cast<int16_t>(months);
  t.terms.initial_months = static_cast<int16_t>(initial);
  t.terms.interval = static_cast<int16_t>(interval);
  t.fixed_rate = rate(fixed);
  t.note.start = rate(start);
  t.note.first_step = rate(first);
  t.note.step = rate(step);
  t.note.cap = rate(cap);
  t.terms.loan = static_cast<double>(amount);
  t.terms.fix_i = to_double(t.fixed_rate);
  t.terms.arm_i_r = to_double(t.note.start);
  t.terms.first_jump = to_double(t.note.first_step);
  t.terms.jump = to_double(t.note.step);
  t.terms.maximum = to_double(t.note.cap);
  return t;
}

// A 5/1 ARM with 2/2/5 caps on 300,000 over 30 years, beside 6.5 % fixed.
estimate_terms five_one() {
  return terms_of(300'000, 360, ".065", ".04", ".02", ".02", ".09", 60, 12);
}

TEST(LoanEstimateFigures, AFiveOneArmWithTwoTwoFiveCaps) {
  estimate_terms t = five_one();
  t.note.index = rate(".045");
  t.note.margin = rate(".0225");
  loan_estimate_figures f = loan_estimate_of(t);
  ASSERT_EQ(f.fault, estimate_fault::none);
  // At worst 4 % rises to 6 % in month 61, 8 % in 73 and the cap of 9 % in
  // 85; at best it falls to its floor, the margin, in 61: years 1-5, 6, 7
  // and 8-30.
  std::vector<std::pair<int, int>> years;
  for (const estimate_period& p : f.projected) {
    years.emplace_back(p.cents.first_year, p.cents.last_year);
    EXPECT_TRUE(p.cents.arm_min);
    EXPECT_EQ(p.cents.fixed.lowest, p.cents.fixed.highest);
  }
  EXPECT_EQ(years, (std::vector<std::pair<int, int>>{
                       {1, 5}, {6, 6}, {7, 7}, {8, 30}}));
  ASSERT_EQ(f.projected.size(), 4u);
  EXPECT_EQ(f.projected[3].cents.to_month, 360);
  EXPECT_LT(f.projected[1].cents.arm_min->highest,
            f.projected[0].cents.arm_min->lowest);
  EXPECT_LT(f.projected[2].cents.arm_max.lowest,
            f.projected[3].cents.arm_max.lowest);

  const adjustable_rate_table& r = f.rates;
  EXPECT_EQ(r.fully_indexed, rate(".0675"));
  EXPECT_EQ(r.initial, rate(".04"));
  EXPECT_EQ(r.minimum, rate(".0225"));
  EXPECT_EQ(r.maximum, rate(".09"));
  EXPECT_EQ(r.first_change_month, 61);
  EXPECT_EQ(r.later_every, 12);
  EXPECT_EQ(r.first_change_limit, rate(".02"));
  EXPECT_EQ(r.later_change_limit, rate(".02"));

  // The composite: 4 % for five years, 6 % in year 6, then the fully
  // indexed 6.75 %. The ledger gets the changes alone.
  ASSERT_TRUE(f.arm);
  std::vector<rate_change> plan = arm_ledger_plan(
      t.terms, t.note, arm_scenario{scenario_kind::unchanged, {}});
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[1].first_month, 61);
  EXPECT_EQ(plan[1].yearly, rate(".06"));
  EXPECT_EQ(plan[2].first_month, 73);
  EXPECT_EQ(plan[2].yearly, rate(".0675"));
  EXPECT_EQ(f.arm->ledger.months[359].yearly, rate(".0675"));
}

TEST(LoanEstimateFigures, ThePublishedFixedLoan) {
  // 162,000 at 3.875 % over 30 years pays 761.78 a month, 762 in whole
  // dollars, and has paid off 15,773 in whole dollars after five years.
  estimate_terms t =
      terms_of(162'000, 360, ".03875", ".03875", "0", "0", ".03875", 12, 12);
  loan_estimate_figures f = loan_estimate_of(t);
  ASSERT_EQ(f.fault, estimate_fault::none);
  EXPECT_EQ(f.fixed.ledger.months[0].payment, 76'178);
  ASSERT_EQ(f.projected.size(), 1u);
  EXPECT_EQ(f.projected[0].fixed_dollars, (payment_range{762, 762}));
  EXPECT_EQ(f.fixed.in_5_years.months, 60);
  EXPECT_FALSE(f.fixed.in_5_years.whole_term);
  EXPECT_EQ(whole_dollars(f.fixed.in_5_years.principal_paid), 15'773);
  // Without costs the APR is the note rate.
  ASSERT_TRUE(f.fixed.apr);
  EXPECT_EQ(f.fixed.apr->thousandths, 3'875);
}

TEST(LoanEstimateFigures, TheAprsAmountFinancedAndFinanceCharge) {
  estimate_terms t = five_one();
  // A composite that stays at the start: index + margin is 4 %.
  t.note.index = rate(".0175");
  t.note.margin = rate(".0225");
  loan_estimate_figures plain = loan_estimate_of(t);
  ASSERT_EQ(plain.fault, estimate_fault::none);
  ASSERT_TRUE(plain.fixed.apr && plain.arm && plain.arm->apr);
  EXPECT_EQ(plain.fixed.apr->thousandths, 6'500);
  EXPECT_EQ(plain.arm->apr->thousandths, 4'000);
  EXPECT_EQ(plain.fixed.amount_financed, 30'000'000);
  EXPECT_EQ(plain.fixed.finance_charge,
            plain.fixed.ledger.months.back().interest_to_date);

  t.fixed_costs = 300'000;
  t.arm_costs = 150'000;
  loan_estimate_figures costly = loan_estimate_of(t);
  ASSERT_TRUE(costly.fixed.apr && costly.arm && costly.arm->apr);
  for (auto [with, without, costs] :
       {std::tuple{costly.fixed, plain.fixed, t.fixed_costs},
        std::tuple{*costly.arm, *plain.arm, t.arm_costs}}) {
    // The costs are prepaid finance charges: financed less, charged more,
    // at a higher APR; the payments stay those of the whole amount.
    EXPECT_EQ(with.amount_financed, 30'000'000 - costs);
    EXPECT_EQ(with.total_of_payments, without.total_of_payments);
    EXPECT_EQ(with.finance_charge, without.finance_charge + costs);
    EXPECT_GT(with.apr->thousandths, without.apr->thousandths);
    EXPECT_EQ(with.tip, without.tip);
    EXPECT_EQ(with.in_5_years.paid, without.in_5_years.paid + costs);
  }
  // A composite that rises above the start has an APR above the start.
  t.note.index = rate(".045");
  t.arm_costs = 0;
  loan_estimate_figures rising = loan_estimate_of(t);
  ASSERT_TRUE(rising.arm && rising.arm->apr);
  EXPECT_GT(rising.arm->apr->thousandths, 4'000);
  EXPECT_LT(rising.arm->apr->thousandths, 6'750);

  // At a rate of 0 with no costs the APR is 0.
  estimate_terms zero = terms_of(10'000, 12, "0", "0", "0", "0", "0", 12, 12);
  loan_estimate_figures z = loan_estimate_of(zero);
  ASSERT_TRUE(z.fixed.apr);
  EXPECT_EQ(z.fixed.apr->thousandths, 0);
  EXPECT_EQ(z.fixed.finance_charge, 0);
}

TEST(LoanEstimateFigures, CostsThatLeaveNothingFinancedAreRefused) {
  const struct {
    std::int64_t fixed_costs, arm_costs;
    estimate_fault fault;
  } cases[] = {
      {29'999'999, 29'999'999, estimate_fault::none},
      {30'000'000, 0, estimate_fault::fixed_costs_not_below_amount},
      {30'000'001, 0, estimate_fault::fixed_costs_not_below_amount},
      {0, 30'000'000, estimate_fault::arm_costs_not_below_amount},
      {30'000'000, 30'000'000, estimate_fault::fixed_costs_not_below_amount},
  };
  for (const auto& c : cases) {
    estimate_terms t = five_one();
    t.fixed_costs = c.fixed_costs;
    t.arm_costs = c.arm_costs;
    EXPECT_EQ(estimate_fault_of(t), c.fault)
        << c.fixed_costs << " " << c.arm_costs;
    EXPECT_EQ(loan_estimate_of(t).fault, c.fault);
  }
  // No ledger keeps a rate below 0: a margin of -5 % leads there, at best
  // and with the index unchanged.
  estimate_terms t = five_one();
  t.note.index = rate("0");
  t.note.margin = rate("-.05");
  EXPECT_EQ(estimate_fault_of(t), estimate_fault::outside_ledger);
  EXPECT_EQ(loan_estimate_of(t).fault, estimate_fault::outside_ledger);
  t = five_one();
  t.amount = 0;
  EXPECT_EQ(estimate_fault_of(t), estimate_fault::outside_ledger);
}

TEST(LoanEstimateFigures, TheArmsFiguresNeedTheNotesTerms) {
  const struct {
    bool index, margin, floor;
    bool composite, minimum;
    missing_note_terms needs;
  } cases[] = {
      {false, false, false, false, false, {true, true, true}},
      {true, false, false, false, false, {false, true, true}},
      {false, true, false, false, true, {true, false, false}},
      {false, false, true, false, true, {true, true, false}},
      {true, true, false, true, true, {false, false, false}},
      {true, true, true, true, true, {false, false, false}},
  };
  for (const auto& c : cases) {
    estimate_terms t = five_one();
    if (c.index) {
      t.note.index = rate(".03");
    }
    if (c.margin) {
      t.note.margin = rate(".0275");
    }
    if (c.floor) {
      t.note.floor = rate(".03");
    }
    loan_estimate_figures f = loan_estimate_of(t);
    std::string what = std::to_string(c.index) + std::to_string(c.margin) +
                       std::to_string(c.floor);
    ASSERT_EQ(f.fault, estimate_fault::none) << what;
    EXPECT_EQ(f.arm.has_value(), c.composite) << what;
    EXPECT_EQ(f.arm_best.has_value(), c.minimum) << what;
    EXPECT_EQ(f.rates.minimum.has_value(), c.minimum) << what;
    EXPECT_EQ(f.arm_needs.index, c.needs.index) << what;
    EXPECT_EQ(f.arm_needs.margin, c.needs.margin) << what;
    EXPECT_EQ(f.arm_needs.floor_or_margin, c.needs.floor_or_margin) << what;
    EXPECT_EQ(f.projected.front().cents.arm_min.has_value(), c.minimum);
    EXPECT_EQ(f.projected.front().arm_min_dollars.has_value(), c.minimum);
    // The maximum needs nothing of the note.
    EXPECT_EQ(f.arm_worst.months.size(), 360u) << what;
  }
}

TEST(LoanEstimateFigures, AShortTermIsCountedWholeAndChangesWithinIt) {
  // 40 months, the ARM changing in month 25 and every 24 months after:
  // the first five years are the whole term, and no later change falls
  // within it.
  estimate_terms t =
      terms_of(20'000, 40, ".05", ".04", ".01", ".01", ".06", 24, 24);
  t.note.margin = rate(".03");
  t.note.index = rate(".02");
  t.fixed_costs = 10'000;
  loan_estimate_figures f = loan_estimate_of(t);
  ASSERT_EQ(f.fault, estimate_fault::none);
  EXPECT_TRUE(f.fixed.in_5_years.whole_term);
  EXPECT_EQ(f.fixed.in_5_years.months, 40);
  EXPECT_EQ(f.fixed.in_5_years.principal_paid, 2'000'000);
  EXPECT_EQ(f.fixed.in_5_years.paid, f.fixed.total_of_payments + 10'000);
  EXPECT_EQ(f.rates.first_change_month, 25);
  EXPECT_EQ(f.rates.later_every, 0);
  EXPECT_EQ(f.rates.maximum, rate(".05"));
  EXPECT_EQ(f.projected.back().cents.to_month, 40);
}

TEST(LoanEstimateFigures, WholeDollarsRoundHalfADollarUp) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0},        {49, 0},
      {50, 1},       {76'149, 761},
      {76'150, 762}, {76'178, 762},
      {99, 1},       {1'000'000'000'000'000, 10'000'000'000'000},
  };
  for (auto [cents, dollars] : cases) {
    EXPECT_EQ(whole_dollars(cents), dollars) << cents;
  }
}

}  // namespace
