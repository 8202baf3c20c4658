// getopt_long's lists from the rows, and abbreviations spelled out.
#include "command_line/getopt_lists.h"

#include <cstring>
#include <span>

#include "command_line/other_options.h"
#include "command_line/output_options.h"
#include "command_line/term_options.h"

namespace {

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

// The long names there were at each time options were added, earliest
// first, each list ended by a null: an abbreviation names what it named in
// the first of them in which it began any name, when it began only one
// there, so that "--fix" stays "--fixed-rate" and "--arm" "--arm-rate" (as
// before the ARM's schedule and the costs had options), and "--ca" stays
// "--cap", "--ho" "--horizon" and "--in" and "--i" "--initial-months" (as
// before the terms as people write them and the note had options; no
// abbreviation of those added since begins a name of the others).
const char* const first_long_names[] = {
    "amount",      "fixed-rate", "arm-rate", "step",  "cap",
    "months",      "summary",    "csv",      "chart", "printout",
    "destination", "help",       "version",  nullptr};
const char* const second_long_names[] = {
    "amount",    "fixed-rate",     "arm-rate",     "step",        "cap",
    "months",    "initial-months", "adjust-every", "first-step",  "fixed-costs",
    "arm-costs", "horizon",        "summary",      "csv",         "json",
    "chart",     "html",           "printout",     "destination", "help",
    "version",   nullptr};
const char* const* const earlier_names[] = {first_long_names,
                                            second_long_names};

// The option an abbreviated long name `name` stood for in the earliest
// list of earlier_names in which it began a name, when it began one alone
// there and begins several now; or null.
const char* first_meaning(const option_lists& lists, const std::string& name) {
  int now = 0;
  for (const option* o = lists.long_options.data(); o->name != nullptr; ++o) {
    if (o->name == name) {
      return nullptr;  // an exact name is never an abbreviation
    }
    now += std::strncmp(o->name, name.c_str(), name.size()) == 0 ? 1 : 0;
  }
  for (const char* const* names : earlier_names) {
    const char* only = nullptr;
    int before = 0;
    for (const char* const* n = names; *n != nullptr; ++n) {
      if (std::strncmp(*n, name.c_str(), name.size()) == 0) {
        only = *n;
        ++before;
      }
    }
    if (before > 0) {
      return before == 1 && now > 1 ? only : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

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
