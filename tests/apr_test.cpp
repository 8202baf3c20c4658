// The APR solver against the regulation's worked examples and the
// properties an APR must have.
#include "comparison/apr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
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
