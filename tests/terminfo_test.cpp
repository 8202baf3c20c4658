// Terminal capabilities as they are sent: padding delays taken out, every
// other byte kept, and nothing at all for a terminal that prints on paper.
#include "console/terminfo.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command_output.h"

namespace {

TEST(Terminfo, DropsPaddingAndKeepsEverythingElse) {
  const struct {
    const char* capability;
    const char* sent;
  } cases[] = {
      {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},  // vt100's clear
      {"$<5*/>\x1b[H$<2.5>\x1b[2J", "\x1b[H\x1b[2J"},
      {"$<.5>x", "x"},
      {"", ""},
      // Not a delay: sent as it stands.
      {"a$b$", "a$b$"},
      {"$<x>", "$<x>"},
      {"$<5", "$<5"},
      {"$<5x>", "$<5x>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(without_padding(c.capability), c.sent) << c.capability;
  }
}

// A byte above 127 is an ordinary byte: vt220-8bit (from ncurses-term)
// clears with the 8-bit CSI.
TEST(Terminfo, SendsEightBitControlsAsTheyStand) {
  int status;
  std::string expected = tput_clear("vt220-8bit", &status);
  ASSERT_EQ(status, 0) << "tput knows no vt220-8bit: install ncurses-term";
  ASSERT_EQ(expected, "\233H\233J");
  EXPECT_EQ(terminfo_clear("vt220-8bit", STDOUT_FILENO), expected);
}

// `bytes` written as a terminfo capability's value.
std::string terminfo_source(const std::string& bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    char octal[8];
    if (c == 0x1b) {
      text += "\\E";
    } else if (c == ' ') {
      text += "\\s";
    } else if (c == ',' || c == '^' || c == '\\' || c == ':') {
      text += '\\';
      text += static_cast<char>(c);
    } else if (c > ' ' && c < 0x7f) {
      text += static_cast<char>(c);
    } else {
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      text += octal;
    }
  }
  return text;
}

// Clearing sequences, each compiled with tic into an entry of its own.
struct clear_case {
  const char* clear;
  // ncurses' tputs takes the byte after an unclosed delay's number for its
  // end and drops it; this program sends such text as it stands.
  bool tput_drops_a_byte = false;
};

const clear_case clear_cases[] = {
    // Real delays, at the start, inside and at the end.
    {"$<5>\x1b[H\x1b[J"},
    {"\x1b[H$<.5>\x1b[J"},
    {"\x1b[H\x1b[J$<5.5*/>"},
    {"$<5>A$<.5>B$<5.5*/>"},
    {"\x1b[H\x1b[J$<50/>"},
    // Text that merely looks like a delay.
    {"A$<x>B"},
    {"A$<>B"},
    {"A$<10D"},
    {"A$<*>B"},
    {"A$<<5>B"},
    {"A$=5>B"},
    {"A$;5>B"},
    {"A#<5>B"},
    {"A%<5>B"},
    {"a$b$"},
    {"A$<..5>B", true},
    {"A$<5..5>B", true},
    {"A$<5->B", true},
    {"A$<5)>B", true},
    {"A$<5 >B", true},
    {"A$<5x>B", true},
    // Bytes above 127.
    {"\233H\233J"},
    {"A\377B\352$<5>\233J"},
};

// A terminfo database of the test's own, named by TERMINFO while the tests
// run: entry lc-N clears with clear_cases[N]; lc-hc is a hardcopy type
// with a `clear` capability, and lc-screen the same type without `hc`.
class PrivateTerminfo : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/loancompare-terminfo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::string source;
    for (size_t k = 0; k < std::size(clear_cases); ++k) {
      std::string n = std::to_string(k);
      source += "lc-" + n + "|loancompare test entry " + n +
                ",\n\tclear=" + terminfo_source(clear_cases[k].clear) + ",\n";
    }
    source +=
        "lc-hc|loancompare hardcopy test entry,\n\thc, clear=\\E[H\\E[J,\n"
        "lc-screen|loancompare hardcopy test entry without hc,\n"
        "\tclear=\\E[H\\E[J,\n";
    std::ofstream(dir_ + "/entries.src") << source;
    int status;
    std::string log = output_of(
        "tic -x -o '" + dir_ + "' '" + dir_ + "/entries.src' 2>&1", &status);
    ASSERT_EQ(status, 0) << "tic: " << log;
    const char* old = std::getenv("TERMINFO");
    had_terminfo_ = old != nullptr;
    old_terminfo_ = old != nullptr ? old : "";
    setenv("TERMINFO", dir_.c_str(), 1);
  }
  static void TearDownTestSuite() {
    if (had_terminfo_) {
      setenv("TERMINFO", old_terminfo_.c_str(), 1);
    } else {
      unsetenv("TERMINFO");
    }
    if (!dir_.empty()) {
      std::filesystem::remove_all(dir_);
    }
  }
  static std::string dir_;
  static std::string old_terminfo_;
  static bool had_terminfo_;
};

std::string PrivateTerminfo::dir_;
std::string PrivateTerminfo::old_terminfo_;
bool PrivateTerminfo::had_terminfo_ = false;

// Delays are dropped and everything else is sent as ncurses' own tput
// sends it, except where tput drops the byte after an unclosed delay.
TEST_F(PrivateTerminfo, ClearIsSentAsTputSendsIt) {
  for (size_t k = 0; k < std::size(clear_cases); ++k) {
    const clear_case& c = clear_cases[k];
    const std::string term = "lc-" + std::to_string(k);
    int status;
    std::string tput = tput_clear(term, &status);
    ASSERT_EQ(status, 0) << term << " was not compiled";
    std::string expected = c.tput_drops_a_byte ? c.clear : tput;
    EXPECT_EQ(terminfo_clear(term.c_str(), STDOUT_FILENO), expected) << c.clear;
  }
}

// terminfo refuses a hardcopy type, and such a terminal gets no clearing
// even when its entry has a `clear` capability; the same entry without
// `hc` clears as tput does.
TEST_F(PrivateTerminfo, HardcopyTypeIsNeverCleared) {
  int status;
  EXPECT_EQ(tput_clear("lc-hc", &status), "\x1b[H\x1b[J");
  ASSERT_EQ(status, 0) << "lc-hc was not compiled";
  EXPECT_EQ(terminfo_clear("lc-hc", STDOUT_FILENO), "");
  std::string screen = tput_clear("lc-screen", &status);
  ASSERT_EQ(status, 0) << "lc-screen was not compiled";
  EXPECT_EQ(screen, "\x1b[H\x1b[J");
  EXPECT_EQ(terminfo_clear("lc-screen", STDOUT_FILENO), screen);
}

}  // namespace
