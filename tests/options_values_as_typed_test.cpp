// A value given as the word after its option is the option's, as typed,
// even where it reads like an abbreviated long option: the reader writes
// out in full only the abbreviations that are options themselves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "command_line/options.h"
#include "command_line/output_options.h"
#include "command_line/term_options.h"
#include "command_line_words.h"
#include "option_parse.h"

namespace {

using action = command_request::action;

// Every long option's name.
strings long_names() {
  strings names;
  for (const term_option& t : term_options()) {
    names.push_back(t.name);
  }
  for (const output_option& o : output_options()) {
    names.push_back(o.name);
  }
  for (const char* n : {"destination", "help", "version"}) {
    names.push_back(n);
  }
  return names;
}

// The ways to give option `name` (short `letter`, 0 for none) a value in
// the word after it: the short form, the long name, and the long name cut
// to the shortest abbreviation that names it alone.
strings forms_of(const std::string& name, char letter) {
  strings forms;
  if (letter != 0) {
    forms.push_back(std::string("-") + letter);
  }
  forms.push_back("--" + name);
  strings names = long_names();
  for (size_t n = 1; n < name.size(); ++n) {
    std::string cut = name.substr(0, n);
    int starting = 0;
    for (const std::string& other : names) {
      starting += other.compare(0, n, cut) == 0 ? 1 : 0;
    }
    if (starting == 1) {
      forms.push_back("--" + cut);
      break;
    }
  }
  return forms;
}

// The example's terms without the one given as `letter`, when it is one.
strings example_without(char letter) {
  strings words;
  for (size_t k = 0; k + 1 < example_options.size(); k += 2) {
    if (letter == 0 || example_options[k] != std::string("-") + letter) {
      words.push_back(example_options[k]);
      words.push_back(example_options[k + 1]);
    }
  }
  return words;
}

// Words that the reader would write out in full, were they options: each
// named one option alone before the ARM's schedule and the costs had
// options of their own, and names several now.
const char* const abbreviations[] = {"--h", "--f", "--ar", "--fix"};

// A term's value is quoted in its message as typed, and never read as
// --help, --fixed-rate or --arm-rate.
TEST(OptionValues, ATermsValueIsQuotedAsTyped) {
  for (const term_option& t : term_options()) {
    for (const std::string& form : forms_of(t.name, t.letter)) {
      for (const char* value : abbreviations) {
        strings args = with(example_without(t.letter), {form, value});
        parsed p = parse(args);
        EXPECT_EQ(p.req.what, action::usage_error) << shown(args);
        std::string quoted = std::string("'") + value + "'";
        EXPECT_NE(p.req.error.find(quoted), std::string::npos)
            << shown(args) << ": " << p.req.error;
      }
    }
  }
}

// A FILE that follows its option, and lp's destination, are kept as typed.
TEST(OptionValues, AFileOrDestinationIsKeptAsTyped) {
  std::span<const output_option> outputs = output_options();
  for (size_t k = 0; k < outputs.size(); ++k) {
    if (outputs[k].file != file_argument::required) {
      continue;
    }
    for (const std::string& form :
         forms_of(outputs[k].name, outputs[k].letter)) {
      for (const char* value : abbreviations) {
        strings args = with(example_options, {form, value});
        parsed p = parse(args);
        ASSERT_EQ(p.req.what, action::compare) << shown(args) << p.req.error;
        const output_request* out = output_asked(p.req, outputs[k].name);
        ASSERT_NE(out, nullptr) << shown(args);
        EXPECT_EQ(out->file, value) << shown(args);
      }
    }
  }
  for (const std::string& form : forms_of("destination", 'd')) {
    for (const char* value : abbreviations) {
      strings args = with(example_options, {"-P", form, value});
      parsed p = parse(args);
      ASSERT_EQ(p.req.what, action::compare) << shown(args) << p.req.error;
      EXPECT_EQ(p.req.destination, value) << shown(args);
    }
  }
}

// The same words as options are still written out in full.
TEST(OptionValues, TheSameWordsAsOptionsStandForTheirFirstMeaning) {
  EXPECT_EQ(parse({"--h"}).req.what, action::help);
  parsed p = parse({"--am", "90000", "--f", ".07", "--ar", ".045", "-s", ".01",
                    "-c", ".095", "-m", "360"});
  ASSERT_EQ(p.req.what, action::compare) << p.req.error;
  EXPECT_EQ(p.req.terms.fix_i, .07);
  EXPECT_EQ(p.req.terms.arm_i_r, .045);
  p = parse(with(example_without('f'), {"--fix", ".06"}));
  ASSERT_EQ(p.req.what, action::compare) << p.req.error;
  EXPECT_EQ(p.req.terms.fix_i, .06);
}

}  // namespace
