// Figures in report text: the same characters as printf's conversions, in
// the C locale, for every kind of double and every field of the reports.
#include "reports/figure_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// One field of the reports and the printf conversion that writes it.
struct field {
  const char* format;
  int decimals;
  int width;
  align side;
};

const field fields[] = {
    {"%-10.2f", 2, 10, align::left},  // interest to date
    {"%-7.2f", 2, 7, align::left},    // a payment on the screen
    {"%7.2f", 2, 7, align::right},    // a payment on paper
    {"%4.4f", 4, 4, align::right},    // a rate in percent
    {"%.2f", 2, 0, align::right},     // a figure without a field
};

std::string printf_text(const char* format, double x) {
  char text[512];
  std::snprintf(text, sizeof text, format, x);
  return text;
}

std::string our_text(const field& f, double x) {
  report_text out;
  add_text(out, "[");
  add_fixed(out, x, f.decimals, f.width, f.side);
  add_text(out, "]");
  return out.c_str();
}

TEST(FigureText, WritesWhatPrintfWrites) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {
      0.0, -0.0, 337.5, 1049.57, 598.7722456613, 456.0167788433,
      // Ties in binary, and figures that are just off a tie.
      0.125, 0.375, 2.675, 1.005, 0.00005, 4.50005, 9.999999,
      // Negative figures, and figures too wide for their field.
      -63048.95, -0.001, -0.005, 164576.22, 12345678.901, 1e15,
      // The extremes of a double, and what is not a number.
      1e300, -1.7976931348623157e308, 5e-324, 2.2250738585072014e-308, inf,
      -inf, nan, std::copysign(nan, -1.0)};
  for (const field& f : fields) {
    for (double x : values) {
      std::string expected = "[" + printf_text(f.format, x) + "]";
      EXPECT_EQ(our_text(f, x), expected) << f.format << " of " << x;
    }
  }
}

TEST(FigureText, WholeNumbersAsPercentD) {
  const struct {
    int n;
    int width;
    const char* expected;
  } cases[] = {{1, 3, "  1"},     {12, 3, " 12"},       {123, 3, "123"},
               {2731, 3, "2731"}, {-5, 3, " -5"},       {30, 0, "30"},
               {0, 0, "0"},       {-32768, 0, "-32768"}};
  for (const auto& c : cases) {
    report_text out;
    add_whole(out, c.n, c.width);
    EXPECT_STREQ(out.c_str(), c.expected) << c.n;
  }
}

// A line of the widest figures, more of them than any report has and each
// with the most decimals, in fields wider still, is never cut: a line has
// no fixed room.
TEST(FigureText, NoLineIsEverCut) {
  report_text out;
  std::string expected;
  for (int k = 0; k < 12; ++k) {
    add_text(out, "      |Monthy ARM payment = $");
    add_fixed(out, -1.7976931348623157e308, 20, 400, align::left);
    add_whole(out, std::numeric_limits<int>::min(), 20);
    expected += "      |Monthy ARM payment = $" +
                printf_text("%-400.20f", -1.7976931348623157e308) +
                "         -2147483648";
  }
  ASSERT_GT(expected.size(), 4096u);
  EXPECT_EQ(out.c_str(), expected);
  EXPECT_EQ(out.text.size(), expected.size());
}

}  // namespace
