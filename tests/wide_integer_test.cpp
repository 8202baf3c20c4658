// Whole numbers of 128 bits: products, sums and quotients at the edges of
// 64 bits, against Python's own big integers.
#include "comparison/wide_integer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks 128-bit products, sums and divisions, and 64-bit quotients rounded from a 128-bit
// product, against fixed results. A wide_integer is written high half first. divide_in_place
// returns the remainder and leaves the quotient in its argument, so the order of the checks on
// `product` matters. kMax is 2^64 - 1.
constexpr std::uint64_t kMax = ~std::uint64_t{0};

TEST(WideInteger, ProductsAndQuotientsAtTheEdges) {
  wide_integer square = wide_product(kMax, kMax);
  // (2^64 - 1)^2 = (2^64 - 2) * 2^64 + 1, hence kMax - 1 above and 1 below.
  EXPECT_EQ(square, (wide_integer{kMax - 1, 1}));
  wide_integer product = wide_product(12345678901234567u, 98765432109876543u);
  EXPECT_EQ(product, (wide_integer{66099811787816u, 6301857727962151225u}));
  EXPECT_EQ(wide_sum(wide_integer{0, kMax}, 1), (wide_integer{1, 0}));

  EXPECT_EQ(divide_in_place(product, 999999937), 661211029u);
  EXPECT_EQ(product, (wide_integer{66099, 15051659652665307812u}));
  wide_integer all_ones{kMax, kMax};
  EXPECT_EQ(divide_in_place(all_ones, 0xffff'ffffu), 0u);
  // Each half is (2^64 - 1) / (2^32 - 1) = 2^32 + 1, with nothing left over.
  EXPECT_EQ(all_ones, (wide_integer{4294967297u, 4294967297u}));
}

TEST(WideInteger, RoundedQuotientsHalfUp) {
  // Each row is a * b / d. `fits` is false when the rounded quotient needs more than 64 bits or d
  // is 0.
  const struct {
    std::uint64_t a, b, d;
    bool fits;
    std::uint64_t quotient;
  } cases[] = {
      {3, 1, 2, true, 2},  // 1.5, half up
      {1, 1, 2, true, 1},  // 0.5
      {2, 1, 3, true, 1},
      {1, 1, 3, true, 0},
      {1'000'000'000'000'000'000u, 1'000'000'000'000'000u,
       12'000'000'000'000'000'000u, true, 83333333333333u},
      {(std::uint64_t{1} << 63) + 1, (std::uint64_t{1} << 63) - 1,
       std::uint64_t{1} << 63, true, std::uint64_t{1} << 63},
      {12345678901234567u, 98765432109876543u, (std::uint64_t{1} << 62) + 7,
       true, 264399247151265u},
      {7, kMax, kMax, true, 7},
      {kMax, kMax, kMax, true, kMax},
      {kMax, kMax, kMax - 1, false, 0},  // just above 2^64 - 1
      {kMax, kMax, kMax - 2, false, 0},
      {5, 5, 0, false, 0},
  };
  for (const auto& c : cases) {
    // A marker value: a refused division must leave q as it was.
    std::uint64_t q = 12345;
    EXPECT_EQ(rounded_quotient(c.a, c.b, c.d, q), c.fits)
        << c.a << " * " << c.b << " / " << c.d;
    EXPECT_EQ(q, c.fits ? c.quotient : 12345)
        << c.a << " * " << c.b << " / " << c.d;
  }
}

}  // namespace
