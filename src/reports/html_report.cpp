// The HTML report: the answer first, then the schedule, the horizon table,
// the chart and every month, with a style sheet for the screen and one for
// paper.
#include "reports/html_report.h"

#include <charconv>
#include <cstring>

#include "reports/chart.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"
#include "reports/summary_sentences.h"
#include "reports/svg.h"

namespace {

// ----- Figures -----

// `x` with `decimals` decimals, as the summary and the CSV write it.
std::string figure(double x, int decimals = 2) {
  report_text t;
  add_fixed(t, x, decimals);
  return t.c_str();
}

std::string whole(int n) {
  report_text t;
  add_whole(t, n);
  return t.c_str();
}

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

// A line of the terms for the top of every printed page.
std::string terms_line(const loan_terms& terms) {
  return money_text(terms.loan, false) + " over " + term_text(terms.length) +
         ": fixed " + short_percent_text(terms.fix_i) + "% or ARM from " +
         short_percent_text(terms.arm_i_r) + "% to at most " +
         short_percent_text(terms.maximum) + "%";
}

void add_terms(page& p, const loan_terms& terms) {
  p.raw("<section id=\"terms\">\n<h2>The terms</h2>\n<dl>\n");
  auto entry = [&](const char* name, const std::string& value) {
    p.element("dt", name);
    p.element("dd", value);
    p.raw("\n");
  };
  entry("Amount borrowed", figure(terms.loan));
  entry("Term", term_text(terms.length));
  entry("Fixed-rate loan", percent_text(terms.fix_i) + " for the whole term");
  std::string cap_note = cap_below_start_text(terms);
  entry("Adjustable-rate loan (ARM)",
        arm_schedule_words(terms) + "." +
            (cap_note.empty() ? "" : " " + cap_note));
  if (with_costs(terms)) {
    entry("Up-front costs (points and fees)",
          "fixed loan " + figure(terms.fix_costs) + ", ARM " +
              figure(terms.arm_costs));
  }
  p.raw("</dl>\n</section>\n");
}

// Whether the summary names a break-even month: the ARM is the cheaper
// loan at first and then passes the fixed loan.
bool break_even_named(const summary_notes& notes) {
  return notes.has_break_even &&
         !(notes.break_even.j == 1 && notes.dearer_every_month);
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

void add_answer(page& p, const loan_terms& terms, const summary_notes& notes) {
  p.raw("<section id=\"answer\">\n<h2>The answer</h2>\n<p id=\"to-the-end\">");
  p.text(as_one_line(whole_term_text(terms, notes)));
  p.raw("</p>\n<p id=\"break-even-answer\">");
  p.text(as_one_line(break_even_text(terms, notes)));
  p.raw("</p>\n<p id=\"highest\">");
  p.text(highest_payment_text(notes) + " The fixed payment is " +
         shown_money(notes.first.month) + " throughout.");
  p.raw(
      "</p>\n<table id=\"totals\">\n<caption>Over the whole term</caption>\n"
      "<thead><tr><td></td><th scope=\"col\">Fixed loan</th>"
      "<th scope=\"col\">ARM</th></tr></thead>\n<tbody>\n");
  const month_figures& last = notes.last;
  term_totals totals = totals_of(terms, notes);
  add_loans_row(p, "Total interest", shown_money(last.total_I_fix),
                shown_money(last.total_I_arm));
  if (with_costs(terms)) {
    add_loans_row(p, "Up-front costs", shown_money(terms.fix_costs),
                  shown_money(terms.arm_costs));
    add_loans_row(p, "Interest and costs", totals.all_fix, totals.all_arm);
  }
  add_loans_row(p, "Total paid", totals.paid_fix, totals.paid_arm);
  p.raw("</tbody>\n</table>\n</section>\n");
}

// The schedule: a row for each payment the ARM has, from the month it
// begins to the month before the next.
void add_schedule(page& p, const loan_terms& terms,
                  const summary_notes& notes) {
  p.raw(
      "<section id=\"schedule\">\n<h2>Payments</h2>\n<table>\n"
      "<caption>Monthly payments: the ARM's, from each month its rate "
      "changes, and the fixed loan's</caption>\n<thead><tr>"
      "<th scope=\"col\">Months</th><th scope=\"col\">ARM rate</th>"
      "<th scope=\"col\">ARM payment</th>"
      "<th scope=\"col\">Fixed payment</th></tr></thead>\n<tbody>\n");
  std::vector<const month_figures*> starts = {&notes.first};
  for (const month_figures& r : notes.rises) {
    starts.push_back(&r);
  }
  for (size_t k = 0; k < starts.size(); ++k) {
    const month_figures& f = *starts[k];
    int to = k + 1 < starts.size() ? starts[k + 1]->j - 1 : terms.length;
    p.raw("<tr><th scope=\"row\">");
    p.text(to > f.j ? whole(f.j) + "\u2013" + whole(to) : whole(f.j));
    p.raw("</th><td>");
    p.text(percent_text(f.arm_i));
    p.raw("</td><td>");
    p.text(figure(f.month_arm));
    p.raw("</td><td>");
    p.text(figure(f.month));
    p.raw("</td></tr>\n");
  }
  p.raw("</tbody>\n</table>\n</section>\n");
}

// The horizon table: for each month the summary keeps, what each loan has
// cost a borrower who sells or refinances then, what is still owed, and
// which has cost less.
void add_horizon(page& p, const loan_terms& terms, const summary_notes& notes) {
  p.raw(
      "<section id=\"horizon\">\n<h2>If you sell or refinance</h2>\n"
      "<table>\n<caption>");
  p.text(with_costs(terms)
             ? "Sold or refinanced after so many months: what each loan has "
               "cost by then (interest and up-front costs), what is still "
               "owed, and which has cost less"
             : "Sold or refinanced after so many months: what each loan has "
               "cost by then (the interest paid), what is still owed, and "
               "which has cost less");
  p.raw(
      "</caption>\n<thead><tr><th scope=\"col\">After month</th>"
      "<th scope=\"col\" class=\"words\">In years</th>"
      "<th scope=\"col\">Fixed loan: cost</th>"
      "<th scope=\"col\">Fixed loan: owed</th>"
      "<th scope=\"col\">ARM: cost</th>"
      "<th scope=\"col\">ARM: owed</th>"
      "<th scope=\"col\" class=\"words\">Cheaper</th></tr></thead>\n"
      "<tbody>\n");
  for (const month_figures& f : notes.horizon_rows) {
    p.raw("<tr><th scope=\"row\">");
    p.text(whole(f.j));
    p.raw("</th><td class=\"words\">");
    p.text(years_short(f.j));
    p.raw("</td>");
    for (double v : {f.cost_fix, f.balance_fix, f.cost_arm, f.balance_arm}) {
      p.raw("<td>");
      p.text(shown_money(v));
      p.raw("</td>");
    }
    p.raw("<td class=\"words\">");
    p.text(cheaper_by(f));
    p.raw("</td></tr>\n");
  }
  p.raw("</tbody>\n</table>\n</section>\n");
}

// The chart, inline: the SVG document without its XML declaration, and
// with a description after its title.
void add_chart(page& p, const loan_terms& terms,
               const std::vector<month_figures>& months) {
  std::string svg = chart_svg(terms, months);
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
        "solid orange step line and the fixed rate as a dashed blue line.");
    p.raw("</desc>");
    p.raw(whole_svg.substr(title_end));
  }
  p.raw("</figure>\n</section>\n");
}

// A column's cell text, kept while its figure stays the same: the ARM's
// rate and payment and the fixed payment change only at a rise, and most
// of a long table's work would be writing them afresh.
struct cell_text {
  double value = 0;
  bool written = false;
  std::string text;  // "<td>figure</td>"
};

// Appends a <td> with `x`, `decimals` decimals, written afresh unless `x`
// is bit for bit the figure `cell` last held.
void add_cell(std::string& out, cell_text& cell, double x, int decimals) {
  if (!cell.written || std::memcmp(&cell.value, &x, sizeof x) != 0) {
    report_text t;
    add_text(t, "<td>");
    add_fixed(t, x, decimals);
    add_text(t, "</td>");
    cell.value = x;
    cell.written = true;
    cell.text.assign(t.view());
  }
  out += cell.text;
}

// Appends the literal `markup`, its length known where it is written.
template <size_t n>
void add_markup(std::string& out, const char (&markup)[n]) {
  out.append(markup, n - 1);
}

void add_months(page& p, const summary_notes& notes,
                const std::vector<month_figures>& months) {
  p.raw(
      "<section id=\"months\">\n<h2>Month by month</h2>\n<table>\n"
      "<caption>Every month: the ARM's rate and payment, the fixed payment, "
      "the interest paid to date and the balance owed under each loan"
      "</caption>\n<thead><tr><th scope=\"col\">Month</th>"
      "<th scope=\"col\">ARM rate %</th><th scope=\"col\">ARM payment</th>"
      "<th scope=\"col\">Fixed payment</th>"
      "<th scope=\"col\">ARM interest to date</th>"
      "<th scope=\"col\">Fixed interest to date</th>"
      "<th scope=\"col\">ARM balance owed</th>"
      "<th scope=\"col\">Fixed balance owed</th></tr></thead>\n");
  int marked = break_even_named(notes) ? notes.break_even.j : 0;
  size_t n = months.size();
  cell_text cells[7];
  std::string& out = p.out;
  for (size_t k = 0; k < n; ++k) {
    const month_figures& f = months[k];
    report_text number;
    add_whole(number, f.j);
    if (k == 0 || f.year_begins) {
      report_text year;
      add_whole(year, f.year);
      add_markup(out, "<tbody id=\"year-");
      out += year.view();
      add_markup(out,
                 "\"><tr class=\"year\"><th colspan=\"8\" "
                 "scope=\"rowgroup\">Year ");
      out += year.view();
      add_markup(out, "</th></tr>\n");
    }
    if (f.j == marked) {
      add_markup(out, "<tr id=\"break-even\"><th scope=\"row\">");
      out += number.view();
      add_markup(out, "<span class=\"mark\"> break-even</span></th>");
    } else {
      add_markup(out, "<tr><th scope=\"row\">");
      out += number.view();
      add_markup(out, "</th>");
    }
    add_cell(out, cells[0], f.arm_i * 100, 4);
    add_cell(out, cells[1], f.month_arm, 2);
    add_cell(out, cells[2], f.month, 2);
    add_cell(out, cells[3], f.total_I_arm, 2);
    add_cell(out, cells[4], f.total_I_fix, 2);
    add_cell(out, cells[5], f.balance_arm, 2);
    add_cell(out, cells[6], f.balance_fix, 2);
    add_markup(out, "</tr>\n");
    if (k + 1 == n || months[k + 1].year_begins) {
      add_markup(out, "</tbody>\n");
    }
  }
  p.raw("</table>\n</section>\n");
}

// The style sheet: for the screen, and for paper of any size (A4 and US
// Letter among them), the terms and the page number in each page's
// margins. On a narrow screen figures stay whole and a wide table scrolls
// in its section, its caption in view; on paper a cell breaks anywhere.
void add_style(page& p, const loan_terms& terms) {
  p.raw(
      "<style>\n"
      ":root { color: #222222; background: #ffffff; font-family: \"DejaVu "
      "Sans\", Verdana, Arial, sans-serif; font-size: 15px; }\n"
      "body { max-width: 990px; margin: 0 auto; padding: 0 12px 24px; }\n"
      "h1 { font-size: 1.5em; margin: 0.8em 0 0.3em; }\n"
      "h2 { font-size: 1.2em; margin: 1.2em 0 0.4em; }\n"
      "dl { display: grid; grid-template-columns: fit-content(40%) auto; "
      "gap: 0.2em 1em; margin: 0; }\n"
      "dt { font-weight: bold; } dd { margin: 0; }\n"
      "#answer p { margin: 0.4em 0; }\n"
      "table { border-collapse: collapse; margin: 0.4em 0; "
      "font-variant-numeric: tabular-nums; }\n"
      "caption { text-align: left; font-style: italic; padding: 0.3em 0; "
      "max-width: calc(100vw - 24px); position: sticky; left: 0; }\n"
      "th, td { padding: 0.15em 0.5em; border-bottom: 1px solid #dddddd; "
      "text-align: right; }\n"
      "td, tbody th { white-space: nowrap; } section { overflow-x: auto; }\n"
      "td.words:last-child { white-space: normal; }\n"
      "thead th { border-bottom: 2px solid #888888; vertical-align: bottom; "
      "}\n"
      "th.words, td.words { text-align: left; }\n"
      "tr.year th { text-align: left; background: #eeeeee; }\n"
      "#months table { width: 100%; }\n"
      "#break-even { background: #ffe066; font-weight: bold; "
      "-webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
      "#break-even th { white-space: nowrap; }\n"
      ".mark { font-weight: normal; font-style: italic; }\n"
      "figure { margin: 0; }\n"
      "figure svg { display: block; width: 960px; max-width: 100%; "
      "height: auto; }\n"
      "figcaption { font-style: italic; padding: 0.3em 0; }\n"
      "@page { margin: 16mm 12mm;\n"
      "  @top-center { content: ");
  p.raw(css_string(terms_line(terms)));
  p.raw(
      "; font-size: 8pt; }\n"
      "  @bottom-right { content: \"Page \" counter(page) \" of \" "
      "counter(pages); font-size: 8pt; } }\n"
      "@media print {\n"
      "  :root { font-size: 9pt; }\n"
      "  body { max-width: none; padding: 0; }\n"
      "  thead { display: table-header-group; }\n"
      "  tbody, tr, figure, svg { break-inside: avoid; }\n"
      "  th, td { padding: 0.1em 0.3em; overflow-wrap: anywhere; }\n"
      "  section { overflow: visible; }\n"
      "  figure svg { width: 100%; }\n"
      "  #chart, #months { break-before: page; }\n"
      "  h2 { break-after: avoid; }\n"
      "}\n"
      "</style>\n");
}

}  // namespace

void html_escaped(std::string& out, std::string_view text) {
  // HTML5 knows the five references XML has, &apos; among them, so the
  // page escapes exactly as its inline chart does.
  svg_escaped(out, text);
}

std::string css_string(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == ',' ||
                 c == ':' || c == '%' || c == '$' || c == '(' || c == ')' ||
                 c == '-' || c == '+';
    if (plain) {
      out += static_cast<char>(c);
      continue;
    }
    // A byte of a UTF-8 sequence stands for itself; only ASCII is escaped.
    if (c >= 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    char hex[8];
    std::to_chars_result r = std::to_chars(hex, hex + sizeof hex, c, 16);
    out += '\\';
    out.append(hex, r.ptr);
    out += ' ';
  }
  return out + "\"";
}

std::string html_report(const loan_terms& terms, const summary_notes& notes,
                        const std::vector<month_figures>& months) {
  page p;
  p.out.reserve(2048 + months.size() * 220);
  std::string title =
      "Fixed-rate loan or ARM: " + money_text(terms.loan, false) + " over " +
      term_text(terms.length);
  p.raw(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n");
  p.element("title", title);
  p.raw("\n");
  add_style(p, terms);
  p.raw("</head>\n<body>\n<header>\n");
  p.element("h1", title);
  p.raw("\n<p>");
  p.text(
      "A fixed-rate home loan and an adjustable-rate loan (ARM) of the same "
      "amount and term, compared month by month.");
  p.raw("</p>\n</header>\n");
  add_terms(p, terms);
  if (!months.empty()) {
    add_answer(p, terms, notes);
    add_schedule(p, terms, notes);
    add_horizon(p, terms, notes);
  }
  add_chart(p, terms, months);
  add_months(p, notes, months);
  p.raw("</body>\n</html>\n");
  return std::move(p.out);
}
