// The whole comparison as one HTML document, to open in a browser, print
// and pass on.
#ifndef LOANCOMPARE_REPORTS_HTML_REPORT_H_
#define LOANCOMPARE_REPORTS_HTML_REPORT_H_

#include <string>
#include <string_view>
#include <vector>

#include "reports/comparison_record.h"
#include "reports/html_style.h"  // css_string

// Appends `text` with the characters HTML reserves (&, <, >, " and ')
// written as references, so that it stands as text in content and in
// quoted attributes alike.
void html_escaped(std::string& out, std::string_view text);

// The report of one pass's record, which kept its months (months 1 to n
// of the pass in order). One UTF-8 HTML5 document with no script and nothing
// outside it: its style sheet inline, the chart (chart_svg()) inline. In
// this order: the title and the terms in words; the answer, in the
// summary's sentences (which loan costs less kept to the end, the
// break-even, the ARM's highest payment) and the whole term's totals; the
// payment schedule, the ARM's payment from month 1 and from every rise the
// summary lists; the summary's horizon table; the chart; and the
// month-by-month table, a year to a row group under one header, with
// up-front costs each loan's cost to date too, the break-even row marked
// (id "break-even") unless the summary says there is none. Every figure is the
// one the summary, the CSV and the JSON write, the same in every locale.
// Printed, the header repeats on every page, a year stays on one page, the
// chart is not split, and each page carries the terms and its number.
std::string html_report(const comparison_record& r);

// The page of the records of several scenarios (at least one), each of
// which kept its months: that of the first, with each scenario's answer
// (its section "answer-NAME" after the first's, each naming its
// scenario).
std::string html_report(const std::vector<comparison_record>& records);

#endif  // LOANCOMPARE_REPORTS_HTML_REPORT_H_
