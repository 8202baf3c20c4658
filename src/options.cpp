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

// The long options; each has the short form of its `val`.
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
    {"html", required_argument, nullptr, 'H'},
    {"printout", optional_argument, nullptr, 'P'},
    {"destination", required_argument, nullptr, 'd'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
const char short_options[] = "a:f:r:s:c:m:SC::G:H:P::d:hV";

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
    "Outputs, as many as wanted; the summary when none is named:\n"
    "  -S, --summary            the payments and every rise, the totals and "
    "the\n"
    "                           break-even month, as text\n"
    "  -C, --csv[=FILE]         the month-by-month table as CSV\n"
    "  -G, --chart=FILE         the interest paid so far under each loan, "
    "as an\n"
    "                           SVG chart\n"
    "  -H, --html=FILE          the whole comparison as one HTML page to "
    "open in a\n"
    "                           browser, print and pass on\n"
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
  optind = 0;  // a fresh start of getopt's own state
  opterr = 0;  // getopt's message comes from report_option_error()
  bool given[128] = {};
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
    if ((c == 'C' || c == 'P') && optarg == nullptr && optind < argc) {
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
      case 'H':
        req.html = {true, value};
        break;
      case 'P':
        req.printout = {true, value};
        break;
      case 'd':
        req.destination = value;
        break;
    }
    if (!good) {
      return usage_error(option + " " + quoted(value) + " " + problem);
    }
    if ((c == 'C' || c == 'G' || c == 'H' || c == 'P' || c == 'd') &&
        optarg != nullptr && *optarg == '\0') {
      return usage_error(option + " needs a name that is not empty");
    }
  }
  if (optind < argc) {
    std::string line = "unexpected argument " + quoted(args[optind]);
    if (args[optind] == after_output) {
      // getopt takes an optional argument only when it is joined on.
      bool long_form = std::strncmp(output_word, "--", 2) == 0;
      std::string form =
          long_form
              ? std::string(output_word[2] == 'c' ? "--csv=" : "--printout=")
              : std::string(output_word[std::strlen(output_word) - 1] == 'C'
                                ? "-C"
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
  if (!req.destination.empty() &&
      (!req.printout.wanted || !req.printout.file.empty())) {
    return usage_error("--destination needs --printout without a FILE");
  }
  if (!req.summary.wanted && !req.csv.wanted && !req.chart.wanted &&
      !req.html.wanted && !req.printout.wanted) {
    req.summary.wanted = true;
  }
  return req;
}
