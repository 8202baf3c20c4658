// Whole numbers of up to 128 bits, for exact products of two 64-bit
// figures, on every machine (no compiler's 128-bit type, which 32-bit
// targets lack).
#ifndef LOANCOMPARE_COMPARISON_WIDE_INTEGER_H_
#define LOANCOMPARE_COMPARISON_WIDE_INTEGER_H_

#include <cstdint>

// An unsigned whole number below 2^128: high * 2^64 + low.
struct wide_integer {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend bool operator==(wide_integer, wide_integer) = default;
};

// The exact product a * b.
wide_integer wide_product(std::uint64_t a, std::uint64_t b);

// The exact sum x + b; `x` is far enough below 2^128 that it does not wrap.
wide_integer wide_sum(wide_integer x, std::uint64_t b);

// `x` divided by `divisor` (1 to 2^32 - 1), rounded down: the quotient is
// left in `x` and the remainder returned.
std::uint32_t divide_in_place(wide_integer& x, std::uint32_t divisor);

// a * b / d rounded half up, exactly, for d above 0; the quotient must be
// below 2^64 (false and nothing set otherwise).
bool rounded_quotient(std::uint64_t a, std::uint64_t b, std::uint64_t d,
                      std::uint64_t& quotient);

#endif  // LOANCOMPARE_COMPARISON_WIDE_INTEGER_H_
