// The JSON document: the terms, the payments, the summary and the months.
#include "reports/table_json.h"

#include <cmath>

#include "comparison/arm_schedule.h"
#include "reports/comparison_results.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"

namespace {

// A figure shown with `decimals` decimals, or null.
void add_number(report_text& t, double x, int decimals) {
  if (std::isfinite(x)) {
    add_fixed(t, x, decimals);
  } else {
    add_text(t, "null");
  }
}

std::string number(double x, int decimals) {
  report_text t;
  add_number(t, x, decimals);
  return t.c_str();
}

std::string money(double x) {
  return number(x, 2);
}

std::string percent(double rate) {
  return number(rate * 100, 4);
}

std::string whole(int n) {
  report_text t;
  add_whole(t, n);
  return t.c_str();
}

// A shown sum ("123.45", "inf", "-nan") as a JSON number, or null.
std::string shown_number(const std::string& shown) {
  return shown.find('n') == std::string::npos ? shown : "null";
}

// A cost to date as shown, or null when it is not finite.
void add_json_cost(report_text& t, const shown_cost& c) {
  if (cost_finite(c)) {
    add_cost(t, c);
  } else {
    add_text(t, "null");
  }
}

// `"name": value`, and the comma before it unless it is the first.
std::string member(const char* name, const std::string& value,
                   bool first = false) {
  return std::string(first ? "" : ",") + "\"" + name + "\":" + value;
}

std::string loans(const std::string& fixed, const std::string& arm) {
  return std::string("{") + member("fixed", fixed, true) + member("arm", arm) +
         "}";
}

std::string terms_object(const loan_terms& terms, const summary_notes& notes) {
  arm_schedule s = arm_schedule_of(terms);
  std::string horizon;
  for (int m : notes.horizon) {
    horizon += horizon.empty() ? "" : ",";
    horizon += whole(m);
  }
  return std::string("{") + member("amount", money(terms.loan), true) +
         member("fixed_rate_percent", percent(terms.fix_i)) +
         member("arm_rate_percent", percent(terms.arm_i_r)) +
         member("initial_months", whole(s.initial_months)) +
         member("adjust_every", whole(s.interval)) +
         member("first_step_percent", percent(s.first_jump)) +
         member("step_percent", percent(s.jump)) +
         member("cap_percent", percent(terms.maximum)) +
         member("months", whole(terms.length)) +
         member("fixed_costs", money(terms.fix_costs)) +
         member("arm_costs", money(terms.arm_costs)) +
         member("horizon", "[" + horizon + "]") + "}";
}

std::string payment_object(const month_figures& f) {
  return std::string("{") + member("month", whole(f.j), true) +
         member("rate_percent", percent(f.arm_i)) +
         member("payment", money(f.month_arm)) + "}";
}

// Which loan has cost less by month `s`, from the shown costs to date.
std::string cheaper(const month_standing& s) {
  switch (cheaper_of(s)) {
    case cheaper_loan::fixed:
      return "\"fixed\"";
    case cheaper_loan::arm:
      return "\"arm\"";
    case cheaper_loan::neither:
      return "\"neither\"";
    case cheaper_loan::cannot_tell:
      break;
  }
  return "null";
}

std::string horizon_object(const month_standing& s) {
  std::string by = cheaper_amount(s);
  return std::string("{") + member("month", whole(s.f.j), true) +
         member("fixed_cost_to_date", shown_number(cost_text(s.fixed))) +
         member("fixed_balance", money(s.f.balance_fix)) +
         member("arm_cost_to_date", shown_number(cost_text(s.arm))) +
         member("arm_balance", money(s.f.balance_arm)) +
         member("cheaper", cheaper(s)) +
         member("by", by.empty() ? "null" : by) + "}";
}

std::string summary_object(const loan_terms& terms,
                           const summary_notes& notes) {
  const month_figures& last = notes.last;
  const month_figures& h = notes.highest;
  const break_even_course& course = notes.course;
  term_totals totals = totals_of(terms, standing_of(terms, last));
  std::string rows;
  for (const month_standing& s : notes.horizon_rows) {
    rows += rows.empty() ? "" : ",";
    rows += horizon_object(s);
  }
  return std::string("{") +
         member("highest_payment", money(h.month_arm), true) +
         member("highest_payment_month", whole(h.j)) +
         member("highest_rate_percent", percent(h.arm_i)) +
         member("fixed_payment", money(notes.first.month)) +
         member("total_interest",
                loans(money(last.total_I_fix), money(last.total_I_arm))) +
         member("costs",
                loans(money(terms.fix_costs), money(terms.arm_costs))) +
         member("total_cost", loans(shown_number(totals.all_fix),
                                    shown_number(totals.all_arm))) +
         member("total_paid", loans(shown_number(totals.paid_fix),
                                    shown_number(totals.paid_arm))) +
         member("break_even_month",
                course.has_break_even ? whole(course.break_even.f.j) : "null") +
         member("arm_dearer_every_month",
                course.has_break_even && course.dearer_every_month ? "true"
                                                                   : "false") +
         member("horizon", "[" + rows + "]") + "}";
}

}  // namespace

void json_month(std::string& out, const loan_terms& terms,
                const month_standing& s) {
  const month_figures& f = s.f;
  report_text t;
  add_text(t, out.empty() ? "{\"month\":" : ",\n{\"month\":");
  add_whole(t, f.j);
  add_text(t, ",\"year\":");
  add_whole(t, f.year);
  add_text(t, ",\"month_of_year\":");
  add_whole(t, f.month_of_year);
  add_text(t, ",\"arm_rate_percent\":");
  add_number(t, f.arm_i * 100, 4);
  add_text(t, ",\"arm_payment\":");
  add_number(t, f.month_arm, 2);
  add_text(t, ",\"fixed_payment\":");
  add_number(t, f.month, 2);
  add_text(t, ",\"arm_interest_to_date\":");
  add_number(t, f.total_I_arm, 2);
  add_text(t, ",\"fixed_interest_to_date\":");
  add_number(t, f.total_I_fix, 2);
  add_text(t, ",\"arm_balance\":");
  add_number(t, f.balance_arm, 2);
  add_text(t, ",\"fixed_balance\":");
  add_number(t, f.balance_fix, 2);
  if (with_costs(terms)) {
    add_text(t, ",\"arm_cost_to_date\":");
    add_json_cost(t, s.arm);
    add_text(t, ",\"fixed_cost_to_date\":");
    add_json_cost(t, s.fixed);
  }
  add_text(t, "}");
  out += t.view();
}

std::string json_document(const loan_terms& terms, const summary_notes& notes,
                          const std::string& months) {
  std::string payments = payment_object(notes.first);
  for (const month_figures& r : notes.rises) {
    payments += ",\n";
    payments += payment_object(r);
  }
  std::string out = std::string("{") +
                    member("terms", terms_object(terms, notes), true) + ",\n" +
                    member("payments", "[\n" + payments + "]", true) + ",\n" +
                    member("summary", summary_object(terms, notes), true) +
                    ",\n\"months\":[\n";
  out.reserve(out.size() + months.size() + 4);
  out += months;
  out += "]}\n";
  return out;
}
