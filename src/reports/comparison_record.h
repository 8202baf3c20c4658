// The record of one pass's results: everything the outputs state of a walk
// of the months, gathered as the months come and finished once at the end.
// The writers (summary, CSV, JSON, chart, HTML page, printout) only format
// it: every figure, comparison and statement is made here, from the
// figures as shown (comparison_results.h), and nowhere else.
//
// A record is one pass over one plan of the ARM's rates. Several courses
// of the rate compared side by side are several records, one a pass; a new
// section of what the outputs state is one more member, filled in
// record_month() or record_end().
#ifndef LOANCOMPARE_REPORTS_COMPARISON_RECORD_H_
#define LOANCOMPARE_REPORTS_COMPARISON_RECORD_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "comparison/arm_scenario.h"
#include "comparison/cents_ledger.h"
#include "comparison/loan_estimate_figures.h"
#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "reports/comparison_results.h"
#include "reports/month_cents.h"
#include "reports/month_split.h"

// What the stage is asked to gather: the terms of the pass, the months
// named for the horizon table besides the usual ones, and whether every
// month is kept (for the outputs written from the whole term at once),
// and each kept month's sums of money as shown in cents and its interest
// and principal, with up-front costs its standing too (for the outputs
// that write the month record's columns).
struct results_request {
  loan_terms terms;
  std::vector<int> horizon;  // as named (--horizon), in any order
  bool keep_months = false;
  bool keep_costs = true;   // with keep_months, each month's cents too
  bool keep_splits = true;  // with keep_months and keep_costs, each month's
                            // interest and principal (month_split)
  // The terms as the Loan Estimate reads them, where its section or the
  // cents ledger is wanted; with them, `ledger` says which ledger the
  // months follow: the exact pass, or each loan's cents ledger (the fixed
  // loan's, and the ARM's in the worst case), which needs terms the Loan
  // Estimate takes (estimate_fault_of() none) and the worst case without
  // a plan of its own (else the months follow the exact pass).
  std::optional<estimate_terms> estimate = std::nullopt;
  ledger_kind ledger = ledger_kind::exact;
  // The course of the ARM's rate the pass follows, and whether the user
  // named it (--scenario): the outputs then say so in full (the CSV's
  // column, the JSON's array). `plan` is that course's rates; without it
  // the pass is the worst case of the terms' own rate-cap plan.
  scenario_kind scenario = scenario_kind::worst;
  bool scenario_named = false;
  std::optional<rate_plan> plan = std::nullopt;
};

// The few words that say which course of the ARM's rate a record
// follows: "worst case: every adjustment as high as the caps allow".
std::string scenario_words(scenario_kind kind);

// A month of the horizon table: what each loan has cost by then and still
// owes (`s`), which has cost less and by how much.
struct horizon_row {
  month_standing s;
  cheaper_loan cheaper = cheaper_loan::cannot_tell;
  std::string by;     // cheaper_amount(): "1234.56", "0.00", "" (cannot tell)
  std::string words;  // for people, the amount grouped: "fixed, 1,234.56",
                      // "ARM, 0.01", "neither", "cannot tell"
};

// The summary's statements in words. The break-even and the whole term's
// verdict are broken into lines of at most 72 characters where the summary
// breaks them, each line ended by "\n"; the others are one line each,
// without "\n", for the outputs to break as they need. They are for
// people: money in them has its digits grouped ("164,576.22").
struct result_statements {
  std::string schedule;         // the ARM's schedule, without a full stop
  std::string cap_note;         // the cap below the start, or empty
  std::string break_even;       // the break-even and its course
  std::string whole_term;       // which loan costs less over the whole term
  std::string highest;          // the ARM's highest payment, one line, no "\n"
  std::string horizon_heading;  // the horizon table's caption, one line
  std::string ledger;  // the ledger in force, in the cents ledger; else
                       // empty (the exact figures say nothing of it)
};

// Everything the outputs state of a pass. Filled by record_month() month
// by month and finished by record_end(); the members under "at the end"
// hold only after it.
struct comparison_record {
  loan_terms terms;
  bool costs = false;         // either loan has up-front costs (with_costs())
  bool custom = false;        // the ARM's schedule is not the yearly one
  std::vector<int> horizon;   // the horizon table's months, rising, each once
  bool keeps_months = false;  // every month is kept in `months`
  bool keeps_costs = false;   // ... and with costs each one's standing
  ledger_kind ledger = ledger_kind::exact;  // the ledger the months follow
  // The Loan Estimate's section, where asked for (its `fault` none or
  // the reason it cannot be made).
  std::optional<loan_estimate_figures> estimate;
  scenario_kind scenario = scenario_kind::worst;  // the course it follows
  bool scenario_named = false;  // named by the user (results_request)
  std::string scenario_words;   // scenario_words(scenario)

  // Month by month.
  month_figures first;               // month 1; j is 0 before it is noted
  month_figures last;                // the latest month noted
  std::vector<month_figures> rises;  // every month in which the ARM's rate
                                     // or payment changed to one that shows
                                     // new (the payments' schedule)
  month_figures highest;             // the first month the highest ARM
                                     // payment shows in
  break_even_course course;          // the ARM's cost to date against the
                                     // fixed loan's, as shown
  std::vector<horizon_row> horizon_rows;  // the horizon's months, as noted
  std::vector<month_figures> months;      // every month, when kept
  // With costs, and when asked (keep_costs), also each kept month's
  // standing; the outputs that write each month's costs to date read it.
  std::vector<month_standing> standings;
  // With its costs asked for (keep_costs), each kept month's sums of money
  // as shown (month_cents), which the outputs write.
  bool keeps_cents = false;
  std::vector<month_cents> cents;
  // When asked (keep_splits), each kept month's interest and principal.
  bool keeps_splits = false;
  std::vector<month_split> splits;

  // At the end.
  int break_even = 0;      // the month named as the break-even (0: none)
  int first_dearer = 0;    // the first month the ARM's cost to date shows
                           // above the fixed loan's, which the chart marks
  month_standing closing;  // the last month's standing
  term_totals totals;      // the whole term's totals, as shown
  // Which loan costs less over the whole term, as the closing standing
  // shows it, and by how much (cheaper_amount(): "1234.56", "0.00", or
  // empty when it cannot tell).
  cheaper_loan term_cheaper = cheaper_loan::cannot_tell;
  std::string term_by;
  result_statements words;
};

// The months after which the summary compares the loans as if sold or
// refinanced: 1, 2, 3, 5, 7, 10, 15, 20, 25 and 30 years where they fall
// within a term of `length` months, the term's last month, and each of
// `extra` within the term; rising, each once.
std::vector<int> horizon_months(int length, const std::vector<int>& extra);

// A record for `req`, before its first month.
comparison_record record_begin(const results_request& req);

// Notes month `f`, the month after the latest one noted, and keeps it
// (its cents, its split, and with costs its standing too) when the record
// keeps its months. The split is `split` where given (a cents ledger's
// own), else the exact ledger's, from the figures as shown (split_of()).
void record_month(comparison_record& r, const month_figures& f,
                  const month_split* split = nullptr);

// Finishes the record once every month is noted.
void record_end(comparison_record& r);

// The one walk of the months for `req`: the payments, a pass from month
// 1 to the term (on `req.plan`, else the worst case, as the dialogue's),
// each month noted, and the record finished; in the cents ledger, the
// months of the cents ledgers instead (cents_month()).
comparison_record results_of(const results_request& req);

// Month `j` (1 to the term) of the ARM's ledger `arm` and the fixed
// loan's `fixed` as month figures, each sum its cents as a double: the
// payment made, the interest to date, what is owed, the cost to date (the
// interest to date and the costs, `arm_costs` and `fixed_costs` in
// cents); the ARM's rate the decimal's double; `rose` where the rate is
// not the month before's. `split` is set to the month's interest and
// principal.
month_figures cents_month(const cents_ledger& arm, const cents_ledger& fixed,
                          std::int64_t arm_costs, std::int64_t fixed_costs,
                          int j, month_split& split);

// The finished record of `months` (months 1 to n of a pass, in order).
comparison_record record_of(const results_request& req,
                            const std::vector<month_figures>& months);

#endif  // LOANCOMPARE_REPORTS_COMPARISON_RECORD_H_
