// The ARM's rate plan in each scenario a request names.
#ifndef LOANCOMPARE_COMMAND_LINE_SCENARIO_PLANS_H_
#define LOANCOMPARE_COMMAND_LINE_SCENARIO_PLANS_H_

#include <vector>

#include "command_line/command_request.h"
#include "comparison/arm_scenario.h"
#include "comparison/rate_plan.h"

// One scenario of a request and the ARM's rates in it.
struct scenario_plan {
  arm_scenario scenario;  // its kind, and for path the index's course
  rate_plan plan;         // what a pass follows (start_pass)
};

// The scenario `kind` of `req`: for path, with the index path read from
// --index-path.
arm_scenario scenario_of(const command_request& req, scenario_kind kind);

// The plan of every scenario `req` names, in the order named (the worst
// case alone without --scenario), each arm_rate_plan(terms, note,
// scenario): the worst case, without --margin and --floor, is the rate-cap
// plan of the terms' own doubles, today's figures to the digit. `req` is a
// request to compare, completed by complete_arm_request().
std::vector<scenario_plan> scenario_plans(const command_request& req);

#endif  // LOANCOMPARE_COMMAND_LINE_SCENARIO_PLANS_H_
