// Prints the ARM's months in one scenario, for tests that check them
// against an exact model: `arm_walk KEY=VALUE...` with the terms (loan,
// start, first, step, cap, term, initial, interval), the note (index,
// margin, floor, rounding, round-to), the scenario (worst, unchanged, best,
// path) and, for a path, `path=FILE`, the index path's text. Rates are read
// as the decimals written and turned into doubles once. One line a month:
// month, whether the rate changed (1 or 0), the rate as a percent with four
// decimals, the payment, the interest to date and the balance, as the
// outputs print them. Exits 2, with a line on standard error, on bad input.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "comparison/rate_plan.h"
#include "command_line/index_path.h"

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "arm_walk: %s\n", what.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int a = 1; a < argc; ++a) {
    std::string word = argv[a];
    size_t eq = word.find('=');
    if (eq == std::string::npos) {
      return fail("not KEY=VALUE: " + word);
    }
    args[word.substr(0, eq)] = word.substr(eq + 1);
  }
  auto rate = [&](const char* key) -> std::optional<decimal_rate> {
    auto it = args.find(key);
    if (it == args.end()) {
      return std::nullopt;
    }
    return read_decimal_rate(it->second);
  };
  for (const char* key : {"start", "step", "cap"}) {
    if (!rate(key)) {
      return fail(std::string("no ") + key);
    }
  }
  arm_note note;
  note.start = *rate("start");
  note.step = *rate("step");
  note.first_step = rate("first").value_or(note.step);
  note.cap = *rate("cap");
  note.index = rate("index");
  note.margin = rate("margin");
  note.floor = rate("floor");
  if (rate("round-to")) {
    note.round_to = *rate("round-to");
  }
  const std::map<std::string, rate_rounding> roundings = {
      {"nearest", rate_rounding::nearest},
      {"up", rate_rounding::up},
      {"down", rate_rounding::down},
      {"none", rate_rounding::none}};
  if (args.count("rounding") != 0) {
    auto it = roundings.find(args["rounding"]);
    if (it == roundings.end()) {
      return fail("no such rounding: " + args["rounding"]);
    }
    note.rounding = it->second;
  }
  loan_terms t;
  t.loan = std::strtod(args["loan"].c_str(), nullptr);
  t.arm_i_r = to_double(note.start);
  t.fix_i = t.arm_i_r;
  t.jump = to_double(note.step);
  t.first_jump = to_double(note.first_step);
  t.maximum = to_double(note.cap);
  t.length = static_cast<int16_t>(std::stoi(args["term"]));
  t.initial_months = static_cast<int16_t>(std::stoi(args["initial"]));
  t.interval = static_cast<int16_t>(std::stoi(args["interval"]));
  arm_scenario sc;
  std::optional<scenario_kind> kind = scenario_named(args["scenario"]);
  if (!kind) {
    return fail("no such scenario: " + args["scenario"]);
  }
  sc.kind = *kind;
  if (args.count("path") != 0) {
    std::ifstream in(args["path"], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      return fail("cannot read " + args["path"]);
    }
    index_path_reading r = read_index_path(text.str(), t.length);
    if (!r.error.empty()) {
      return fail(args["path"] + ":" + std::to_string(r.line) + ": " + r.error);
    }
    sc.path = r.points;
  }
  if (missing_for(t, note, sc) != missing_term::none) {
    return fail("the scenario lacks a term");
  }
  run_state st;
  compute_payments(t, st);
  start_pass(t, arm_rate_plan(t, note, sc), st);
  for (int m = 1; m <= t.length; ++m) {
    month_figures f = compute_month(t, st, m);
    std::printf("%d %d %.4f %.2f %.2f %.2f\n", f.j, f.rose ? 1 : 0,
                f.arm_i * 100, f.month_arm, f.total_I_arm, f.balance_arm);
  }
  return 0;
}
