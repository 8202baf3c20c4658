// The page's payments and horizon tables, one of each a scenario.
#include "reports/html_scenarios.h"

#include "reports/figure_text.h"
#include "reports/html_report.h"
#include "reports/summary_sentences.h"

namespace {

// "<table id=\"PART-NAME\">\n<caption>" with several records, else the
// plain "<table>\n<caption>".
void table_begin(std::string& out, const char* part, const comparison_record& r,
                 bool several) {
  if (several) {
    out += "<table id=\"";
    out += part;
    out += '-';
    out += scenario_name(r.scenario);
    out += "\">\n<caption>";
  } else {
    out += "<table>\n<caption>";
  }
}

// <td>text</td>, the text escaped.
void cell(std::string& out, const std::string& text) {
  out += "<td>";
  html_escaped(out, text);
  out += "</td>";
}

const char* const payments_caption =
    "Monthly payments: the ARM's, from each month its rate changes, and the "
    "fixed loan's";

// The payments table of `r`: a row for each payment the ARM has, from the
// month it begins to the month before the next.
void add_payments(std::string& out, const comparison_record& r, bool several) {
  table_begin(out, "schedule", r, several);
  // One scenario's caption as it has always been written, its
  // apostrophes as they are.
  if (several) {
    html_escaped(out, caption_of(payments_caption, r));
  } else {
    out += payments_caption;
  }
  out +=
      "</caption>\n<thead><tr>"
      "<th scope=\"col\">Months</th><th scope=\"col\">ARM rate</th>"
      "<th scope=\"col\">ARM payment</th>"
      "<th scope=\"col\">Fixed payment</th></tr></thead>\n<tbody>\n";
  std::vector<const month_figures*> starts = {&r.first};
  for (const month_figures& rise : r.rises) {
    starts.push_back(&rise);
  }
  for (size_t k = 0; k < starts.size(); ++k) {
    const month_figures& f = *starts[k];
    int to = k + 1 < starts.size() ? starts[k + 1]->j - 1 : r.terms.length;
    out += "<tr><th scope=\"row\">";
    html_escaped(out, to > f.j ? whole_text(f.j) + "\u2013" + whole_text(to)
                               : whole_text(f.j));
    out += "</th>";
    cell(out, percent_text(f.arm_i));
    cell(out, grouped_money_text(f.month_arm));
    cell(out, grouped_money_text(f.month));
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n";
}

// The horizon table of `r`: for each month the summary keeps, what each
// loan has cost a borrower who sells or refinances then, what is still
// owed, and which has cost less.
void add_horizon(std::string& out, const comparison_record& r, bool several) {
  table_begin(out, "horizon", r, several);
  html_escaped(out, several ? caption_of(r.words.horizon_heading, r)
                            : r.words.horizon_heading);
  out +=
      "</caption>\n<thead><tr><th scope=\"col\">After month</th>"
      "<th scope=\"col\" class=\"words\">In years</th>"
      "<th scope=\"col\">Fixed loan: cost</th>"
      "<th scope=\"col\">Fixed loan: owed</th>"
      "<th scope=\"col\">ARM: cost</th>"
      "<th scope=\"col\">ARM: owed</th>"
      "<th scope=\"col\" class=\"words\">Cheaper</th></tr></thead>\n"
      "<tbody>\n";
  for (const horizon_row& row : r.horizon_rows) {
    const month_standing& s = row.s;
    const month_figures& f = s.f;
    out += "<tr><th scope=\"row\">";
    html_escaped(out, whole_text(f.j));
    out += "</th><td class=\"words\">";
    html_escaped(out, years_short(f.j));
    out += "</td>";
    cell(out, grouped_cost_text(s.fixed));
    cell(out, grouped_money_text(f.balance_fix));
    cell(out, grouped_cost_text(s.arm));
    cell(out, grouped_money_text(f.balance_arm));
    out += "<td class=\"words\">";
    html_escaped(out, row.words);
    out += "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n";
}

}  // namespace

std::string scenario_title(const comparison_record& r) {
  return r.scenario_words.substr(0, r.scenario_words.find(':'));
}

std::string caption_of(const std::string& caption, const comparison_record& r) {
  size_t colon = caption.find(':');
  std::string title = ", " + scenario_title(r);
  return colon == std::string::npos
             ? caption + title
             : caption.substr(0, colon) + title + caption.substr(colon);
}

void add_payments_section(std::string& out,
                          const std::vector<comparison_record>& records) {
  out += "<section id=\"schedule\">\n<h2>Payments</h2>\n";
  for (const comparison_record& r : records) {
    add_payments(out, r, records.size() > 1);
  }
  out += "</section>\n";
}

void add_horizon_section(std::string& out,
                         const std::vector<comparison_record>& records) {
  out += "<section id=\"horizon\">\n<h2>If you sell or refinance</h2>\n";
  for (const comparison_record& r : records) {
    add_horizon(out, r, records.size() > 1);
  }
  out += "</section>\n";
}
