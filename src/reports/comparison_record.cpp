// The results of a pass, gathered month by month and finished once.
#include "reports/comparison_record.h"

#include <algorithm>

#include "comparison/arm_schedule.h"
#include "comparison/payments.h"
#include "comparison/run_state.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"
#include "reports/summary_sentences.h"

std::vector<int> horizon_months(int length, const std::vector<int>& extra) {
  std::vector<int> months;
  for (int years : {1, 2, 3, 5, 7, 10, 15, 20, 25, 30}) {
    if (years * 12 <= length) {
      months.push_back(years * 12);
    }
  }
  // A `length` below 1 gives an empty list, since no candidate can pass its check. For 40 months
  // with `extra` {24, 50} the candidates are 12, 24, 36, 40 and 24 again, and the result is 12,
  // 24, 36, 40.
  if (length >= 1) {
    months.push_back(length);
  }
  for (int m : extra) {
    if (m >= 1 && m <= length) {
      months.push_back(m);
    }
  }
  // std::unique() drops only neighbouring duplicates, so the sort has to come first.
  // record_month() also depends on this order: it compares each month with the next unfilled entry
  // alone.
  std::sort(months.begin(), months.end());
  months.erase(std::unique(months.begin(), months.end()), months.end());
  return months;
}

std::string scenario_words(scenario_kind kind) {
  switch (kind) {
    case scenario_kind::unchanged:
      return "index unchanged: the rate moves toward the index plus the "
             "margin as far as the caps allow";
    case scenario_kind::best:
      return "best case: every adjustment as low as the caps allow, down to "
             "the floor";
    case scenario_kind::path:
      return "index path: the rate follows the index month by month as far "
             "as the caps allow";
    // The worst case leaves the switch for the return below it, so the function returns words
    // whatever value `kind` holds.
    case scenario_kind::worst:
      break;
  }
  return "worst case: every adjustment as high as the caps allow";
}

comparison_record record_begin(const results_request& req) {
  comparison_record r;
  r.terms = req.terms;
  r.costs = with_costs(req.terms);
  r.custom = !yearly_schedule(req.terms);
  r.horizon = horizon_months(req.terms.length, req.horizon);
  r.keeps_months = req.keep_months;
  // Standings are kept only where there are up-front costs, while the cents are kept with or
  // without them. Splits hang on the cents, because split_of() reads the month's cents and those
  // of the month before.
  r.keeps_costs = req.keep_months && req.keep_costs && r.costs;
  r.keeps_cents = req.keep_months && req.keep_costs;
  r.keeps_splits = r.keeps_cents && req.keep_splits;
  r.scenario = req.scenario;
  r.scenario_named = req.scenario_named;
  r.scenario_words = scenario_words(req.scenario);
  if (r.keeps_months) {
    // A negative length would become a huge size_t in the cast and make reserve() throw, so it
    // counts as 0 here.
    size_t n = req.terms.length > 0 ? static_cast<size_t>(req.terms.length) : 0;
    r.months.reserve(n);
    if (r.keeps_costs) {
      r.standings.reserve(n);
    }
    if (r.keeps_cents) {
      r.cents.reserve(n);
    }
    if (r.keeps_splits) {
      r.splits.reserve(n);
    }
  }
  return r;
}

void record_month(comparison_record& r, const month_figures& f,
                  const month_split* split) {
  // `first.j` still 0 means that no month has been noted. The first month also seeds `highest`, so
  // that the comparison further down has something to measure against.
  if (r.first.j == 0) {
    r.first = f;
    r.highest = f;
  }
  r.last = f;
  if (f.rose) {
    // A change that shows the same rate and payment as the one before says
    // nothing new.
    const month_figures& before = r.rises.empty() ? r.first : r.rises.back();
    // With no rise listed yet, `before` is month 1, which may be `f` itself; the test on `j` keeps
    // that month out of the list. Later changes are measured against the last listed rise, not the
    // month before, so small changes that do not show at first are listed once together they do.
    if (f.j != before.j &&
        (percent_text(f.arm_i) != percent_text(before.arm_i) ||
         compare_shown(f.month_arm, before.month_arm) != 0)) {
      r.rises.push_back(f);
    }
  }
  // The plain comparison spares the shown one while the payment stays the same. A later month
  // replaces `highest` only by showing above it, so of equal payments the earliest stays.
  if (f.month_arm != r.highest.month_arm &&
      shown_above(f.month_arm, r.highest.month_arm)) {
    r.highest = f;
  }
  // A month's standing, its costs to date in cents, is made only where it
  // is kept; elsewhere the order of the costs is enough.
  size_t kept = r.horizon_rows.size();
  // The number of rows already made is the index of the next horizon month. With a horizon of {12,
  // 24} and one row made, only month 24 can match. A skipped month would therefore block every row
  // after it, which is why months must be noted in order.
  bool in_horizon = kept < r.horizon.size() && r.horizon[kept] == f.j;
  bool dearer = cost_order(r.terms, f) == 1;
  if (!in_horizon && !(r.keeps_costs) && !standing_kept(r.course, dearer)) {
    note_order(r.course, dearer);
  } else {
    month_standing standing = standing_of(r.terms, f);
    note_standing(r.course, standing);
    if (in_horizon) {
      horizon_row row;
      row.s = standing;
      r.horizon_rows.push_back(std::move(row));
    }
    if (r.keeps_costs) {
      r.standings.push_back(standing);
    }
  }
  if (r.keeps_cents) {
    // `f` is not yet in `months`, nor `c` in `cents`, so back() is the month before in both. Both
    // are appended only after the split is made, and moving either up would pair the month with
    // itself.
    month_cents c = r.cents.empty()
                        ? month_cents_of(f)
                        : month_cents_of(f, r.months.back(), r.cents.back());
    if (r.keeps_splits && split) {
      r.splits.push_back(*split);
    } else if (r.keeps_splits) {
      // Month 1 has no month before it, which split_of() is told by null pointers. It writes its
      // result straight into the new last element of `splits`.
      bool month_1 = r.months.empty();
      split_of(f, c, month_1 ? nullptr : &r.months.back(),
               month_1 ? nullptr : &r.cents.back(), r.terms.loan,
               r.splits.emplace_back());
    }
    r.cents.push_back(c);
  }
  if (r.keeps_months) {
    r.months.push_back(f);
  }
}

void record_end(comparison_record& r) {
  r.break_even = named_break_even(r.course);
  // This can name a month where `break_even` is 0: an ARM dearer in every month from the first has
  // 1 here and 0 there.
  r.first_dearer = r.course.has_break_even ? r.course.break_even.f.j : 0;
  // The closing standing comes before the totals and the verdict, which are read from it. The
  // statements come last, as some of them are given the whole record and need its figures
  // finished.
  r.closing = standing_of(r.terms, r.last);
  r.totals = totals_of(r.terms, r.closing);
  r.term_cheaper = cheaper_of(r.closing);
  r.term_by = cheaper_amount(r.closing);
  for (horizon_row& row : r.horizon_rows) {
    row.cheaper = cheaper_of(row.s);
    row.by = cheaper_amount(row.s);
    row.words = cheaper_words(row.cheaper, grouped_shown(row.by));
  }
  result_statements& w = r.words;
  w.schedule = arm_schedule_words(r.terms);
  w.cap_note = cap_below_start_text(r.terms);
  w.break_even = break_even_text(r);
  w.whole_term = whole_term_text(r);
  w.highest = highest_payment_text(r.highest);
  w.ledger = r.ledger == ledger_kind::cents
                 ? "Ledger: each loan kept in whole cents, as a servicer "
                   "keeps it: each payment and each month's interest "
                   "rounded to the cent, the last payment what is left."
                 : "";
  w.horizon_heading =
      r.costs ? "Sold or refinanced after so many months: what each loan has "
                "cost by then (interest and up-front costs), what is still "
                "owed, and which has cost less"
              : "Sold or refinanced after so many months: what each loan has "
                "cost by then (the interest paid), what is still owed, and "
                "which has cost less";
}

comparison_record record_of(const results_request& req,
                            const std::vector<month_figures>& months) {
  // Only what record_begin() takes from the request counts here: its estimate, ledger and plan are
  // not used, and the record stays on the exact ledger. No split is passed on, so any splits kept
  // come from split_of().
  comparison_record r = record_begin(req);
  for (const month_figures& f : months) {
    record_month(r, f);
  }
  record_end(r);
  return r;
}

namespace {

double dollars(std::int64_t cents) {
  return static_cast<double>(cents) / 100;
}

}  // namespace

month_figures cents_month(const cents_ledger& arm, const cents_ledger& fixed,
                          std::int64_t arm_costs, std::int64_t fixed_costs,
                          int j, month_split& split) {
  // `j` counts from 1 and the ledgers from 0. at() throws where a ledger has no such month, so the
  // plain index used for `rose` below is reached only with month `j` present.
  const ledger_month& a = arm.months.at(static_cast<size_t>(j) - 1);
  const ledger_month& x = fixed.months.at(static_cast<size_t>(j) - 1);
  month_figures f;
  f.j = static_cast<int16_t>(j);
  // Month 12 is year 1, month 12; month 13 is year 2, month 1, and begins a year.
  f.year = static_cast<int16_t>((j - 1) / 12 + 1);
  f.month_of_year = static_cast<int16_t>((j - 1) % 12 + 1);
  f.year_begins = f.month_of_year == 1;
  f.rose = j > 1 && a.yearly != arm.months[static_cast<size_t>(j) - 2].yearly;
  f.arm_i = to_double(a.yearly);
  f.month_arm = dollars(a.payment);
  f.month = dollars(x.payment);
  f.total_I_arm = dollars(a.interest_to_date);
  f.total_I_fix = dollars(x.interest_to_date);
  f.balance_arm = dollars(a.owed);
  f.balance_fix = dollars(x.owed);
  // The costs are added while both are still whole cents, so the sum is exact and only the final
  // division rounds.
  f.cost_arm = dollars(a.interest_to_date + arm_costs);
  f.cost_fix = dollars(x.interest_to_date + fixed_costs);
  split = {part_in_cents(a.interest), part_in_cents(a.principal),
           part_in_cents(x.interest), part_in_cents(x.principal)};
  return f;
}

comparison_record results_of(const results_request& req) {
  const loan_terms& terms = req.terms;
  comparison_record r = record_begin(req);
  if (req.estimate) {
    r.estimate = loan_estimate_of(*req.estimate);
  }
  // The cents ledgers follow the worst case alone.
  if (req.ledger == ledger_kind::cents && r.estimate &&
      r.estimate->fault == estimate_fault::none &&
      req.scenario == scenario_kind::worst) {
    r.ledger = ledger_kind::cents;
    const cents_ledger& arm = r.estimate->arm_worst;
    const cents_ledger& fixed = r.estimate->fixed.ledger;
    for (int month = 1; month <= terms.length; ++month) {
      month_split split;
      month_figures f = cents_month(arm, fixed, req.estimate->arm_costs,
                                    req.estimate->fixed_costs, month, split);
      record_month(r, f, &split);
    }
  } else {
    // One run_state serves the whole pass: the payments and the start of the pass are set up in it
    // before the first compute_month(), and the months then run from 1 upwards, as record_month()
    // needs.
    run_state st;
    compute_payments(terms, st);
    if (req.plan) {
      start_pass(terms, *req.plan, st);
    } else {
      start_pass(terms, st);
    }
    for (int month = 1; month <= terms.length; ++month) {
      record_month(r, compute_month(terms, st, month));
    }
  }
  record_end(r);
  return r;
}
