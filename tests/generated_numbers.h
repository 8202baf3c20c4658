// What the differential drivers generate their inputs from: a small
// generator whose sequence is the same on every machine, numbers drawn
// from it by integer arithmetic alone, decimal fractions written the ways a
// user types them, and the digest of a record.
#ifndef LOANCOMPARE_TESTS_GENERATED_NUMBERS_H_
#define LOANCOMPARE_TESTS_GENERATED_NUMBERS_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// SplitMix64: a small generator whose sequence is the same everywhere.
struct random_source {
  uint64_t state;
};

inline uint64_t next(random_source& r) {
  uint64_t z = (r.state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

// A whole number from `lo` to `hi`, both included.
inline int64_t pick(random_source& r, int64_t lo, int64_t hi) {
  return lo +
         static_cast<int64_t>(next(r) % static_cast<uint64_t>(hi - lo + 1));
}

inline bool chance(random_source& r, int percent) {
  return pick(r, 1, 100) <= percent;
}

template <size_t n>
const char* one_of(random_source& r, const char* const (&texts)[n]) {
  return texts[pick(r, 0, n - 1)];
}

// `units` / 10^`scale` written as a decimal fraction in one of the ways a
// user types one: 0.07125, .07125, 00.7125e-1 or 7125E-5.
inline std::string decimal(random_source& r, int64_t units, int scale) {
  std::string sign = units < 0 ? "-" : "";
  uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units)
                                 : static_cast<uint64_t>(units);
  std::string digits = std::to_string(magnitude);
  if (magnitude != 0 && chance(r, 15)) {
    return sign + digits + (chance(r, 50) ? "e-" : "E-") +
           std::to_string(scale);
  }
  while (digits.size() <= static_cast<size_t>(scale)) {
    digits.insert(0, "0");
  }
  std::string whole = digits.substr(0, digits.size() - scale);
  std::string fraction = digits.substr(digits.size() - scale);
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  if (fraction.empty()) {
    return sign + whole;
  }
  if (whole == "0" && chance(r, 60)) {
    whole.clear();
  }
  if (chance(r, 10) && !whole.empty()) {
    // The point moved one place right and an exponent to make up for it:
    // 0.07125 as 00.7125e-1.
    return sign + whole + fraction.substr(0, 1) + "." + fraction.substr(1) +
           "e-1";
  }
  return sign + whole + "." + fraction;
}

// FNV-1a, 64 bits.
inline uint64_t digest(const std::string& bytes) {
  uint64_t h = 0xcbf29ce484222325u;
  for (char c : bytes) {
    h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  }
  return h;
}

}  // namespace

#endif  // LOANCOMPARE_TESTS_GENERATED_NUMBERS_H_
