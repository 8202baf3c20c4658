// Reading the note's and the scenarios' values.
#include "command_line/note_values.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "command_line/message_text.h"
#include "command_line/term_ranges.h"
#include "command_line/written_forms.h"
#include "comparison/decimal_rate.h"

namespace {

// A rate of the note alone into `field`, as the decimal written (a percent
// as its fraction): the index (`any_small`: any fraction from 0 up to 1),
// the margin or the floor (a rate as the others).
bool read_note_rate(const char* text, std::optional<decimal_rate>& field,
                    bool any_small, std::string& problem) {
  std::string fraction;
  double value = 0;
  if (!read_fraction(text, fraction, value, problem, any_small)) {
    return false;
  }
  // `value` served the range check alone; the note keeps the decimal parsed from the fraction's
  // text, so the double's binary rounding never reaches it.
  std::optional<decimal_rate> exact = read_decimal_rate(fraction);
  if (!exact) {
    problem = "has more than 18 decimals";
    return false;
  }
  // Reached only when both readings succeeded, so a refused text leaves the field as it was.
  field = exact;
  return true;
}

}  // namespace

bool read_index(const char* text, command_request& req, std::string& problem) {
  return read_note_rate(text, req.note.index, true, problem);
}

bool read_margin(const char* text, command_request& req, std::string& problem) {
  return read_note_rate(text, req.note.margin, false, problem);
}

bool read_floor(const char* text, command_request& req, std::string& problem) {
  return read_note_rate(text, req.note.floor, false, problem);
}

bool read_round_to(const char* text, command_request& req,
                   std::string& problem) {
  std::optional<std::string> fraction = percent_as_fraction(text);
  double value = 0;
  if (!fraction) {
    problem =
        "is not a rate: write a fraction (.00125) or a percent, digits with "
        "at most one point and a % (.125%)";
    return false;
  }
  if (!read_number(fraction->c_str(), value, problem)) {
    return false;
  }
  // Sign and zero are judged from the digits written, not from the double. Zero gives no multiple
  // to round to, so read_note_rate(), which lets a margin of 0 through, does not fit here.
  typed_number n = typed(fraction->c_str());
  std::optional<decimal_rate> exact = read_decimal_rate(*fraction);
  // Contents are compared, not pointers: 125% comes back as a fraction, differs from what was
  // typed, and is refused in terms of 100% rather than 1.
  bool percent = *fraction != text;
  if (n.negative || n.digits.empty()) {
    problem = "must be above 0";
  } else if (value >= 1) {
    problem = percent ? "must be below 100%"
                      : "must be below 1: .00125 is an eighth of a point";
  } else if (!exact) {
    problem = "has more than 18 decimals";
  } else {
    req.note.round_to = *exact;
    return true;
  }
  return false;
}

// The header's extern declaration gives this const array external linkage, so the rounding row in
// term_options.cpp can offer it as choices.
const char* const rounding_names[] = {"nearest", "up", "down", "none", nullptr};

bool read_rounding(const char* text, command_request& req,
                   std::string& problem) {
  // Parallel to rounding_names: "down" is at index 2 in both, so a name added there needs its way
  // at the same index here.
  const rate_rounding ways[] = {rate_rounding::nearest, rate_rounding::up,
                                rate_rounding::down, rate_rounding::none};
  for (size_t k = 0; rounding_names[k] != nullptr; ++k) {
    if (std::string_view(text) == rounding_names[k]) {
      req.note.rounding = ways[k];
      return true;
    }
  }
  problem = "is not nearest, up, down or none";
  return false;
}

const char* const scenario_names[] = {"worst", "unchanged", "best", "path",
                                      nullptr};

bool read_scenarios(const char* text, command_request& req,
                    std::string& problem) {
  // Names given replace whatever the list held. A failure below may leave it part filled, but
  // parse_command_line() then returns a fresh request.
  req.scenarios.clear();
  req.scenario_given = true;
  std::string_view all = text;
  for (;;) {
    size_t end = all.find(',');
    std::string_view one = all.substr(0, end);
    std::optional<scenario_kind> kind = scenario_named(one);
    if (!kind) {
      // Looks in `text`, since `all` has lost the names already read: in "worst,foo" only "foo" is
      // left, without a comma, yet the message must say which name is wrong.
      bool alone = std::string_view(text).find(',') == std::string_view::npos;
      problem = (alone ? std::string()
                       : "names " + quoted(std::string(one)) + ", which ") +
                "is not worst, unchanged, best or path";
      return false;
    }
    if (std::find(req.scenarios.begin(), req.scenarios.end(), *kind) !=
        req.scenarios.end()) {
      problem = "names " + std::string(one) + " twice";
      return false;
    }
    req.scenarios.push_back(*kind);
    // Must come before the prefix is removed: npos + 1 wraps to 0, so the last name would be read
    // again and refused as given twice.
    if (end == std::string_view::npos) {
      return true;
    }
    all.remove_prefix(end + 1);
  }
}

bool read_index_path_file(const char* text, command_request& req,
                          std::string& problem) {
  if (*text == '\0') {
    problem = "names no file";
    return false;
  }
  req.index_path_file = text;
  return true;
}
