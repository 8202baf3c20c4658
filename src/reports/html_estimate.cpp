// The page's Loan Estimate section.
#include "reports/html_estimate.h"

#include "reports/estimate_text.h"
#include "reports/html_report.h"

namespace {

// A rate as a percentage, the decimal written without trailing zeros:
// 57'500'000'000'000'000 units is "5.75 %".
std::string rate_text(decimal_rate r) {
  // The sign is set aside and put back at the end, because a rate between -1 % and 0 has the whole
  // part 0, which would lose it.
  std::int64_t units = r.units < 0 ? -r.units : r.units;
  // Units in one percent: by the example above 10^16, so the remainder below has at most 16
  // digits.
  const std::int64_t per_percent = decimal_rate_one / 100;
  std::string whole = std::to_string(units / per_percent);
  std::string part = std::to_string(units % per_percent);
  // The remainder loses its leading zeros as a number, so they are put back before it can stand
  // after the point: 5.05 % leaves 500000000000000, 15 digits, which becomes "0500000000000000"
  // and then "05", not "5".
  part.insert(0, 16 - part.size(), '0');
  // Two decimals stay even when they are zeros, so a rate of exactly 5 percent is "5.00 %";
  // further digits stay as far as the last that is not zero.
  while (part.size() > 2 && part.back() == '0') {
    part.pop_back();
  }
  return (r.units < 0 ? "-" : "") + whole + "." + part + " %";
}

// Collects the section's HTML in order. Words and figures go through text(), which escapes them;
// raw() appends as it stands and is for the markup written here.
struct markup {
  std::string out;
  void text(const std::string& t) { html_escaped(out, t); }
  void raw(const char* m) { out += m; }
  // A row: its heading, then a cell each, escaped.
  void row(const std::string& heading, const std::string& fixed,
           const std::string& arm) {
    raw("<tr><th scope=\"row\">");
    text(heading);
    raw("</th><td>");
    text(fixed);
    raw("</td><td>");
    text(arm);
    raw("</td></tr>\n");
  }
};

// A range of whole dollars as the form writes it: "$762" or "$762-$1,148".
std::string dollar_range(std::int64_t low, std::int64_t high) {
  // The whole dollars are compared, so two payments that come to the same dollar are shown once.
  return low == high ? dollars_text(low)
                     : dollars_text(low) + "-" + dollars_text(high);
}

}  // namespace

std::string html_estimate_section(const loan_estimate_figures& e) {
  markup m;
  const loan_disclosure& f = e.fixed;
  // Null when the estimate has no ARM figures; the ARM's cells in the first table are then "-".
  const loan_disclosure* a = e.arm ? &*e.arm : nullptr;
  // Runs one formatter on both loans, so that the two cells of a row are always written alike.
  auto both = [&](const std::string& heading, auto figure) {
    m.row(heading, figure(f), a ? figure(*a) : "-");
  };
  m.raw(
      "<section id=\"loan-estimate\">\n<h2>The Loan Estimate's "
      "figures</h2>\n<p>Each loan kept in whole cents, as a servicer keeps "
      "it; the ARM's APR, TIP and five-year totals with the index staying at "
      "its start.</p>\n<table id=\"estimate\">\n<thead><tr><th></th>"
      "<th scope=\"col\">Fixed</th><th scope=\"col\">ARM</th></tr></thead>\n"
      "<tbody>\n");
  both("Amount financed", [](const loan_disclosure& d) {
    return grouped_cents_money(d.amount_financed);
  });
  both("Finance charge", [](const loan_disclosure& d) {
    return grouped_cents_money(d.finance_charge);
  });
  both("APR", [](const loan_disclosure& d) { return apr_text(d); });
  both("Total interest percentage (TIP)",
       [](const loan_disclosure& d) { return thousandths_text(d.tip) + " %"; });
  // The label is taken from the fixed loan's totals and heads the ARM's figures too.
  std::string months = five_years_label(f.in_5_years);
  both(months + ": paid", [](const loan_disclosure& d) {
    return grouped_cents_money(d.in_5_years.paid);
  });
  both(months + ": principal paid off", [](const loan_disclosure& d) {
    return grouped_cents_money(d.in_5_years.principal_paid);
  });
  m.raw(
      "</tbody>\n</table>\n<table id=\"projected\">\n<caption>Projected "
      "payments (principal and interest)</caption>\n<thead><tr><th></th>"
      "<th scope=\"col\">Fixed</th><th scope=\"col\">ARM minimum</th>"
      "<th scope=\"col\">ARM maximum</th></tr></thead>\n<tbody>\n");
  // A row for each projected period, in the order given. Only the ARM's minimum can be absent, and
  // is then "-"; its maximum is read without a test.
  for (const estimate_period& p : e.projected) {
    const projected_period& c = p.cents;
    m.raw("<tr><th scope=\"row\">");
    m.text(period_years(c));
    m.raw("</th><td>");
    m.text(dollar_range(p.fixed_dollars.lowest, p.fixed_dollars.highest));
    m.raw("</td><td>");
    m.text(p.arm_min_dollars ? dollar_range(p.arm_min_dollars->lowest,
                                            p.arm_min_dollars->highest)
                             : "-");
    m.raw("</td><td>");
    m.text(dollar_range(p.arm_max_dollars.lowest, p.arm_max_dollars.highest));
    m.raw("</td></tr>\n");
  }
  const adjustable_rate_table& r = e.rates;
  m.raw(
      "</tbody>\n</table>\n<table id=\"rates\">\n<caption>The ARM's "
      "adjustable interest rate</caption>\n<tbody>\n");
  // This table describes the ARM alone, so its rows have one value cell where markup::row() writes
  // two.
  auto rate_row = [&](const char* heading, const std::string& value) {
    m.raw("<tr><th scope=\"row\">");
    m.text(heading);
    m.raw("</th><td>");
    m.text(value);
    m.raw("</td></tr>\n");
  };
  // The sum is shown only when both parts are known; one alone gives "-".
  rate_row("Index + margin", r.index && r.margin ? rate_text(*r.index) + " + " +
                                                       rate_text(*r.margin)
                                                 : std::string("-"));
  rate_row("Initial interest rate", rate_text(r.initial));
  rate_row("Minimum interest rate",
           r.minimum ? rate_text(*r.minimum) : std::string("-"));
  rate_row("Maximum interest rate", rate_text(r.maximum));
  // A month of 0 or less stands for no change, as does an interval of 0 or less in the next row.
  rate_row("First change", r.first_change_month > 0
                               ? "month " + std::to_string(r.first_change_month)
                               : std::string("none within the term"));
  rate_row("Subsequent changes",
           r.later_every > 0
               ? "every " + std::to_string(r.later_every) + " months"
               : std::string("none within the term"));
  rate_row("Limit on the first change", rate_text(r.first_change_limit));
  rate_row("Limit on subsequent changes", rate_text(r.later_change_limit));
  m.raw("</tbody>\n</table>\n");
  std::string needs = estimate_needs_text(e.arm_needs);
  // One paragraph for each line of the text, and none when it is empty. Every line, the last too,
  // has to end in a line break, since the next start is taken as one past it: "a\nb\n" gives
  // starts 0 and 2, and the loop ends at 4.
  for (size_t at = 0; at < needs.size();) {
    size_t end = needs.find('\n', at);
    m.raw("<p class=\"needs\">");
    m.text(needs.substr(at, end - at));
    m.raw("</p>\n");
    at = end + 1;
  }
  m.raw("</section>\n");
  return m.out;
}
