// The APR solver against the regulation's worked examples and the
// properties an APR must have.
#include "comparison/apr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "comparison/cents_ledger.h"

namespace {

std::vector<std::int64_t> repeated(int count, std::int64_t payment) {
  return std::vector<std::int64_t>(static_cast<size_t>(count), payment);
}

std::vector<std::int64_t> fixed_payments(std::int64_t amount, int months,
                                         const char* yearly) {
  std::vector<rate_change> plan = {{1, *read_decimal_rate(yearly)}};
  return ledger_payments(*make_cents_ledger(amount, months, plan));
}

std::int64_t apr_thousandths(std::int64_t financed,
                             const std::vector<std::int64_t>& payments) {
  std::optional<apr_figure> apr = annual_percentage_rate(financed, payments);
  EXPECT_TRUE(apr);
  return apr ? apr->thousandths : -1;
}

TEST(Apr, TheRegulationsWorkedExamples) {
  // 5,000.00 financed, the first payment a month after. The regulation
  // gives 9.69 % and 10.50 %; to three decimals, from an exact bisection in
  // Python's fractions, 9.68571 % and 10.50047 %.
  std::vector<std::int64_t> even = repeated(24, 23'000);
  std::optional<apr_figure> apr = annual_percentage_rate(500'000, even);
  ASSERT_TRUE(apr);
  EXPECT_EQ(apr->thousandths, 9'686);
  EXPECT_NEAR(apr->yearly, .0968570806228, 1e-12);

  std::vector<std::int64_t> last_larger = repeated(23, 23'000);
  last_larger.push_back(28'000);
  apr = annual_percentage_rate(500'000, last_larger);
  ASSERT_TRUE(apr);
  EXPECT_EQ(apr->thousandths, 10'500);
  EXPECT_NEAR(apr->yearly, .1050046885787, 1e-12);
}

TEST(Apr, WithoutCostsTheLedgersOwnPaymentsGiveTheNoteRate) {
  // To three decimals, where the cent's rounding is small beside the loan.
  const struct {
    std::int64_t amount;
    int months;
    const char* yearly;
    std::int64_t thousandths;
  } cases[] = {
      {16'200'000, 360, ".03875", 3'875},
      {1'000'000, 12, ".06", 6'000},
      // A payment rounded up is a charge too: 1,000.00 over a year at 6 %
      // pays 86.07 for 86.066..., an APR of 6.00071 % by a bisection in
      // Python's decimal.
      {100'000, 12, ".06", 6'001},
      {30'000'000, 180, ".0725", 7'250},
      {5'000'000, 60, ".10125", 10'125},
      {ledger_max_amount, 32767, ".095", 9'500},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        apr_thousandths(c.amount, fixed_payments(c.amount, c.months, c.yearly)),
        c.thousandths)
        << c.amount << " over " << c.months << " at " << c.yearly;
  }
}

// A ledger's payments at the rates of `plan` (MONTH, RATE pairs).
std::vector<std::int64_t> plan_payments(
    std::int64_t amount, int months,
    const std::vector<std::pair<int, const char*>>& changes) {
  std::vector<rate_change> plan;
  for (const auto& [month, yearly] : changes) {
    plan.push_back({month, *read_decimal_rate(yearly)});
  }
  return ledger_payments(*make_cents_ledger(amount, months, plan));
}

// The certified figure against the full search, for payments that the
// certified one settles.
void expect_same_figure(std::int64_t financed,
                        const std::vector<std::int64_t>& payments, bool settled,
                        const std::string& what) {
  std::optional<apr_figure> search =
      bracketed_percentage_rate(financed, payments);
  std::optional<apr_figure> fast =
      certified_percentage_rate(financed, payments);
  std::optional<apr_figure> apr = annual_percentage_rate(financed, payments);
  ASSERT_TRUE(search) << what;
  ASSERT_TRUE(apr) << what;
  EXPECT_EQ(apr->thousandths, search->thousandths) << what;
  if (settled) {
    EXPECT_TRUE(fast) << what;
  }
  if (fast) {
    EXPECT_EQ(fast->thousandths, search->thousandths) << what;
    EXPECT_NEAR(fast->yearly, search->yearly, 1e-12 * (1 + search->yearly))
        << what;
  }
}

TEST(Apr, TheCertifiedFigureIsTheFullSearchs) {
  const struct {
    std::int64_t amount, costs;
    int months;
    std::vector<std::pair<int, const char*>> plan;
  } cases[] = {
      {9'000'000, 0, 32767, {{1, ".07"}}},
      {9'000'000,
       300'000,
       32767,
       {{1, ".045"},
        {13, ".055"},
        {25, ".065"},
        {37, ".075"},
        {49, ".085"},
        {61, ".095"}}},
      {40'000'000, 400'000, 360, {{1, ".065"}}},
      {40'000'000,
       150'000,
       360,
       {{1, ".0575"}, {61, ".0775"}, {73, ".0975"}, {85, ".1075"}}},
      {40'000'000, 0, 360, {{1, ".0575"}, {61, ".0425"}}},
      {100'000, 1'000, 12, {{1, "0"}}},
      {100'000, 99'999, 12, {{1, ".06"}}},  // a cent financed
      {100, 0, 1, {{1, ".9"}}},
      {ledger_max_amount, 1, 32767, {{1, ".9999"}}},
      {16'200'000, 450'000, 360, {{1, ".03875"}}},
      {5'000'000, 0, 60, {{1, ".10125"}}},
      {500'000, 0, 2, {{1, ".5"}, {2, "0"}}},
  };
  for (const auto& c : cases) {
    expect_same_figure(
        c.amount - c.costs, plan_payments(c.amount, c.months, c.plan), true,
        std::to_string(c.amount) + " less " + std::to_string(c.costs) +
            " over " + std::to_string(c.months));
  }
  // The regulation's examples.
  expect_same_figure(500'000, repeated(24, 23'000), true, "24 of 230.00");
  std::vector<std::int64_t> last_larger = repeated(23, 23'000);
  last_larger.push_back(28'000);
  expect_same_figure(500'000, last_larger, true, "the last 280.00");

  // Drawn terms: amounts, terms, rates of up to six decimals, a change of
  // rate, costs.
  std::mt19937_64 draw(20261225);
  auto below = [&](std::int64_t n) {
    return static_cast<std::int64_t>(draw() % static_cast<std::uint64_t>(n));
  };
  for (int k = 0; k < 400; ++k) {
    std::int64_t amount =
        1 + below(k % 5 == 0 ? ledger_max_amount : 100'000'000);
    int months = k % 40 == 0 ? 32767 - static_cast<int>(below(100))
                             : 1 + static_cast<int>(below(480));
    std::vector<rate_change> plan = {
        {1, decimal_rate{below(300'000) * 1'000'000'000'000}}};
    if (months > 24 && k % 2 == 0) {
      plan.push_back({1 + static_cast<int>(below(months)) / 12 * 12 + 1,
                      decimal_rate{below(300'000) * 1'000'000'000'000}});
      if (plan[1].first_month > months || plan[1].first_month < 2) {
        plan.pop_back();
      }
    }
    std::int64_t costs = k % 3 == 0 ? 0 : below(amount);
    std::optional<cents_ledger> ledger =
        make_cents_ledger(amount, months, plan);
    ASSERT_TRUE(ledger) << k;
    std::vector<std::int64_t> payments = ledger_payments(*ledger);
    std::int64_t total = 0;
    for (std::int64_t p : payments) {
      total += p;
    }
    if (total <= amount - costs) {
      continue;  // no APR above 0
    }
    expect_same_figure(amount - costs, payments, false,
                       "drawn " + std::to_string(k));
  }
}

TEST(Apr, ARateAtHalfAThousandthIsLeftToTheFullSearch) {
  // One payment a month after: the APR is 12 × (payment / financed − 1),
  // here exactly (2t + 1) / 200,000, half a thousandth of a percent past
  // t thousandths, which no bracket of the rate settles.
  for (std::int64_t t : {0, 1, 6'999, 7'000, 123'456}) {
    std::vector<std::int64_t> one = {2'400'000 + 2 * t + 1};
    EXPECT_FALSE(certified_percentage_rate(2'400'000, one)) << t;
    std::optional<apr_figure> search =
        bracketed_percentage_rate(2'400'000, one);
    std::optional<apr_figure> apr = annual_percentage_rate(2'400'000, one);
    ASSERT_TRUE(search && apr) << t;
    EXPECT_EQ(apr->thousandths, search->thousandths) << t;
  }
}

TEST(Apr, CostsRaiseIt) {
  std::vector<std::int64_t> payments =
      fixed_payments(16'200'000, 360, ".03875");
  double last = 0.0;
  for (std::int64_t costs : {0, 1, 100'000, 500'000, 5'000'000, 16'199'999}) {
    std::optional<apr_figure> apr =
        annual_percentage_rate(16'200'000 - costs, payments);
    ASSERT_TRUE(apr) << costs;
    EXPECT_GT(apr->yearly, last) << costs;
    last = apr->yearly;
  }
  EXPECT_GE(last, 1.0);  // a single cent financed: far above 100 %
}

TEST(Apr, AZeroRateWithoutCostsGivesZero) {
  std::vector<std::int64_t> payments = fixed_payments(10'000'001, 360, "0");
  std::optional<apr_figure> apr = annual_percentage_rate(10'000'001, payments);
  ASSERT_TRUE(apr);
  EXPECT_EQ(apr->yearly, 0.0);
  EXPECT_EQ(apr->thousandths, 0);
  // With costs it is a rate above 0: 1,000.00 lent for a year at 0, 10.00
  // of costs, 1.85946 % by a bisection in Python's decimal.
  EXPECT_EQ(apr_thousandths(99'000, fixed_payments(100'000, 12, "0")), 1'859);
}

TEST(Apr, NoFigureWhereThereIsNoRate) {
  std::vector<std::int64_t> payments = repeated(12, 1'000);
  EXPECT_FALSE(annual_percentage_rate(0, payments));
  EXPECT_FALSE(annual_percentage_rate(-5, payments));
  EXPECT_FALSE(annual_percentage_rate(12'001, payments));  // repaid less
  EXPECT_FALSE(annual_percentage_rate(100, std::vector<std::int64_t>{}));
  EXPECT_FALSE(annual_percentage_rate(100, std::vector<std::int64_t>{200, -1}));
  // A cent financed, a million dollars repaid a month later: 10^10 %
  // a month, beyond the largest APR solved for.
  EXPECT_FALSE(
      annual_percentage_rate(1, std::vector<std::int64_t>{100'000'000}));
}

TEST(Apr, ThousandthsOfAPercentRoundTheExactValueHalfUp) {
  const struct {
    double yearly;
    std::int64_t thousandths;
  } cases[] = {
      {0.015625, 1'563},  // 2^-6: exactly 1562.5 thousandths
      {std::nextafter(0.015625, 0.0), 1'562},
      {0.046875, 4'688},  // 3 × 2^-6: exactly 4687.5
      {0.0, 0},
      {0.03875, 3'875},
      {apr_max_yearly, 100'000'000'000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(thousandths_of_percent(c.yearly), c.thousandths) << c.yearly;
  }
}

}  // namespace
