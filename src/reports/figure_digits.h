// The whole numbers figures are written from, and their digits: a
// double's cents and ten-thousandths as printf rounds them, and whole
// numbers written two digits at a time from a table of pairs, a division
// by 100 a pair rather than one by 10 a digit. Inline, for the conversions
// of figure_text and the writers of each month's figures to take into
// their loops.
#ifndef LOANCOMPARE_REPORTS_FIGURE_DIGITS_H_
#define LOANCOMPARE_REPORTS_FIGURE_DIGITS_H_

#include <bit>
#include <cstdint>
#include <cstring>

namespace figure_digits {

// The cents of `x`, |x| below 2^53, as printf's "%.2f" rounds it: to the
// nearest cent of x's exact binary value, a tie to the even cent; without
// the sign. It is worked out in whole numbers, |x| = m / 2^shift with m
// below 2^53 and shift at least 0, so that 100 * m fits in 64 bits; m and
// shift are read from the double's bits.
inline uint64_t rounded_cents(double x) {
  uint64_t bits = std::bit_cast<uint64_t>(x);
  int biased = static_cast<int>(bits >> 52 & 0x7ff);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int shift = 1074;  // a subnormal: m / 2^1074
  if (biased != 0) {
    m |= uint64_t{1} << 52;
    shift = 1075 - biased;
  }
  uint64_t scaled = m * 100;
  // From a shift of 64 on, |x| * 100 is below 2^60 / 2^64: under half a
  // cent, which rounds to 0.
  uint64_t cents = 0;
  if (shift == 0) {
    cents = scaled;
  } else if (shift < 64) {
    cents = scaled >> shift;
    uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
    uint64_t half = uint64_t{1} << (shift - 1);
    cents += rest > half || (rest == half && (cents & 1) != 0);
  }
  return cents;
}

// "00" to "99", two digits a pair.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

// 10^k for k from 0 to 19.
inline constexpr uint64_t powers_of_ten[] = {1u,
                                             10u,
                                             100u,
                                             1000u,
                                             10000u,
                                             100000u,
                                             1000000u,
                                             10000000u,
                                             100000000u,
                                             1000000000u,
                                             10000000000u,
                                             100000000000u,
                                             1000000000000u,
                                             10000000000000u,
                                             100000000000000u,
                                             1000000000000000u,
                                             10000000000000000u,
                                             100000000000000000u,
                                             1000000000000000000u,
                                             10000000000000000000u};

// The number of decimal digits of `n` (1 for 0). A number of b bits lies
// in [2^(b-1), 2^b), so it has g = floor(b log10 2) digits, or g + 1 when
// it is at least 10^g; (b * 1233) >> 12 is that g for every b up to 64.
// Counted for n | 1, which has the digits of n: every power of ten from
// 10 on is even.
inline int digit_count(uint64_t n) {
  uint64_t odd = n | 1;
  int guess = (std::bit_width(odd) * 1233) >> 12;
  return guess + (odd >= powers_of_ten[guess] ? 1 : 0);
}

// Writes the digits of `n` so that they end at `end`, two at a time; the
// room before `end` is digit_count(n) bytes. Below 2^32 the pairs are
// split off in 32-bit arithmetic, a division by 100 there being a
// multiplication and a shift; a larger number first gives its last eight
// digits in 64-bit arithmetic, a block at a time.
inline void put_digits(char* end, uint64_t n) {
  while (n > 0xffffffffu) {
    uint64_t high = n / 100000000;
    uint32_t low = static_cast<uint32_t>(n - high * 100000000);
    for (int k = 0; k < 4; ++k) {
      uint32_t rest = low / 100;
      end -= 2;
      std::memcpy(end, digit_pairs + 2 * (low - rest * 100), 2);
      low = rest;
    }
    n = high;
  }
  uint32_t m = static_cast<uint32_t>(n);
  while (m >= 100) {
    uint32_t rest = m / 100;
    end -= 2;
    std::memcpy(end, digit_pairs + 2 * (m - rest * 100), 2);
    m = rest;
  }
  if (m >= 10) {
    std::memcpy(end - 2, digit_pairs + 2 * m, 2);
  } else {
    end[-1] = static_cast<char>('0' + m);
  }
}

// Writes the digits of `n` at `text` and returns the end.
inline char* written_digits(char* text, uint64_t n) {
  char* end = text + digit_count(n);
  put_digits(end, n);
  return end;
}

// Writes `negative` and `cents` as money at `text` ("-12.34") and returns
// the end.
inline char* written_cents(char* text, bool negative, uint64_t cents) {
  char* at = text;
  if (negative) {
    *at++ = '-';
  }
  // Below 2^32 cents the split is in 32-bit arithmetic, as in put_digits.
  uint64_t whole;
  uint32_t part;
  if (cents <= 0xffffffffu) {
    uint32_t small = static_cast<uint32_t>(cents);
    whole = small / 100;
    part = small - static_cast<uint32_t>(whole) * 100;
  } else {
    whole = cents / 100;
    part = static_cast<uint32_t>(cents - whole * 100);
  }
  at = written_digits(at, whole);
  *at = '.';
  std::memcpy(at + 1, digit_pairs + 2 * part, 2);
  return at + 3;
}

// The ten-thousandths of `x`, |x| below 2^49, as printf's "%.4f" rounds
// it: to the nearest ten-thousandth of x's exact binary value, a tie to the
// even one; without the sign. As the cents above, in whole numbers: |x| =
// m / 2^shift with m below 2^53 and shift at least 4 (that is what |x|
// below 2^49 gives), so |x| * 10^4 = m * 5^4 / 2^(shift - 4), with m * 625
// below 2^63, exactly: the quotient is the whole ten-thousandths, the
// remainder against half the divisor rounds it, with no error anywhere.
// `shift` below holds shift - 4.
inline uint64_t rounded_ten_thousandths(double x) {
  uint64_t bits = std::bit_cast<uint64_t>(x);
  int biased = static_cast<int>(bits >> 52 & 0x7ff);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int shift = 1074 - 4;  // a subnormal: m / 2^1074
  if (biased != 0) {
    m |= uint64_t{1} << 52;
    shift = 1075 - 4 - biased;
  }
  uint64_t scaled = m * 625;
  // From a shift of 64 on, |x| * 10^4 is below 2^63 / 2^64: under half a
  // ten-thousandth, which rounds to 0.
  uint64_t units = 0;
  if (shift == 0) {
    units = scaled;
  } else if (shift < 64) {
    units = scaled >> shift;
    uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
    uint64_t half = uint64_t{1} << (shift - 1);
    units += rest > half || (rest == half && (units & 1) != 0);
  }
  return units;
}

// Writes `negative` and `units` ten-thousandths at `text` ("-4.5000") and
// returns the end.
inline char* written_ten_thousandths(char* text, bool negative,
                                     uint64_t units) {
  char* at = text;
  if (negative) {
    *at++ = '-';
  }
  at = written_digits(at, units / 10000);
  uint64_t part = units % 10000;
  *at = '.';
  std::memcpy(at + 1, digit_pairs + 2 * (part / 100), 2);
  std::memcpy(at + 3, digit_pairs + 2 * (part % 100), 2);
  return at + 5;
}

}  // namespace figure_digits

#endif  // LOANCOMPARE_REPORTS_FIGURE_DIGITS_H_
