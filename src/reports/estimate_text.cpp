// The Loan Estimate's figures in words and digits.
#include "reports/estimate_text.h"

#include "reports/figure_text.h"
#include "reports/summary_sentences.h"

// The digits are handled as text, so no rounding can enter: 4138 becomes "4138", then "4.138".
std::string thousandths_text(std::int64_t thousandths) {
  std::string digits = std::to_string(thousandths);
  // Padding to four digits leaves one before the point: 38 becomes "0038", then "0.038".
  if (digits.size() < 4) {
    digits.insert(0, 4 - digits.size(), '0');
  }
  digits.insert(digits.size() - 3, 1, '.');
  return digits;
}

std::string cents_money(std::int64_t cents) {
  report_text t;
  // The money is built in a local buffer; the returned string is its own copy and outlives it.
  add_cents(t, cents);
  return t.c_str();
}

std::string grouped_cents_money(std::int64_t cents) {
  report_text t;
  add_grouped_cents(t, cents);
  return t.c_str();
}

std::string dollars_text(std::int64_t dollars) {
  std::string digits = std::to_string(dollars);
  // Works from the right, so each comma moves only digits already grouped: 1234567 gives
  // "1234,567", then "1,234,567". Stopping at three digits left keeps 123456 from gaining a
  // leading comma.
  for (size_t at = digits.size(); at > 3; at -= 3) {
    digits.insert(at - 3, 1, ',');
  }
  return "$" + digits;
}

std::string apr_text(const loan_disclosure& d) {
  return d.apr ? thousandths_text(d.apr->thousandths) + " %" : std::string("-");
}

std::string five_years_label(const five_year_totals& t) {
  return t.whole_term
             ? "In " + std::to_string(t.months) +
                   (t.months == 1 ? " month" : " months") + " (the term)"
             : std::string("In 5 years");
}

std::string period_years(const projected_period& p) {
  return p.first_year == p.last_year ? "Year " + std::to_string(p.first_year)
                                     : "Years " + std::to_string(p.first_year) +
                                           "-" + std::to_string(p.last_year);
}

std::string estimate_needs_text(const missing_note_terms& needs) {
  std::string text;
  if (needs.index || needs.margin) {
    // Neither being needed is ruled out above, so the last case is the margin alone.
    std::string options = needs.index && needs.margin ? "--index and --margin"
                          : needs.index               ? "--index"
                                                      : "--margin";
    text +=
        "The ARM's APR, TIP and five-year totals assume the index stays "
        "at its start; " +
        options + " would give them.\n";
  }
  // Independent of the sentence above: both may be given, each with its own "\n", which
  // estimate_summary_text() splits on.
  if (needs.floor_or_margin) {
    text +=
        "The ARM's minimum payments need the lowest rate: --floor or "
        "--margin would give them.\n";
  }
  return text;
}

namespace {

// A line of the summary's table: the label, then the two columns.
std::string estimate_line(const std::string& label, const std::string& fixed,
                          const std::string& arm) {
  const size_t label_width = 38;
  const size_t width = 14;
  std::string text = "  " + label;
  // The width includes the two blanks of indent. A label that fills it still gets one blank, so
  // that it can't run into the figure.
  text.append(text.size() < label_width ? label_width - text.size() : 1, ' ');
  // A figure wider than its column is kept whole and pushes the line out, as "1,234.50 to
  // 2,345.60" does with its 20 characters. The test also keeps the unsigned subtraction from
  // wrapping.
  auto right = [&](const std::string& s) {
    return std::string(s.size() < width ? width - s.size() : 0, ' ') + s;
  };
  return text + right(fixed) + " " + right(arm) + "\n";
}

}  // namespace

std::string estimate_summary_text(const loan_estimate_figures& e) {
  const loan_disclosure& f = e.fixed;
  const loan_disclosure* a = e.arm ? &*e.arm : nullptr;
  // Applies one formatter to both loans, and to the ARM only when it has figures; otherwise its
  // column shows "-".
  auto both = [&](const std::string& label, auto figure) {
    return estimate_line(label, figure(f), a ? figure(*a) : "-");
  };
  std::string text =
      "\nLoan Estimate (each loan kept in whole cents; the ARM's APR, TIP "
      "and\nfive-year totals with the index staying at its start)\n";
  text += estimate_line("", "Fixed", "ARM");
  text += both("Amount financed", [](const loan_disclosure& d) {
    return grouped_cents_money(d.amount_financed);
  });
  text += both("Finance charge", [](const loan_disclosure& d) {
    return grouped_cents_money(d.finance_charge);
  });
  text += both("APR", [](const loan_disclosure& d) { return apr_text(d); });
  text += both("Total interest percentage (TIP)", [](const loan_disclosure& d) {
    return thousandths_text(d.tip) + " %";
  });
  // Taken from the fixed loan but heading both columns, so it relies on the two covering the same
  // months.
  std::string months = five_years_label(f.in_5_years);
  text += both(months + ": paid", [](const loan_disclosure& d) {
    return grouped_cents_money(d.in_5_years.paid);
  });
  text += both(months + ": principal", [](const loan_disclosure& d) {
    return grouped_cents_money(d.in_5_years.principal_paid);
  });
  text += "  Projected payments\n";
  for (const estimate_period& p : e.projected) {
    const projected_period& c = p.cents;
    std::string arm =
        (c.arm_min ? grouped_cents_money(c.arm_min->lowest) : "?") + " to " +
        grouped_cents_money(c.arm_max.highest);
    // The label's own two blanks set the periods in below their heading.
    text += estimate_line("  " + period_years(c),
                          grouped_cents_money(c.fixed.highest), arm);
  }
  std::string needs = estimate_needs_text(e.arm_needs);
  // Each sentence is wrapped by itself. The loop relies on the closing "\n": without it `end`
  // would be npos, `end + 1` would wrap to 0 and the text would start over.
  for (size_t at = 0; at < needs.size();) {
    size_t end = needs.find('\n', at);
    text += wrapped(needs.substr(at, end - at), "  ");
    at = end + 1;
  }
  return text;
}
