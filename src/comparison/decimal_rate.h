// decimal_rate: a rate as the decimal number it is written as.
#ifndef LOANCOMPARE_COMPARISON_DECIMAL_RATE_H_
#define LOANCOMPARE_COMPARISON_DECIMAL_RATE_H_

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

// A yearly rate (or a step, a cap, a margin, an index) held exactly as the
// decimal number written, so that sums and roundings of rates come out as
// a person works them on paper: .0015 + .02 is .0215, and .0325 + .0225 is
// exactly 5.5 %. It is turned into a double once, where a figure needs it.
struct decimal_rate {
  // The rate times 10^18: .0575 is 57'500'000'000'000'000. Every rate the
  // program takes (below 1, with at most 18 decimals) is held exactly.
  std::int64_t units = 0;

  friend auto operator<=>(decimal_rate, decimal_rate) = default;
};

// The units of 1, that is of 100 %.
inline constexpr std::int64_t decimal_rate_one = 1'000'000'000'000'000'000;

// `text` read as a decimal number: an optional sign, digits with at most
// one point (at least one digit), an optional exponent (`e` or `E`, a sign,
// digits). Nullopt when `text` is not one such number, or when its value is
// not a whole number of units or not below 9 in size (the exact
// value is kept or nothing is).
std::optional<decimal_rate> read_decimal_rate(std::string_view text);

// The double nearest the rate, ties to even: the very double that reading
// its decimal text as a double gives.
double to_double(decimal_rate r);

// The decimal a rate held as a double was written as: the shortest decimal
// that reads back as `x` (what 0.0575 was typed as), or, where that has
// more than 18 decimals, `x` rounded to 18. Nullopt when `x` is not finite
// or not below 9 in size.
std::optional<decimal_rate> decimal_of(double x);

// Exact sum and difference; the rates the program holds are far from the
// bounds of the units.
inline decimal_rate operator+(decimal_rate a, decimal_rate b) {
  return {a.units + b.units};
}
inline decimal_rate operator-(decimal_rate a, decimal_rate b) {
  return {a.units - b.units};
}

// How a rate is rounded to a multiple of a step.
enum class rate_rounding {
  nearest,  // to the nearest multiple; a tie goes up
  up,       // to the multiple at or above
  down,     // to the multiple at or below
  none,     // not at all
};

// `r` rounded to a whole multiple of `step` (above 0) as `how` says.
decimal_rate round_to_step(decimal_rate r, decimal_rate step,
                           rate_rounding how);

// `r` held within [low, high] (low <= high).
decimal_rate held_within(decimal_rate r, decimal_rate low, decimal_rate high);

#endif  // LOANCOMPARE_COMPARISON_DECIMAL_RATE_H_
