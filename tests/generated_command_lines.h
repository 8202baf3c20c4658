// The tables the generated command lines (differential_command_lines.cpp)
// draw from: the products lenders sell and the edges of every term.
#ifndef LOANCOMPARE_TESTS_GENERATED_COMMAND_LINES_H_
#define LOANCOMPARE_TESTS_GENERATED_COMMAND_LINES_H_

namespace {

// The products lenders sell: initial months, interval, first and later
// step in units of 1e-5; the cap is 5 points above the start.
const int products[][4] = {
    {60, 12, 2000, 2000},  {60, 12, 5000, 2000}, {84, 12, 5000, 2000},
    {120, 12, 5000, 2000}, {60, 6, 2000, 1000},  {84, 6, 2000, 1000},
    {120, 6, 2000, 1000},
};

// The edges of the new terms and of the six: an option and its value as
// typed ("T" the term), added to or put in place of the line's own, and
// whether the program must refuse it.
struct edge_option {
  const char* name;
  const char* value;
  bool refused;
};

const edge_option edges[] = {
    {"--initial-months", "1", false},
    {"--initial-months", "T", false},  // no adjustment within the term
    {"--initial-months", "0", true},
    {"--initial-months", "T+1", true},
    {"--initial-months", "-12", true},
    {"--adjust-every", "1", false},
    {"--adjust-every", "T", false},
    {"--adjust-every", "0", true},
    {"--adjust-every", "T+1", true},
    {"--adjust-every", "1.5", true},
    {"--first-step", "0", false},
    {"--first-step", ".5", false},    // larger than the room under the cap
    {"--first-step", "2e-7", false},  // the smallest rate above 0
    {"--first-step", "1e-12", true},
    {"--first-step", "-0.01", true},
    {"--first-step", "1", true},
    {"--fixed-costs", "0", false},
    {"--fixed-costs", "0.005", false},  // half a cent
    {"--fixed-costs", "0.004", true},   // shown as 0.00
    {"--fixed-costs", "1e13", false},
    {"--fixed-costs", "1e15", true},
    {"--fixed-costs", "-1", true},
    {"--fixed-costs", "inf", true},
    {"--arm-costs", "0.01", false},
    {"--arm-costs", "1e300", true},
    {"--arm-costs", "1e-400", true},
    {"--arm-costs", "nan", true},
    {"--arm-costs", "-0.01", true},
    {"--horizon", "1", false},
    {"--horizon", "T", false},
    {"--horizon", "T,1,T", false},
    {"--horizon", "0", true},
    {"--horizon", "T+1", true},
    {"--horizon", "", true},
    {"--horizon", "12,", true},
    {"--months", "1", false},
    {"--months", "13", false},
    {"--months", "24", false},
    {"--months", "25", false},
    {"--months", "0", true},
    {"--months", "32768", true},
    {"--arm-rate", "0", false},
    {"--arm-rate", "2e-7", false},
    {"--arm-rate", "1e-12", true},
    {"--step", "1e-400", true},
    {"--fixed-rate", "0", false},
    {"--step", "0", false},
    {"--cap", "0", false},  // below the start
    {"--cap", ".99999", false},
    {"--amount", "1e13", false},  // ten trillion, the largest
    {"--amount", "1.7976931348623157e308", true},
    {"--amount", "1.0000000000000002e13", true},
    {"--amount", "0.01", false},
    {"--amount", "0.005", false},  // half a cent, shown as 0.01
    {"--amount", "0.004", true},
    {"--fixed-rate", "0.99999999999999999", true},  // 1 once read
    {"--amount", "0", true},
    {"--arm-rate", "1", true},
};

}  // namespace

#endif  // LOANCOMPARE_TESTS_GENERATED_COMMAND_LINES_H_
