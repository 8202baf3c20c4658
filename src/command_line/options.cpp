// Reading the command line into a request, with GNU getopt_long, from the
// rows of the terms and of the outputs.
#include "command_line/options.h"

#include <getopt.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "command_line/arm_request.h"
#include "command_line/getopt_lists.h"
#include "command_line/message_text.h"
#include "command_line/other_options.h"
#include "command_line/output_options.h"
#include "command_line/term_options.h"
#include "command_line/written_terms.h"

namespace {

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

}  // namespace

command_request parse_command_line(int argc, char** argv) {
  std::span<const term_option> terms = term_options();
  std::span<const output_option> outputs = output_options();
  command_request req;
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
      if (output_asked(req, row.name) != nullptr) {
        return usage_error(option + " is given twice");
      }
      req.outputs.push_back({row.name, value});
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
    if (terms[t].required && !term_given[t] &&
        !written_supplies(req, terms[t].name)) {
      missing +=
          std::string(missing.empty() ? "" : ", ") + "--" + terms[t].name;
    }
  }
  if (!missing.empty()) {
    return usage_error("missing " + missing);
  }
  std::vector<std::string> given;
  for (size_t t = 0; t < terms.size(); ++t) {
    if (term_given[t]) {
      given.push_back(terms[t].name);
    }
  }
  if (std::string error; !settle_written_terms(req, given, error)) {
    return usage_error(error);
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
  for (const output_option& row : outputs) {
    const char* refused =
        row.refusal != nullptr && output_asked(req, row.name) != nullptr
            ? row.refusal(req)
            : nullptr;
    if (refused != nullptr) {
      return usage_error(refused);
    }
  }
  // The destination is the spooler's: an output that goes there must be
  // asked for without a FILE.
  const output_option* spooled = nullptr;
  bool to_spooler = false;
  for (const output_option& row : outputs) {
    if (row.without_file == default_place::print_spooler) {
      const output_request* out = output_asked(req, row.name);
      spooled = spooled != nullptr ? spooled : &row;
      to_spooler = to_spooler || (out != nullptr && out->file.empty());
    }
  }
  if (destination_given && !to_spooler) {
    return usage_error(std::string("--") + destination_option().name +
                       " needs --" + (spooled != nullptr ? spooled->name : "") +
                       " without a FILE");
  }
  // The ARM's note, scenarios and index path, the file read last.
  if (std::string line = complete_arm_request(req); !line.empty()) {
    return usage_error(line);
  }
  if (req.outputs.empty()) {
    for (const output_option& row : outputs) {
      if (row.by_default) {
        req.outputs.push_back({row.name, ""});
      }
    }
  }
  return req;
}
