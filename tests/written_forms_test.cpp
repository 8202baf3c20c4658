// Terms as people write them, turned into the plain forms: every accepted
// form reads as the plain number it stands for, and every malformed one
// is refused.
#include "command_line/written_forms.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>

#include "comparison/decimal_rate.h"

namespace {

// The double a text reads as, whatever the locale.
double as_double(const std::string& text) {
  double v = 0;
  // std::from_chars accepts a leading minus but no plus, so the plus of "+0.0325" is stepped over.
  size_t skip = !text.empty() && text[0] == '+' ? 1 : 0;
  // The result is not checked: text that holds no number leaves v at 0.
  std::from_chars(text.data() + skip, text.data() + text.size(), v);
  return v;
}

// Only the dollar sign and the commas go; the rest of the text is kept, so "$1,000." gives "1000."
// with its point and "$0.50" keeps its last zero.
TEST(WrittenForms, MoneyWithSeparatorsIsThePlainNumber) {
  const struct {
    const char* text;
    const char* plain;
  } cases[] = {
      {"400,000", "400000"},
      {"400,000.00", "400000.00"},
      {"$400,000", "400000"},
      {"1,234,567.5", "1234567.5"},
      {"$90000", "90000"},
      {"$0.50", "0.50"},
      {"999", "999"},
      {"1,000", "1000"},
      {"$1,000.", "1000."},
      {"12,345,678,901,234", "12345678901234"},
      // Without `$` or `,` the text is the option reader's to judge.
      {"9e4", "9e4"},
      {"-5", "-5"},
      {"abc", "abc"},
  };
  for (const auto& c : cases) {
    std::optional<std::string> plain = plain_money(c.text);
    // Stops the test before an empty optional is dereferenced on the next line.
    ASSERT_TRUE(plain.has_value()) << c.text;
    EXPECT_EQ(*plain, c.plain) << c.text;
  }
}

// Once a `$` or a comma is present the whole text must fit the grouped form: "1,000e3" is refused,
// though "9e4" without either passes through above.
TEST(WrittenForms, MoneyInOtherGroupsIsRefused) {
  for (const char* text :
       {"4,00,000", "400,00", ",400", "400,", "1,,000", "1,0000", "$", "$,",
        "$$400", "400$", "1,000.0,0", "1,000e3", "-$400", "$-400", "1,000.5.",
        "1,0a0", " 1,000", "1,000 "}) {
    EXPECT_FALSE(plain_money(text).has_value()) << '"' << text << '"';
  }
}

// The point moves two places left in the text itself, with zeros put in where digits run out:
// ".25%" becomes "0.0025" and "7%" becomes "0.07". Digits after the point are kept, so "0%" is
// "0.00".
TEST(WrittenForms, APercentIsTheVeryFractionWrittenOut) {
  const struct {
    const char* text;
    const char* fraction;
    double value;  // the compiler's reading of the fraction
  } cases[] = {
      {"6.5%", "0.065", .065},
      {".25%", "0.0025", .0025},
      {".125%", "0.00125", .00125},
      {"5.75%", "0.0575", .0575},
      {"7%", "0.07", .07},
      {"10.75%", "0.1075", .1075},
      {"0%", "0.00", 0.0},
      {"99.99%", "0.9999", .9999},
      {"100%", "1.00", 1.0},
      {"+3.25%", "+0.0325", .0325},
      {"-0.5%", "-0.005", -.005},
      {"6.%", "0.06", .06},
      {"0.0000001%", "0.000000001", 1e-9},
  };
  for (const auto& c : cases) {
    std::optional<std::string> f = percent_as_fraction(c.text);
    ASSERT_TRUE(f.has_value()) << c.text;
    EXPECT_EQ(*f, c.fraction) << c.text;
    // An exact comparison on purpose: the text must read as the same double as the literal, not
    // merely one close to it.
    EXPECT_EQ(as_double(*f), c.value) << c.text;
  }
  // The decimal reading agrees with the written fraction exactly, where a
  // division by 100 in doubles would not.
  ASSERT_NE(4.1 / 100, .041);
  EXPECT_EQ(as_double(*percent_as_fraction("4.1%")), .041);
  // Compares the decimal values, not the texts, so the leading zero of "0.041" makes no
  // difference.
  EXPECT_EQ(read_decimal_rate(*percent_as_fraction("4.1%")),
            read_decimal_rate(".041"));
}

TEST(WrittenForms, OtherPercentsAreRefusedAndPlainRatesPass) {
  for (const char* text :
       {"%", ".%", "6.5.%", "6,5%", "6.5%%", "1e2%", "6.5 %", "--1%", "a%"}) {
    EXPECT_FALSE(percent_as_fraction(text).has_value()) << text;
  }
  // Without a percent sign the text comes back unchanged, even "6.5", which is neither scaled nor
  // refused here.
  EXPECT_EQ(percent_as_fraction(".065"), std::optional<std::string>(".065"));
  EXPECT_EQ(percent_as_fraction("6.5"), std::optional<std::string>("6.5"));
}

// The first number is whole years, turned into months; the second is 1 for a yearly change (12
// months) or 6 for one every six months. So 7/6 gives 84 and 6.
TEST(WrittenForms, HybridNamesGiveTheSchedule) {
  const struct {
    const char* text;
    int initial, interval;
  } cases[] = {
      {"5/1", 60, 12},  {"7/1", 84, 12}, {"10/1", 120, 12},
      {"3/1", 36, 12},  {"5/6", 60, 6},  {"7/6", 84, 6},
      {"10/6", 120, 6}, {"1/1", 12, 12}, {"2730/6", 32760, 6},
      {"05/1", 60, 12},
  };
  for (const auto& c : cases) {
    std::optional<hybrid_name> h = read_hybrid(c.text);
    ASSERT_TRUE(h.has_value()) << c.text;
    EXPECT_EQ(h->initial_months, c.initial) << c.text;
    EXPECT_EQ(h->interval, c.interval) << c.text;
  }
  // 2730 is the last year count accepted: it makes 32760 months, while 2731 would make 32772, past
  // the 32767 that a signed 16-bit number holds. "5/12" is refused because 12 is not one of the
  // two names for an interval.
  for (const char* text : {"5", "5/", "/1", "5/2", "5/12", "0/1", "2731/1",
                           "5/1/1", "-5/1", "5.5/1", "5/ 1", "a/1", ""}) {
    EXPECT_FALSE(read_hybrid(text).has_value()) << '"' << text << '"';
  }
}

// Each part is percentage points and comes back as the text of a fraction: "2.5" gives "0.025" and
// ".25" gives "0.0025".
TEST(WrittenForms, CapsAreThreeSumsOfPoints) {
  std::optional<caps_name> c = read_caps("2/2/5");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->first, "0.02");
  EXPECT_EQ(c->later, "0.02");
  EXPECT_EQ(c->life, "0.05");
  // Unequal first and later caps, since 2/2/5 would read the same with the two swapped.
  c = read_caps("5/1/5");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->first, "0.05");
  EXPECT_EQ(c->later, "0.01");
  c = read_caps("2.5/.25/6");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->first, "0.025");
  EXPECT_EQ(c->later, "0.0025");
  EXPECT_EQ(c->life, "0.06");
  // The life cap on 5.75 % is the cap written .1075, in decimal.
  EXPECT_EQ(to_double(*read_decimal_rate(".0575") +
                      *read_decimal_rate(read_caps("2/2/5")->life)),
            .1075);
  // Exactly three parts are needed, none empty, each plain digits with at most one point: a sign,
  // a percent sign or an exponent refuses the whole text.
  for (const char* text : {"2/2", "2/2/5/1", "2/2/", "2%/2/5", "-2/2/5",
                           "2/2/5e0", "a/b/c", "2//5", ""}) {
    EXPECT_FALSE(read_caps(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
