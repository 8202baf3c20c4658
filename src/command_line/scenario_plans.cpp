// Each named scenario's rate plan, from the request's terms and note.
#include "command_line/scenario_plans.h"

arm_scenario scenario_of(const command_request& req, scenario_kind kind) {
  arm_scenario scenario{kind, {}};
  // The other kinds keep an empty path, even when the request holds an index path.
  if (kind == scenario_kind::path) {
    scenario.path = req.index_path;
  }
  return scenario;
}

std::vector<scenario_plan> scenario_plans(const command_request& req) {
  std::vector<scenario_plan> plans;
  plans.reserve(req.scenarios.size());
  for (scenario_kind kind : req.scenarios) {
    arm_scenario scenario = scenario_of(req, kind);
    rate_plan plan = arm_rate_plan(req.terms, req.note, scenario);
    // The scenario is moved only now because arm_rate_plan() had to read it first; `kind` order is
    // kept, so plans[k] belongs to req.scenarios[k].
    plans.push_back({std::move(scenario), std::move(plan)});
  }
  return plans;
}
