// Completing and checking the ARM's note, scenarios and index path.
#include "command_line/arm_request.h"

#include <algorithm>
#include <cstdint>

#include "command_line/index_path.h"
#include "command_line/message_text.h"
#include "comparison/arm_schedule.h"
#include "comparison/rate_plan.h"
#include "console/input_file.h"
#include "console/output_file.h"

namespace {

// The decimal as a person writes it: 0.0225, 0 (a note's rates are at
// least 0).
std::string decimal_text(decimal_rate r) {
  std::string digits = std::to_string(r.units);
  if (digits.size() <= 18) {
    digits.insert(0, 19 - digits.size(), '0');
  }
  digits.insert(digits.size() - 18, ".");
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') {
    digits.pop_back();
  }
  return digits;
}

bool names(const command_request& req, scenario_kind kind) {
  return std::find(req.scenarios.begin(), req.scenarios.end(), kind) !=
         req.scenarios.end();
}

// The index path's file as a message names it.
std::string path_file(const command_request& req) {
  return req.index_path_file == "-" ? std::string("standard input")
                                    : quoted(req.index_path_file);
}

// The usage error of a scenario that lacks `missing`, or "".
std::string lacking(const command_request& req, scenario_kind kind,
                    missing_term missing) {
  std::string scenario =
      std::string("--scenario ") + std::string(scenario_name(kind));
  switch (missing) {
    case missing_term::none:
      return "";
    case missing_term::margin:
      return scenario + " needs --margin";
    case missing_term::floor_or_margin:
      return scenario + " needs --floor or --margin";
    case missing_term::index:
    default:
      if (kind != scenario_kind::path) {
        return scenario + " needs --index";
      }
      return scenario + " needs --index: no line of --index-path " +
             path_file(req) + " comes at or before the first adjustment, " +
             "month " +
             std::to_string(adjustment_month(arm_schedule_of(req.terms), 1));
  }
}

// Reads the index path of `req` from its file; the usage error, or "".
std::string read_path(command_request& req) {
  std::string text;
  // A path over the longest term, 32767 lines, is a megabyte or less;
  // the rest is room for comments.
  const size_t longest_path = 16 << 20;
  if (int error = read_input(req.index_path_file, text, longest_path);
      error != 0) {
    return "--index-path " + path_file(req) +
           " cannot be read: " + error_text(error);
  }
  index_path_reading path = read_index_path(text, req.terms.length);
  if (!path.error.empty()) {
    return "--index-path " + path_file(req) +
           (path.line > 0 ? ", line " + std::to_string(path.line) : "") + ": " +
           path.error;
  }
  req.index_path = std::move(path.points);
  return "";
}

}  // namespace

std::string complete_arm_request(command_request& req) {
  arm_note& note = req.note;
  if (!req.terms.first_jump) {
    note.first_step = note.step;
  }
  bool path = names(req, scenario_kind::path);
  if (!req.index_path_file.empty() && !path) {
    return "--index-path " + path_file(req) + " needs --scenario to name path";
  }
  if (path && req.index_path_file.empty()) {
    return "--scenario path needs --index-path";
  }
  // The worst case alone is the rate-cap plan of the terms' doubles; the
  // others, and a floor, hold the rates in decimal.
  bool decimals_needed =
      note.margin || note.floor ||
      std::any_of(req.scenarios.begin(), req.scenarios.end(),
                  [](scenario_kind k) { return k != scenario_kind::worst; });
  if (decimals_needed && !req.rate_not_held.empty()) {
    return req.rate_not_held +
           " has more than 18 decimals: with --margin, --floor or a "
           "scenario other than worst the ARM's rates are held as the "
           "decimals written";
  }
  if (note.floor && *note.floor > note.cap) {
    return "--floor " + decimal_text(*note.floor) + " is above --cap " +
           decimal_text(note.cap);
  }
  if (!note.floor && note.margin && *note.margin > note.cap) {
    return "--margin " + decimal_text(*note.margin) +
           ", the floor without --floor, is above --cap " +
           decimal_text(note.cap);
  }
  // What each scenario lacks before the path is read, the path's index
  // once it is.
  for (scenario_kind kind : req.scenarios) {
    missing_term missing = missing_for(req.terms, note, arm_scenario{kind, {}});
    if (kind != scenario_kind::path || missing == missing_term::margin) {
      if (std::string line = lacking(req, kind, missing); !line.empty()) {
        return line;
      }
    }
  }
  if (path) {
    if (std::string line = read_path(req); !line.empty()) {
      return line;
    }
    arm_scenario on_path{scenario_kind::path, req.index_path};
    if (std::string line = lacking(req, scenario_kind::path,
                                   missing_for(req.terms, note, on_path));
        !line.empty()) {
      return line;
    }
  }
  return "";
}
