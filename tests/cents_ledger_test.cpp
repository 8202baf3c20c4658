// The cents ledger's own rules at their edges; its months against an exact
// model are in cents_ledger_model_test.py.
#include "comparison/cents_ledger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace {

decimal_rate rate(const char* text) {
  return read_decimal_rate(text).value_or(decimal_rate{-1});
}

TEST(CentsLedger, PaysThePublishedPayment) {
  // 162,000 at 3.875 % over 30 years pays 761.78 a month, as lenders
  // disclose it.
  EXPECT_EQ(level_payment(16'200'000, rate(".03875"), 360), 76'178);
}

TEST(CentsLedger, RoundsAnExactHalfCentUp) {
  // 5.88 at 50 % over 2 months: 588 × (25/24)² / (49/24) is exactly 312.5
  // cents, which no precision of MPFR's bounds can settle; the month's
  // interest, 24.5 and then 12.5 cents, is an exact half too.
  EXPECT_EQ(level_payment(588, rate(".5"), 2), 313);
  EXPECT_EQ(month_interest(588, rate(".5")), 25);
  EXPECT_EQ(month_interest(300, rate(".5")), 13);
  EXPECT_EQ(month_interest(299, rate(".5")), 12);  // 12.458...
  // A rate of 0: 3 / 2 cents is a half.
  EXPECT_EQ(level_payment(3, rate("0"), 2), 2);
  EXPECT_EQ(level_payment(5, rate("0"), 4), 1);
}

TEST(CentsLedger, InterestIsExactAtTheLargestFigures) {
  // 10^15 cents at 1 − 10^-18 a year: 83,333,333,333,333.33325 cents a
  // month, which a double could not hold to the cent.
  EXPECT_EQ(
      month_interest(ledger_max_amount, decimal_rate{decimal_rate_one - 1}),
      83'333'333'333'333);
  EXPECT_EQ(month_interest(ledger_max_amount, decimal_rate{1}), 0);
  EXPECT_EQ(month_interest(6'000'000, decimal_rate{1'000'000'000'000}), 1);
}

TEST(CentsLedger, AMonthsRateMadeReadyGivesTheSameInterest) {
  // The rate in lowest terms against the exact quotient of the whole
  // product, at the edges of its 64-bit path and past them.
  std::vector<decimal_rate> rates = {rate("0"),
                                     rate(".07"),
                                     rate(".0575"),
                                     rate(".053125"),
                                     rate(".5"),
                                     rate(".0000002"),
                                     rate(".071234567812345678"),
                                     decimal_rate{decimal_rate_one - 1},
                                     decimal_rate{1},
                                     decimal_rate{3},
                                     rate(".999999")};
  std::mt19937_64 draw(31);
  for (int k = 0; k < 200; ++k) {
    rates.push_back(decimal_rate{static_cast<std::int64_t>(
        draw() % static_cast<std::uint64_t>(decimal_rate_one))});
    rates.push_back(decimal_rate{static_cast<std::int64_t>(draw() % 100'000) *
                                 10'000'000'000'000});
  }
  for (decimal_rate r : rates) {
    month_rate ready = month_rate_of(r);
    std::vector<std::int64_t> owed = {
        0, 1, 2, 588, 6'000'000, ledger_max_amount, ledger_max_amount - 1};
    for (std::uint64_t edge : {ready.most_owed, ready.most_owed + 1}) {
      if (edge <= static_cast<std::uint64_t>(ledger_max_amount)) {
        owed.push_back(static_cast<std::int64_t>(edge));
      }
    }
    for (int k = 0; k < 20; ++k) {
      owed.push_back(static_cast<std::int64_t>(
          draw() % static_cast<std::uint64_t>(ledger_max_amount + 1)));
    }
    for (std::int64_t o : owed) {
      EXPECT_EQ(month_interest(o, ready), month_interest(o, r))
          << o << " at " << r.units;
    }
  }
  // A rate of a few decimals takes the 64-bit path for every sum a ledger
  // keeps.
  for (const char* few : {".07", ".0575", ".053125", ".0000002"}) {
    EXPECT_GE(month_rate_of(rate(few)).most_owed,
              static_cast<std::uint64_t>(ledger_max_amount))
        << few;
  }
}

TEST(CentsLedger, RefusesTermsOutsideItsBounds) {
  std::vector<rate_change> good = {{1, rate(".05")}, {13, rate(".07")}};
  EXPECT_TRUE(make_cents_ledger(ledger_max_amount, ledger_max_months, good));
  EXPECT_TRUE(make_cents_ledger(0, 13, good));
  const struct {
    const char* why;
    std::int64_t amount;
    int months;
    std::vector<rate_change> plan;
  } cases[] = {
      {"a negative amount", -1, 360, good},
      {"an amount above 10^13 dollars", ledger_max_amount + 1, 360, good},
      {"no months", 100, 0, {{1, rate(".05")}}},
      {"too many months", 100, ledger_max_months + 1, {{1, rate(".05")}}},
      {"no rate", 100, 360, {}},
      {"a first change after month 1", 100, 360, {{2, rate(".05")}}},
      {"a change after the term", 100, 12, good},
      {"changes out of order", 100, 360, {{1, rate(".05")}, {1, rate(".06")}}},
      {"a negative rate", 100, 360, {{1, decimal_rate{-1}}}},
      {"a rate of 100 %", 100, 360, {{1, decimal_rate{decimal_rate_one}}}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(make_cents_ledger(c.amount, c.months, c.plan)) << c.why;
  }
}

TEST(CentsLedger, WorksThePaymentOutAfreshAtEachChange) {
  // 1,000.00 over 3 months at 12 % a year, then 0 from month 2: the
  // payment of the two months left is what is owed after month 1 over 2.
  std::vector<rate_change> plan = {{1, rate(".12")}, {2, rate("0")}};
  std::optional<cents_ledger> ledger = make_cents_ledger(100'000, 3, plan);
  ASSERT_TRUE(ledger);
  // 100,000 × .01 × 1.01³ / (1.01³ − 1) = 34,002.21... cents; interest
  // 1,000; 66,998 owed after month 1, then 33,499 a month.
  std::int64_t expected[3][5] = {{34'002, 34'002, 1'000, 33'002, 66'998},
                                 {33'499, 33'499, 0, 33'499, 33'499},
                                 {33'499, 33'499, 0, 33'499, 0}};
  for (int k = 0; k < 3; ++k) {
    const ledger_month& m = ledger->months[static_cast<size_t>(k)];
    std::int64_t shown[5] = {m.scheduled, m.payment, m.interest, m.principal,
                             m.owed};
    for (int f = 0; f < 5; ++f) {
      EXPECT_EQ(shown[f], expected[k][f])
          << "month " << k + 1 << ", field " << f;
    }
  }
  EXPECT_EQ(ledger->months.back().interest_to_date, 1'000);
  EXPECT_EQ(ledger_payments(*ledger),
            (std::vector<std::int64_t>{34'002, 33'499, 33'499}));
}

}  // namespace
