// What the summary says of a pass in words: the ARM's schedule, the
// break-even, the whole term's totals and verdict, the highest payment and
// which loan has cost less by a month. The summary and the HTML page both
// say it with these, in the same words and figures.
#ifndef LOANCOMPARE_REPORTS_SUMMARY_SENTENCES_H_
#define LOANCOMPARE_REPORTS_SUMMARY_SENTENCES_H_

#include <string>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "reports/comparison_record.h"
#include "reports/comparison_results.h"

// The ARM's schedule in a person's words, without a closing full stop:
// "5.5000 % for 60 months (5 years), then adjusted every 6 months: at most
// 2 points the first time and 1 point after that, never above 10.5000 %".
std::string arm_schedule_words(const loan_terms& terms);

// "The cap lies below the starting rate, so the ARM's rate never
// changes." when it does, else empty.
std::string cap_below_start_text(const loan_terms& terms);

// "month 75 (year 7, month 3)".
std::string month_in_term(const month_figures& f);

// The years and months of `n` months, short: "5 yrs", "7 yrs 4 mos",
// "1 mo".
std::string years_short(int n);

// Which loan has cost less, in a word: "fixed", "ARM", "neither", or
// "cannot tell" when either cost is not finite.
std::string cheaper_name(cheaper_loan cheaper);

// Which loan has cost less, and by how much (`by`, cheaper_amount()), in
// words: "fixed, 12.34", "ARM, 0.01", "neither" or "cannot tell" as
// cheaper_name() says them.
std::string cheaper_words(cheaper_loan cheaper, const std::string& by);

// The break-even in words: when the ARM's cost to date (its interest to
// date, without costs) first shows above the fixed loan's (the record's
// course), and how it goes on from there. Lines of at most 72 characters,
// each ended by "\n".
std::string break_even_text(const comparison_record& r);

// How the whole term's shown totals compare (the record's closing
// standing and totals): "Over the whole term the ARM costs 39018.21 more
// in interest than the fixed loan." Lines as above.
std::string whole_term_text(const comparison_record& r);

// "The ARM's payment can go as high as 2605.20 at 10.5000 % from month 79
// (year 7)." on one line, of the month `h` it shows first in.
std::string highest_payment_text(const month_figures& h);

// `text` broken into lines of at most 72 characters at its blanks, each
// line after `indent` and ended by "\n"; a word longer than a line stands
// alone.
std::string wrapped(const std::string& text, const std::string& indent);

// `text` right-aligned in `width` characters (as it is when wider).
std::string right_aligned(const std::string& text, size_t width);

// `text` left-aligned in `width` characters (as it is when wider).
std::string left_aligned(const std::string& text, size_t width);

#endif  // LOANCOMPARE_REPORTS_SUMMARY_SENTENCES_H_
