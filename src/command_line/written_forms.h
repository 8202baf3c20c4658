// Terms as people write them: money with thousands separators, rates as
// percents, and the names lenders give their ARMs, turned into the plain
// forms the option reader takes.
#ifndef LOANCOMPARE_COMMAND_LINE_WRITTEN_FORMS_H_
#define LOANCOMPARE_COMMAND_LINE_WRITTEN_FORMS_H_

#include <optional>
#include <string>
#include <string_view>

// The plain number that a sum of money written `text` is: a leading `$`
// and the thousands separators taken away ("$400,000.00" gives
// "400000.00"). Separators must stand between groups of three digits
// before the point, the first group of one to three ("1,234,567.5");
// "4,00,000" and "400,00" are no sum of money, and give nullopt. Text with
// neither `$` nor `,` is given back as it is.
std::optional<std::string> plain_money(std::string_view text);

// The fraction that a percent written `text` is, as text: digits with at
// most one point and an optional sign, then `%`, the point moved two
// places to the left ("6.5%" gives "0.065", ".125%" gives "0.00125"), so
// that reading it gives the very double that the fraction written out
// does. Text without a `%` at its end is given back as it is; nullopt for
// any other text ending in `%`.
std::optional<std::string> percent_as_fraction(std::string_view text);

// The same for a number of percentage points with no `%` ("2" gives
// "0.02"): digits with at most one point, no sign.
std::optional<std::string> points_as_fraction(std::string_view text);

// An ARM named as lenders name it, "5/1" or "5/6": a fixed period of whole
// years, then an adjustment every year (1) or every six months (6).
struct hybrid_name {
  int initial_months = 0;
  int interval = 0;
};

// `text` read as I/A: I whole years from 1 to 2730 (the longest term), A 1
// or 6; nullopt for anything else.
std::optional<hybrid_name> read_hybrid(std::string_view text);

// An ARM's caps as lenders write them, "2/2/5": in percentage points, the
// largest change at the first adjustment, at every later one, and over
// the life of the loan, each as the fraction's text.
struct caps_name {
  std::string first;
  std::string later;
  std::string life;
};

// `text` read as F/L/LIFE, three numbers of percentage points (digits with
// at most one point); nullopt for anything else.
std::optional<caps_name> read_caps(std::string_view text);

#endif  // LOANCOMPARE_COMMAND_LINE_WRITTEN_FORMS_H_
