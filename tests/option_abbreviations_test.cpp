// Every abbreviation of a long option that the program took before the
// ARM's note had options still names the option it named then, though
// the new names begin the same way ("--in" was "--initial-months" alone,
// and "--index" begins so too); the new ones are taken where they name one
// option alone.
#include <getopt.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line/getopt_lists.h"
#include "command_line_words.h"
#include "option_parse.h"

namespace {

// The long options as they stood before the note's: the first thirteen,
// and all of them with the ARM's schedule, the costs and the other outputs.
const strings first_names = {"amount", "fixed-rate", "arm-rate",    "step",
                             "cap",    "months",     "summary",     "csv",
                             "chart",  "printout",   "destination", "help",
                             "version"};
const strings names_before = {
    "amount",    "fixed-rate",     "arm-rate",     "step",        "cap",
    "months",    "initial-months", "adjust-every", "first-step",  "fixed-costs",
    "arm-costs", "horizon",        "summary",      "csv",         "json",
    "chart",     "html",           "printout",     "destination", "help",
    "version"};

// The one name of `names` that `word` begins, or "" for none or several.
std::string only_one(const strings& names, const std::string& word) {
  std::string found;
  int count = 0;
  for (const std::string& n : names) {
    if (n.compare(0, word.size(), word) == 0) {
      found = n;
      ++count;
    }
  }
  return count == 1 ? found : "";
}

// What "--word" meant before the note's options: the option of that name;
// else the one it abbreviated among the first names, when it began one of
// them, else among all of them; "" when it named none or several.
std::string meaning_before(const std::string& word) {
  for (const std::string& n : names_before) {
    if (n == word) {
      return n;
    }
  }
  for (const strings* names : {&first_names, &names_before}) {
    for (const std::string& n : *names) {
      if (n.compare(0, word.size(), word) == 0) {
        return only_one(*names, word);
      }
    }
  }
  return "";
}

// What the option reader makes of "--word" now, followed by a value: the
// long option getopt finds once the old abbreviations are spelled out, or
// "" when it refuses the word.
std::string meaning_now(const std::string& word) {
  option_lists lists = getopt_lists();
  strings words = {"loancompare", "--" + word, "1"};
  std::vector<char*> args;
  for (std::string& w : words) {
    args.push_back(w.data());
  }
  args.push_back(nullptr);
  std::vector<std::string> spelled;
  spell_out_first_names(lists, args, spelled);
  optind = 0;
  opterr = 0;
  int index = -1;
  int c = getopt_long(static_cast<int>(words.size()), args.data(),
                      lists.short_options.c_str(), lists.long_options.data(),
                      &index);
  if (c == '?' || c == ':' || index < 0) {
    return "";
  }
  return lists.long_options[static_cast<size_t>(index)].name;
}

// Words, what they meant before and what they mean now ("" for refused,
// as ambiguous).
TEST(OptionAbbreviations, BeforeAndAfterTheNotesOptions) {
  const struct {
    const char* word;
    const char* before;
    const char* now;
  } cases[] = {
      {"i", "initial-months", "initial-months"},
      {"in", "initial-months", "initial-months"},
      {"ini", "initial-months", "initial-months"},
      {"ind", "", ""},  // --index or --index-path
      {"index", "", "index"},
      {"index-", "", "index-path"},
      {"m", "months", "months"},
      {"ma", "", "margin"},
      {"f", "fixed-rate", "fixed-rate"},
      {"fi", "fixed-rate", "fixed-rate"},
      {"fir", "first-step", "first-step"},
      {"fl", "", "floor"},
      {"s", "", ""},  // --step or --summary, from the first
      {"st", "step", "step"},
      {"sc", "", "scenario"},
      {"r", "", ""},      // --rounding or --round-to
      {"round", "", ""},  // the same
      {"roundi", "", "rounding"},
      {"round-", "", "round-to"},
      {"h", "help", "help"},
      {"ho", "horizon", "horizon"},
      {"ar", "arm-rate", "arm-rate"},
      {"arm-c", "arm-costs", "arm-costs"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(meaning_before(c.word), c.before) << "--" << c.word;
    EXPECT_EQ(meaning_now(c.word), c.now) << "--" << c.word;
  }
}

// Every abbreviation of every long name there was that named an option
// still names it.
TEST(OptionAbbreviations, EveryOldAbbreviationKeepsItsMeaning) {
  for (const std::string& name : names_before) {
    for (size_t n = 1; n <= name.size(); ++n) {
      std::string word = name.substr(0, n);
      std::string before = meaning_before(word);
      if (!before.empty()) {
        EXPECT_EQ(meaning_now(word), before) << "--" << word;
      }
    }
  }
  // And through the whole reader, into the terms.
  for (const strings& words :
       {strings{"--in", "60"}, strings{"--i=60"}, strings{"--ini", "60"}}) {
    parsed p = parse(with(example_options, words));
    ASSERT_EQ(p.req.what, command_request::action::compare)
        << shown(words) << p.req.error;
    EXPECT_EQ(p.req.terms.initial_months, 60) << shown(words);
  }
}

}  // namespace
