// Whole numbers written two digits at a time (figure_digits.h), through
// the conversions that write them: counts of cents, plain and grouped,
// whole numbers and the cents a double shows, each against printf for the
// extremes, every power of ten either side and a million drawn values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "reports/figure_text.h"

namespace {

std::string printf_text(const char* format, double x) {
  char text[512];
  std::snprintf(text, sizeof text, format, x);
  return text;
}

// `plain`, money written with two decimals, with a comma before each group
// of three whole digits.
std::string printf_grouped_digits(std::string plain) {
  size_t start = plain[0] == '-' ? 1 : 0;
  size_t point = plain.find('.');
  for (size_t at = point; at > start + 3; at -= 3) {
    plain.insert(at - 3, 1, ',');
  }
  return plain;
}

// Counts of cents drawn over every size a 64-bit count holds, each bit
// width alike, with the counts either side of every power of ten and of
// 2^32, where the number of digits and the width of the arithmetic
// change.
std::vector<int64_t> hard_and_drawn_cents() {
  std::vector<int64_t> values = {0,
                                 1,
                                 -1,
                                 99,
                                 100,
                                 101,
                                 4294967295,
                                 4294967296,
                                 -4294967296,
                                 std::numeric_limits<int64_t>::max(),
                                 std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::min() + 1};
  int64_t power = 1;
  for (int k = 0; k <= 18; ++k) {
    for (int64_t near : {power - 1, power, power + 1}) {
      values.push_back(near);
      values.push_back(-near);
    }
    if (k < 18) {
      power *= 10;
    }
  }
  uint64_t state = 0x9e3779b97f4a7c15u;  // xorshift64
  for (int i = 0; i < 1000000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    int bits = static_cast<int>(state % 64);
    uint64_t size = (state >> 1) >> (63 - bits);
    int64_t cents = static_cast<int64_t>(size);
    values.push_back(state & 1 ? -cents : cents);
  }
  return values;
}

// printf's "%lld" of `cents` with a point before its last two digits: the
// money it stands for, as "%.2f" writes it.
std::string printf_cents(int64_t cents) {
  uint64_t size = cents < 0 ? uint64_t{0} - static_cast<uint64_t>(cents)
                            : static_cast<uint64_t>(cents);
  char text[64];
  std::snprintf(text, sizeof text, "%s%llu.%02llu", cents < 0 ? "-" : "",
                static_cast<unsigned long long>(size / 100),
                static_cast<unsigned long long>(size % 100));
  return text;
}

// A count of cents is written as printf writes it, plain and grouped for
// people, whether it lands in a line with room or in one that has grown
// past it.
TEST(FigureText, CentsAreWhatPrintfWritesForEveryCount) {
  const std::string full(500, 'x');
  int wrong = 0;
  for (int64_t cents : hard_and_drawn_cents()) {
    std::string expected = printf_cents(cents);
    std::string grouped = printf_grouped_digits(expected);
    for (const std::string& before : {std::string(), full}) {
      report_text plain;
      add_text(plain, before);
      add_cents(plain, cents);
      add_text(plain, "|");
      report_text people;
      add_text(people, before);
      add_grouped_cents(people, cents);
      add_text(people, "|");
      if ((plain.view() != before + expected + "|" ||
           people.view() != before + grouped + "|") &&
          ++wrong <= 10) {
        ADD_FAILURE() << cents << ": " << plain.view().substr(before.size())
                      << " and " << people.view().substr(before.size())
                      << " for " << expected << " and " << grouped;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Whole numbers, as "%d" and "%5d" write them, over the whole range of an
// int, with room in the line and without.
TEST(FigureText, WholeNumbersAreWhatPrintfWritesForEveryInt) {
  std::vector<int> values = {0, std::numeric_limits<int>::max(),
                             std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::min() + 1};
  for (int power = 1; power <= 1000000000; power *= 10) {
    for (int near : {power - 1, power, power + 1}) {
      values.push_back(near);
      values.push_back(-near);
    }
    if (power == 1000000000) {
      break;
    }
  }
  // Drawn ints of every size, from the drawn counts.
  for (int64_t cents : hard_and_drawn_cents()) {
    values.push_back(static_cast<int>(cents % std::numeric_limits<int>::max()));
  }
  const std::string full(500, 'x');
  int wrong = 0;
  for (int n : values) {
    for (int width : {0, 5}) {
      char text[32];
      std::snprintf(text, sizeof text, "%*d", width, n);
      for (const std::string& before : {std::string(), full}) {
        report_text out;
        add_text(out, before);
        add_whole(out, n, width);
        add_text(out, "|");
        if (out.view() != before + text + "|" && ++wrong <= 10) {
          ADD_FAILURE() << n << " in " << width << ": "
                        << out.view().substr(before.size()) << " for " << text;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The cents a double shows are those printf writes, over every size up to
// where 64-bit cents end (9.2e16), ties of half a cent and both zeros
// among them; beyond, and what is not finite, has none.
TEST(FigureText, ShownCentsAreThoseOfPrintf) {
  std::vector<double> values = {0.0,         -0.0,   0.005,       -0.005,
                                0.015,       2.675,  1.005,       0x1p53,
                                -0x1p53 + 1, 9.1e16, 9.2e16 - 16, 5e-324};
  for (int k = -4000; k <= 4000; ++k) {
    values.push_back(k / 8.0);
    values.push_back(std::ldexp(k, 40) / 8);
  }
  uint64_t state = 2685821657736338717u;  // xorshift64
  for (int i = 0; i < 1000000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    double x = std::ldexp(static_cast<double>(state >> 11),
                          static_cast<int>(state % 110) - 110);
    values.push_back(state & 1 ? -x : x);
  }
  int wrong = 0;
  for (double x : values) {
    int64_t cents = 12345;
    bool held = shown_cents(x, cents);
    std::string shown = printf_text("%.2f", x);
    // "-0.00" is 0 cents, its sign dropped.
    std::string expected = shown == "-0.00" ? "0.00" : shown;
    if ((!held || printf_cents(cents) != expected) && ++wrong <= 10) {
      ADD_FAILURE() << std::hexfloat << x << ": " << held << " "
                    << printf_cents(cents) << " for " << shown;
    }
  }
  EXPECT_EQ(wrong, 0);
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {9.2e16, -9.2e16, 1e300, inf, -inf,
                   std::numeric_limits<double>::quiet_NaN()}) {
    int64_t cents = 0;
    EXPECT_FALSE(shown_cents(x, cents)) << x;
  }
}

}  // namespace
