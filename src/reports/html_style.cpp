// The HTML report's style sheet, for the screen and for paper.
#include "reports/html_style.h"

#include <charconv>

#include "reports/comparison_results.h"
#include "reports/figure_text.h"

namespace {

// A line of the terms for the top of every printed page.
std::string terms_line(const loan_terms& terms) {
  return money_text(terms.loan, false) + " over " + term_text(terms.length) +
         ": fixed " + short_percent_text(terms.fix_i) + "% or ARM from " +
         short_percent_text(terms.arm_i_r) + "% to at most " +
         short_percent_text(terms.maximum) + "%";
}

}  // namespace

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

// The style sheet: for the screen, and for paper of any size (A4 and US
// Letter among them), the terms and the page number in each page's
// margins. On a narrow screen figures stay whole and a wide table scrolls
// in its section, its caption in view; on paper a cell breaks anywhere.
std::string html_style_sheet(const loan_terms& terms) {
  std::string p;
  p.append(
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
  p.append(css_string(terms_line(terms)));
  p.append(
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
      "  h2 { break-after: avoid; }\n");
  if (with_costs(terms)) {
    // Two more columns of costs to date: a smaller type keeps each
    // month's row, the bold break-even row too, on one line of the paper.
    p.append(
        "  #months table { font-size: 8pt; }\n"
        "  #break-even td { white-space: nowrap; }\n");
  }
  p.append(
      "}\n"
      "</style>\n");
  return p;
}
