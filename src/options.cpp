// Reading the command line into a request, with GNU getopt_long.
#include "options.h"

#include <getopt.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "console/keyboard.h"
#include "message_text.h"

namespace {

// The values of the options without a short form, beyond every character.
enum : int {
  opt_initial_months = 256,
  opt_adjust_every,
  opt_first_step,
  opt_fixed_costs,
  opt_arm_costs,
  opt_horizon,
  opt_end
};

// The long options; each below 256 has the short form of its `val`.
const option long_options[] = {
    {"amount", required_argument, nullptr, 'a'},
    {"fixed-rate", required_argument, nullptr, 'f'},
    {"arm-rate", required_argument, nullptr, 'r'},
    {"step", required_argument, nullptr, 's'},
    {"cap", required_argument, nullptr, 'c'},
    {"months", required_argument, nullptr, 'm'},
    {"summary", no_argument, nullptr, 'S'},
    {"csv", optional_argument, nullptr, 'C'},
    {"chart", required_argument, nullptr, 'G'},
    {"printout", optional_argument, nullptr, 'P'},
    {"json", optional_argument, nullptr, 'J'},
    {"initial-months", required_argument, nullptr, opt_initial_months},
    {"adjust-every", required_argument, nullptr, opt_adjust_every},
    {"first-step", required_argument, nullptr, opt_first_step},
    {"fixed-costs", required_argument, nullptr, opt_fixed_costs},
    {"arm-costs", required_argument, nullptr, opt_arm_costs},
    {"horizon", required_argument, nullptr, opt_horizon},
    {"destination", required_argument, nullptr, 'd'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
const char short_options[] = "a:f:r:s:c:m:SC::G:P::J::d:hV";

// The number `text` is, read as the dialogue reads an answer: a sign,
// digits with at most one point, an exponent. False unless all of `text`
// is one finite number.
bool read_number(const char* text, double& value, std::string& problem) {
  double v = 0;
  keyboard kb;
  keyboard_on_memory(kb, text, std::strlen(text));
  char rest;
  bool number = text[0] != '\0' &&
                std::strchr(" \t\n\v\f\r", text[0]) == nullptr &&
                scan_double(kb, &v) && !scan_char(kb, &rest);
  if (!number) {
    problem = "is not a number";
    return false;
  }
  if (!std::isfinite(v)) {
    problem = "is not a finite number";
    return false;
  }
  // A zero of either sign is 0: "-0" is no negative rate.
  value = v == 0 ? 0.0 : v;
  return true;
}

// `x` in the fewest digits that read back as `x`: 0.07, 0.045.
std::string shortest(double x) {
  char text[64];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, x);
  return std::string(text, r.ptr);
}

// Checks a rate, a step or a cap: a fraction from 0 up to, not including, 1.
bool check_rate(const char* text, double value, std::string& problem) {
  if (value < 0) {
    problem = "must be at least 0";
    return false;
  }
  if (value >= 1) {
    // A rate of 1 or more is a percentage typed as a whole number.
    std::string example =
        value < 100 ? "write " + shortest(value / 100) + " for " + text + " %"
                    : "write .07 for 7 %";
    problem = "must be below 1: rates are fractions, " + example;
    return false;
  }
  return true;
}

// Reads the term: a whole number of months from 1 to 32767.
bool read_months(const char* text, int16_t& months, std::string& problem) {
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

// Reads a list of months, "12,60,84": each a whole number from 1 to 32767.
bool read_month_list(const char* text, std::vector<int>& months,
                     std::string& problem) {
  std::string all = text;
  size_t at = 0;
  for (;;) {
    size_t end = all.find(',', at);
    std::string one =
        all.substr(at, end == std::string::npos ? std::string::npos : end - at);
    int16_t m = 0;
    if (!read_months(one.c_str(), m, problem)) {
      problem =
          "is not a list of whole numbers of months, each from 1 to "
          "the term";
      return false;
    }
    months.push_back(m);
    if (end == std::string::npos) {
      return true;
    }
    at = end + 1;
  }
}

// Checks a cost: finite, at least 0.
bool check_cost(double value, std::string& problem) {
  if (value < 0) {
    problem = "must be at least 0";
    return false;
  }
  return true;
}

// True when the ARM may adjust in a month that does not begin a year.
bool adjusts_off_year_starts(const loan_terms& t) {
  for (int m = t.initial_months + 1; m <= t.length; m += t.interval) {
    if ((m - 1) % 12 != 0) {
      return true;
    }
  }
  return false;
}

// The long names there were before the ARM's schedule and the costs had
// options: an abbreviation that named one of them alone still does, so
// that "--fix" stays "--fixed-rate" and "--arm" stays "--arm-rate".
const char* const first_long_names[] = {
    "amount",      "fixed-rate", "arm-rate", "step",  "cap",
    "months",      "summary",    "csv",      "chart", "printout",
    "destination", "help",       "version"};

// The option an abbreviated long name `name` stood for among the first
// long names, when it stood for one alone and now stands for several; or
// null.
const char* first_meaning(const std::string& name) {
  const char* only = nullptr;
  int before = 0;
  for (const char* n : first_long_names) {
    if (std::strncmp(n, name.c_str(), name.size()) == 0) {
      only = n;
      ++before;
    }
  }
  int now = 0;
  for (const option* o = long_options; o->name != nullptr; ++o) {
    if (o->name == name) {
      return nullptr;  // an exact name is never an abbreviation
    }
    now += std::strncmp(o->name, name.c_str(), name.size()) == 0 ? 1 : 0;
  }
  return before == 1 && now > 1 ? only : nullptr;
}

// Writes out in full, in `args` (kept alive in `spelled`), each
// abbreviation that first_meaning() resolves, up to "--"; an option's value
// given as the next argument is left as it is.
void spell_out_first_names(std::vector<char*>& args,
                           std::vector<std::string>& spelled) {
  spelled.reserve(args.size());
  bool value_next = false;
  for (size_t k = 1; k + 1 < args.size(); ++k) {
    std::string a = args[k];
    if (value_next) {
      value_next = false;
      continue;
    }
    if (a == "--") {
      return;
    }
    if (a.size() >= 2 && a[0] == '-' && a[1] != '-') {
      // Short options: one that takes a value takes the rest, or the next
      // argument when it is last.
      for (size_t i = 1; i < a.size(); ++i) {
        if (std::strchr("CPJ", a[i]) != nullptr) {
          break;
        }
        if (std::strchr("afrscmGd", a[i]) != nullptr) {
          value_next = i + 1 == a.size();
          break;
        }
      }
      continue;
    }
    if (a.compare(0, 2, "--") != 0 || a.size() == 2) {
      continue;
    }
    size_t eq = a.find('=');
    std::string name = a.substr(2, eq == std::string::npos ? a.npos : eq - 2);
    const char* full = first_meaning(name);
    std::string full_name = full != nullptr ? full : name;
    for (const option* o = long_options; o->name != nullptr; ++o) {
      if (full_name == o->name ||
          (full == nullptr &&
           std::strncmp(o->name, name.c_str(), name.size()) == 0)) {
        value_next = eq == std::string::npos && o->has_arg == required_argument;
        break;
      }
    }
    if (full != nullptr) {
      spelled.push_back("--" + full_name +
                        (eq == std::string::npos ? "" : a.substr(eq)));
      args[k] = spelled.back().data();
    }
  }
}

command_request usage_error(const std::string& line) {
  command_request req;
  req.what = command_request::action::usage_error;
  req.error = line;
  return req;
}

// The long name of the option whose short form is `c`.
const char* long_name(int c) {
  for (const option* o = long_options; o->name != nullptr; ++o) {
    if (o->val == c) {
      return o->name;
    }
  }
  return "";
}

// Runs getopt_long again over `args` with every control character made
// visible, and with getopt's messages on, to its first error: the message
// getopt gives for the first error of the true arguments, the same in
// every word but those characters, which a terminal would act on.
void report_option_error(const std::vector<char*>& args) {
  std::vector<std::string> shown;
  for (char* a : args) {
    if (a != nullptr) {
      shown.push_back(visible(a));
    }
  }
  std::vector<char*> again;
  for (std::string& s : shown) {
    again.push_back(s.data());
  }
  again.push_back(nullptr);
  int argc = static_cast<int>(shown.size());
  optind = 0;
  opterr = 1;
  int c;
  do {
    c = getopt_long(argc, again.data(), short_options, long_options, nullptr);
  } while (c != -1 && c != '?');
}

}  // namespace

const char* const usage_text =
    "Usage: loancompare\n"
    "  or:  loancompare -a AMOUNT -f RATE -r RATE -s STEP -c CAP -m MONTHS\n"
    "                   [OUTPUT]...\n"
    "Compare a fixed-rate home loan with an adjustable-rate loan (ARM) of "
    "the same\n"
    "amount and term, month by month.\n"
    "\n"
    "With no arguments, ask for the six terms, show the interest paid so "
    "far under\n"
    "each loan a year per screen page, and offer to print the comparison.\n"
    "\n"
    "The terms, all six of them; rates are yearly fractions (.07 is 7 %):\n"
    "  -a, --amount=AMOUNT      the amount borrowed, above 0 (90000)\n"
    "  -f, --fixed-rate=RATE    the fixed-rate loan's rate (.07)\n"
    "  -r, --arm-rate=RATE      the rate the ARM starts at (.045)\n"
    "  -s, --step=STEP          the largest rise of the ARM rate a year "
    "(.01)\n"
    "  -c, --cap=CAP            the highest rate the ARM may reach (.095)\n"
    "  -m, --months=MONTHS      the term of both loans, 1 to 32767 months "
    "(360)\n"
    "Rates, step and cap are at least 0 and below 1.\n"
    "\n"
    "The ARM's schedule and the costs, each optional:\n"
    "      --initial-months=N   months at the starting rate before the first\n"
    "                           adjustment, 1 to the term (12)\n"
    "      --adjust-every=N     months between later adjustments, 1 to the "
    "term (12)\n"
    "      --first-step=STEP    the largest rise at the first adjustment "
    "(--step)\n"
    "      --fixed-costs=AMOUNT points and fees paid at the start for the "
    "fixed\n"
    "                           loan, at least 0 (0)\n"
    "      --arm-costs=AMOUNT   the same for the ARM (0)\n"
    "      --horizon=MONTHS[,MONTHS...]  months after which to compare the "
    "loans\n"
    "                           as if sold or refinanced, each 1 to the term\n"
    "With these, --step is the largest rise at each later adjustment and "
    "--cap\n"
    "the highest rate ever. Products and their caps (first/later/lifetime), "
    "the "
    "cap\n  5 points above the start:\n"
    "  5/1, 2/2/5  --initial-months 60 --adjust-every 12 --first-step "
    ".02 -s .02\n"
    "  5/1, 5/2/5  --initial-months 60 --adjust-every 12 --first-step "
    ".05 -s .02\n"
    "  5/6, 2/1/5  --initial-months 60 --adjust-every 6  --first-step "
    ".02 -s .01\n"
    "  7/1, 7/6, 10/1, 10/6: the same with --initial-months 84 or 120.\n"
    "\n"
    "Outputs, as many as wanted; the summary when none is named:\n"
    "  -S, --summary            the payments and every rise, the totals and "
    "the\n"
    "                           break-even month, as text\n"
    "  -C, --csv[=FILE]         the month-by-month table as CSV\n"
    "  -J, --json[=FILE]        the terms, payments, summary and months as "
    "JSON\n"
    "  -G, --chart=FILE         the interest paid so far under each loan, "
    "as an\n"
    "                           SVG chart\n"
    "  -P, --printout[=FILE]    the printed comparison; without FILE, sent "
    "to the\n"
    "                           print spooler with lp\n"
    "  -d, --destination=DEST   the printer or class that lp sends it to\n"
    "A FILE of - is standard output. An optional FILE is joined on, as in\n"
    "--csv=FILE or -CFILE; a required value may follow a blank too. A file "
    "is\n"
    "replaced whole or not at all where it can be (see FILES in the manual)."
    "\n"
    "\n"
    "  -h, --help               show this help and exit\n"
    "  -V, --version            show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when an output could not be written, 2 "
    "for a\n"
    "usage error. The dialogue always ends with 0.\n";

std::string version_text() {
  return "loancompare " LOANCOMPARE_VERSION
         "\n"
         "Copyright (c) 2026 The loancompare authors\n"
         "License MIT: <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute "
         "it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

command_request parse_command_line(int argc, char** argv) {
  command_request req;
  if (argc <= 1) {
    return req;
  }
  req.what = command_request::action::compare;
  // getopt_long reorders what it is given; it reads a copy, under the
  // program's own name, which starts its messages.
  std::vector<char*> args(argv, argv + argc);
  char name[] = "loancompare";
  args[0] = name;
  args.push_back(nullptr);
  std::vector<std::string> spelled;
  spell_out_first_names(args, spelled);
  optind = 0;  // a fresh start of getopt's own state
  opterr = 0;  // getopt's message comes from report_option_error()
  bool given[opt_end] = {};
  // The argument after an output whose FILE was not joined to it, and that
  // output's own argument: "t.csv" after "--csv".
  const char* after_output = nullptr;
  const char* output_word = nullptr;
  for (;;) {
    int c =
        getopt_long(argc, args.data(), short_options, long_options, nullptr);
    if (c == -1) {
      break;
    }
    if (c == '?') {
      report_option_error(args);
      return usage_error("");
    }
    if ((c == 'C' || c == 'P' || c == 'J') && optarg == nullptr &&
        optind < argc) {
      after_output = args[optind];
      output_word = args[optind - 1];
    }
    if (c == 'h' || c == 'V') {
      req.what = c == 'h' ? command_request::action::help
                          : command_request::action::version;
      return req;
    }
    std::string option = std::string("--") + long_name(c);
    if (given[c]) {
      return usage_error(option + " is given twice");
    }
    given[c] = true;
    const char* value = optarg != nullptr ? optarg : "";
    std::string problem;
    loan_terms& t = req.terms;
    bool good = true;
    switch (c) {
      case 'a':
        good = read_number(value, t.loan, problem);
        if (good && !(t.loan > 0)) {
          problem = "must be above 0";
          good = false;
        }
        break;
      case 'f':
      case 'r':
      case 's':
      case 'c': {
        double& rate = c == 'f'   ? t.fix_i
                       : c == 'r' ? t.arm_i_r
                       : c == 's' ? t.jump
                                  : t.maximum;
        good = read_number(value, rate, problem) &&
               check_rate(value, rate, problem);
        break;
      }
      case 'm':
        good = read_months(value, t.length, problem);
        break;
      case 'S':
        req.summary.wanted = true;
        break;
      case 'C':
        req.csv = {true, value};
        break;
      case 'G':
        req.chart = {true, value};
        break;
      case 'P':
        req.printout = {true, value};
        break;
      case 'J':
        req.json = {true, value};
        break;
      case opt_initial_months:
      case opt_adjust_every:
        good = read_months(
            value, c == opt_initial_months ? t.initial_months : t.interval,
            problem);
        if (!good) {
          problem = "is not a whole number of months from 1 to the term";
        }
        break;
      case opt_first_step: {
        double step = 0;
        good = read_number(value, step, problem) &&
               check_rate(value, step, problem);
        t.first_jump = step;
        break;
      }
      case opt_fixed_costs:
      case opt_arm_costs: {
        double& cost = c == opt_fixed_costs ? t.fix_costs : t.arm_costs;
        good = read_number(value, cost, problem) && check_cost(cost, problem);
        break;
      }
      case opt_horizon:
        good = read_month_list(value, req.horizon, problem);
        break;
      case 'd':
        req.destination = value;
        break;
    }
    if (!good) {
      return usage_error(option + " " + quoted(value) + " " + problem);
    }
    if ((c == 'C' || c == 'G' || c == 'P' || c == 'J' || c == 'd') &&
        optarg != nullptr && *optarg == '\0') {
      return usage_error(option + " needs a name that is not empty");
    }
  }
  if (optind < argc) {
    std::string line = "unexpected argument " + quoted(args[optind]);
    if (args[optind] == after_output) {
      // getopt takes an optional argument only when it is joined on.
      bool long_form = std::strncmp(output_word, "--", 2) == 0;
      char last = output_word[std::strlen(output_word) - 1];
      std::string form =
          long_form ? std::string(output_word[2] == 'c'   ? "--csv="
                                  : output_word[2] == 'j' ? "--json="
                                                          : "--printout=")
                    : std::string(last == 'C'   ? "-C"
                                  : last == 'J' ? "-J"
                                                : "-P");
      line +=
          " (an output's FILE is written " + visible(form + args[optind]) + ")";
    }
    return usage_error(line);
  }
  std::string missing;
  for (char c : {'a', 'f', 'r', 's', 'c', 'm'}) {
    if (!given[static_cast<int>(c)]) {
      missing += std::string(missing.empty() ? "" : ", ") + "--" + long_name(c);
    }
  }
  if (!missing.empty()) {
    return usage_error("missing " + missing);
  }
  // The ranges that depend on the term.
  loan_terms& t = req.terms;
  std::string term = "1 to the term, " + std::to_string(t.length) +
                     (t.length == 1 ? " month" : " months");
  if (given[opt_initial_months] && t.initial_months > t.length) {
    return usage_error("--initial-months " +
                       quoted(std::to_string(t.initial_months)) +
                       " must be from " + term);
  }
  if (given[opt_adjust_every] && t.interval > t.length) {
    return usage_error("--adjust-every " + quoted(std::to_string(t.interval)) +
                       " must be from " + term);
  }
  for (int m : req.horizon) {
    if (m > t.length) {
      return usage_error("--horizon " + quoted(std::to_string(m)) +
                         " must be from " + term);
    }
  }
  if (req.printout.wanted && adjusts_off_year_starts(t)) {
    return usage_error(
        "--printout shows one ARM rate a year, but this ARM adjusts in "
        "months that do not begin a year; use --csv or --json instead");
  }
  if (!req.destination.empty() &&
      (!req.printout.wanted || !req.printout.file.empty())) {
    return usage_error("--destination needs --printout without a FILE");
  }
  if (!req.summary.wanted && !req.csv.wanted && !req.chart.wanted &&
      !req.printout.wanted && !req.json.wanted) {
    req.summary.wanted = true;
  }
  return req;
}
