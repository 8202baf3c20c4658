// The order of figures as shown, against their printed digits.
#include "reports/shown_figures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

// The shown form of `x` as printf writes it, taken apart into its sign and
// its digits without leading zeros ("-0.00" has no sign).
std::pair<bool, std::string> printed_digits(double x) {
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", x);
  std::string digits;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      digits += *p;
    }
  }
  size_t lead = digits.find_first_not_of('0');
  digits = lead == std::string::npos ? "" : digits.substr(lead);
  return {text[0] == '-' && !digits.empty(), digits};
}

// The order of two finite figures' printed digits.
int printed_order(double a, double b) {
  auto [an, ad] = printed_digits(a);
  auto [bn, bd] = printed_digits(b);
  if (an != bn) {
    return an ? -1 : 1;
  }
  int c = ad.size() != bd.size() ? (ad.size() < bd.size() ? -1 : 1)
          : ad.compare(bd) < 0   ? -1
          : ad.compare(bd) > 0   ? 1
                                 : 0;
  return an ? -c : c;
}

// Two figures compare as their printed forms do: at half cents (which
// printf rounds to even), at "-0.00", beside 2^53 where doubles are whole,
// and beyond the 64-bit cents, where only the digits tell.
TEST(ShownFigures, FiguresCompareAsTheirPrintedDigits) {
  const struct {
    double a, b;
  } cases[] = {
      {0.125, 0.115},          {0.125, 0.135},        {-0.004, 0.004},
      {-0.005, 0.0},           {2.675, 2.67},         {-100.06, -100.055},
      {1234.565, 1234.57},     {0x1p53 + 2, 0x1p53},  {0x1p53 - 0.5, 0x1p53},
      {9.19e16, 9.19e16 + 16}, {9.3e16, 9.3e16 + 16}, {-9.3e16, 9.1e16},
      {1e300, 1e299},          {-1e300, -1e299},      {5e-324, -5e-324},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compare_shown(c.a, c.b), printed_order(c.a, c.b))
        << c.a << " against " << c.b;
    EXPECT_EQ(compare_shown(c.b, c.a), printed_order(c.b, c.a))
        << c.b << " against " << c.a;
  }
}

}  // namespace
