// The terms' rows, and the readers that check each value's range.
#include "command_line/term_options.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "command_line/message_text.h"
#include "command_line/note_values.h"
#include "command_line/term_ranges.h"
#include "command_line/written_forms.h"
#include "comparison/decimal_rate.h"

namespace {

// The plain number that an amount or a cost written `text` is, with its
// thousands separators and `$` taken away, into `plain`.
bool read_money(const char* text, std::string& plain, std::string& problem) {
  std::optional<std::string> p = plain_money(text);
  if (!p) {
    problem =
        "is not a sum of money: write digits with at most one point "
        "(400000.00), commas between groups of three digits (400,000), a $ "
        "before ($400,000)";
    return false;
  }
  plain = *p;
  return true;
}

// The amount borrowed: above 0 and at most ten trillion.
bool read_amount(const char* text, command_request& req, std::string& problem) {
  std::string& plain = req.written.amount;
  return read_money(text, plain, problem) &&
         read_number(plain.c_str(), req.terms.loan, problem) &&
         check_sum(plain.c_str(), req.terms.loan, false, problem);
}

// A rate, a step or a cap into `field`.
template <double loan_terms::*field>
bool read_rate(const char* text, command_request& req, std::string& problem) {
  std::string fraction;
  return read_fraction(text, fraction, req.terms.*field, problem);
}

using reader = bool (*)(const char*, command_request&, std::string&);
const char* option_read_by(reader read);

// Puts the decimal `fraction` (the fraction of `text`) into `exact`, or,
// when it has more decimals than a decimal_rate holds, notes `text` as the
// first such rate, if it is, for the option read by `read`: the worst case
// needs no decimals, the others do.
void note_decimal(const char* text, const std::string& fraction,
                  decimal_rate& exact, command_request& req, reader read) {
  std::optional<decimal_rate> d = read_decimal_rate(fraction);
  if (d) {
    exact = *d;
  } else if (req.rate_not_held.empty()) {
    req.rate_not_held =
        std::string("--") + option_read_by(read) + " " + quoted(text);
  }
}

// One of the ARM's steps or its cap into `field`, and its decimal into the
// note's `exact`.
template <double loan_terms::*field, decimal_rate arm_note::*exact>
bool read_arm_term(const char* text, command_request& req,
                   std::string& problem) {
  std::string fraction;
  if (!read_fraction(text, fraction, req.terms.*field, problem)) {
    return false;
  }
  note_decimal(text, fraction, req.note.*exact, req,
               read_arm_term<field, exact>);
  return true;
}

// The ARM's starting rate, whose fraction --caps adds its life cap to, and
// its decimal into the note.
bool read_arm_rate(const char* text, command_request& req,
                   std::string& problem) {
  if (!read_fraction(text, req.written.arm_rate, req.terms.arm_i_r, problem)) {
    return false;
  }
  note_decimal(text, req.written.arm_rate, req.note.start, req, read_arm_rate);
  return true;
}

// The largest rise at the first adjustment: a rate.
bool read_first_step(const char* text, command_request& req,
                     std::string& problem) {
  double step = 0;
  std::string fraction;
  if (!read_fraction(text, fraction, step, problem)) {
    return false;
  }
  req.terms.first_jump = step;
  note_decimal(text, fraction, req.note.first_step, req, read_first_step);
  return true;
}

// Up-front costs into `field`, their plain number into `plain` (to which
// points are added): 0, or from half a cent to ten trillion.
template <double loan_terms::*field, std::string written_terms::*plain>
bool read_cost(const char* text, command_request& req, std::string& problem) {
  double& value = req.terms.*field;
  std::string& p = req.written.*plain;
  return read_money(text, p, problem) &&
         read_number(p.c_str(), value, problem) &&
         check_sum(p.c_str(), value, true, problem);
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

// The ledgers by name, and each name's ledger.
const char* const ledgers[] = {"exact", "cents", nullptr};
const ledger_kind ledger_named[] = {ledger_kind::exact, ledger_kind::cents};
static_assert(std::size(ledgers) == std::size(ledger_named) + 1);

// The ledger the figures follow, by its name.
bool read_ledger(const char* text, command_request& req, std::string& problem) {
  for (size_t k = 0; ledgers[k] != nullptr; ++k) {
    if (std::string_view(text) == ledgers[k]) {
      req.ledger = ledger_named[k];
      return true;
    }
  }
  problem = "is not exact or cents";
  return false;
}

// The term in years, 1 to 2730: twelve months each, settled with the
// other terms (settle_written_terms()).
bool read_years(const char* text, command_request& req, std::string& problem) {
  const char* p = text[0] == '+' ? text + 1 : text;
  long value = 0;
  bool digits = *p != '\0';
  for (; *p != '\0' && digits; ++p) {
    digits = *p >= '0' && *p <= '9';
    value = value > 2730 ? value : value * 10 + (*p - '0');
  }
  if (!digits || value < 1 || value > 2730) {
    problem = "is not a whole number of years from 1 to 2730";
    return false;
  }
  req.written.years = static_cast<int>(value);
  return true;
}

// An ARM's name, I/A: its schedule, settled with the other terms.
bool read_hybrid_name(const char* text, command_request& req,
                      std::string& problem) {
  std::optional<hybrid_name> h = read_hybrid(text);
  if (!h) {
    problem =
        "is not an ARM's name: write I/A, I whole years at the starting rate "
        "(1 to 2730), A 1 to adjust every year or 6 every six months (5/1, "
        "7/6)";
    return false;
  }
  req.written.hybrid = text;
  req.written.hybrid_initial = h->initial_months;
  req.written.hybrid_interval = h->interval;
  return true;
}

bool hybrid_within_term(const command_request& req, std::string& value) {
  value = req.written.hybrid;
  return req.terms.initial_months <= req.terms.length &&
         req.terms.interval <= req.terms.length;
}

// An ARM's caps, F/L/LIFE in points: its steps and its cap, settled with
// the other terms.
bool read_caps_name(const char* text, command_request& req,
                    std::string& problem) {
  std::optional<caps_name> c = read_caps(text);
  if (!c) {
    problem =
        "is not an ARM's caps: write F/L/LIFE, three numbers of percentage "
        "points, digits with at most one point (2/2/5, 5/1/5, 2/2/6)";
    return false;
  }
  const std::string* parts[] = {&c->first, &c->later, &c->life};
  for (const std::string* part : parts) {
    double value = 0;
    if (!read_number(part->c_str(), value, problem) ||
        !check_rate(part->c_str(), value, problem)) {
      problem =
          "has a cap of 100 points or more, or one too small: each is 0 "
          "or from 0.00002 points up to, not including, 100";
      return false;
    }
  }
  req.written.caps = text;
  req.written.caps_first = c->first;
  req.written.caps_later = c->later;
  req.written.caps_life = c->life;
  return true;
}

// Points, each 1 % of the amount, into `field`, settled with the other
// terms: digits with at most one point, at most 100.
template <std::string written_terms::*field>
bool read_points(const char* text, command_request& req, std::string& problem) {
  std::optional<std::string> fraction = points_as_fraction(text);
  double value = 0;
  if (!fraction || !read_number(text, value, problem) || value > 100) {
    problem =
        "is not a number of points: write digits with at most one point, "
        "from 0 to 100 (1, .5, 1.25)";
    return false;
  }
  req.written.*field = text;
  return true;
}

// The names lenders give their ARMs most, and their caps, which shell
// completion offers; any I/A and F/L/LIFE is read.
const char* const hybrid_names[] = {"3/1", "5/1", "7/1",  "10/1",
                                    "5/6", "7/6", "10/6", nullptr};
const char* const caps_names[] = {"2/2/5", "5/2/5", "2/1/5",
                                  "5/1/5", "2/2/6", nullptr};

// clang-format off
const term_option rows[] = {
    {"amount", 'a', "AMOUNT",
     "the amount borrowed, from 0.005 to 1e13 (90000,\n"
     "400,000 or $400,000.00 too)",
     true, read_amount, nullptr},
    {"fixed-rate", 'f', "RATE",
     "the fixed-rate loan's rate (.07 or 7%)",
     true, read_rate<&loan_terms::fix_i>, nullptr},
    {"arm-rate", 'r', "RATE",
     "the rate the ARM starts at (.045 or 4.5%)",
     true, read_arm_rate, nullptr},
    {"step", 's', "STEP",
     "the largest change of the ARM rate a year (.01)",
     true, read_arm_term<&loan_terms::jump, &arm_note::step>, nullptr},
    {"cap", 'c', "CAP",
     "the highest rate the ARM may reach (.095)",
     true, read_arm_term<&loan_terms::maximum, &arm_note::cap>, nullptr},
    {"months", 'm', "MONTHS",
     "the term of both loans, 1 to 32767 months (360)",
     true, read_months, nullptr},
    {"years", 0, "YEARS",
     "the term in years instead of --months, 1 to 2730",
     false, read_years, nullptr},
    {"initial-months", 0, "N",
     "months at the starting rate before the first\n"
     "adjustment, 1 to the term (12)",
     false, read_schedule<&loan_terms::initial_months>,
     schedule_within_term<&loan_terms::initial_months>},
    {"adjust-every", 0, "N",
     "months between later adjustments, 1 to the term (12)",
     false, read_schedule<&loan_terms::interval>,
     schedule_within_term<&loan_terms::interval>},
    {"hybrid", 0, "I/A",
     "the ARM by its name: I years at the starting rate,\n"
     "then adjusting every year (A is 1) or every six\n"
     "months (A is 6): 5/1 is --initial-months 60\n"
     "--adjust-every 12",
     false, read_hybrid_name, hybrid_within_term, hybrid_names},
    {"first-step", 0, "STEP",
     "the largest change at the first adjustment (--step)",
     false, read_first_step, nullptr},
    {"caps", 0, "F/L/LIFE",
     "the ARM's caps in percentage points: the largest\n"
     "rise at the first adjustment, at each later one,\n"
     "and over the life of the loan (2/2/5 is\n"
     "--first-step .02 -s .02 and -c the starting rate\n"
     "plus .05)",
     false, read_caps_name, nullptr, caps_names},
    {"fixed-costs", 0, "AMOUNT",
     "points and fees paid at the start for the fixed\n"
     "loan, 0 or from 0.005 to 1e13 (0)",
     false, read_cost<&loan_terms::fix_costs, &written_terms::fixed_costs>,
     nullptr},
    {"fixed-points", 0, "P",
     "points paid for the fixed loan, each 1 % of the\n"
     "amount, added to its costs to the cent (0)",
     false, read_points<&written_terms::fixed_points>, nullptr},
    {"arm-costs", 0, "AMOUNT",
     "the same for the ARM (0)",
     false, read_cost<&loan_terms::arm_costs, &written_terms::arm_costs>,
     nullptr},
    {"arm-points", 0, "P",
     "the same for the ARM (0)",
     false, read_points<&written_terms::arm_points>, nullptr},
    {"horizon", 0, "MONTHS[,MONTHS...]",
     "months after which to compare the loans\n"
     "as if sold or refinanced, each 1 to the term",
     false, read_horizon, horizon_within_term},
    {"ledger", 0, "LEDGER",
     "exact, every figure as worked out, or cents, each\n"
     "loan as a servicer keeps it, in whole cents (exact)",
     false, read_ledger, nullptr, ledgers},
    {"index", 0, "RATE",
     "the index's value at the start (.0325 or 3.25%)",
     false, read_index, nullptr, nullptr, true},
    {"margin", 0, "RATE",
     "added to the index: index + margin, rounded, is\n"
     "the fully indexed rate (.0225 or 2.25%)",
     false, read_margin, nullptr, nullptr, true},
    {"rounding", 0, "HOW",
     "how index + margin is rounded: nearest, up, down\n"
     "or none (nearest; a tie goes up)",
     false, read_rounding, nullptr, rounding_names, true},
    {"round-to", 0, "STEP",
     "the multiple it is rounded to (.00125 or .125%,\n"
     "an eighth of a point)",
     false, read_round_to, nullptr, nullptr, true},
    {"floor", 0, "RATE",
     "the lowest rate after the initial period\n"
     "(--margin, else 0)",
     false, read_floor, nullptr, nullptr, true},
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
