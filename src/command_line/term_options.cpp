// The terms' rows, and the readers that check each value's range.
#include "command_line/term_options.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "command_line/message_text.h"
#include "command_line/term_values.h"
#include "comparison/decimal_rate.h"
#include "reports/figure_text.h"

namespace {

// The largest amount and up-front costs: ten trillion. With it every
// figure is finite, and every total at rates below 1 over 32767 months
// (less than a twelfth of the amount a month in interest) stays far below
// 2^63 cents.
const double largest_sum = 1e13;

// Whether `x` shows as 0.00 where money is written with two decimals.
bool shows_no_cent(double x) {
  report_text shown;
  add_fixed(shown, std::fabs(x), 2);
  return shown.view() == "0.00";
}

// Checks an amount (`zero_allowed` false) or a cost, `value` as read from
// `text`: not below 0, at most largest_sum, and shown as more than 0.00
// unless it is 0, which only a cost may be.
bool check_sum(const char* text, double value, bool zero_allowed,
               std::string& problem) {
  typed_number n = typed(text);
  bool zero = n.digits.empty();
  if (n.negative && !zero) {
    problem = zero_allowed ? "must be at least 0" : "must be above 0";
    return false;
  }
  if (zero && !zero_allowed) {
    problem = "must be above 0";
    return false;
  }
  if (!zero && shows_no_cent(value)) {
    problem = std::string(zero_allowed ? "must be 0 or at least 0.005"
                                       : "must be at least 0.005") +
              ": below half a cent it shows as 0.00";
    return false;
  }
  if (value > largest_sum) {
    problem = "must be at most 10000000000000 (ten trillion)";
    return false;
  }
  return true;
}

// The amount borrowed: above 0 and at most largest_sum.
bool read_amount(const char* text, command_request& req, std::string& problem) {
  return read_number(text, req.terms.loan, problem) &&
         check_sum(text, req.terms.loan, false, problem);
}

// A rate, a step or a cap into `field`.
template <double loan_terms::*field>
bool read_rate(const char* text, command_request& req, std::string& problem) {
  double& value = req.terms.*field;
  return read_number(text, value, problem) && check_rate(text, value, problem);
}

using reader = bool (*)(const char*, command_request&, std::string&);
const char* option_read_by(reader read);

// Puts the decimal `text` into `exact`, or, when it has more decimals than
// a decimal_rate holds, notes it as the first such rate, if it is, for the
// option read by `read`: the worst case needs no decimals, the others do.
void note_decimal(const char* text, decimal_rate& exact, command_request& req,
                  reader read) {
  std::optional<decimal_rate> d = read_decimal_rate(text);
  if (d) {
    exact = *d;
  } else if (req.rate_not_held.empty()) {
    req.rate_not_held =
        std::string("--") + option_read_by(read) + " " + quoted(text);
  }
}

// One of the ARM's rates, a step or its cap into `field`, and its decimal
// into the note's `exact`.
template <double loan_terms::*field, decimal_rate arm_note::*exact>
bool read_arm_rate(const char* text, command_request& req,
                   std::string& problem) {
  if (!read_rate<field>(text, req, problem)) {
    return false;
  }
  note_decimal(text, req.note.*exact, req, read_arm_rate<field, exact>);
  return true;
}

// The largest rise at the first adjustment: a rate.
bool read_first_step(const char* text, command_request& req,
                     std::string& problem) {
  double step = 0;
  if (!read_number(text, step, problem) || !check_rate(text, step, problem)) {
    return false;
  }
  req.terms.first_jump = step;
  note_decimal(text, req.note.first_step, req, read_first_step);
  return true;
}

// A rate of the note alone into `field`, as the decimal written: the index
// (`any_small`: any fraction from 0 up to 1), the margin or the floor (a
// rate as the others).
template <std::optional<decimal_rate> arm_note::*field, bool any_small>
bool read_note_rate(const char* text, command_request& req,
                    std::string& problem) {
  double value = 0;
  if (!read_number(text, value, problem) ||
      !check_rate(text, value, problem, any_small)) {
    return false;
  }
  std::optional<decimal_rate> exact = read_decimal_rate(text);
  if (!exact) {
    problem = "has more than 18 decimals";
    return false;
  }
  req.note.*field = exact;
  return true;
}

// The multiple index + margin is rounded to: above 0 and below 1.
bool read_round_to(const char* text, command_request& req,
                   std::string& problem) {
  double value = 0;
  if (!read_number(text, value, problem)) {
    return false;
  }
  typed_number n = typed(text);
  std::optional<decimal_rate> exact = read_decimal_rate(text);
  if (n.negative || n.digits.empty()) {
    problem = "must be above 0";
  } else if (value >= 1) {
    problem = "must be below 1: .00125 is an eighth of a point";
  } else if (!exact) {
    problem = "has more than 18 decimals";
  } else {
    req.note.round_to = *exact;
    return true;
  }
  return false;
}

const char* const roundings[] = {"nearest", "up", "down", "none", nullptr};

// How index + margin is rounded: one of `roundings`.
bool read_rounding(const char* text, command_request& req,
                   std::string& problem) {
  const rate_rounding ways[] = {rate_rounding::nearest, rate_rounding::up,
                                rate_rounding::down, rate_rounding::none};
  for (size_t k = 0; roundings[k] != nullptr; ++k) {
    if (std::string_view(text) == roundings[k]) {
      req.note.rounding = ways[k];
      return true;
    }
  }
  problem = "is not nearest, up, down or none";
  return false;
}

const char* const scenario_names[] = {"worst", "unchanged", "best", "path",
                                      nullptr};

// The scenarios: names "worst,best", each a scenario once.
bool read_scenarios(const char* text, command_request& req,
                    std::string& problem) {
  req.scenarios.clear();
  req.scenario_given = true;
  std::string_view all = text;
  for (;;) {
    size_t end = all.find(',');
    std::string_view one = all.substr(0, end);
    std::optional<scenario_kind> kind = scenario_named(one);
    if (!kind) {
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
    if (end == std::string_view::npos) {
      return true;
    }
    all.remove_prefix(end + 1);
  }
}

// The file of the index's course for the path scenario, read once every
// option is known (arm_request.h).
bool read_index_path_file(const char* text, command_request& req,
                          std::string& problem) {
  if (*text == '\0') {
    problem = "names no file";
    return false;
  }
  req.index_path_file = text;
  return true;
}

// Up-front costs into `field`: 0, or from half a cent to largest_sum.
template <double loan_terms::*field>
bool read_cost(const char* text, command_request& req, std::string& problem) {
  double& value = req.terms.*field;
  return read_number(text, value, problem) &&
         check_sum(text, value, true, problem);
}

// A whole number of months from 1 to 32767.
bool read_month_count(const char* text, int16_t& months, std::string& problem) {
  const char* p = text[0] == '+' ? text + 1 : text;
  long value = 0;
  bool digits = *p != '\0';
  for (; *p != '\0' && digits; ++p) {
    digits = *p >= '0' && *p <= '9';
    value = value > 32767 ? value : value * 10 + (*p - '0');
  }
  if (!digits || value < 1 || value > 32767) {
    problem = "is not a whole number of months from 1 to 32767";
    return false;
  }
  months = static_cast<int16_t>(value);
  return true;
}

// The term.
bool read_months(const char* text, command_request& req, std::string& problem) {
  return read_month_count(text, req.terms.length, problem);
}

// Months of the ARM's schedule into `field`: a whole number from 1 to the
// term, whose end schedule_within_term() checks.
template <int16_t loan_terms::*field>
bool read_schedule(const char* text, command_request& req,
                   std::string& problem) {
  if (!read_month_count(text, req.terms.*field, problem)) {
    problem = "is not a whole number of months from 1 to the term";
    return false;
  }
  return true;
}

template <int16_t loan_terms::*field>
bool schedule_within_term(const command_request& req, std::string& value) {
  if (req.terms.*field > req.terms.length) {
    value = std::to_string(req.terms.*field);
    return false;
  }
  return true;
}

// The horizon: months "12,60,84", each a whole number from 1 to 32767,
// added to the request's list.
bool read_horizon(const char* text, command_request& req,
                  std::string& problem) {
  std::string all = text;
  size_t at = 0;
  for (;;) {
    size_t end = all.find(',', at);
    std::string one =
        all.substr(at, end == std::string::npos ? std::string::npos : end - at);
    int16_t m = 0;
    if (!read_month_count(one.c_str(), m, problem)) {
      problem =
          "is not a list of whole numbers of months, each from 1 to "
          "the term";
      return false;
    }
    req.horizon.push_back(m);
    if (end == std::string::npos) {
      return true;
    }
    at = end + 1;
  }
}

bool horizon_within_term(const command_request& req, std::string& value) {
  for (int m : req.horizon) {
    if (m > req.terms.length) {
      value = std::to_string(m);
      return false;
    }
  }
  return true;
}

// clang-format off
const term_option rows[] = {
    {"amount", 'a', "AMOUNT",
     "the amount borrowed, from 0.005 to 1e13 (90000)",
     true, read_amount, nullptr},
    {"fixed-rate", 'f', "RATE",
     "the fixed-rate loan's rate (.07)",
     true, read_rate<&loan_terms::fix_i>, nullptr},
    {"arm-rate", 'r', "RATE",
     "the rate the ARM starts at (.045)",
     true, read_arm_rate<&loan_terms::arm_i_r, &arm_note::start>, nullptr},
    {"step", 's', "STEP",
     "the largest rise of the ARM rate a year (.01)",
     true, read_arm_rate<&loan_terms::jump, &arm_note::step>, nullptr},
    {"cap", 'c', "CAP",
     "the highest rate the ARM may reach (.095)",
     true, read_arm_rate<&loan_terms::maximum, &arm_note::cap>, nullptr},
    {"months", 'm', "MONTHS",
     "the term of both loans, 1 to 32767 months (360)",
     true, read_months, nullptr},
    {"initial-months", 0, "N",
     "months at the starting rate before the first\n"
     "adjustment, 1 to the term (12)",
     false, read_schedule<&loan_terms::initial_months>,
     schedule_within_term<&loan_terms::initial_months>},
    {"adjust-every", 0, "N",
     "months between later adjustments, 1 to the term (12)",
     false, read_schedule<&loan_terms::interval>,
     schedule_within_term<&loan_terms::interval>},
    {"first-step", 0, "STEP",
     "the largest rise at the first adjustment (--step)",
     false, read_first_step, nullptr},
    {"fixed-costs", 0, "AMOUNT",
     "points and fees paid at the start for the fixed\n"
     "loan, 0 or from 0.005 to 1e13 (0)",
     false, read_cost<&loan_terms::fix_costs>, nullptr},
    {"arm-costs", 0, "AMOUNT",
     "the same for the ARM (0)",
     false, read_cost<&loan_terms::arm_costs>, nullptr},
    {"horizon", 0, "MONTHS[,MONTHS...]",
     "months after which to compare the loans\n"
     "as if sold or refinanced, each 1 to the term",
     false, read_horizon, horizon_within_term},
    {"index", 0, "RATE",
     "the index's value at the start (.0325)",
     false, read_note_rate<&arm_note::index, true>, nullptr, nullptr, true},
    {"margin", 0, "RATE",
     "added to the index: index + margin, rounded, is\n"
     "the fully indexed rate (.0225)",
     false, read_note_rate<&arm_note::margin, false>, nullptr, nullptr, true},
    {"rounding", 0, "HOW",
     "how index + margin is rounded: nearest, up, down\n"
     "or none (nearest; a tie goes up)",
     false, read_rounding, nullptr, roundings, true},
    {"round-to", 0, "STEP",
     "the multiple it is rounded to (.00125, an eighth\n"
     "of a point)",
     false, read_round_to, nullptr, nullptr, true},
    {"floor", 0, "RATE",
     "the lowest rate after the initial period\n"
     "(--margin, else 0)",
     false, read_note_rate<&arm_note::floor, false>, nullptr, nullptr, true},
    {"scenario", 0, "NAME[,NAME...]",
     "worst, unchanged, best or path (worst)",
     false, read_scenarios, nullptr, scenario_names, true},
    {"index-path", 0, "FILE",
     "the index month by month for the path scenario,\n"
     "one MONTH,INDEX line each; - is standard input",
     false, read_index_path_file, nullptr, nullptr, true},
};
// clang-format on

const char* option_read_by(reader read) {
  for (const term_option& row : rows) {
    if (row.read == read) {
      return row.name;
    }
  }
  return "";
}

}  // namespace

std::span<const term_option> term_options() {
  return rows;
}
