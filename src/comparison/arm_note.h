// arm_note: the ARM's rate as its note sets it at each adjustment.
#ifndef LOANCOMPARE_COMPARISON_ARM_NOTE_H_
#define LOANCOMPARE_COMPARISON_ARM_NOTE_H_

#include <optional>

#include "comparison/decimal_rate.h"

// The terms of the note that set the ARM's rate, as the decimal numbers
// written: the starting rate, the largest change at the first and at
// every later adjustment (up or down), the lifetime cap, and, for the
// scenarios that follow an index, the index at the start, the margin, the
// floor and the rounding of index + margin. The first four are the very
// rates of loan_terms (`arm_i_r`, `first_jump` or `jump`, `jump`,
// `maximum`), each of which is its decimal turned into a double. When
// the ARM adjusts is arm_schedule's business.
struct arm_note {
  decimal_rate start;       // the rate of the initial period
  decimal_rate first_step;  // largest change at the first adjustment
  decimal_rate step;        // largest change at every later adjustment
  decimal_rate cap;         // the highest rate ever
  std::optional<decimal_rate> index;   // the index's value at the start
  std::optional<decimal_rate> margin;  // added to the index
  // The lowest rate after the initial period; the margin when not given,
  // else 0 (floor_of).
  std::optional<decimal_rate> floor;
  rate_rounding rounding = rate_rounding::nearest;
  decimal_rate round_to{1'250'000'000'000'000};  // .00125, an eighth point
};

// The floor in force: the one given, else the margin, else 0.
decimal_rate floor_of(const arm_note& note);

// The largest change allowed at the `k`-th adjustment (`k` from 1): the
// first step at the first, the later step at the others; a step below 0
// counts as 0.
decimal_rate largest_change(const arm_note& note, int k);

// The fully indexed rate for an index of `index`: index + margin (0 when
// no margin is given), rounded to a multiple of `round_to` as `rounding`
// says.
decimal_rate fully_indexed_rate(const arm_note& note, decimal_rate index);

// The rule of every adjustment: the rate after the `k`-th adjustment when
// the rate before it is `previous` and the rate it moves toward is
// `target`. The target held within previous - step and previous + step of
// that adjustment, then within [floor, cap], the floor and the cap winning
// over the step (a floor above the cap counts as the cap). A starting
// rate above the cap never changes: then `previous` is given back.
decimal_rate adjusted_rate(const arm_note& note, int k, decimal_rate previous,
                           decimal_rate target);

#endif  // LOANCOMPARE_COMPARISON_ARM_NOTE_H_
