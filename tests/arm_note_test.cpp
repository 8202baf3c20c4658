// The note's rule at each adjustment: the fully indexed rate, rounded as
// the note says, and the new rate held within the step and within floor
// and cap.
#include "comparison/arm_note.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Reads a table entry with the program's own decimal reader, so an expected rate such as .0302 is
// the decimal written and not the nearest double. The result is unwrapped unchecked, so each text
// must be a rate the reader accepts.
decimal_rate d(const char* text) {
  return read_decimal_rate(text).value();
}

// A null text gives an empty optional, a term the note does not have, which is distinct from "0",
// a term given as zero.
std::optional<decimal_rate> maybe(const char* text) {
  // The explicit std::optional gives both branches a common type; nullopt and a bare decimal_rate
  // have none.
  return text == nullptr ? std::nullopt : std::optional(d(text));
}

// Index plus margin is rounded to a multiple of the step. For .00582 + .0225 = .02832, that is
// 22.656 steps of .00125, so nearest takes 23 steps, .02875. The tie .028125 + .0225 = .050625 is
// 40.5 steps and goes to 41, .05125. With none the step is ignored and .0527 stands; a missing
// margin adds nothing.
TEST(ArmNote, TheFullyIndexedRateIsRoundedInDecimal) {
  const struct {
    const char* index;
    const char* margin;
    rate_rounding how;
    const char* step;
    const char* rate;
  } cases[] = {
      {".0325", ".0225", rate_rounding::nearest, ".00125", ".055"},
      {".00582", ".0225", rate_rounding::nearest, ".00125", ".02875"},
      {".0302", ".0225", rate_rounding::nearest, ".00125", ".0525"},
      {".0302", ".0225", rate_rounding::up, ".00125", ".05375"},
      {".0302", ".0225", rate_rounding::down, ".00125", ".0525"},
      {".0302", ".0225", rate_rounding::none, ".00125", ".0527"},
      // A tie goes up.
      {".028125", ".0225", rate_rounding::nearest, ".00125", ".05125"},
      {".0314", ".0225", rate_rounding::nearest, ".0025", ".055"},
      {".0", ".0275", rate_rounding::up, ".00125", ".0275"},
      {".0001", nullptr, rate_rounding::up, ".00125", ".00125"},
  };
  // Only the margin and the rounding terms are set, so no row here depends on a floor, cap or
  // adjustment step.
  for (const auto& c : cases) {
    arm_note note;
    note.margin = maybe(c.margin);
    note.rounding = c.how;
    note.round_to = d(c.step);
    EXPECT_EQ(fully_indexed_rate(note, d(c.index)), d(c.rate))
        << c.index << " + " << (c.margin ? c.margin : "no margin");
  }
}

// The order of the limits decides the result. In the teaser row .01 may rise by .005 to .015, and
// the floor then lifts it to .0275, further than the step allows. The cap wins over the floor:
// with floor .07 and cap .06 the rate is .06.
TEST(ArmNote, EachAdjustmentHeldWithinTheStepThenFloorAndCap) {
  const struct {
    const char* name;
    struct {
      // A null floor falls back to the margin, and with both null the floor is 0.
      const char *start, *first_step, *step, *cap, *floor, *margin;
    } note;
    // Only adjustment 1 uses first_step: from .05 toward .12, steps of .05 and .02 give .10 at k =
    // 1 but .07 at k = 2.
    int k;  // the adjustment, from 1
    const char* previous;
    // Handed over as the already rounded target, so index and rounding play no part in these rows.
    const char* target;
    const char* rate;
  } cases[] = {
      {"a rise, by the step",
       {".05", ".02", ".02", ".11", nullptr, nullptr},
       2,
       ".05",
       ".09",
       ".07"},
      {"a fall, by the step",
       {".05", ".02", ".02", ".11", nullptr, nullptr},
       2,
       ".07",
       ".03",
       ".05"},
      {"within the step: the target",
       {".05", ".02", ".02", ".11", nullptr, nullptr},
       3,
       ".05",
       ".0575",
       ".0575"},
      {"the first step at the first",
       {".05", ".05", ".02", ".11", nullptr, nullptr},
       1,
       ".05",
       ".12",
       ".10"},
      {"the later step after it",
       {".05", ".05", ".02", ".11", nullptr, nullptr},
       2,
       ".05",
       ".12",
       ".07"},
      {"a first fall by the first step",
       {".07", ".05", ".01", ".12", ".01", nullptr},
       1,
       ".07",
       ".01",
       ".02"},
      {"the cap over the step",
       {".05", ".02", ".02", ".11", nullptr, nullptr},
       4,
       ".10",
       ".15",
       ".11"},
      {"the floor over the step",
       {".06", ".02", ".02", ".11", ".045", nullptr},
       2,
       ".06",
       ".01",
       ".045"},
      // A start below the floor: the floor lifts it beyond the step.
      {"the floor lifts a teaser",
       {".01", ".005", ".005", ".11", ".0275", nullptr},
       1,
       ".01",
       ".035",
       ".0275"},
      {"the margin is the floor",
       {".05", ".02", ".02", ".11", nullptr, ".0225"},
       2,
       ".03",
       ".0",
       ".0225"},
      {"a floor given beats the margin",
       {".05", ".02", ".02", ".11", ".01", ".0225"},
       2,
       ".03",
       ".0",
       ".01"},
      {"no floor: 0",
       {".05", ".02", ".02", ".11", nullptr, nullptr},
       2,
       ".01",
       "-.05",
       "0"},
      {"a floor above the cap counts as the cap",
       {".05", ".02", ".02", ".06", ".07", nullptr},
       2,
       ".05",
       ".03",
       ".06"},
      {"a step below 0 is 0",
       {".05", "-.01", "-.01", ".11", nullptr, nullptr},
       1,
       ".05",
       ".09",
       ".05"},
      {"a step of 0",
       {".05", "0", ".01", ".11", nullptr, nullptr},
       1,
       ".05",
       ".03",
       ".05"},
      {"sums in decimal",
       {".0015", ".02", ".02", ".11", nullptr, nullptr},
       1,
       ".0015",
       ".5",
       ".0215"},
      {"a start above the cap never changes",
       {".12", ".02", ".02", ".11", nullptr, nullptr},
       3,
       ".12",
       ".05",
       ".12"},
      {"a start at the cap may fall",
       {".11", ".02", ".02", ".11", nullptr, nullptr},
       1,
       ".11",
       ".05",
       ".09"},
  };
  for (const auto& c : cases) {
    arm_note note;
    // The start matters apart from the previous rate: when it is above the cap, as .12 over .11,
    // the rate stays at .12 even with a target of .05.
    note.start = d(c.note.start);
    note.first_step = d(c.note.first_step);
    note.step = d(c.note.step);
    note.cap = d(c.note.cap);
    note.floor = maybe(c.note.floor);
    note.margin = maybe(c.note.margin);
    EXPECT_EQ(adjusted_rate(note, c.k, d(c.previous), d(c.target)), d(c.rate))
        << c.name;
  }
}

}  // namespace
