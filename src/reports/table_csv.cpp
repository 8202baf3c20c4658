// The CSV table: a header and a record a month.
#include "reports/table_csv.h"

#include "reports/comparison_results.h"
#include "reports/figure_text.h"

void csv_header(std::string& out, const loan_terms& terms) {
  out +=
      "month,year,month_of_year,arm_rate_percent,arm_payment,fixed_payment,"
      "arm_interest_to_date,fixed_interest_to_date,arm_balance,fixed_"
      "balance";
  if (with_costs(terms)) {
    out += ",arm_cost_to_date,fixed_cost_to_date";
  }
  out += "\r\n";
}

void csv_row(std::string& out, const loan_terms& terms,
             const month_figures& f) {
  // No field can hold a comma, a quote or a line end, so none is quoted.
  report_text t;
  add_whole(t, f.j);
  add_text(t, ",");
  add_whole(t, f.year);
  add_text(t, ",");
  add_whole(t, f.month_of_year);
  add_text(t, ",");
  add_fixed(t, f.arm_i * 100, 4);
  add_text(t, ",");
  add_fixed(t, f.month_arm, 2);
  add_text(t, ",");
  add_fixed(t, f.month, 2);
  add_text(t, ",");
  add_fixed(t, f.total_I_arm, 2);
  add_text(t, ",");
  add_fixed(t, f.total_I_fix, 2);
  add_text(t, ",");
  add_fixed(t, f.balance_arm, 2);
  add_text(t, ",");
  add_fixed(t, f.balance_fix, 2);
  if (with_costs(terms)) {
    add_text(t, ",");
    add_cost(t, shown_cost_of(f.total_I_arm, terms.arm_costs));
    add_text(t, ",");
    add_cost(t, shown_cost_of(f.total_I_fix, terms.fix_costs));
  }
  add_text(t, "\r\n");
  out += t.view();
}
