// Reading a number from text without a keyboard: every text, read whole,
// gives what the dialogue's keyboard reads from it, to the bit.
#include "command_line/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/keyboard.h"

namespace {

// What the keyboard makes of `text` as a whole number: a number scanned,
// nothing before it (not even a blank, which the keyboard would skip) and
// nothing after it.
bool keyboard_reads(const std::string& text, double& value) {
  if (text.empty() || std::strchr(" \t\n\v\f\r", text[0]) != nullptr) {
    return false;
  }
  keyboard kb;
  keyboard_on_memory(kb, text.data(), text.size());
  char rest;
  return scan_double(kb, &value) && !scan_char(kb, &rest);
}

uint64_t bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

void expect_same_as_keyboard(const std::string& text) {
  double by_keyboard = -7;
  double by_text = -7;
  bool kb = keyboard_reads(text, by_keyboard);
  bool pure = read_number_text(text, by_text);
  EXPECT_EQ(pure, kb) << '"' << text << '"';
  if (kb && pure) {
    EXPECT_EQ(bits(by_text), bits(by_keyboard))
        << '"' << text << "\": " << by_text << " and " << by_keyboard;
  }
  if (!pure) {
    EXPECT_EQ(by_text, -7) << '"' << text << "\" changed the value";
  }
}

// The forms the dialogue takes and those it refuses, at the edges of the
// syntax and of the doubles.
TEST(NumberText, EveryFormReadsAsTheKeyboardReadsIt) {
  const char* const texts[] = {
      // Plain forms, signs, points.
      "0",
      "-0",
      "+0",
      "0.0",
      "-0.0",
      ".07",
      "0.07",
      "7.",
      "+.5",
      "-.5",
      "007",
      "90000",
      "+90000",
      "1.1",
      "0.1",
      "0.3",
      "1e5",
      "1E5",
      "7e-2",
      "2E+3",
      "00.5e+0003",
      "1e0",
      "1e-0",
      "1e+0",
      // What is not a number, or not all of one.
      "",
      "-",
      "+",
      ".",
      "-.",
      "+.",
      "e5",
      ".e5",
      "1e",
      "1e+",
      "1e-",
      "1ex",
      "1.2.3",
      "1..2",
      "--1",
      "+-1",
      "1 ",
      " 1",
      "\t1",
      "1\n",
      "1,5",
      "1,000",
      "$1",
      "0x10",
      "0x1p3",
      "inf",
      "-inf",
      "infinity",
      "nan",
      "NAN",
      "1e5.",
      "1e5e5",
      "1e+-5",
      "1f",
      "1_000",
      "١",
      // Past the largest double, and at it; below the smallest, and at it.
      "1e309",
      "-1e309",
      "1e400",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "1e308",
      "179769313486231580793728971405301e276",
      "1e-400",
      "-1e-400",
      "4e-320",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "2.4703282292062329e-324",
      "4.9406564584124654e-324",
      "5e-324",
      "2.2250738585072011e-308",
      "2.2250738585072014e-308",
      "1e-310",
      "0.000000000000000000000000000000000000000000000000000000001e-300",
      // Halfway between two doubles, and just beside it.
      "9007199254740993",
      "9007199254740993.0000000000000000001",
      "9007199254740992.9999999999999999999",
      "0.1000000000000000055511151231257827",
      "0.1000000000000000055511151231257828",
      // Exponents too large for any counter, and long runs of digits.
      "1e99999999999999999999",
      "1e-99999999999999999999",
      "0e99999999999999999999",
      "0.0000e-99999999999999999999",
      "123456789012345678901234567890123456789012345678901234567890",
      "0.000000000000000000000000000000000000000000000000000000000001234",
      "00000000000000000000000000000000000000000000000000000000000000012",
  };
  for (const char* t : texts) {
    expect_same_as_keyboard(t);
  }
  // A mantissa of 800 digits, and one of 800 digits after the point.
  expect_same_as_keyboard(std::string(800, '9'));
  expect_same_as_keyboard("0." + std::string(799, '0') + "1e800");
  expect_same_as_keyboard("1" + std::string(400, '0') + "e-400");
}

// Texts drawn at random from the characters of a number and a few others:
// mostly not numbers, many of them nearly so.
TEST(NumberText, DrawnTextsReadAsTheKeyboardReadsThem) {
  std::mt19937_64 draw(20261225);
  const std::string alphabet = "0123456789.eE+- x";
  for (int k = 0; k < 20000; ++k) {
    std::string text;
    size_t length = 1 + draw() % 12;
    for (size_t i = 0; i < length; ++i) {
      // Digits three times as often as the rest.
      size_t c = draw() % (alphabet.size() + 20);
      text += c < alphabet.size() ? alphabet[c] : alphabet[c % 10];
    }
    expect_same_as_keyboard(text);
  }
  // Doubles of every size written out in full and shortest forms.
  for (int k = 0; k < 20000; ++k) {
    uint64_t b = draw() & 0x7fefffffffffffffULL;
    double x;
    std::memcpy(&x, &b, sizeof x);
    char text[64];
    std::snprintf(text, sizeof text, k % 2 == 0 ? "%.17g" : "%.3e", x);
    expect_same_as_keyboard(text);
  }
}

// The values themselves, where they are known without either reader.
TEST(NumberText, TheEdgesGiveInfinitiesZerosAndSubnormals) {
  double v = 0;
  ASSERT_TRUE(read_number_text("1e400", v));
  EXPECT_EQ(v, std::numeric_limits<double>::infinity());
  ASSERT_TRUE(read_number_text("-1e400", v));
  EXPECT_EQ(v, -std::numeric_limits<double>::infinity());
  ASSERT_TRUE(read_number_text("-1e-400", v));
  EXPECT_EQ(bits(v), bits(-0.0));
  ASSERT_TRUE(read_number_text("5e-324", v));
  EXPECT_EQ(v, std::numeric_limits<double>::denorm_min());
  ASSERT_TRUE(read_number_text("1.7976931348623157e308", v));
  EXPECT_EQ(v, std::numeric_limits<double>::max());
  ASSERT_TRUE(read_number_text("+.125", v));
  EXPECT_EQ(v, 0.125);
}

}  // namespace
