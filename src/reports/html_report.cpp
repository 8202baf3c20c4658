// The HTML report: the answer first, then the schedule, the horizon table,
// the chart and every month, with a style sheet for the screen and one for
// paper.
#include "reports/html_report.h"

#include <cstring>

#include "reports/chart.h"
#include "reports/figure_text.h"
#include "reports/html_estimate.h"
#include "reports/html_scenarios.h"
#include "reports/html_style.h"
#include "reports/month_columns.h"
#include "reports/shown_figures.h"
#include "reports/svg.h"
#include "reports/term_rows.h"

namespace {

// ----- Pieces of the document -----

// The document's parts as they are put together.
struct page {
  std::string out;
  void text(std::string_view t) { html_escaped(out, t); }
  void raw(std::string_view markup) { out.append(markup); }
  // <tag>text</tag>, the text escaped.
  void element(const char* tag, std::string_view t) {
    raw("<");
    raw(tag);
    raw(">");
    text(t);
    raw("</");
    raw(tag);
    raw(">");
  }
};

void add_terms(page& p, const comparison_record& r) {
  const loan_terms& terms = r.terms;
  p.raw("<section id=\"terms\">\n<h2>The terms</h2>\n<dl>\n");
  auto entry = [&](const char* name, const std::string& value) {
    p.element("dt", name);
    p.element("dd", value);
    p.raw("\n");
  };
  // The terms the page names alone (term_rows.h); the loans' rates and
  // schedule it says in words.
  for (const term_row& row : term_rows()) {
    if (row.page_label != nullptr) {
      double x = row.figure(terms);
      entry(row.page_label, row.form == term_form::term
                                ? term_text(static_cast<int>(x))
                                : grouped_money_text(x));
    }
  }
  entry("Fixed-rate loan", percent_text(terms.fix_i) + " for the whole term");
  const std::string& cap_note = r.words.cap_note;
  entry("Adjustable-rate loan (ARM)",
        r.words.schedule + "." + (cap_note.empty() ? "" : " " + cap_note));
  if (r.costs) {
    entry("Up-front costs (points and fees)",
          "fixed loan " + grouped_money_text(terms.fix_costs) + ", ARM " +
              grouped_money_text(terms.arm_costs));
  }
  if (!r.words.ledger.empty()) {
    entry("Ledger", r.words.ledger.substr(r.words.ledger.find(": ") + 2));
  }
  p.raw("</dl>\n</section>\n");
}

// The summary's running text as one line: its line breaks are blanks.
std::string as_one_line(std::string text) {
  while (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  for (char& c : text) {
    c = c == '\n' ? ' ' : c;
  }
  return text;
}

// A row of a table of the two loans: its heading and a cell each.
void add_loans_row(page& p, const char* heading, const std::string& fixed,
                   const std::string& arm) {
  p.raw("<tr><th scope=\"row\">");
  p.text(heading);
  p.raw("</th><td>");
  p.text(fixed);
  p.raw("</td><td>");
  p.text(arm);
  p.raw("</td></tr>\n");
}

// The answer of the scenario of `r`: which loan costs less, the
// break-even, the highest payment and the totals. The first scenario's
// section and its parts have the plain ids ("answer", "to-the-end"); each
// other's have its name after them ("answer-best").
void add_answer(page& p, const comparison_record& r, bool first = true) {
  std::string tail =
      first ? std::string() : "-" + std::string(scenario_name(r.scenario));
  p.raw("<section id=\"answer" + tail + "\">\n<h2>");
  p.text(first ? std::string("The answer")
               : "The answer, " + scenario_title(r));
  p.raw("</h2>\n<p id=\"scenario" + tail + "\">");
  p.text("ARM: " + r.scenario_words + ".");
  p.raw("</p>\n<p id=\"to-the-end" + tail + "\">");
  p.text(as_one_line(r.words.whole_term));
  p.raw("</p>\n<p id=\"break-even-answer" + tail + "\">");
  p.text(as_one_line(r.words.break_even));
  p.raw("</p>\n<p id=\"highest" + tail + "\">");
  p.text(r.words.highest + " The fixed payment is " +
         grouped_money_text(r.first.month) + " throughout.");
  p.raw("</p>\n<table id=\"totals" + tail +
        "\">\n<caption>Over the whole term</caption>\n"
        "<thead><tr><td></td><th scope=\"col\">Fixed loan</th>"
        "<th scope=\"col\">ARM</th></tr></thead>\n<tbody>\n");
  const loan_terms& terms = r.terms;
  const month_figures& last = r.last;
  const term_totals& totals = r.totals;
  add_loans_row(p, "Total interest", grouped_money_text(last.total_I_fix),
                grouped_money_text(last.total_I_arm));
  if (r.costs) {
    add_loans_row(p, "Up-front costs", grouped_money_text(terms.fix_costs),
                  grouped_money_text(terms.arm_costs));
    add_loans_row(p, "Interest and costs", grouped_shown(totals.all_fix),
                  grouped_shown(totals.all_arm));
  }
  add_loans_row(p, "Total paid", grouped_shown(totals.paid_fix),
                grouped_shown(totals.paid_arm));
  p.raw("</tbody>\n</table>\n</section>\n");
}

// The chart, inline: the SVG document without its XML declaration, and
// with a description after its title.
void add_chart(page& p, const std::vector<comparison_record>& records) {
  std::string svg = chart_svg(records);
  size_t start = svg.find("<svg");
  size_t title_end = svg.find("</title>", start);
  p.raw(
      "<section id=\"chart\">\n<h2>Chart</h2>\n<figure>\n"
      "<figcaption>Interest paid to date under each loan, year by year, and "
      "the rates beneath</figcaption>\n");
  std::string_view whole_svg = svg;
  if (start == std::string::npos || title_end == std::string::npos) {
    p.raw(whole_svg);
  } else {
    title_end += 8;
    p.raw(whole_svg.substr(start, title_end - start));
    p.raw("\n<desc>");
    p.text(
        "Two curves rise from zero at the start of the term: the ARM's "
        "interest to date as a solid orange line, the fixed-rate loan's as "
        "a dashed blue line, with the break-even month marked where the "
        "ARM's passes the fixed loan's. Beneath them, the ARM's rate as a "
        "solid orange step line and the fixed rate as a dashed blue line." +
        std::string(records.size() > 1
                        ? " Beside them, each other scenario's ARM curve and "
                          "rate, in a colour and a dash of its own, named in "
                          "the legend; the break-even marked is that of the "
                          "solid orange line, the first scenario's."
                        : ""));
    p.raw("</desc>");
    p.raw(whole_svg.substr(title_end));
  }
  p.raw("</figure>\n</section>\n");
}

// A column's cell text, kept while its figure stays the same: the ARM's
// rate and payment and the fixed payment change only at a rise, a balance
// shows the same cents for many months, and most of a long table's work
// would be writing them afresh.
struct cell_text {
  bool written = false;
  shown_amount amount;  // the money shown, where it is in cents
  double value = 0;     // else the figure, bit for bit
  std::string text;     // "<td>figure</td>"
};

// True when the cell last held the figure `x`, shown as `a` (money in
// cents: the same cents and sign; else the same bits).
bool holds(const cell_text& cell, const shown_amount& a, double x) {
  if (!cell.written || cell.amount.in_cents != a.in_cents) {
    return false;
  }
  return a.in_cents ? cell.amount.cents == a.cents &&
                          cell.amount.minus_zero == a.minus_zero
                    : std::memcmp(&cell.value, &x, sizeof x) == 0;
}

// Appends a <td> with `x`, the figure of column `col` (money grouped for
// people, from `a`, its cents as shown; a rate's `a` holds no cents),
// written afresh unless the cell last held it.
void add_cell(report_text& out, cell_text& cell, const month_column& col,
              const shown_amount& a, double x) {
  if (holds(cell, a, x)) {
    add_text(out, cell.text);
    return;
  }
  // Written into the line, and kept from there.
  size_t start = out.view().size();
  add_text(out, "<td>");
  if (col.form == column_form::money) {
    add_grouped_amount(out, a, x);
  } else {
    add_fixed(out, x, column_decimals(col));
  }
  add_text(out, "</td>");
  cell.written = true;
  cell.amount = a;
  cell.value = x;
  cell.text.assign(out.view().substr(start));
}

// Appends a <td> with the cost to date `c`.
void add_cost_cell(report_text& out, const shown_cost& c) {
  add_text(out, "<td>");
  add_grouped_cost(out, c);
  add_text(out, "</td>");
}

// The month-by-month table: the month, then the page's columns of the
// month record (month_columns.h); with up-front costs, each loan's cost to
// date too, the figures its break-even row is marked by. One table, of
// `r`: when `others` (other scenarios follow it), its caption names its
// scenario and says where every scenario's months are (a table a scenario
// would make a long page that many times as long).
void add_months(page& p, const comparison_record& r, bool others) {
  bool costs = r.costs;
  std::string caption =
      costs ? "Every month: the ARM's rate and payment, the fixed payment, "
              "the interest paid to date, the balance owed and the cost to "
              "date (interest and the costs paid at the start) under each loan"
            : "Every month: the ARM's rate and payment, the fixed payment, "
              "the interest paid to date and the balance owed under each "
              "loan";
  if (others) {
    caption = caption_of(caption, r) +
              ". The ARM's figures are the first scenario's; the CSV and the "
              "JSON (--csv, --json) give every scenario's months";
  }
  p.raw("<section id=\"months\">\n<h2>Month by month</h2>\n<table>\n<caption>");
  // The caption of one scenario as it has always been written, its
  // apostrophes as they are; the page's own words otherwise escaped.
  if (others) {
    p.text(caption);
  } else {
    p.raw(caption);
  }
  p.raw("</caption>\n<thead><tr><th scope=\"col\">Month</th>");
  // The page's columns, and a kept cell for each that is not a cost.
  std::vector<const month_column*> shown;
  for (const month_column& c : month_columns()) {
    if (c.heading != nullptr && column_shown(c, costs)) {
      shown.push_back(&c);
      p.raw("<th scope=\"col\">");
      p.raw(c.heading);
      p.raw("</th>");
    }
  }
  p.raw("</tr></thead>\n");
  std::string year_head = "\"><tr class=\"year\"><th colspan=\"" +
                          whole_text(static_cast<int>(shown.size()) + 1) +
                          "\" scope=\"rowgroup\">Year ";
  int marked = r.break_even;
  const std::vector<month_figures>& months = r.months;
  size_t n = months.size();
  std::vector<cell_text> cells(shown.size());
  // Each row is put together in a line of its own, then appended whole.
  for (size_t k = 0; k < n; ++k) {
    const month_figures& f = months[k];
    report_text row;
    if (k == 0 || f.year_begins) {
      add_text(row, "<tbody id=\"year-");
      add_whole(row, f.year);
      add_text(row, year_head);
      add_whole(row, f.year);
      add_text(row, "</th></tr>\n");
    }
    if (f.j == marked) {
      add_text(row, "<tr id=\"break-even\"><th scope=\"row\">");
      add_whole(row, f.j);
      add_text(row, "<span class=\"mark\"> break-even</span></th>");
    } else {
      add_text(row, "<tr><th scope=\"row\">");
      add_whole(row, f.j);
      add_text(row, "</th>");
    }
    for (size_t c = 0; c < shown.size(); ++c) {
      const month_column& col = *shown[c];
      if (col.form == column_form::cost) {
        add_cost_cell(row, r.standings.at(k).*col.cost);
      } else if (col.form == column_form::money) {
        add_cell(row, cells[c], col, r.cents.at(k).*col.amount, f.*col.figure);
      } else {
        add_cell(row, cells[c], col, shown_amount{}, column_figure(col, f));
      }
    }
    add_text(row, "</tr>\n");
    if (k + 1 == n || months[k + 1].year_begins) {
      add_text(row, "</tbody>\n");
    }
    p.out += row.view();
  }
  p.raw("</table>\n</section>\n");
}

}  // namespace

void html_escaped(std::string& out, std::string_view text) {
  // HTML5 knows the five references XML has, &apos; among them, so the
  // page escapes exactly as its inline chart does.
  svg_escaped(out, text);
}

std::string html_report(const comparison_record& r) {
  return html_report(std::vector<comparison_record>{r});
}

std::string html_report(const std::vector<comparison_record>& records) {
  const comparison_record& r = records.front();
  const loan_terms& terms = r.terms;
  page p;
  p.out.reserve(2048 + r.months.size() * 220);
  std::string title =
      "Fixed-rate loan or ARM: " + money_text(terms.loan, false) + " over " +
      term_text(terms.length);
  p.raw(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n");
  p.element("title", title);
  p.raw("\n");
  p.raw(html_style_sheet(terms));
  p.raw("</head>\n<body>\n<header>\n");
  p.element("h1", title);
  p.raw("\n<p>");
  p.text(
      "A fixed-rate home loan and an adjustable-rate loan (ARM) of the same "
      "amount and term, compared month by month.");
  p.raw("</p>\n</header>\n");
  add_terms(p, r);
  if (!r.months.empty()) {
    for (const comparison_record& each : records) {
      add_answer(p, each, &each == &records.front());
    }
    add_payments_section(p.out, records);
    add_horizon_section(p.out, records);
  }
  if (r.estimate && r.estimate->fault == estimate_fault::none) {
    p.raw(html_estimate_section(*r.estimate));
  }
  add_chart(p, records);
  add_months(p, r, records.size() > 1);
  p.raw("</body>\n</html>\n");
  return std::move(p.out);
}
