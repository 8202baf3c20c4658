// --ledger names the ledger the figures follow, exact or cents, in every
// form an option's value takes; any other name is a usage error that
// quotes it, as any other option's bad value.
#include <gtest/gtest.h>

#include <string>

#include "command_line_words.h"
#include "comparison/cents_ledger.h"
#include "option_parse.h"

namespace {

using action = command_request::action;

TEST(LedgerOption, NamesTheLedgerTheFiguresFollow) {
  parsed plain = parse(example_options);
  ASSERT_EQ(plain.req.what, action::compare) << plain.req.error;
  EXPECT_EQ(plain.req.ledger, ledger_kind::exact);
  const struct {
    strings words;
    ledger_kind ledger;
  } cases[] = {
      {{"--ledger=cents"}, ledger_kind::cents},
      {{"--ledger", "cents"}, ledger_kind::cents},
      {{"--led=cents"}, ledger_kind::cents},
      {{"--ledger=exact"}, ledger_kind::exact},
      {{"-C", "--ledger", "cents"}, ledger_kind::cents},
  };
  for (const auto& c : cases) {
    strings args = with(example_options, c.words);
    parsed p = parse(args);
    ASSERT_EQ(p.req.what, action::compare) << shown(args) << p.req.error;
    EXPECT_EQ(p.req.ledger, c.ledger) << shown(args);
  }
}

TEST(LedgerOption, AnyOtherNameIsAUsageError) {
  for (const char* name :
       {"", "Cents", "cent", "exactly", "servicer", "0", "cents "}) {
    strings args = with(example_options, {std::string("--ledger=") + name});
    parsed p = parse(args);
    EXPECT_EQ(p.req.what, action::usage_error) << shown(args);
    EXPECT_EQ(p.req.error,
              std::string("--ledger '") + name + "' is not exact or cents")
        << shown(args);
  }
  strings twice = with(example_options, {"--ledger=cents", "--ledger=exact"});
  parsed p = parse(twice);
  EXPECT_EQ(p.req.what, action::usage_error);
  EXPECT_EQ(p.req.error, "--ledger is given twice");
}

}  // namespace
