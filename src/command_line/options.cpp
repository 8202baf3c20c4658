// Reading the command line into a request, with GNU getopt_long, from the
// rows of the terms and of the outputs.
#include "command_line/options.h"

#include <getopt.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "command_line/message_text.h"
#include "command_line/other_options.h"
#include "command_line/output_options.h"
#include "command_line/term_options.h"

namespace {

// getopt's value for the term of row k without a short form is this and k.
const int term_without_letter = 256;

// What getopt_long is given: the long options, ended by a null row, and
// the short ones, in the order of the help.
struct option_lists {
  std::vector<option> long_options;
  std::string short_options;
};

option_lists getopt_lists() {
  option_lists lists;
  auto add = [&lists](const char* name, char letter, int argument) {
    lists.long_options.push_back({name, argument, nullptr, letter});
    lists.short_options += letter;
    lists.short_options += argument == no_argument         ? ""
                           : argument == required_argument ? ":"
                                                           : "::";
  };
  std::span<const term_option> terms = term_options();
  for (size_t k = 0; k < terms.size(); ++k) {
    add(terms[k].name, terms[k].letter, required_argument);
    // A term without a short form is known by a value beyond every
    // character, and is left out of the short options.
    if (terms[k].letter == 0) {
      lists.long_options.back().val = term_without_letter + static_cast<int>(k);
      lists.short_options.erase(lists.short_options.size() - 2);
    }
  }
  for (const output_option& o : output_options()) {
    add(o.name, o.letter,
        o.file == file_argument::none       ? no_argument
        : o.file == file_argument::optional ? optional_argument
                                            : required_argument);
  }
  for (const other_option& o : other_options()) {
    add(o.name, o.letter,
        o.value_name != nullptr ? required_argument : no_argument);
  }
  lists.long_options.push_back({nullptr, 0, nullptr, 0});
  return lists;
}

// The index of the row whose letter is `c`, or the number of rows.
template <typename Row>
size_t row_of(std::span<const Row> rows, int c) {
  size_t k = 0;
  while (k < rows.size() && rows[k].letter != c) {
    ++k;
  }
  return k;
}

// The index of the term that getopt gave as `c`, or the number of terms.
size_t term_of(std::span<const term_option> terms, int c) {
  if (c >= term_without_letter) {
    size_t k = static_cast<size_t>(c - term_without_letter);
    return k < terms.size() ? k : terms.size();
  }
  return c == 0 ? terms.size() : row_of(terms, c);
}

// Whether the short option `letter` takes no argument, an optional one or a
// required one (getopt's has_arg); -1 when there is no such option.
int argument_of(const option_lists& lists, char letter) {
  for (const option& o : lists.long_options) {
    if (o.name != nullptr && o.val == letter) {
      return o.has_arg;
    }
  }
  return -1;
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
const char* first_meaning(const option_lists& lists, const std::string& name) {
  const char* only = nullptr;
  int before = 0;
  for (const char* n : first_long_names) {
    if (std::strncmp(n, name.c_str(), name.size()) == 0) {
      only = n;
      ++before;
    }
  }
  int now = 0;
  for (const option* o = lists.long_options.data(); o->name != nullptr; ++o) {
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
void spell_out_first_names(const option_lists& lists, std::vector<char*>& args,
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
        int argument = argument_of(lists, a[i]);
        if (argument == optional_argument) {
          break;
        }
        if (argument == required_argument) {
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
    const char* full = first_meaning(lists, name);
    std::string full_name = full != nullptr ? full : name;
    for (const option* o = lists.long_options.data(); o->name != nullptr; ++o) {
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

// Runs getopt_long again over `args` with every control character made
// visible, and with getopt's messages on, to its first error: the message
// getopt gives for the first error of the true arguments, the same in
// every word but those characters, which a terminal would act on. A short
// option that is such a byte itself (getopt's `optopt`) would turn into
// the backslash of its escape there: its message is getopt's own words
// with the whole escape.
void report_option_error(const option_lists& lists,
                         const std::vector<char*>& args, int bad_option) {
  // getopt reads a short option as a char, signed here: 0x9b is -101.
  std::string letter(1, static_cast<char>(bad_option));
  if (bad_option > -128 && bad_option < 256 && bad_option != 0 &&
      visible(letter) != letter) {
    std::fprintf(stderr, "%s: invalid option -- '%s'\n", args[0],
                 visible(letter).c_str());
    return;
  }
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
    c = getopt_long(argc, again.data(), lists.short_options.c_str(),
                    lists.long_options.data(), nullptr);
  } while (c != -1 && c != '?');
}

// One line of the help's option list: "  -C, --csv[=FILE]", or
// "      --name=N" without a short form, then `help` from the 28th column
// on, each of its later lines there too; after a longer option, two blanks
// apart.
std::string help_line(char letter, const char* name, const std::string& value,
                      const char* help) {
  const size_t column = 27;
  std::string line = "  ";
  if (letter != 0) {
    line += '-';
    line += letter;
    line += ", --";
  } else {
    line += "    --";
  }
  line += name;
  line += value;
  line.append(line.size() < column ? column - line.size() : 2, ' ');
  for (const char* p = help; *p != '\0'; ++p) {
    line += *p;
    if (*p == '\n') {
      line.append(column, ' ');
    }
  }
  line += '\n';
  return line;
}

std::string help_line(const other_option& o) {
  return help_line(
      o.letter, o.name,
      o.value_name != nullptr ? std::string("=") + o.value_name : "", o.help);
}

}  // namespace

std::string usage_text() {
  std::string text = R"(Usage: loancompare
  or:  loancompare -a AMOUNT -f RATE -r RATE -s STEP -c CAP -m MONTHS
                   [OUTPUT]...
Compare a fixed-rate home loan with an adjustable-rate loan (ARM) of the same
amount and term, month by month.

With no arguments, ask for the six terms, show the interest paid so far under
each loan a year per screen page, and offer to print the comparison.

The terms, all six of them; rates are yearly fractions (.07 is 7 %):
)";
  auto terms_given = [&text](bool required) {
    for (const term_option& t : term_options()) {
      if (t.required == required) {
        text += help_line(t.letter, t.name, std::string("=") + t.value_name,
                          t.help);
      }
    }
  };
  terms_given(true);
  text +=
      R"(Rates, step and cap are 0, or from 0.0000002 up to, not including, 1;
the amount and the costs at most 1e13 (ten trillion) and not below 0.005.

The ARM's schedule and the costs, each optional:
)";
  terms_given(false);
  text +=
      R"(With these, --step is the largest rise at each later adjustment and --cap
the highest rate ever. Hybrid ARMs as lenders sell them, with their caps in
points (first/later/lifetime) and -c the starting rate plus 5 points:
  5/1, 2/2/5  --initial-months 60 --adjust-every 12 --first-step .02 -s .02
  5/1, 5/2/5  --initial-months 60 --adjust-every 12 --first-step .05 -s .02
  5/6, 2/1/5  --initial-months 60 --adjust-every 6  --first-step .02 -s .01
  7/1, 7/6, 10/1, 10/6: the same with --initial-months 84 or 120.

Outputs, as many as wanted; the summary when none is named:
)";
  for (const output_option& o : output_options()) {
    const char* file = o.file == file_argument::none       ? ""
                       : o.file == file_argument::optional ? "[=FILE]"
                                                           : "=FILE";
    text += help_line(o.letter, o.name, file, o.help);
  }
  text += help_line(destination_option());
  text +=
      R"(A FILE of - is standard output. An optional FILE is joined on, as in
--csv=FILE or -CFILE; a required value may follow a blank too. A file is
replaced whole or not at all where it can be (see FILES in the manual).

)";
  text += help_line(help_option());
  text += help_line(version_option());
  text += R"(
Exit status: 0 on success, 1 when an output could not be written, 2 for a
usage error. The dialogue always ends with 0.
)";
  return text;
}

std::string version_text() {
  return "loancompare " LOANCOMPARE_VERSION R"(
Copyright (c) 2026 The loancompare authors
License MIT: <https://opensource.org/licenses/MIT>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";
}

command_request parse_command_line(int argc, char** argv) {
  std::span<const term_option> terms = term_options();
  std::span<const output_option> outputs = output_options();
  command_request req;
  req.outputs.resize(outputs.size());
  if (argc <= 1) {
    return req;
  }
  req.what = command_request::action::compare;
  option_lists lists = getopt_lists();
  // getopt_long reorders what it is given; it reads a copy, under the
  // program's own name, which starts its messages.
  std::vector<char*> args(argv, argv + argc);
  char name[] = "loancompare";
  args[0] = name;
  args.push_back(nullptr);
  std::vector<std::string> spelled;
  spell_out_first_names(lists, args, spelled);
  optind = 0;  // a fresh start of getopt's own state
  opterr = 0;  // getopt's message comes from report_option_error()
  std::vector<bool> term_given(terms.size());
  bool destination_given = false;
  // The argument after an output whose FILE was not joined to it, that
  // output's own argument and its row: "t.csv" after "--csv".
  const char* after_output = nullptr;
  const char* output_word = nullptr;
  const output_option* unjoined = nullptr;
  for (;;) {
    int c = getopt_long(argc, args.data(), lists.short_options.c_str(),
                        lists.long_options.data(), nullptr);
    if (c == -1) {
      break;
    }
    if (c == '?') {
      report_option_error(lists, args, optopt);
      return usage_error("");
    }
    if (c == help_option().letter || c == version_option().letter) {
      req.what = c == help_option().letter ? command_request::action::help
                                           : command_request::action::version;
      return req;
    }
    const char* value = optarg != nullptr ? optarg : "";
    // A value given, but empty: no name.
    bool empty_value = optarg != nullptr && *optarg == '\0';
    if (size_t t = term_of(terms, c); t < terms.size()) {
      std::string option = std::string("--") + terms[t].name;
      if (term_given[t]) {
        return usage_error(option + " is given twice");
      }
      term_given[t] = true;
      std::string problem;
      if (!terms[t].read(value, req, problem)) {
        return usage_error(option + " " + quoted(value) + " " + problem);
      }
    } else if (size_t o = row_of(outputs, c); o < outputs.size()) {
      const output_option& row = outputs[o];
      std::string option = std::string("--") + row.name;
      if (row.file == file_argument::optional && optarg == nullptr &&
          optind < argc) {
        after_output = args[optind];
        output_word = args[optind - 1];
        unjoined = &row;
      }
      if (req.outputs[o].wanted) {
        return usage_error(option + " is given twice");
      }
      req.outputs[o] = {true, value};
      if (empty_value) {
        return usage_error(option + " needs a name that is not empty");
      }
    } else if (c == destination_option().letter) {
      std::string option = std::string("--") + destination_option().name;
      if (destination_given) {
        return usage_error(option + " is given twice");
      }
      destination_given = true;
      req.destination = value;
      if (empty_value) {
        return usage_error(option + " needs a name that is not empty");
      }
    }
  }
  if (optind < argc) {
    std::string line = "unexpected argument " + quoted(args[optind]);
    if (args[optind] == after_output) {
      // getopt takes an optional argument only when it is joined on.
      std::string form = std::strncmp(output_word, "--", 2) == 0
                             ? std::string("--") + unjoined->name + "="
                             : std::string("-") + unjoined->letter;
      line +=
          " (an output's FILE is written " + visible(form + args[optind]) + ")";
    }
    return usage_error(line);
  }
  std::string missing;
  for (size_t t = 0; t < terms.size(); ++t) {
    if (terms[t].required && !term_given[t]) {
      missing +=
          std::string(missing.empty() ? "" : ", ") + "--" + terms[t].name;
    }
  }
  if (!missing.empty()) {
    return usage_error("missing " + missing);
  }
  // The ranges that depend on the term.
  std::string term = "1 to the term, " + std::to_string(req.terms.length) +
                     (req.terms.length == 1 ? " month" : " months");
  for (size_t t = 0; t < terms.size(); ++t) {
    std::string value;
    if (term_given[t] && terms[t].within_term != nullptr &&
        !terms[t].within_term(req, value)) {
      return usage_error(std::string("--") + terms[t].name + " " +
                         quoted(value) + " must be from " + term);
    }
  }
  for (size_t o = 0; o < outputs.size(); ++o) {
    const char* refused = outputs[o].refusal != nullptr && req.outputs[o].wanted
                              ? outputs[o].refusal(req.terms)
                              : nullptr;
    if (refused != nullptr) {
      return usage_error(refused);
    }
  }
  // The destination is the spooler's: an output that goes there must be
  // asked for without a FILE.
  const output_option* spooled = nullptr;
  bool to_spooler = false;
  bool any = false;
  for (size_t o = 0; o < outputs.size(); ++o) {
    if (outputs[o].without_file == default_place::print_spooler) {
      spooled = spooled != nullptr ? spooled : &outputs[o];
      to_spooler =
          to_spooler || (req.outputs[o].wanted && req.outputs[o].file.empty());
    }
    any = any || req.outputs[o].wanted;
  }
  if (destination_given && !to_spooler) {
    return usage_error(std::string("--") + destination_option().name +
                       " needs --" + (spooled != nullptr ? spooled->name : "") +
                       " without a FILE");
  }
  if (!any) {
    for (size_t o = 0; o < outputs.size(); ++o) {
      req.outputs[o].wanted = outputs[o].by_default;
    }
  }
  return req;
}
