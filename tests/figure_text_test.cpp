// Figures in report text: the same characters as printf's conversions, in
// the C locale, for every kind of double and every field of the reports.
#include "reports/figure_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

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

// Money, which has a conversion of its own, is written as printf writes
// it over the whole range of a double: a million figures of every size,
// either side of 2^53 where the general conversion takes over, exact ties
// of half a cent (k/8 and the like), subnormals and both zeros.
TEST(FigureText, MoneyIsWhatPrintfWritesForEveryDouble) {
  std::vector<double> values = {0x1p53,
                                0x1p53 - 1,
                                -0x1p53 + 1,
                                0x1p53 - 0.5,
                                0.005,
                                0.015,
                                0.025,
                                0.125,
                                2.675,
                                1.005,
                                5e-324,
                                -5e-324,
                                0x1p-60,
                                0x1p-1074,
                                0.0049999999999,
                                -0.0,
                                4503599627370495.5,
                                4503599627370496.0};
  // Ties: every multiple of 1/8 is exact in binary, and 1/8 and 3/8 of a
  // cent-less figure end in 5 at the third decimal.
  for (int k = -4000; k <= 4000; ++k) {
    values.push_back(k / 8.0);
    values.push_back(k / 8.0 + 1e6);
    values.push_back(std::ldexp(k, 40) / 8);
  }
  uint64_t state = 88172645463325252u;  // xorshift64
  for (int i = 0; i < 1000000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    double x = std::ldexp(static_cast<double>(state >> 11),
                          static_cast<int>(state % 130) - 110);
    values.push_back(state & 1 ? -x : x);
  }
  const field money = {"%.2f", 2, 0, align::right};
  int wrong = 0;
  for (double x : values) {
    std::string expected = "[" + printf_text(money.format, x) + "]";
    std::string ours = our_text(money, x);
    if (ours != expected && ++wrong <= 10) {
      ADD_FAILURE() << std::hexfloat << x << ": " << ours << " for "
                    << expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Rates in percent, with four decimals, have the same whole-number
// conversion below 2^49: drawn rates as the reports scale them (a fraction
// times 100), exact ties of half a ten-thousandth (k/32 and k/2^20 with
// their fifth decimal a 5), figures either side of 2^49 where the general
// conversion takes over, subnormals and both zeros; as "%.4f" and in the
// screen's "%4.4f" field.
TEST(FigureText, RatesAreWhatPrintfWritesForEveryDouble) {
  std::vector<double> values = {
      0x1p49,   0x1p49 - 0.5, -0x1p49 + 1, 0x1p49 - 1e-2, 0x1p48 + 0.5,
      0.00005,  0.00015,      0.00025,     4.50005,       5e-324,
      -5e-324,  0x1p-60,      -0.0,        0.0,           9.99995,
      99.99995, 0.045 * 100,  0.095 * 100};
  for (int k = -40000; k <= 40000; ++k) {
    values.push_back(k / 32.0);
    values.push_back(k / 32.0 + 1e6);
    values.push_back(std::ldexp(k, -20));
    values.push_back(std::ldexp(k, 30) / 32);
  }
  uint64_t state = 2463534242u * 2654435761u;  // xorshift64
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 1000000; ++i) {
    uint64_t r = next();
    // A yearly rate of up to 100 %, scaled as the reports scale it.
    values.push_back(static_cast<double>(r >> 11) * 0x1p-53 * 100);
    uint64_t s = next();
    double x = std::ldexp(static_cast<double>(s >> 11),
                          static_cast<int>(s % 120) - 110);
    values.push_back(s & 1 ? -x : x);
  }
  const field rates[] = {{"%.4f", 4, 0, align::right},
                         {"%4.4f", 4, 4, align::right}};
  for (const field& f : rates) {
    int wrong = 0;
    for (double x : values) {
      std::string expected = "[" + printf_text(f.format, x) + "]";
      std::string ours = our_text(f, x);
      if (ours != expected && ++wrong <= 10) {
        ADD_FAILURE() << f.format << " of " << std::hexfloat << x << ": "
                      << ours << " for " << expected;
      }
    }
    EXPECT_EQ(wrong, 0) << f.format;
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

// A line that grows past the room an ordinary line is kept in keeps every
// byte, whether text, padding or a figure takes it across, and an empty
// line is "".
TEST(FigureText, ALineKeepsEveryByteAsItOutgrowsItsRoom) {
  report_text empty;
  EXPECT_STREQ(empty.c_str(), "");
  EXPECT_EQ(empty.view(), "");
  for (int before = 240; before <= 260; ++before) {
    for (int piece = 0; piece < 3; ++piece) {
      report_text out;
      std::string expected(static_cast<size_t>(before), 'x');
      add_text(out, expected.c_str());
      if (piece == 0) {
        add_text(out, "ab");
        expected += "ab";
      } else if (piece == 1) {
        add_fixed(out, 1.5, 2, 6, align::left);
        expected += "1.50  ";
      } else {
        add_whole(out, 7, 4);
        expected += "   7";
      }
      add_text(out, "|");
      expected += "|";
      EXPECT_EQ(out.c_str(), expected) << before << " " << piece;
      EXPECT_EQ(out.view(), expected) << before << " " << piece;
    }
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
  EXPECT_EQ(out.view().size(), expected.size());
}

// Money as the chart writes it, in running text and labels.
TEST(FigureText, MoneyWithItsSignAndCommas) {
  const struct {
    double v;
    bool cents;
    const char* expected;
  } cases[] = {
      {164576.22, true, "$164,576.22"},
      {-12.5, true, "-$12.50"},
      {90000, false, "$90,000"},
      {90000.5, false, "$90,000.50"},
      {0.004, true, "$0.00"},
      {-0.0, true, "$0.00"},
      // Rounding that carries into a new group of digits.
      {999.999, true, "$1,000.00"},
      // The last figure below 1e15 in full, the first at it in scientific.
      {999999999999999.9, true, "$999,999,999,999,999.88"},
      {1e15, true, "$1e+15"},
      {1.23456789e20, true, "$1.234568e+20"},
      {-2.5e253, false, "-$2.5e+253"},
      {std::numeric_limits<double>::infinity(), true, "not finite"},
      {std::numeric_limits<double>::quiet_NaN(), true, "not finite"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(money_text(c.v, c.cents), c.expected) << c.v;
  }
}

TEST(FigureText, RatesInPercent) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double rate;
    const char* fixed;     // percent_text
    const char* shortest;  // short_percent_text
  } cases[] = {
      {0.045, "4.5000 %", "4.5"},
      // 0.07 * 100 is 7.000000000000001.
      {0.07, "7.0000 %", "7"},
      {0.1, "10.0000 %", "10"},
      {0.0001234, "0.0123 %", "0.0123"},
      {-0.00001, "-0.0010 %", "-0.001"},
      // Less than the fourth decimal shows: no sign left on a zero.
      {-1e-9, "-0.0000 %", "0"},
      {-0.0, "-0.0000 %", "0"},
      {1e13, "1000000000000000.0000 %", "1e+15"},
      {inf, "inf %", "inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(percent_text(c.rate), c.fixed) << c.rate;
    EXPECT_EQ(short_percent_text(c.rate), c.shortest) << c.rate;
  }
}

// printf's "%.2f" of `x` with a comma before each group of three whole
// digits: money as the summary and the page write it for people.
std::string printf_grouped(double x) {
  std::string plain = printf_text("%.2f", x);
  size_t start = plain[0] == '-' ? 1 : 0;
  size_t point = plain.find('.');
  if (point != std::string::npos) {
    for (size_t at = point; at > start + 3; at -= 3) {
      plain.insert(at - 3, 1, ',');
    }
  }
  return plain;
}

// Money for people: the cents of the plain form, grouped in threes, from
// a cent to the largest totals (1e13 borrowed at 90 % over 32767 months
// pays some 2.46e16 in interest) and the widest count of cents.
TEST(FigureText, MoneyForPeopleIsThePlainCentsGrouped) {
  const struct {
    int64_t cents;
    const char* grouped;
  } cases[] = {
      {0, "0.00"},
      {1, "0.01"},
      {99999, "999.99"},
      {100000, "1,000.00"},
      {-1, "-0.01"},
      {-100000, "-1,000.00"},
      {-23456, "-234.56"},
      {12345678901, "123,456,789.01"},
      {1000000000000000, "10,000,000,000,000.00"},
      {2456525000000000000, "24,565,250,000,000,000.00"},
      {2455924999999999600, "24,559,249,999,999,996.00"},
      {std::numeric_limits<int64_t>::max(), "92,233,720,368,547,758.07"},
      {std::numeric_limits<int64_t>::min(), "-92,233,720,368,547,758.08"},
  };
  for (const auto& c : cases) {
    report_text grouped;
    add_grouped_cents(grouped, c.cents);
    EXPECT_EQ(grouped.view(), c.grouped) << c.cents;
    // Without its commas it is the plain form, digit for digit.
    report_text plain;
    add_cents(plain, c.cents);
    std::string bare = c.grouped;
    bare.erase(std::remove(bare.begin(), bare.end(), ','), bare.end());
    EXPECT_EQ(plain.view(), bare) << c.cents;
    EXPECT_EQ(grouped_shown(plain.view()), c.grouped) << c.cents;
  }
  // A double: printf's cents and sign ("-0.00" among them), grouped, and
  // padded to its field; a double in full beyond the cents, and what is
  // not a number, as printf writes them.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double x :
       {0.0,          -0.0,    0.005,      0.015,
        999.995,      999.999, 1000.0,     -1234.565,
        123456789.01, 1e13,    0x1p53 - 1, 0x1p53,
        2.456525e16,  9.2e16,  -1e300,     1.7976931348623157e308,
        inf,          -inf,    nan,        std::copysign(nan, -1.0)}) {
    EXPECT_EQ(grouped_money_text(x), printf_grouped(x)) << x;
    std::string wide = printf_grouped(x);
    EXPECT_EQ(grouped_money_text(x, 30),
              std::string(wide.size() < 30 ? 30 - wide.size() : 0, ' ') + wide)
        << x;
  }
  // Figures already shown: the sign stays before the digits, and text
  // without digits as it is.
  for (const char* t : {"", "inf", "-inf", "-nan", "-0.00", "12.50"}) {
    EXPECT_EQ(grouped_shown(t), t);
  }
  EXPECT_EQ(grouped_shown("-999999.99"), "-999,999.99");
}

TEST(FigureText, DigitsGroupedInThrees) {
  const struct {
    const char* digits;
    const char* expected;
  } cases[] = {{"", ""},
               {"123", "123"},
               {"1234", "1,234"},
               {"100000", "100,000"},
               {"1234567.5", "1,234,567.5"},
               {"1234.5678", "1,234.5678"}};
  for (const auto& c : cases) {
    EXPECT_EQ(grouped_digits(c.digits), c.expected) << c.digits;
  }
}

}  // namespace
