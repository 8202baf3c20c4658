// 128-bit whole numbers in two 64-bit halves: products, sums and quotients.
#include "comparison/wide_integer.h"

namespace {

constexpr std::uint64_t kHalfMask = 0xffff'ffffu;

}  // namespace

wide_integer wide_product(std::uint64_t a, std::uint64_t b) {
  // Four products of 32-bit halves, each below 2^64, added with carries.
  std::uint64_t a_lo = a & kHalfMask, a_hi = a >> 32;
  std::uint64_t b_lo = b & kHalfMask, b_hi = b >> 32;
  std::uint64_t lo_lo = a_lo * b_lo;
  std::uint64_t hi_lo = a_hi * b_lo;
  std::uint64_t lo_hi = a_lo * b_hi;
  std::uint64_t hi_hi = a_hi * b_hi;
  std::uint64_t middle = (lo_lo >> 32) + (hi_lo & kHalfMask) + lo_hi;
  wide_integer r;
  r.low = (middle << 32) | (lo_lo & kHalfMask);
  r.high = hi_hi + (hi_lo >> 32) + (middle >> 32);
  return r;
}

wide_integer wide_sum(wide_integer x, std::uint64_t b) {
  wide_integer r{x.high, x.low + b};
  if (r.low < b) {
    ++r.high;
  }
  return r;
}

std::uint32_t divide_in_place(wide_integer& x, std::uint32_t divisor) {
  // Long division a 32-bit digit at a time: the remainder stays below the
  // divisor, so a remainder and the next digit fit in 64 bits.
  std::uint64_t digits[4] = {x.high >> 32, x.high & kHalfMask, x.low >> 32,
                             x.low & kHalfMask};
  std::uint64_t remainder = 0;
  for (std::uint64_t& digit : digits) {
    std::uint64_t current = (remainder << 32) | digit;
    digit = current / divisor;
    remainder = current % divisor;
  }
  x.high = (digits[0] << 32) | digits[1];
  x.low = (digits[2] << 32) | digits[3];
  return static_cast<std::uint32_t>(remainder);
}

bool rounded_quotient(std::uint64_t a, std::uint64_t b, std::uint64_t d,
                      std::uint64_t& quotient) {
  if (d == 0) {
    return false;
  }
  wide_integer x = wide_product(a, b);
  // Long division a bit at a time; a bit shifted out of the remainder means
  // the remainder was at least 2^64, above any divisor, and the wrapped
  // subtraction then gives the true remainder.
  std::uint64_t remainder = 0;
  wide_integer q;
  for (int bit = 127; bit >= 0; --bit) {
    std::uint64_t next =
        bit >= 64 ? (x.high >> (bit - 64)) & 1 : (x.low >> bit) & 1;
    bool carry = (remainder >> 63) != 0;
    remainder = (remainder << 1) | next;
    if (carry || remainder >= d) {
      remainder -= d;
      if (bit >= 64) {
        q.high |= std::uint64_t{1} << (bit - 64);
      } else {
        q.low |= std::uint64_t{1} << bit;
      }
    }
  }
  // Half up: the remainder at least half the divisor rounds up.
  if (remainder >= d - remainder) {
    q = wide_sum(q, 1);
  }
  if (q.high != 0) {
    return false;
  }
  quotient = q.low;
  return true;
}
