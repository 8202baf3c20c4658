// Reading numbers and characters from the keyboard, and discarding input.
#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "in_memory.h"

namespace {

struct scan_case {
  const char* input;
  bool read;         // a number was read
  double value;      // what it stored (the start value 0 when not read)
  const char* left;  // what was left pending
};

TEST(ScanDouble, TakesTheLongestNumberAndLeavesTheRest) {
  const scan_case cases[] = {
      {".07\n", true, 0.07, "\n"},       {"0.07\n", true, 0.07, "\n"},
      {"7e-2\n", true, 0.07, "\n"},      {"7.\n", true, 7.0, "\n"},
      {"+90000 \n", true, 90000, " \n"}, {"-0.5x", true, -0.5, "x"},
      {"90,000\n", true, 90, ",000\n"},  {"$90000\n", false, 0, "$90000\n"},
      {"-x\n", false, 0, "x\n"},         {"- 5\n", false, 0, " 5\n"},
      {".\n", false, 0, "\n"},           {"1ex\n", true, 1, "ex\n"},
      {"1e+\n", true, 1, "e+\n"},        {"2E+3,", true, 2000, ","},
      {"1.2.3\n", true, 1.2, ".3\n"},    {"\n\n \t\r\v\f42\n", true, 42, "\n"},
      {"1e999\n", true, HUGE_VAL, "\n"}, {"", false, 0, ""},
      {" \n\n", false, 0, ""},           {"9e4\n", true, 90000, "\n"},
      {"12:\n", true, 12, ":\n"},
  };
  for (const scan_case& c : cases) {
    keyboard kb;
    std::string input = c.input;
    keyboard_on_memory(kb, input.data(), input.size());
    double value = 0;
    EXPECT_EQ(scan_double(kb, &value), c.read) << c.input;
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(pending_input(kb), c.left) << c.input;
  }
}

TEST(ScanDouble, ReadsNumbersOfHundredsOfDigitsExactly) {
  std::string input = "1" + std::string(400, '0') + "e-400\n";
  keyboard kb;
  keyboard_on_memory(kb, input.data(), input.size());
  double value = 0;
  ASSERT_TRUE(scan_double(kb, &value));
  EXPECT_EQ(value, 1.0);
  EXPECT_EQ(pending_input(kb), "\n");
}

TEST(ScanInt16, KeepsTheLow16Bits) {
  const struct {
    const char* input;
    bool read;
    int16_t value;
    const char* left;
  } cases[] = {
      {"360\n", true, 360, "\n"},
      {"360.5\n", true, 360, ".5\n"},
      {"70000\n", true, 4464, "\n"},
      {"-70000\n", true, -4464, "\n"},
      {"-12\n", true, -12, "\n"},
      {"+7 ", true, 7, " "},
      {"12:\n", true, 12, ":\n"},
      {"32767\n", true, 32767, "\n"},
      {"32768\n", true, -32768, "\n"},
      {"65536\n", true, 0, "\n"},
      {"99999999999999999999\n", true, static_cast<int16_t>(0xFFFF), "\n"},
      {"-x\n", false, 0, "x\n"},
      {"x\n", false, 0, "x\n"},
      {"", false, 0, ""},
  };
  for (const auto& c : cases) {
    keyboard kb;
    std::string input = c.input;
    keyboard_on_memory(kb, input.data(), input.size());
    int16_t value = 0;
    EXPECT_EQ(scan_int16(kb, &value), c.read) << c.input;
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(pending_input(kb), c.left) << c.input;
  }
}

TEST(ScanChar, TakesWhiteSpaceTooAndStopsAtTheEnd) {
  std::string input = " \nx";
  keyboard kb;
  keyboard_on_memory(kb, input.data(), input.size());
  char c = '?';
  EXPECT_TRUE(scan_char(kb, &c));
  EXPECT_EQ(c, ' ');
  EXPECT_TRUE(scan_char(kb, &c));
  EXPECT_EQ(c, '\n');
  EXPECT_TRUE(scan_char(kb, &c));
  EXPECT_EQ(c, 'x');
  EXPECT_FALSE(scan_char(kb, &c));
  EXPECT_EQ(c, 'x');
  EXPECT_FALSE(scan_char(kb, &c));
}

// Off a terminal, discarding drops the rest of the line being read, and
// nothing at all when the last byte taken ended a line.
TEST(DiscardInput, DropsOnlyTheRestOfTheCurrentLine) {
  const struct {
    const char* input;
    int taken;  // characters read before discarding
    const char* left;
  } cases[] = {
      {"abc\ndef\n", 1, "def\n"},
      {"abc\ndef\n", 0, "abc\ndef\n"},
      {"abc\ndef\n", 4, "def\n"},
      {"a\n\ndef\n", 2, "\ndef\n"},
      {"abc", 1, ""},
  };
  for (const auto& c : cases) {
    std::string input = c.input;
    keyboard kb;
    keyboard_on_memory(kb, input.data(), input.size());
    char ch;
    for (int k = 0; k < c.taken; ++k) {
      scan_char(kb, &ch);
    }
    discard_input(kb);
    EXPECT_EQ(pending_input(kb), c.left) << c.input << " after " << c.taken;
  }
}

TEST(DiscardInput, DropsTheLineEndANumberLeftPending) {
  std::string input = "360\nP\n";
  keyboard kb;
  keyboard_on_memory(kb, input.data(), input.size());
  int16_t n;
  ASSERT_TRUE(scan_int16(kb, &n));
  discard_input(kb);
  EXPECT_EQ(pending_input(kb), "P\n");
}

// Lines far longer than the read-ahead buffer are read and dropped whole.
TEST(DiscardInput, HandlesLinesOfAnyLength) {
  std::string input = "x" + std::string(1 << 20, 'y') + "\n7\n";
  keyboard kb;
  keyboard_on_memory(kb, input.data(), input.size());
  char c;
  ASSERT_TRUE(scan_char(kb, &c));
  discard_input(kb);
  double v = 0;
  EXPECT_TRUE(scan_double(kb, &v));
  EXPECT_EQ(v, 7);
}

}  // namespace
