// Terms drawn for a generated command line, written again as people write
// them: sums with commas and a dollar sign, rates as percents, the term in
// years, a schedule by the ARM's name. Characters are moved, never
// computed, so the written line must give the very outputs of the plain one.
#ifndef LOANCOMPARE_TESTS_GENERATED_WRITTEN_FORMS_H_
#define LOANCOMPARE_TESTS_GENERATED_WRITTEN_FORMS_H_

#include <string>
#include <vector>

#include "generated_numbers.h"

namespace {

// Whether `text` is digits with at most one point, at least one digit.
inline bool plain_digits(const std::string& text) {
  bool digit = false;
  size_t points = 0;
  for (char c : text) {
    digit = digit || (c >= '0' && c <= '9');
    points += c == '.' ? 1 : 0;
    if ((c < '0' || c > '9') && c != '.') {
      return false;
    }
  }
  return digit && points <= 1;
}

// A plain sum with its whole part in groups of three, after a `$` now and
// then: 1234567.5 as 1,234,567.5 or $1,234,567.5.
inline std::string with_separators(random_source& r, const std::string& sum) {
  size_t point = sum.find('.');
  std::string whole = sum.substr(0, point);
  std::string rest = point == std::string::npos ? "" : sum.substr(point);
  while (whole.size() > 1 && whole[0] == '0') {
    whole.erase(0, 1);
  }
  for (size_t k = whole.size(); k > 3; k -= 3) {
    whole.insert(k - 3, ",");
  }
  return (chance(r, 50) ? "$" : "") + whole + rest;
}

// A plain fraction as a percent, its point moved two places to the right:
// 0.065 as 6.5%, .00125 as .125%.
inline std::string as_percent(const std::string& fraction) {
  size_t point = fraction.find('.');
  std::string whole = fraction.substr(0, point);
  std::string rest =
      point == std::string::npos ? "" : fraction.substr(point + 1);
  rest.append(rest.size() < 2 ? 2 - rest.size() : 0, '0');
  whole += rest.substr(0, 2);
  rest.erase(0, 2);
  while (!whole.empty() && whole[0] == '0') {
    whole.erase(0, 1);
  }
  if (whole.empty() && rest.empty()) {
    whole = "0";
  }
  return whole + (rest.empty() ? "" : "." + rest) + "%";
}

// `options` (each with a `name` and a `value`) with some of them written
// as people write them, drawn from `r`.
template <typename Option>
std::vector<Option> as_written(random_source& r,
                               const std::vector<Option>& options) {
  std::string initial, interval;
  for (const Option& o : options) {
    initial = o.name == "--initial-months" ? o.value : initial;
    interval = o.name == "--adjust-every" ? o.value : interval;
  }
  bool hybrid = !initial.empty() && plain_digits(initial) &&
                initial.find('.') == std::string::npos &&
                std::stoi(initial) % 12 == 0 && std::stoi(initial) > 0 &&
                (interval == "12" || interval == "6") && chance(r, 60);
  std::vector<Option> written;
  for (Option o : options) {
    const std::string& n = o.name;
    bool plain = plain_digits(o.value);
    if ((n == "--amount" || n == "--fixed-costs" || n == "--arm-costs") &&
        plain && chance(r, 70)) {
      o.value = with_separators(r, o.value);
    } else if ((n == "--fixed-rate" || n == "--arm-rate" || n == "--step" ||
                n == "--cap" || n == "--first-step") &&
               plain && chance(r, 70)) {
      o.value = as_percent(o.value);
    } else if (n == "--months" && plain &&
               o.value.find('.') == std::string::npos &&
               std::stoi(o.value) % 12 == 0 && chance(r, 70)) {
      o = Option{"--years", std::to_string(std::stoi(o.value) / 12)};
    } else if (hybrid && n == "--initial-months") {
      o = Option{"--hybrid", std::to_string(std::stoi(initial) / 12) + "/" +
                                 (interval == "12" ? "1" : "6")};
    } else if (hybrid && n == "--adjust-every") {
      continue;
    }
    written.push_back(o);
  }
  return written;
}

}  // namespace

#endif  // LOANCOMPARE_TESTS_GENERATED_WRITTEN_FORMS_H_
