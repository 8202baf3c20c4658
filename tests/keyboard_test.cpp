// Reading numbers and characters from the keyboard, and discarding input.
#include "console/keyboard.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// What the C library makes of `text`, which must hold no NUL: whether
// sscanf's "%lf" (or "%hd") stores a number and which, and how many bytes a
// read takes. A number ends where strtod (strtol) stops, which is where the
// longest text of a number's form ends; glibc's sscanf stops one or two
// bytes later after an "e" with no digits behind it, since it can put back
// only one byte. A read that finds no number takes the white space that the
// format " " skips.
struct c_library_read {
  bool read;
  double value;
  size_t taken;
};

c_library_read c_library_double(const std::string& text) {
  c_library_read r = {false, 0, 0};
  int n = 0;
  r.read = std::sscanf(text.c_str(), "%lf", &r.value) == 1;
  if (r.read) {
    char* end;
    std::strtod(text.c_str(), &end);
    r.taken = static_cast<size_t>(end - text.c_str());
  } else {
    std::sscanf(text.c_str(), " %n", &n);
    r.taken = static_cast<size_t>(n);
  }
  return r;
}

c_library_read c_library_short(const std::string& text) {
  c_library_read r = {false, 0, 0};
  short value = 0;
  int n = 0;
  r.read = std::sscanf(text.c_str(), "%hd", &value) == 1;
  r.value = value;
  if (r.read) {
    char* end;
    std::strtol(text.c_str(), &end, 10);
    r.taken = static_cast<size_t>(end - text.c_str());
  } else {
    std::sscanf(text.c_str(), " %n", &n);
    r.taken = static_cast<size_t>(n);
  }
  return r;
}

// White space is what isspace takes in the C locale and nothing more, an
// exponent begins only with "e" or "E" and has only "+" or "-" for its
// sign, and a number only those signs and the digits 0 to 9: every other
// byte ends a number, or stops a read before one.
TEST(ScanDouble, TakesWhatTheCLibraryTakes) {
  const std::string bytes_that_are_not_space[] = {
      "\x01", "\x08", "\x0e", "\x1f", "\x1b", "\x7f", "\x85", "\xa0"};
  std::vector<std::string> texts = {
      " \t\n\v\f\r90000\n",
      "90000f1\n",
      "90000F5\n",
      "90000d5\n",
      "90000D5\n",
      "90000,5\n",
      "90000 5\n",
      "90000e 5\n",
      "90000e,5\n",
      "90000e*5\n",
      "90000e.5\n",
      "90000e/5\n",
      "90000e+5\n",
      "90000e-5\n",
      "90000/\n",
      "9/0\n",
      "9:0\n",
      "*90000\n",
      ",90000\n",
      "/90000\n",
      "+90000\n",
      "-90000\n",
  };
  for (const std::string& b : bytes_that_are_not_space) {
    texts.push_back(b + "90000\n");
    texts.push_back(" " + b + "90000\n");
  }
  for (const std::string& text : texts) {
    c_library_read expected = c_library_double(text);
    keyboard kb;
    keyboard_on_memory(kb, text.data(), text.size());
    double value = 12345;  // a start value no text here gives
    EXPECT_EQ(scan_double(kb, &value), expected.read) << text;
    EXPECT_EQ(value, expected.read ? expected.value : 12345) << text;
    EXPECT_EQ(pending_input(kb), text.substr(expected.taken)) << text;
  }
}

TEST(ScanInt16, TakesWhatTheCLibraryTakes) {
  std::vector<std::string> texts = {
      " \t\n\v\f\r360\n", "360/\n", "360:\n", "*360\n", ",360\n",
      ".360\n",           "/360\n", "+360\n", "-360\n",
  };
  for (const char* b : {"\x01", "\x08", "\x0e", "\x1f", "\x1b", "\x7f"}) {
    texts.push_back(std::string(b) + "360\n");
  }
  for (const std::string& text : texts) {
    c_library_read expected = c_library_short(text);
    keyboard kb;
    keyboard_on_memory(kb, text.data(), text.size());
    int16_t value = 12345;
    EXPECT_EQ(scan_int16(kb, &value), expected.read) << text;
    EXPECT_EQ(value, expected.read ? expected.value : 12345) << text;
    EXPECT_EQ(pending_input(kb), text.substr(expected.taken)) << text;
  }
}

// A number that the read-ahead buffer splits, with more than a buffer of
// input behind it: what was pending moves to the front whole, the next read
// fills only the room left, and what follows is read as it was sent. The
// same from memory and from a pipe.
TEST(ScanDouble, ReadsANumberAcrossARefill) {
  const size_t buffer = sizeof keyboard{}.buf;
  const std::string behind = std::string(6000, ' ') + "\n.07\n";
  for (const char* number : {"9e4", "9e+4", "90000", "9.0e+04"}) {
    for (size_t before = buffer - 8; before <= buffer; ++before) {
      std::string input = std::string(before, ' ') + number + behind;
      for (bool piped : {false, true}) {
        keyboard kb;
        int fds[2] = {-1, -1};
        if (piped) {
          // The whole input fits in the pipe before anything is read.
          ASSERT_EQ(pipe(fds), 0);
          ASSERT_EQ(write(fds[1], input.data(), input.size()),
                    static_cast<ssize_t>(input.size()));
          close(fds[1]);
          keyboard_on_fd(kb, fds[0], nullptr);
        } else {
          keyboard_on_memory(kb, input.data(), input.size());
        }
        const std::string where = std::string(piped ? "pipe, " : "memory, ") +
                                  std::to_string(before) + " blanks, " + number;
        double amount = 0, rate = 0;
        EXPECT_TRUE(scan_double(kb, &amount)) << where;
        EXPECT_EQ(amount, 90000) << where;
        EXPECT_TRUE(scan_double(kb, &rate)) << where;
        EXPECT_EQ(rate, 0.07) << where;
        EXPECT_EQ(pending_input(kb), "\n") << where;
        if (piped) {
          close(fds[0]);
        }
      }
    }
  }
}

// A source that fails, here a socket whose peer went away with data
// unread, ends the input as its end would: the number before the failure
// is whole, and nothing is read after it.
TEST(ScanInt16, ReadErrorEndsTheInputLikeItsEnd) {
  int s[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
  const std::string sent = "90000\n2";
  ASSERT_EQ(write(s[1], sent.data(), sent.size()),
            static_cast<ssize_t>(sent.size()));
  // A byte the peer never reads makes its close a reset.
  ASSERT_EQ(write(s[0], "x", 1), 1);
  close(s[1]);
  keyboard kb;
  keyboard_on_fd(kb, s[0], nullptr);
  double amount = 0;
  int16_t months = 0;
  char c = '?';
  EXPECT_TRUE(scan_double(kb, &amount));
  EXPECT_EQ(amount, 90000);
  EXPECT_TRUE(scan_int16(kb, &months));
  EXPECT_EQ(months, 2);
  EXPECT_FALSE(scan_char(kb, &c));
  EXPECT_EQ(c, '?');
  EXPECT_FALSE(scan_double(kb, &amount));
  close(s[0]);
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
