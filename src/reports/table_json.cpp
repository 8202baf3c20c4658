// The JSON document: the terms, the payments, the summary and the months.
#include "reports/table_json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "reports/comparison_results.h"
#include "reports/estimate_text.h"
#include "reports/figure_text.h"
#include "reports/month_columns.h"
#include "reports/month_row.h"
#include "reports/shown_figures.h"
#include "reports/term_rows.h"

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

// Every term under its key (term_rows.h), and the horizon's months.
std::string terms_object(const comparison_record& r) {
  std::string out = "{";
  for (const term_row& row : term_rows()) {
    if (row.json_key == nullptr) {
      continue;
    }
    double x = row.figure(r.terms);
    std::string value;
    switch (row.form) {
      case term_form::money:
        value = money(x);
        break;
      case term_form::percent:
      case term_form::points:
        value = percent(x);
        break;
      case term_form::months:
      case term_form::term:
        value = whole_text(static_cast<int>(x));
        break;
    }
    out += member(row.json_key, value, out.size() == 1);
  }
  std::string horizon;
  for (int m : r.horizon) {
    horizon += horizon.empty() ? "" : ",";
    horizon += whole_text(m);
  }
  return out + member("horizon", "[" + horizon + "]") + "}";
}

std::string payment_object(const month_figures& f) {
  return std::string("{") + member("month", whole_text(f.j), true) +
         member("rate_percent", percent(f.arm_i)) +
         member("payment", money(f.month_arm)) + "}";
}

// Which loan has cost less, as a JSON value.
std::string cheaper(cheaper_loan c) {
  switch (c) {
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

std::string horizon_object(const horizon_row& row) {
  const month_standing& s = row.s;
  const std::string& by = row.by;
  return std::string("{") + member("month", whole_text(s.f.j), true) +
         member("fixed_cost_to_date", shown_number(cost_text(s.fixed))) +
         member("fixed_balance", money(s.f.balance_fix)) +
         member("arm_cost_to_date", shown_number(cost_text(s.arm))) +
         member("arm_balance", money(s.f.balance_arm)) +
         member("cheaper", cheaper(row.cheaper)) +
         member("by", by.empty() ? "null" : by) + "}";
}

// A loan's five-year totals, or null.
std::string five_years(const loan_disclosure* d) {
  if (d == nullptr) {
    return "null";
  }
  return std::string("{") +
         member("paid", cents_money(d->in_5_years.paid), true) +
         member("principal_paid", cents_money(d->in_5_years.principal_paid)) +
         "}";
}

// The Loan Estimate's members of the summary (estimate_text.h): each
// loan's APR and TIP in percent with 3 decimals, its five-year totals and
// the projected payments to the cent; null where a figure is not shown.
std::string estimate_members(const comparison_record& r) {
  const loan_estimate_figures* e =
      r.estimate && r.estimate->fault == estimate_fault::none ? &*r.estimate
                                                              : nullptr;
  const loan_disclosure* fixed = e ? &e->fixed : nullptr;
  const loan_disclosure* arm = e && e->arm ? &*e->arm : nullptr;
  auto apr = [](const loan_disclosure* d) {
    return d && d->apr ? thousandths_text(d->apr->thousandths)
                       : std::string("null");
  };
  auto tip = [](const loan_disclosure* d) {
    return d ? thousandths_text(d->tip) : std::string("null");
  };
  std::string periods;
  if (e) {
    for (const estimate_period& p : e->projected) {
      const projected_period& c = p.cents;
      periods += periods.empty() ? "" : ",";
      periods += std::string("{") +
                 member("from_month", whole_text(c.from_month), true) +
                 member("to_month", whole_text(c.to_month)) +
                 member("fixed", cents_money(c.fixed.highest)) +
                 member("arm_min",
                        c.arm_min ? cents_money(c.arm_min->lowest) : "null") +
                 member("arm_max", cents_money(c.arm_max.highest)) + "}";
    }
  }
  return member("apr_percent", loans(apr(fixed), apr(arm))) +
         member("tip_percent", loans(tip(fixed), tip(arm))) +
         member("in_5_years", loans(five_years(fixed), five_years(arm))) +
         member("projected_payments", "[" + periods + "]");
}

std::string summary_object(const comparison_record& r, bool estimate) {
  const loan_terms& terms = r.terms;
  const month_figures& last = r.last;
  const month_figures& h = r.highest;
  const break_even_course& course = r.course;
  const term_totals& totals = r.totals;
  std::string rows;
  for (const horizon_row& row : r.horizon_rows) {
    rows += rows.empty() ? "" : ",";
    rows += horizon_object(row);
  }
  return std::string("{") +
         member("highest_payment", money(h.month_arm), true) +
         member("highest_payment_month", whole_text(h.j)) +
         member("highest_rate_percent", percent(h.arm_i)) +
         member("fixed_payment", money(r.first.month)) +
         member("total_interest",
                loans(money(last.total_I_fix), money(last.total_I_arm))) +
         member("costs",
                loans(money(terms.fix_costs), money(terms.arm_costs))) +
         member("total_cost", loans(shown_number(totals.all_fix),
                                    shown_number(totals.all_arm))) +
         member("total_paid", loans(shown_number(totals.paid_fix),
                                    shown_number(totals.paid_arm))) +
         member("break_even_month",
                r.first_dearer != 0 ? whole_text(r.first_dearer) : "null") +
         member("arm_dearer_every_month",
                course.has_break_even && course.dearer_every_month ? "true"
                                                                   : "false") +
         member("horizon", "[" + rows + "]") +
         member("ledger",
                r.ledger == ledger_kind::cents ? "\"cents\"" : "\"exact\"") +
         (estimate ? estimate_members(r) : std::string()) + "}";
}

// A shown column's key as it stands in a month ("{\"month\":",
// ",\"year\":", ...), and, where it is no longer than a block, in a block
// of its own, copied as one.
struct month_key {
  std::string text;
  char block[figure_block] = {};
};

// The keys of the `columns` shown, in order.
std::vector<month_key> month_keys(
    std::span<const month_column* const> columns) {
  std::vector<month_key> keys;
  for (const month_column* c : columns) {
    month_key k;
    k.text = (keys.empty() ? "{\"" : ",\"") + std::string(c->key) + "\":";
    std::memcpy(k.block, k.text.data(), std::min(k.text.size(), figure_block));
    keys.push_back(k);
  }
  return keys;
}

// Appends the record of month `f`, after a comma unless it is the
// `first`: the shown `columns`' figures (month_columns.h) under their
// `keys`, its money written from its cents as shown (`cents`); with up-
// front costs (`costs`, its standing, else null) each loan's cost to date
// among them, and each loan's interest and principal of the month
// (`split`); null where a figure is not finite. A month whose figures are
// all whole numbers is written by month_row with `layout`, the same keys
// (and comma) as blocks, and `kept`, the figures as the months before
// wrote them.
void json_month(std::string& out, const month_figures& f,
                const month_cents& cents, const month_standing* costs,
                const month_split& split,
                std::span<const month_column* const> columns,
                const std::vector<month_key>& keys, const row_layout& layout,
                std::vector<row_cell>& kept, bool first) {
  if (add_row_in_cents(out, layout, columns, f, cents, costs, split, kept)) {
    return;
  }
  report_text t;
  if (!first) {
    add_text(t, ",\n");
  }
  for (size_t k = 0; k < columns.size(); ++k) {
    const month_column& c = *columns[k];
    const month_key& key = keys[k];
    if (key.text.size() <= figure_block) {
      add_block(t, key.block, key.text.size());
    } else {
      add_text(t, key.text);
    }
    switch (c.form) {
      case column_form::count:
        add_whole(t, f.*c.count);
        break;
      case column_form::percent:
        add_number(t, column_figure(c, f), column_decimals(c));
        break;
      case column_form::money:
        if ((cents.*c.amount).in_cents) {
          add_amount(t, cents.*c.amount, f.*c.figure);
        } else {
          add_number(t, f.*c.figure, 2);
        }
        break;
      case column_form::cost:
        add_json_cost(t, (*costs).*c.cost);
        break;
      case column_form::part:
        if (part_finite(split.*c.part)) {
          add_part(t, split.*c.part);
        } else {
          add_text(t, "null");
        }
        break;
    }
  }
  add_text(t, "}");
  out += t.view();
}

// A JSON string of `text`, which holds no character JSON escapes.
std::string json_string(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Appends the payments, the summary and the months of `r`, each after
// its key, one a line, as members of an object; the summary with the Loan
// Estimate's members where `estimate` (the terms' own, given once). The
// months go straight into `out`, which is made room for once.
void add_pass_members(std::string& out, const comparison_record& r,
                      bool estimate) {
  std::string payments = payment_object(r.first);
  for (const month_figures& rise : r.rises) {
    payments += ",\n";
    payments += payment_object(rise);
  }
  out += member("payments", "[\n" + payments + "]", true);
  out += ",\n";
  out += member("summary", summary_object(r, estimate), true);
  out += ",\n\"months\":[\n";
  out.reserve(out.size() + r.months.size() * (r.costs ? 380 : 330) + 4);
  std::span<const month_column* const> columns = shown_columns(r.costs);
  std::vector<month_key> keys = month_keys(columns);
  std::vector<std::string> before;
  for (const month_key& key : keys) {
    before.push_back(key.text);
  }
  row_layout first = row_layout_of(before, "}");
  if (!before.empty()) {
    before[0] = ",\n" + before[0];
  }
  row_layout rest = row_layout_of(before, "}");
  std::vector<row_cell> kept;
  for (size_t k = 0; k < r.months.size(); ++k) {
    json_month(out, r.months[k], r.cents.at(k),
               r.costs ? &r.standings.at(k) : nullptr, r.splits.at(k), columns,
               keys, k == 0 ? first : rest, kept, k == 0);
  }
  out += "]";
}

// Appends the document's members up to its end.
void add_first_members(std::string& out, const comparison_record& r) {
  out += "{";
  out += member("terms", terms_object(r), true);
  out += ",\n";
  out += member("scenario", json_string(r.scenario_words), true);
  out += ",\n";
  add_pass_members(out, r, true);
}

}  // namespace

std::string json_document(const comparison_record& r) {
  std::string out;
  add_first_members(out, r);
  out += "}\n";
  return out;
}

std::string json_document(const std::vector<comparison_record>& records) {
  const comparison_record& first = records.front();
  std::string out;
  if (first.scenario_named) {
    // Room for every record's months at once.
    size_t months = 0;
    for (const comparison_record& r : records) {
      months += r.months.size();
    }
    out.reserve(8192 + months * (first.costs ? 380 : 330));
  }
  add_first_members(out, first);
  if (first.scenario_named) {
    out += ",\n\"scenarios\":[\n";
    for (size_t k = 0; k < records.size(); ++k) {
      const comparison_record& r = records[k];
      out += k == 0 ? "{" : ",\n{";
      out += member("name", json_string(scenario_name(r.scenario)), true);
      out += ",\n";
      add_pass_members(out, r, &r == &first);
      out += "}";
    }
    out += "]";
  }
  out += "}\n";
  return out;
}
