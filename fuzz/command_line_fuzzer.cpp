// Feeds arbitrary command lines to the option reader: the bytes, split at
// NULs, are the arguments after the program's name.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line/options.h"

// An index path of "-" is read from standard input: it is empty here, so
// that no run waits for a terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  int empty = open("/dev/null", O_RDONLY);
  if (empty >= 0) {
    dup2(empty, STDIN_FILENO);
    close(empty);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words = {"loancompare"};
  std::string word;
  for (size_t k = 0; k < size && words.size() < 32; ++k) {
    if (data[k] == '\0') {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[k]));
    }
  }
  words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) {
    argv.push_back(w.data());
  }
  argv.push_back(nullptr);
  command_request req =
      parse_command_line(static_cast<int>(words.size()), argv.data());
  if (req.what != command_request::action::compare) {
    return 0;
  }
  // A request to compare has every term in range, those that end at the
  // term's length among them; the schedule's default of 12 months stands
  // even when the term is shorter. The amount is from half a cent to ten
  // trillion, a cost 0 or the same; a rate 0 or from 2e-7 up to 1.
  const loan_terms& t = req.terms;
  const loan_terms defaults;
  auto within_term = [&t](int months, int by_default) {
    return months >= 1 && (months <= t.length || months == by_default);
  };
  auto sum = [](double x, bool zero_allowed) {
    return (zero_allowed && x == 0) || (x >= 0.005 && x <= 1e13);
  };
  auto rate = [](double x) { return x == 0 || (x >= 2e-7 && x < 1); };
  if (!sum(t.loan, false) || t.length < 1 || !rate(t.fix_i) ||
      !rate(t.arm_i_r) || !rate(t.jump) || !rate(t.maximum) ||
      (t.first_jump && !rate(*t.first_jump)) ||
      !within_term(t.initial_months, defaults.initial_months) ||
      !within_term(t.interval, defaults.interval) || !sum(t.fix_costs, true) ||
      !sum(t.arm_costs, true)) {
    __builtin_trap();
  }
  // The forms as people write them stand for what they say: the term in
  // years, the schedule by the ARM's name, the cap at or above the start
  // (the start plus the life cap), the points added to the costs.
  const written_terms& w = req.written;
  // Costs below the points' share of the amount, less the half cent of
  // the rounding (and the double's own rounding of the product).
  auto too_few_points = [&t](const std::string& points, double costs) {
    return !points.empty() &&
           costs + 0.005 < t.loan * std::strtod(points.c_str(), nullptr) / 100 *
                               (1 - 1e-12);
  };
  if ((w.years != 0 && t.length != w.years * 12) ||
      (!w.hybrid.empty() && (t.initial_months != w.hybrid_initial ||
                             t.interval != w.hybrid_interval)) ||
      (!w.caps.empty() && t.maximum < t.arm_i_r) ||
      too_few_points(w.fixed_points, t.fix_costs) ||
      too_few_points(w.arm_points, t.arm_costs)) {
    __builtin_trap();
  }
  for (int month : req.horizon) {
    if (month < 1 || month > t.length) {
      __builtin_trap();
    }
  }
  return 0;
}
