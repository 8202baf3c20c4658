// The scenarios' names.
#include "comparison/arm_scenario.h"

std::string_view scenario_name(scenario_kind kind) {
  switch (kind) {
    case scenario_kind::worst:
      return "worst";
    case scenario_kind::unchanged:
      return "unchanged";
    case scenario_kind::best:
      return "best";
    case scenario_kind::path:
    // Shared with default, so a value outside the enumeration still gets a name.
    default:
      return "path";
  }
}

std::optional<scenario_kind> scenario_named(std::string_view name) {
  // Matching goes through scenario_name, so both directions share one spelling; a kind left out of
  // this list is never found.
  for (scenario_kind k : {scenario_kind::worst, scenario_kind::unchanged,
                          scenario_kind::best, scenario_kind::path}) {
    if (scenario_name(k) == name) {
      return k;
    }
  }
  return std::nullopt;
}
