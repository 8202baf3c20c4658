// The written forms worked out with the explicit terms.
#include "command_line/written_terms.h"

#include <gmp.h>

#include <algorithm>
#include <optional>

#include "command_line/message_text.h"
#include "command_line/term_ranges.h"
#include "comparison/decimal_rate.h"

namespace {

// Folds the written forms into the explicit terms once both have been read. Years, hybrid and caps
// are settled in turn, then the points of each loan; the first conflict or failed check fills the
// error line and ends the work, with the terms settled before it left changed in the request.
// Points are worked out on GMP integers scaled by powers of ten, and the resulting costs go back
// through the number reader as text, so they become a double only there.
bool was_given(const std::vector<std::string>& given, const char* name) {
  return std::find(given.begin(), given.end(), name) != given.end();
}

// A whole number kept by GMP, freed at the end of its scope.
struct big {
  mpz_t z;
  big() { mpz_init(z); }
  ~big() { mpz_clear(z); }
  big(const big&) = delete;
  big& operator=(const big&) = delete;
};

// `text`, a plain number that is at least 0 (digits with at most one
// point, an optional exponent, as the ranges have checked), as `n` times
// 10 to the power -scale, scale at least 0.
void exact_decimal(const std::string& text, big& n, unsigned long& scale) {
  std::string digits;
  long decimals = 0;
  bool after_point = false;
  size_t k = text[0] == '+' ? 1 : 0;
  for (; k < text.size() && text[k] != 'e' && text[k] != 'E'; ++k) {
    if (text[k] == '.') {
      after_point = true;
    } else {
      digits += text[k];
      decimals += after_point ? 1 : 0;
    }
  }
  long power = 0;
  if (k < text.size()) {
    ++k;
    bool down = text[k] == '-';
    k += text[k] == '-' || text[k] == '+' ? 1 : 0;
    for (; k < text.size(); ++k) {
      // Growth stops once the value passes 100000000, so a long exponent can't overflow: the
      // largest result is 1000000009, which fits even a 32-bit long.
      power = power > 100000000 ? power : power * 10 + (text[k] - '0');
    }
    power = down ? -power : power;
  }
  mpz_set_str(n.z, digits.c_str(), 10);
  long s = decimals - power;
  // A net positive exponent is multiplied into `n`, since the scale is unsigned: "4e5" has s = -5
  // and becomes 400000 at scale 0, while "1.5e-3" stays 15 at scale 4.
  if (s < 0) {
    big ten;
    mpz_ui_pow_ui(ten.z, 10, static_cast<unsigned long>(-s));
    mpz_mul(n.z, n.z, ten.z);
    s = 0;
  }
  scale = static_cast<unsigned long>(s);
}

// The costs `costs` (a plain number, or empty for none) plus `points`
// percent of `amount`, that share rounded half up to the cent, as the
// exact decimal text of the sum.
std::string costs_with_points(const std::string& costs,
                              const std::string& amount,
                              const std::string& points) {
  big a, p, share, ten;
  unsigned long sa = 0, sp = 0;
  exact_decimal(amount, a, sa);
  exact_decimal(points, p, sp);
  mpz_mul(share.z, a.z, p.z);
  // The share is share * 10^-(sa + sp + 2); in cents, half up.
  unsigned long s = sa + sp + 2;
  // Half a cent, 5 × 10^(s - 3), is added before the floor division. Amount "1004" with points
  // "0.125" gives 125500 at s = 5; plus 500, divided by 1000, that is 126 cents. At s = 2 the
  // product is whole cents already.
  if (s > 2) {
    mpz_ui_pow_ui(ten.z, 10, s - 3);
    mpz_mul_ui(ten.z, ten.z, 5);
    mpz_add(share.z, share.z, ten.z);
    mpz_ui_pow_ui(ten.z, 10, s - 2);
    mpz_fdiv_q(share.z, share.z, ten.z);
  }
  big c;
  unsigned long sc = 0;
  exact_decimal(costs.empty() ? "0" : costs, c, sc);
  // Costs and share are added at one common scale of at least two decimals: costs "99.5" become
  // 9950, and 126 cents more make 10076, written "100.76".
  unsigned long m = std::max(sc, 2UL);
  mpz_ui_pow_ui(ten.z, 10, m - sc);
  mpz_mul(c.z, c.z, ten.z);
  mpz_ui_pow_ui(ten.z, 10, m - 2);
  mpz_addmul(c.z, share.z, ten.z);
  // The two extra places are for a sign and the closing null. mpz_sizeinbase may count one digit
  // too many, so the string is cut at its first null.
  std::string digits(mpz_sizeinbase(c.z, 10) + 2, '\0');
  mpz_get_str(digits.data(), 10, c.z);
  digits.resize(digits.find('\0'));
  // The padding keeps a digit before the point: a sum of 5 at two decimals becomes "005", then
  // "0.05".
  if (digits.size() <= m) {
    digits.insert(0, m + 1 - digits.size(), '0');
  }
  digits.insert(digits.size() - m, ".");
  return digits;
}

// One conflict's line: the written form and the explicit term.
std::string differ(const char* form, const std::string& text,
                   const char* term) {
  return std::string("--") + form + " " + quoted(text) + " and --" + term +
         " say different things: give one, or both alike";
}

// The points of one loan into `costs`.
bool settle_points(const command_request& req, const char* option,
                   const std::string& points, const std::string& written_costs,
                   double& costs, std::string& error) {
  if (points.empty()) {
    return true;
  }
  std::string sum =
      costs_with_points(written_costs, req.written.amount, points);
  std::string problem;
  // The sum is checked anew because the points can carry costs that were in range beyond it.
  if (!read_number(sum.c_str(), costs, problem) ||
      !check_sum(sum.c_str(), costs, true, problem)) {
    error = std::string("--") + option + " " + quoted(points) +
            " makes the costs " + sum + ", which " + problem;
    return false;
  }
  return true;
}

}  // namespace

// Zero years and empty caps text stand for a form that was not given. The hybrid's terms are not
// among the names answered here.
bool written_supplies(const command_request& req, const std::string& name) {
  return (name == "months" && req.written.years != 0) ||
         ((name == "step" || name == "cap") && !req.written.caps.empty());
}

bool settle_written_terms(command_request& req,
                          const std::vector<std::string>& given,
                          std::string& error) {
  const written_terms& w = req.written;
  loan_terms& t = req.terms;
  if (w.years != 0) {
    if (was_given(given, "months")) {
      error = "--months and --years are given together: give one of them";
      return false;
    }
    // The cast keeps the value only for up to 2730 years, so `years` must be within that range by
    // now.
    t.length = static_cast<int16_t>(w.years * 12);
  }
  if (!w.hybrid.empty()) {
    const struct {
      const char* term;
      int16_t loan_terms::*field;
      int value;
    } parts[] = {
        {"initial-months", &loan_terms::initial_months, w.hybrid_initial},
        {"adjust-every", &loan_terms::interval, w.hybrid_interval}};
    for (const auto& p : parts) {
      // An explicit term may repeat the hybrid's value: "5/1" agrees with --initial-months 60 and
      // --adjust-every 12.
      if (was_given(given, p.term) && t.*p.field != p.value) {
        error = differ("hybrid", w.hybrid, p.term);
        return false;
      }
      t.*p.field = static_cast<int16_t>(p.value);
    }
  }
  if (!w.caps.empty()) {
    std::string problem;
    double first = 0, later = 0;
    read_number(w.caps_first.c_str(), first, problem);
    read_number(w.caps_later.c_str(), later, problem);
    std::optional<decimal_rate> start = read_decimal_rate(w.arm_rate);
    std::optional<decimal_rate> life = read_decimal_rate(w.caps_life);
    if (!start || !life) {
      error = "--caps " + quoted(w.caps) +
              " needs an --arm-rate of at most 18 decimals";
      return false;
    }
    decimal_rate cap = *start + *life;
    // The limit itself is refused: a start of 0.95 with a life cap of 5 points makes exactly 1.
    if (cap.units >= decimal_rate_one) {
      error = "--caps " + quoted(w.caps) +
              " puts the cap, the starting rate plus the life cap, at 100% "
              "or more";
      return false;
    }
    // Adding two doubles instead could round to a neighbour of the double that an explicit --cap
    // reads as, and the exact comparison below would then report a false conflict.
    double cap_value = to_double(cap);
    // All three explicit terms are compared before any is overwritten, so a conflict in the caps
    // leaves these fields as they were.
    if (was_given(given, "first-step") && t.first_jump != first) {
      error = differ("caps", w.caps, "first-step");
      return false;
    }
    if (was_given(given, "step") && t.jump != later) {
      error = differ("caps", w.caps, "step");
      return false;
    }
    if (was_given(given, "cap") && t.maximum != cap_value) {
      error = differ("caps", w.caps, "cap");
      return false;
    }
    t.first_jump = first;
    t.jump = later;
    t.maximum = cap_value;
    // The note's steps and cap, as the decimals the caps stand for.
    std::optional<decimal_rate> first_step = read_decimal_rate(w.caps_first);
    std::optional<decimal_rate> step = read_decimal_rate(w.caps_later);
    req.note.cap = cap;
    // The note's steps are stored as a pair or not at all. If either can't be read as a decimal
    // rate, the caps are named in `rate_not_held`, unless an entry is already there, which is
    // kept.
    if (first_step && step) {
      req.note.first_step = *first_step;
      req.note.step = *step;
    } else if (req.rate_not_held.empty()) {
      req.rate_not_held = "--caps " + quoted(w.caps);
    }
  }
  // The && stops at a failure of the fixed loan, so the ARM's points can't replace its error line.
  return settle_points(req, "fixed-points", w.fixed_points, w.fixed_costs,
                       t.fix_costs, error) &&
         settle_points(req, "arm-points", w.arm_points, w.arm_costs,
                       t.arm_costs, error);
}
