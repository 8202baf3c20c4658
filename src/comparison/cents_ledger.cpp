// The servicer's ledger: rounded payments, rounded interest, whole cents.
#include "comparison/cents_ledger.h"

#include <gmp.h>
#include <mpfr.h>

#include <numeric>

#include "comparison/wide_integer.h"

namespace {

// A month's rate is units / (12 × 10^18): the yearly rate's units over the
// units of 1 and the twelve months.
constexpr std::uint64_t kMonthDenominator =
    12 * static_cast<std::uint64_t>(decimal_rate_one);

// `v` into `x` exactly (its precision at least 64 bits), by 32-bit halves,
// as an unsigned long may have only 32.
void set_exact(mpfr_t x, std::uint64_t v) {
  mpfr_set_ui(x, static_cast<unsigned long>(v >> 32), MPFR_RNDN);
  mpfr_mul_2ui(x, x, 32, MPFR_RNDN);
  mpfr_add_ui(x, x, static_cast<unsigned long>(v & 0xffff'ffffu), MPFR_RNDN);
}

void set_exact(mpz_t x, std::uint64_t v) {
  mpz_set_ui(x, static_cast<unsigned long>(v >> 32));
  mpz_mul_2exp(x, x, 32);
  mpz_add_ui(x, x, static_cast<unsigned long>(v & 0xffff'ffffu));
}

// The payment in cents, owed × r × x / (x − 1) with x = (1 + r)^months,
// rounded half up, as decided at precision `precision` from a lower and an
// upper bound of its exact value: false where the two bounds round apart.
// The payment rises with r and x / (x − 1) falls with x, so each bound
// comes of r rounded its way and every later step rounded the way that
// keeps it a bound.
bool payment_at_precision(std::uint64_t owed, std::uint64_t units, int months,
                          mpfr_prec_t precision, std::int64_t& payment) {
  mpfr_t denominator, r, x, owed_value, bound[2];
  mpfr_inits2(precision, denominator, r, x, owed_value, bound[0], bound[1],
              static_cast<mpfr_ptr>(nullptr));
  set_exact(denominator, kMonthDenominator);
  set_exact(owed_value, owed);
  for (int upper = 0; upper < 2; ++upper) {
    mpfr_rnd_t toward = upper ? MPFR_RNDU : MPFR_RNDD;
    mpfr_rnd_t away = upper ? MPFR_RNDD : MPFR_RNDU;
    set_exact(r, units);
    mpfr_div(r, r, denominator, toward);
    mpfr_add_ui(x, r, 1, away);
    mpfr_pow_ui(x, x, static_cast<unsigned long>(months), away);
    mpfr_sub_ui(x, x, 1, away);
    mpfr_ui_div(x, 1, x, toward);  // +inf where x − 1 rounded to 0
    mpfr_add_ui(x, x, 1, toward);
    mpfr_mul(x, x, r, toward);
    mpfr_mul(x, x, owed_value, toward);
    // Half up: the floor of the payment plus half a cent.
    mpfr_add_d(x, x, 0.5, toward);
    mpfr_floor(bound[upper], x);
  }
  bool decided = mpfr_number_p(bound[1]) && mpfr_equal_p(bound[0], bound[1]);
  if (decided) {
    // A payment is at most owed × (1 + r), below 2^53: exact as a double.
    payment = static_cast<std::int64_t>(mpfr_get_d(bound[0], MPFR_RNDN));
  }
  mpfr_clears(denominator, r, x, owed_value, bound[0], bound[1],
              static_cast<mpfr_ptr>(nullptr));
  return decided;
}

// The same payment from the exact fraction, with d = 12 × 10^18 and
// q = d + units: owed × units × q^n / (d × (q^n − d^n)), rounded half up as
// the floor of (2 × numerator + denominator) / (2 × denominator).
std::int64_t exact_payment(std::uint64_t owed, std::uint64_t units,
                           int months) {
  mpz_t d, q, qn, dn, numerator, denominator;
  mpz_inits(d, q, qn, dn, numerator, denominator,
            static_cast<mpz_ptr>(nullptr));
  set_exact(d, kMonthDenominator);
  set_exact(q, kMonthDenominator + units);
  mpz_pow_ui(qn, q, static_cast<unsigned long>(months));
  mpz_pow_ui(dn, d, static_cast<unsigned long>(months));
  set_exact(numerator, owed);
  mpz_mul(numerator, numerator, qn);
  set_exact(q, units);
  mpz_mul(numerator, numerator, q);
  mpz_sub(denominator, qn, dn);
  mpz_mul(denominator, denominator, d);
  mpz_mul_2exp(numerator, numerator, 1);
  mpz_add(numerator, numerator, denominator);
  mpz_mul_2exp(denominator, denominator, 1);
  mpz_fdiv_q(numerator, numerator, denominator);
  auto payment = static_cast<std::int64_t>(mpz_get_d(numerator));
  mpz_clears(d, q, qn, dn, numerator, denominator,
             static_cast<mpz_ptr>(nullptr));
  return payment;
}

bool valid_rate(decimal_rate r) {
  return r.units >= 0 && r.units < decimal_rate_one;
}

}  // namespace

std::int64_t month_interest(std::int64_t owed, decimal_rate yearly) {
  // floor((owed × units + 6 × 10^18) / (12 × 10^18)), the divisor taken as
  // 10^9, 10^9 and 12 in turn (the floor of floors is the floor).
  wide_integer x = wide_product(static_cast<std::uint64_t>(owed),
                                static_cast<std::uint64_t>(yearly.units));
  x = wide_sum(x, kMonthDenominator / 2);
  divide_in_place(x, 1'000'000'000);
  divide_in_place(x, 1'000'000'000);
  divide_in_place(x, 12);
  return static_cast<std::int64_t>(x.low);
}

month_rate month_rate_of(decimal_rate yearly) {
  auto units = static_cast<std::uint64_t>(yearly.units);
  std::uint64_t g = std::gcd(units, kMonthDenominator);  // kMonthDenominator
                                                         // where units is 0
  month_rate r;
  r.yearly = yearly;
  r.numerator = units / g;
  r.denominator = kMonthDenominator / g;
  r.half = kMonthDenominator / 2 / g;
  r.most_owed = r.numerator == 0 ? ~std::uint64_t{0}
                                 : (~std::uint64_t{0} - r.half) / r.numerator;
  return r;
}

std::int64_t month_interest(std::int64_t owed, const month_rate& rate) {
  // (owed × g × numerator + 6 × 10^18) / (g × denominator), and the floor of
  // y / denominator is that of ⌊y⌋ / denominator: dividing by g first and
  // dropping the half's fraction changes no quotient.
  auto o = static_cast<std::uint64_t>(owed);
  if (o > rate.most_owed) {
    return month_interest(owed, rate.yearly);
  }
  return static_cast<std::int64_t>((o * rate.numerator + rate.half) /
                                   rate.denominator);
}

std::int64_t level_payment(std::int64_t owed, decimal_rate yearly, int months) {
  if (owed == 0) {
    return 0;
  }
  if (yearly.units == 0) {
    return (2 * owed + months) / (2 * static_cast<std::int64_t>(months));
  }
  auto owed_bits = static_cast<std::uint64_t>(owed);
  auto units = static_cast<std::uint64_t>(yearly.units);
  std::int64_t payment = 0;
  for (mpfr_prec_t precision = 128; precision <= 2048; precision *= 2) {
    if (payment_at_precision(owed_bits, units, months, precision, payment)) {
      return payment;
    }
  }
  return exact_payment(owed_bits, units, months);
}

std::optional<cents_ledger> make_cents_ledger(
    std::int64_t amount, int months, std::span<const rate_change> plan) {
  if (amount < 0 || amount > ledger_max_amount || months < 1 ||
      months > ledger_max_months || plan.empty() ||
      plan.front().first_month != 1) {
    return std::nullopt;
  }
  for (size_t k = 0; k < plan.size(); ++k) {
    if (!valid_rate(plan[k].yearly) || plan[k].first_month > months ||
        (k > 0 && plan[k].first_month <= plan[k - 1].first_month)) {
      return std::nullopt;
    }
  }
  cents_ledger ledger;
  ledger.amount = amount;
  ledger.months.reserve(static_cast<size_t>(months));
  std::int64_t owed = amount;
  std::int64_t interest_to_date = 0;
  // A run of months at one rate and one scheduled payment at a time, from
  // each change to the next.
  for (size_t k = 0; k < plan.size(); ++k) {
    int first = plan[k].first_month;
    int end = k + 1 < plan.size() ? plan[k + 1].first_month : months + 1;
    const month_rate rate = month_rate_of(plan[k].yearly);
    const std::int64_t scheduled =
        level_payment(owed, rate.yearly, months - first + 1);
    for (int j = first; j < end; ++j) {
      std::int64_t interest = month_interest(owed, rate);
      std::int64_t due = owed + interest;
      std::int64_t payment = (j == months || scheduled > due) ? due : scheduled;
      std::int64_t principal = payment - interest;
      owed -= principal;
      interest_to_date += interest;
      ledger.months.push_back({j, rate.yearly, scheduled, payment, interest,
                               principal, owed, interest_to_date});
    }
  }
  return ledger;
}

std::vector<std::int64_t> ledger_payments(const cents_ledger& ledger) {
  std::vector<std::int64_t> payments;
  payments.reserve(ledger.months.size());
  for (const ledger_month& m : ledger.months) {
    payments.push_back(m.payment);
  }
  return payments;
}

std::vector<std::int64_t> scheduled_payments(const cents_ledger& ledger) {
  std::vector<std::int64_t> payments;
  payments.reserve(ledger.months.size());
  for (const ledger_month& m : ledger.months) {
    payments.push_back(m.scheduled);
  }
  return payments;
}
