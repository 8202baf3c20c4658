// Terminal capabilities as they are sent: padding delays taken out, every
// other byte kept.
#include "console/terminfo.h"

#include <gtest/gtest.h>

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

}  // namespace
