// The help's text, its option lists written from the rows.
#include "command_line/usage_text.h"

#include "command_line/other_options.h"
#include "command_line/output_options.h"
#include "command_line/term_options.h"

namespace {

// One line of the help's option list: "  -C, --csv[=FILE]", or
// "      --name=N" without a short form, then `help` from the 28th column
// on, each of its later lines there too; after a longer option, two blanks
// apart.
std::string help_line(char letter, const char* name, const std::string& value,
                      const char* help) {
  // Both branches below make a prefix of 8 characters, so long names line up with or without a
  // letter. "  -C, --csv[=FILE]" is 18 characters long and gets 9 blanks, which puts its help in
  // the 28th column.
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
  // A line already 27 or longer can't be padded, and subtracting its size from the unsigned column
  // would wrap around, hence the fixed two blanks.
  line.append(line.size() < column ? column - line.size() : 2, ' ');
  // The newline is copied first and the indent follows it, so a help text must not end in "\n":
  // that would leave a line of blanks before the final newline.
  for (const char* p = help; *p != '\0'; ++p) {
    line += *p;
    if (*p == '\n') {
      line.append(column, ' ');
    }
  }
  line += '\n';
  return line;
}

// A null value_name marks an option without a value; it is tested first because a null pointer
// must not be appended to a string.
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

The terms, all six of them; rates are yearly fractions (.07) or percents (7%):
)";
  // Appends the rows whose two flags both match, in table order. The three calls below cover
  // required, optional and note terms; a row both required and of_the_note would match none of
  // them and be missing from the help.
  auto terms_given = [&text](bool required, bool of_the_note = false) {
    for (const term_option& t : term_options()) {
      if (t.required == required && t.of_the_note == of_the_note) {
        text += help_line(t.letter, t.name, std::string("=") + t.value_name,
                          t.help);
      }
    }
  };
  terms_given(true);
  // These limits are typed by hand and repeat those that check_rate() and check_sum() enforce, so
  // a change there must be made here too.
  text +=
      R"(Rates, step and cap are 0, or from 0.0000002 up to, not including, 1;
the amount and the costs at most 1e13 (ten trillion) and not below 0.005.

The ARM's schedule, the costs, the horizon and the ledger, each optional:
)";
  terms_given(false);
  text +=
      R"(With these, --step is the largest rise at each later adjustment and --cap
the highest rate ever. Up-front costs count as prepaid finance charges,
below the amount.
--years stands for -m, --hybrid for the schedule and --caps for
--first-step, -s and -c, as lenders quote them; given with them, the
explicit options must say the same. A 30-year 5/1 ARM, caps 2/2/5,
against a fixed loan with one point:
  --years 30 --hybrid 5/1 --caps 2/2/5 --fixed-points 1

The ARM's note and the scenarios its rate is weighed in, each optional:
)";
  terms_given(false, true);
  text +=
      R"(At each adjustment the rate moves toward a target, by at most that
adjustment's step (--first-step, then --step) either way, and stays within
the floor and the cap: worst's target is the cap; unchanged's (--index,
--margin) the fully indexed rate; best's (--floor or --margin) the floor;
path's (--margin, --index-path) the fully indexed rate of the index then.

Outputs, as many as wanted; the summary when none is named:
)";
  for (const output_option& o : output_options()) {
    const char* file = o.file == file_argument::none       ? ""
                       : o.file == file_argument::optional ? "[=FILE]"
                                                           : "=FILE";
    text += help_line(o.letter, o.name, file, o.help);
  }
  // No text comes between, so this row reads as the last of the outputs list.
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

// LOANCOMPARE_VERSION has to be a string literal, since it is joined to its neighbours at compile
// time. The raw string opens with a newline, which ends the version's line.
std::string version_text() {
  return "loancompare " LOANCOMPARE_VERSION R"(
Copyright (c) 2026 The loancompare authors
License MIT: <https://opensource.org/licenses/MIT>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";
}
