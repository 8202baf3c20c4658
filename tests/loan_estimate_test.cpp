// The Loan Estimate's figures over ledgers: the total interest percentage,
// the first five years, and the periods of projected payments.
#include "comparison/loan_estimate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

void PrintTo(const payment_range& r, std::ostream* os) {
  *os << r.lowest << "-" << r.highest;
}

namespace {

decimal_rate rate(const char* text) {
  return read_decimal_rate(text).value_or(decimal_rate{-1});
}

// A ledger of only the figures these functions read: the amount, and each
// month's payment, owed and interest to date.
cents_ledger ledger_of(std::int64_t amount,
                       const std::vector<std::int64_t>& payments,
                       const std::vector<std::int64_t>& owed,
                       std::int64_t interest) {
  cents_ledger ledger{amount, {}};
  for (size_t k = 0; k < payments.size(); ++k) {
    ledger_month m;
    m.month = static_cast<int>(k) + 1;
    m.payment = payments[k];
    m.owed = owed[k];
    m.interest_to_date = k + 1 == payments.size() ? interest : 0;
    ledger.months.push_back(m);
  }
  return ledger;
}

TEST(LoanEstimate, TotalInterestPercentageRoundsHalfUp) {
  const struct {
    std::int64_t amount, interest, thousandths;
  } cases[] = {
      {16'200'000, 11'224'370, 69'286},  // 69.28623... %
      {3, 1, 33'333},                    // 33.3333... %
      {200'000, 1, 1},                   // exactly 0.0005 %
      {600'000, 1, 0},                   // 0.000166... %
      {1, 2'730'000, 273'000'000'000},
  };
  for (const auto& c : cases) {
    cents_ledger ledger = ledger_of(c.amount, {0}, {0}, c.interest);
    EXPECT_EQ(total_interest_percentage(ledger), c.thousandths) << c.amount;
  }
  EXPECT_FALSE(total_interest_percentage(ledger_of(0, {0}, {0}, 0)));
}

TEST(LoanEstimate, InFiveYearsCountsSixtyMonthsOrTheWholeTerm) {
  std::vector<rate_change> plan = {{1, rate(".03875")}};
  // 162,000 at 3.875 %: 60 payments of 761.78 and 4,500.00 of costs; owed
  // after month 60, 146,227.42 (the exact model's figure).
  five_year_totals t =
      in_five_years(*make_cents_ledger(16'200'000, 360, plan), 450'000);
  EXPECT_EQ(t.months, 60);
  EXPECT_FALSE(t.whole_term);
  EXPECT_EQ(t.paid, 60 * 76'178 + 450'000);
  EXPECT_EQ(t.principal_paid, 16'200'000 - 14'622'742);

  // Shorter terms: all of it, the amount paid off.
  cents_ledger short_term =
      ledger_of(1'000, {400, 400, 250}, {600, 200, 0}, 50);
  t = in_five_years(short_term, 7);
  EXPECT_EQ(t.months, 3);
  EXPECT_TRUE(t.whole_term);
  EXPECT_EQ(t.paid, 1'057);
  EXPECT_EQ(t.principal_paid, 1'000);
  // Exactly five years is no shorter term.
  t = in_five_years(*make_cents_ledger(600'000, 60, plan), 0);
  EXPECT_EQ(t.months, 60);
  EXPECT_FALSE(t.whole_term);
  EXPECT_EQ(t.principal_paid, 600'000);
}

// Payments month by month over `months`: each pair is the first month of a
// payment and the payment.
std::vector<std::int64_t> steps(
    int months, std::vector<std::pair<int, std::int64_t>> changes) {
  std::vector<std::int64_t> p;
  for (int j = 1; j <= months; ++j) {
    while (changes.size() > 1 && changes[1].first <= j) {
      changes.erase(changes.begin());
    }
    p.push_back(changes.front().second);
  }
  return p;
}

struct period_row {
  int first_year, last_year, from_month, to_month;
  payment_range fixed;
  std::optional<payment_range> arm_min;
  payment_range arm_max;
};

void expect_periods(const std::vector<projected_period>& shown,
                    const std::vector<period_row>& expected, const char* what) {
  ASSERT_EQ(shown.size(), expected.size()) << what;
  for (size_t k = 0; k < shown.size(); ++k) {
    const projected_period& s = shown[k];
    const period_row& e = expected[k];
    EXPECT_EQ(s.first_year, e.first_year) << what << ", period " << k + 1;
    EXPECT_EQ(s.last_year, e.last_year) << what << ", period " << k + 1;
    EXPECT_EQ(s.from_month, e.from_month) << what << ", period " << k + 1;
    EXPECT_EQ(s.to_month, e.to_month) << what << ", period " << k + 1;
    EXPECT_EQ(s.fixed, e.fixed) << what << ", period " << k + 1;
    EXPECT_EQ(s.arm_min, e.arm_min) << what << ", period " << k + 1;
    EXPECT_EQ(s.arm_max, e.arm_max) << what << ", period " << k + 1;
  }
}

TEST(LoanEstimate, ProjectedPaymentsOfAFiveOneArm) {
  // 300,000 over 30 years; the ARM starts at 3 % and may change by 2 points
  // at month 61, by 2 more at 73, to at most 5 above the start (8 % from
  // 85); at best it falls to its floor of 2.75 % at month 61.
  std::vector<rate_change> fixed_plan = {{1, rate(".065")}};
  std::vector<rate_change> worst = {{1, rate(".03")},
                                    {61, rate(".05")},
                                    {73, rate(".07")},
                                    {85, rate(".08")}};
  std::vector<rate_change> best = {{1, rate(".03")}, {61, rate(".0275")}};
  std::vector<std::int64_t> fixed =
      scheduled_payments(*make_cents_ledger(30'000'000, 360, fixed_plan));
  std::vector<std::int64_t> high =
      scheduled_payments(*make_cents_ledger(30'000'000, 360, worst));
  std::vector<std::int64_t> low =
      scheduled_payments(*make_cents_ledger(30'000'000, 360, best));
  payment_range f{fixed[0], fixed[0]};
  auto at = [](const std::vector<std::int64_t>& p, int month) {
    std::int64_t v = p[static_cast<size_t>(month - 1)];
    return payment_range{v, v};
  };
  expect_periods(projected_payments(fixed, low, high),
                 {{1, 5, 1, 60, f, at(low, 1), at(high, 1)},
                  {6, 6, 61, 72, f, at(low, 61), at(high, 61)},
                  {7, 7, 73, 84, f, at(low, 73), at(high, 73)},
                  {8, 30, 85, 360, f, at(low, 85), at(high, 85)}},
                 "5/1");
  // Without a minimum the periods are those of the maximum alone.
  std::vector<projected_period> no_min =
      projected_payments(fixed, std::nullopt, high);
  ASSERT_EQ(no_min.size(), 4u);
  EXPECT_FALSE(no_min[3].arm_min);
  EXPECT_EQ(no_min[3].first_year, 8);
}

TEST(LoanEstimate, ProjectedPaymentsPeriods) {
  payment_range flat{1'000, 1'000};
  std::vector<std::int64_t> level = steps(360, {{1, 1'000}});
  // No change: one period over the whole term.
  expect_periods(projected_payments(level, level, level),
                 {{1, 30, 1, 360, flat, flat, flat}}, "level");
  // A change within year 1: that year shows both payments, and the years
  // after it, which no longer change, are a period of their own.
  std::vector<std::int64_t> early = steps(360, {{1, 900}, {7, 1'100}});
  expect_periods(projected_payments(level, std::nullopt, early),
                 {{1, 1, 1, 12, flat, std::nullopt, {900, 1'100}},
                  {2, 30, 13, 360, flat, std::nullopt, {1'100, 1'100}}},
                 "a change in month 7");
  // Changes every six months from month 61: a year each, the fourth
  // period taking in all the rest with its lowest and highest payments.
  std::vector<std::int64_t> six = steps(360, {{1, 800},
                                              {61, 900},
                                              {67, 1'000},
                                              {73, 1'100},
                                              {79, 1'050},
                                              {85, 1'200},
                                              {91, 1'300},
                                              {97, 1'150}});
  std::vector<std::int64_t> six_low = steps(360, {{1, 800}, {61, 700}});
  expect_periods(
      projected_payments(level, six_low, six),
      {{1, 5, 1, 60, flat, payment_range{800, 800}, {800, 800}},
       {6, 6, 61, 72, flat, payment_range{700, 700}, {900, 1'000}},
       {7, 7, 73, 84, flat, payment_range{700, 700}, {1'050, 1'100}},
       {8, 30, 85, 360, flat, payment_range{700, 700}, {1'150, 1'300}}},
      "six-monthly changes");
  // A term that is no whole number of years ends its last period at the
  // term; a minimum that changes alone starts a period.
  std::vector<std::int64_t> short_level = steps(40, {{1, 1'000}});
  std::vector<std::int64_t> short_low = steps(40, {{1, 1'000}, {25, 950}});
  expect_periods(projected_payments(short_level, short_low, short_level),
                 {{1, 2, 1, 24, flat, flat, flat},
                  {3, 4, 25, 40, flat, payment_range{950, 950}, flat}},
                 "40 months");
}

TEST(LoanEstimate, ProjectedPaymentsNeedPaymentsOfOneLength) {
  std::vector<std::int64_t> a = steps(360, {{1, 1'000}});
  std::vector<std::int64_t> b = steps(359, {{1, 1'000}});
  std::vector<std::int64_t> none;
  EXPECT_TRUE(projected_payments(a, b, a).empty());
  EXPECT_TRUE(projected_payments(a, std::nullopt, b).empty());
  EXPECT_TRUE(projected_payments(none, std::nullopt, none).empty());
}

}  // namespace
