// The note's rule: the floor, the fully indexed rate and each adjustment.
#include "comparison/arm_note.h"

#include <algorithm>

decimal_rate floor_of(const arm_note& note) {
  return note.floor.value_or(note.margin.value_or(decimal_rate{0}));
}

decimal_rate largest_change(const arm_note& note, int k) {
  return std::max(k == 1 ? note.first_step : note.step, decimal_rate{0});
}

decimal_rate fully_indexed_rate(const arm_note& note, decimal_rate index) {
  decimal_rate sum = index + note.margin.value_or(decimal_rate{0});
  return round_to_step(sum, note.round_to, note.rounding);
}

decimal_rate adjusted_rate(const arm_note& note, int k, decimal_rate previous,
                           decimal_rate target) {
  // Without this return, the final hold would pull a starting rate above the cap down to it.
  if (note.start > note.cap) {
    return previous;
  }
  decimal_rate step = largest_change(note, k);
  // From .05 with a step of .02, a target of .09 gives .07; a cap of .065 then cuts that to .065.
  decimal_rate moved = held_within(target, previous - step, previous + step);
  // held_within tests its lower bound first, so a floor above the cap would win over it.
  decimal_rate low = std::min(floor_of(note), note.cap);
  return held_within(moved, low, note.cap);
}
