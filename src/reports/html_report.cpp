// The HTML report: the answer first, then the schedule, the horizon table,
// the chart and every month, with a style sheet for the screen and one for
// paper.
#include "reports/html_report.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "comparison/extended.h"
#include "reports/chart.h"
#include "reports/figure_text.h"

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

// The amount `x` as shown, to the cent, in whole cents; none when it is
// too large for them or not a number.
std::optional<long long> shown_cents(double x) {
  if (!(std::fabs(x) < 1e15)) {
    return std::nullopt;
  }
  std::string text = figure(x);
  bool negative = text[0] == '-';
  long long cents = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      cents = cents * 10 + (c - '0');
    }
  }
  return negative ? -cents : cents;
}

// How `a` and `b` compare as shown, to the cent: the sign of a - b and
// the size of the difference of the shown figures ("12.34"). Figures too
// large for cents are subtracted as numbers.
struct shown_gap {
  int sign = 0;
  std::string size;
};
shown_gap compare_shown(double a, double b) {
  std::optional<long long> ca = shown_cents(a);
  std::optional<long long> cb = shown_cents(b);
  shown_gap g;
  if (ca && cb) {
    long long d = *ca - *cb;
    g.sign = d > 0 ? 1 : d < 0 ? -1 : 0;
    long long size = d < 0 ? -d : d;
    std::string cents = std::to_string(size % 100);
    g.size =
        std::to_string(size / 100) + (cents.size() < 2 ? ".0" : ".") + cents;
    return g;
  }
  double d = to_double(extended(a) - b);
  g.sign = d > 0 ? 1 : d < 0 ? -1 : 0;
  g.size = figure(std::fabs(d));
  return g;
}

// "1 point", "2.5 points": a step in percentage points, in words.
std::string points(double step) {
  std::string p = short_percent_text(step);
  return p + (p == "1" ? " point" : " points");
}

// "month 75 (year 7, month 3)".
std::string month_in_term(const month_figures& f) {
  return "month " + whole(f.j) + " (year " + whole(f.year) + ", month " +
         whole(f.month_of_year) + ")";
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

// The ARM's rule in a person's words: "4.5000 % for the first 12 months,
// then adjusted every 12 months by at most 1 point, never above 9.5000 %".
std::string arm_in_words(const loan_terms& terms) {
  std::string start = percent_text(terms.arm_i_r);
  if (terms.maximum < terms.arm_i_r) {
    return start + " for the whole term: its cap, " +
           percent_text(terms.maximum) +
           ", lies below that, so the rate never changes";
  }
  int initial = terms.initial_months < 1 ? 1 : terms.initial_months;
  int every = terms.interval < 1 ? 1 : terms.interval;
  if (initial >= terms.length) {
    return start +
           " for the whole term, which ends before the first "
           "adjustment";
  }
  double first = terms.first_jump.value_or(terms.jump);
  std::string rises = first == terms.jump
                          ? "by at most " + points(terms.jump)
                          : "by at most " + points(first) +
                                " the first time and " + points(terms.jump) +
                                " after that";
  return start + " for the first " + term_text(initial) +
         ", then adjusted every " + term_text(every) + " " + rises +
         ", never above " + percent_text(terms.maximum);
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
  entry("Adjustable-rate loan (ARM)", arm_in_words(terms));
  if (terms.fix_costs != 0 || terms.arm_costs != 0) {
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

void add_answer(page& p, const loan_terms& terms, const summary_notes& notes) {
  const month_figures& last = notes.last;
  bool costs = terms.fix_costs != 0 || terms.arm_costs != 0;
  const char* what = costs ? " in interest and up-front costs" : " in interest";
  p.raw("<section id=\"answer\">\n<h2>The answer</h2>\n<p id=\"to-the-end\">");
  shown_gap gap = compare_shown(last.cost_arm, last.cost_fix);
  std::string totals = figure(last.cost_fix) + " for the fixed-rate loan and " +
                       figure(last.cost_arm) + " for the ARM";
  if (gap.sign > 0) {
    p.text("Kept to the end of the term, the fixed-rate loan costs less: " +
           gap.size + " less" + what + ", " + totals + ".");
  } else if (gap.sign < 0) {
    p.text("Kept to the end of the term, the ARM costs less: " + gap.size +
           " less" + what + ", " + totals + ".");
  } else {
    p.text("Kept to the end of the term, both loans cost the same" +
           std::string(what) + ": " + totals + ".");
  }
  p.raw("</p>\n<p id=\"break-even-answer\">");
  if (break_even_named(notes)) {
    const month_figures& b = notes.break_even;
    p.text("Break-even: in " + month_in_term(b) +
           " the ARM's interest to date, " + figure(b.total_I_arm) +
           ", first exceeds the fixed loan's, " + figure(b.total_I_fix) + ".");
  } else if (notes.has_break_even) {
    p.text(
        "Break-even: none. The ARM's interest to date is above the fixed "
        "loan's from month 1 on: the ARM is never the cheaper loan.");
  } else {
    p.text(
        "Break-even: none. The ARM's interest to date stays at or below the "
        "fixed loan's for the whole term.");
  }
  p.raw("</p>\n<p id=\"highest\">");
  const month_figures& h = notes.highest;
  p.text("The ARM's payment can go as high as " + figure(h.month_arm) + " at " +
         percent_text(h.arm_i) + " from month " + whole(h.j) + " (year " +
         whole(h.year) + "); the fixed payment is " +
         figure(notes.first.month) + " throughout.");
  p.raw("</p>\n</section>\n");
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

// The months after which the loans are compared as if sold or
// refinanced: the ends of years 1, 2, 3, 5, 7, 10, 15, 20, 25 and 30
// within the term, and the last month.
std::vector<int> horizon_months(int length) {
  std::vector<int> at;
  for (int years : {1, 2, 3, 5, 7, 10, 15, 20, 25, 30}) {
    if (years * 12 < length) {
      at.push_back(years * 12);
    }
  }
  if (length >= 1) {
    at.push_back(length);
  }
  return at;
}

void add_horizon(page& p, const std::vector<month_figures>& months) {
  p.raw(
      "<section id=\"horizon\">\n<h2>If you sell or refinance</h2>\n"
      "<table>\n<caption>What each loan has cost by the end of a month "
      "(interest to date and up-front costs), and the balance then owed"
      "</caption>\n<thead><tr><th scope=\"col\">After</th>"
      "<th scope=\"col\">Fixed loan: cost to date</th>"
      "<th scope=\"col\">Fixed loan: balance owed</th>"
      "<th scope=\"col\">ARM: cost to date</th>"
      "<th scope=\"col\">ARM: balance owed</th>"
      "<th scope=\"col\">Cheaper</th></tr></thead>\n<tbody>\n");
  for (int m : horizon_months(static_cast<int>(months.size()))) {
    const month_figures& f = months[static_cast<size_t>(m - 1)];
    p.raw("<tr><th scope=\"row\">");
    p.text(term_text(m));
    p.raw("</th>");
    for (double v : {f.cost_fix, f.balance_fix, f.cost_arm, f.balance_arm}) {
      p.raw("<td>");
      p.text(figure(v));
      p.raw("</td>");
    }
    shown_gap gap = compare_shown(f.cost_arm, f.cost_fix);
    p.raw("<td class=\"verdict\">");
    if (gap.sign > 0) {
      p.text("fixed loan, by " + gap.size);
    } else if (gap.sign < 0) {
      p.text("ARM, by " + gap.size);
    } else {
      p.text("neither");
    }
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
// margins.
void add_style(page& p, const loan_terms& terms) {
  p.raw(
      "<style>\n"
      ":root { color: #222222; background: #ffffff; font-family: \"DejaVu "
      "Sans\", Verdana, Arial, sans-serif; font-size: 15px; }\n"
      "body { max-width: 990px; margin: 0 auto; padding: 0 12px 24px; }\n"
      "h1 { font-size: 1.5em; margin: 0.8em 0 0.3em; }\n"
      "h2 { font-size: 1.2em; margin: 1.2em 0 0.4em; }\n"
      "dl { display: grid; grid-template-columns: max-content auto; "
      "gap: 0.2em 1em; margin: 0; }\n"
      "dt { font-weight: bold; } dd { margin: 0; }\n"
      "#answer p { margin: 0.4em 0; }\n"
      "table { border-collapse: collapse; margin: 0.4em 0; "
      "font-variant-numeric: tabular-nums; }\n"
      "caption { text-align: left; font-style: italic; padding: 0.3em 0; }\n"
      "th, td { padding: 0.15em 0.5em; border-bottom: 1px solid #dddddd; "
      "text-align: right; overflow-wrap: anywhere; }\n"
      "thead th { border-bottom: 2px solid #888888; vertical-align: bottom; "
      "}\n"
      "td.verdict { text-align: left; }\n"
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
      "  th, td { padding: 0.1em 0.3em; }\n"
      "  figure svg { width: 100%; }\n"
      "  #chart, #months { break-before: page; }\n"
      "  h2 { break-after: avoid; }\n"
      "}\n"
      "</style>\n");
}

}  // namespace

void html_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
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
    add_horizon(p, months);
  }
  add_chart(p, terms, months);
  add_months(p, notes, months);
  p.raw("</body>\n</html>\n");
  return std::move(p.out);
}
