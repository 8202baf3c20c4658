// The HTML report as a browser shows and prints it: parsed by tidy, printed
// to PDF by headless Chromium on A4 and US Letter and read back with
// poppler, photographed at 1280x900 and its pixels probed; and its figures
// held against the summary and the CSV table of the same terms.
#include "reports/html_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "comparison/payments.h"
#include "example_terms.h"
#include "headless_browser.h"
#include "reports/chart_layout.h"
#include "run_program.h"

namespace {

namespace L = chart_layout;

// ----- Reports and their parts -----

// The page of a pass over `terms` as the command line makes it, the
// horizon's months the usual ones.
std::string report_of(const loan_terms& terms) {
  return html_report(record_of({terms, {}, true}, every_month(terms)));
}

// A 5/6 ARM with 2/1/5 caps and up-front costs: $300,000 over 30 years,
// fixed at 6.5 % with 3000 in costs, the ARM at 5.5 % for 60 months, then
// every 6 months by at most 2 points the first time and 1 after that, up
// to 10.5 %, with 1500 in costs.
loan_terms five_six_arm() {
  loan_terms t;
  t.loan = 300000;
  t.fix_i = 0.065;
  t.arm_i_r = 0.055;
  t.jump = 0.01;
  t.maximum = 0.105;
  t.length = 360;
  t.initial_months = 60;
  t.interval = 6;
  t.first_jump = 0.02;
  t.fix_costs = 3000;
  t.arm_costs = 1500;
  return t;
}

size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// `text` with every run of white space made one blank.
std::string one_line(const std::string& text) {
  std::string out;
  for (char c : text) {
    bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
    if (!blank || (!out.empty() && out.back() != ' ')) {
      out += blank ? ' ' : c;
    }
  }
  return out;
}

// The text of the element with id `id`, each tag a blank.
std::string text_of_id(const std::string& html, const std::string& id) {
  size_t at = html.find("id=\"" + id + "\"");
  if (at == std::string::npos) {
    return "";
  }
  size_t open = html.rfind('<', at);
  std::string tag =
      html.substr(open + 1, html.find_first_of(" >", open) - open - 1);
  size_t end = html.find("</" + tag + ">", at);
  std::string inner =
      html.substr(html.find('>', at) + 1, end - html.find('>', at) - 1);
  std::string text;
  bool in_tag = false;
  for (char c : inner) {
    in_tag = c == '<' ? true : c == '>' ? false : in_tag;
    if (!in_tag && c != '>') {
      text += c;
    } else if (c == '<') {
      text += ' ';
    }
  }
  for (auto [ref, c] : {std::pair{"&apos;", "'"}, std::pair{"&quot;", "\""},
                        std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
                        std::pair{"&amp;", "&"}}) {
    for (size_t at = text.find(ref); at != std::string::npos;
         at = text.find(ref, at + 1)) {
      text.replace(at, std::strlen(ref), c);
    }
  }
  return text;
}

// The rows of the month-by-month table: the cells of each month, the
// month's number first, without the break-even mark.
std::vector<std::vector<std::string>> month_rows(const std::string& html) {
  std::vector<std::vector<std::string>> rows;
  size_t at = html.find("<section id=\"months\">");
  size_t end = html.find("</section>", at);
  for (size_t tr = html.find("<tr", at); tr < end;
       tr = html.find("<tr", tr + 1)) {
    size_t close = html.find("</tr>", tr);
    std::string row = html.substr(tr, close - tr);
    if (row.find("scope=\"row\"") == std::string::npos) {
      continue;
    }
    std::vector<std::string> cells;
    for (size_t c = row.find("<t", 3); c != std::string::npos;
         c = row.find("<t", c + 1)) {
      size_t from = row.find('>', c) + 1;
      cells.push_back(row.substr(from, row.find('<', from) - from));
    }
    rows.push_back(cells);
  }
  return rows;
}

// The fields of each CSV record after the header.
std::vector<std::vector<std::string>> csv_records(const std::string& csv) {
  std::vector<std::vector<std::string>> records;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    std::vector<std::string> fields;
    std::istringstream f(line);
    for (std::string field; std::getline(f, field, ',');) {
      fields.push_back(field);
    }
    records.push_back(fields);
  }
  return records;
}

// ----- The document itself -----

TEST(HtmlReport, EscapesEveryReservedCharacter) {
  struct {
    const char* text;
    const char* html;
    const char* css;
  } cases[] = {
      {"plain 7.5% ($90,000)", "plain 7.5% ($90,000)",
       "\"plain 7.5% ($90,000)\""},
      {"<script>&\"'", "&lt;script&gt;&amp;&quot;&apos;",
       "\"\\3c script\\3e \\26 \\22 \\27 \""},
      {"a\\b\n}</style>", "a\\b\n}&lt;/style&gt;",
       "\"a\\5c b\\a \\7d \\3c \\2f style\\3e \""},
  };
  for (const auto& c : cases) {
    std::string out;
    html_escaped(out, c.text);
    EXPECT_EQ(out, c.html) << c.text;
    EXPECT_EQ(css_string(c.text), c.css) << c.text;
  }
}

TEST(HtmlReport, IsOneSelfContainedDocumentInTheAnswersOrder) {
  std::string html = report_of(example_terms());
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
  // Nothing runs and nothing is fetched.
  for (const char* outside : {"<script", "<link", "<img", "<iframe", "<object",
                              "@import", "url(", "src=", "href=", "<?xml"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
  // The parts come in the order a reader wants them.
  std::vector<size_t> at;
  for (const char* part :
       {"<h1>", "id=\"terms\"", "id=\"answer\"", "id=\"schedule\"",
        "id=\"horizon\"", "id=\"chart\"", "id=\"months\""}) {
    at.push_back(html.find(part));
    EXPECT_NE(at.back(), std::string::npos) << part;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  // Every table has a caption, every header cell a scope.
  EXPECT_EQ(count_of(html, "<table>") + count_of(html, "<table id="), 4u);
  EXPECT_EQ(count_of(html, "<caption>"), 4u);
  EXPECT_EQ(count_of(html, "<th>"), 0u);
  EXPECT_EQ(count_of(html, "<th "),
            count_of(html, "<th scope=") + count_of(html, "<th colspan="));
  EXPECT_EQ(count_of(html, "<th colspan=\"8\" scope=\"rowgroup\">"), 30u);
  // The chart inline, with its title and a description.
  EXPECT_EQ(count_of(html, "<svg "), 1u);
  EXPECT_LT(html.find("<svg "), html.find("<title>", html.find("<svg ")));
  EXPECT_LT(html.find("</title>", html.find("<svg ")), html.find("<desc>"));
  // A year to a row group, under the one header.
  EXPECT_EQ(count_of(html, "<thead>"), 4u);
  EXPECT_EQ(count_of(html, "<tbody id=\"year-"), 30u);
  EXPECT_LT(html.size(), 200000u);
}

// The break-even row is the summary's break-even month, and only there.
TEST(HtmlReport, MarksTheBreakEvenRowOnly) {
  struct {
    const char* name;
    loan_terms terms;
    int marked;  // 0 for none
  } cases[] = {
      {"example", example_terms(), 75},
      // With up-front costs the break-even is by cost to date.
      {"5/6 ARM with costs", five_six_arm(), 88},
      // The ARM dearer from the first month on: no break-even to mark.
      {"dearer at once",
       [] {
         loan_terms t = example_terms();
         t.arm_i_r = 0.08;
         t.maximum = 0.09;
         return t;
       }(),
       0},
      // The ARM never dearer.
      {"never dearer",
       [] {
         loan_terms t = example_terms();
         t.jump = 0;
         return t;
       }(),
       0},
  };
  for (const auto& c : cases) {
    std::string html = report_of(c.terms);
    EXPECT_EQ(count_of(html, "id=\"break-even\""), c.marked ? 1u : 0u)
        << c.name;
    if (c.marked) {
      std::string row = html.substr(html.find("<tr id=\"break-even\">"), 60);
      EXPECT_EQ(row.find("<th scope=\"row\">" + std::to_string(c.marked) + "<"),
                20u)
          << c.name << ": " << row;
    }
    EXPECT_NE(text_of_id(html, "break-even-answer")
                  .find(c.marked ? "Break-even: in month " +
                                       std::to_string(c.marked) + " "
                                 : "Break-even: none."),
              std::string::npos)
        << c.name;
  }
}

TEST(HtmlReport, IsTheSameInEveryLocale) {
  std::string plain = report_of(five_six_arm());
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "no German locale (Debian's locales-all)";
  }
  std::string german = report_of(five_six_arm());
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(german, plain);
}

// ----- Through the program -----

using strings = std::vector<std::string>;

const strings example_options = {"-a",   "90000", "-f",  ".07", "-r",
                                 ".045", "-s",    ".01", "-c",  ".095"};

// Runs the program on `terms` (the example's but for the term) for
// `months` months, writing the summary to standard output and the CSV
// table and the HTML page to files in `dir`.
struct three_outputs {
  std::string summary, csv, html;
};
three_outputs run_outputs(const temp_dir& dir, int months) {
  program_options o;
  o.args = example_options;
  o.args.insert(o.args.end(),
                {"-m", std::to_string(months), "--summary",
                 "--csv=" + dir.file("t.csv"), "--html=" + dir.file("t.html")});
  o.capture_errors = true;
  o.timeout_ms = 120000;
  program_run run = run_program(program_input::none(), o);
  EXPECT_EQ(run.status, 0) << run.err;
  return {run.out, read_file(dir.file("t.csv")).value_or(""),
          read_file(dir.file("t.html")).value_or("")};
}

// The figures after a label of the summary: "Total interest  1.00  2.00".
strings summary_figures(const std::string& summary, const std::string& label) {
  size_t at = summary.find("  " + label);
  std::istringstream line(summary.substr(
      at + 2 + label.size(), summary.find('\n', at) - at - 2 - label.size()));
  strings words;
  for (std::string w; line >> w;) {
    words.push_back(w);
  }
  return words;
}

// `text` one-lined, without blanks at either end.
std::string trimmed(const std::string& text) {
  std::string t = one_line(text);
  size_t from = t.find_first_not_of(' ');
  return from == std::string::npos
             ? ""
             : t.substr(from, t.find_last_not_of(' ') - from + 1);
}

TEST(HtmlReport, HasTheFiguresOfTheSummaryAndTheCsvTable) {
  for (int months : {360, 32767}) {
    temp_dir dir;
    three_outputs out = run_outputs(dir, months);
    SCOPED_TRACE(months);
    auto rows = month_rows(out.html);
    auto records = csv_records(out.csv);
    ASSERT_EQ(rows.size(), static_cast<size_t>(months));
    ASSERT_EQ(records.size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      ASSERT_EQ(rows[k].size(), 8u) << k;
      ASSERT_EQ(records[k].size(), 14u) << k;
      // The month, the ARM's rate and payment, the fixed payment, both
      // interests to date and both balances owed: the money as people
      // write it, grouped in threes (the month's interest and principal,
      // after them, the page does not show).
      strings from_csv = {records[k][0], records[k][3]};
      for (size_t c = 4; c < 10; ++c) {
        from_csv.push_back(grouped(records[k][c]));
      }
      ASSERT_EQ(rows[k], from_csv) << "month " << k + 1;
    }
    // The answer says what the summary says, in its words and figures.
    std::string said = one_line(out.summary);
    for (const char* id : {"to-the-end", "break-even-answer"}) {
      std::string sentence = trimmed(text_of_id(out.html, id));
      EXPECT_GT(sentence.size(), 40u) << id;
      EXPECT_NE(said.find(sentence), std::string::npos)
          << id << ": " << sentence;
    }
    std::string answer = trimmed(text_of_id(out.html, "answer"));
    strings highest = summary_figures(out.summary, "ARM's highest payment");
    ASSERT_EQ(highest.size(), 4u);
    EXPECT_NE(answer.find("as high as " + highest[0] +
                          " at 9.5000 % from month " + highest[3] + " "),
              std::string::npos)
        << answer;
    std::string totals = trimmed(text_of_id(out.html, "totals"));
    for (const char* label : {"Total interest", "Total paid"}) {
      strings figures = summary_figures(out.summary, label);
      ASSERT_EQ(figures.size(), 2u) << label;
      EXPECT_NE(
          totals.find(std::string(label) + " " + figures[0] + " " + figures[1]),
          std::string::npos)
          << label << ": " << totals;
    }
  }
}

// ----- In a real browser -----

// Chromium, found once; a test that needs it is skipped, saying why, when
// it cannot be run.
const browser& chromium() {
  static browser b = find_browser();
  return b;
}
#define NEED_CHROMIUM()                   \
  do {                                    \
    if (!chromium().why_not.empty()) {    \
      GTEST_SKIP() << chromium().why_not; \
    }                                     \
  } while (false)

// The page of a PDF that holds month rows: the months on it, read from the
// words right-aligned under the table's "Month" header, and whether that
// header stands above them.
struct table_page {
  std::vector<int> months;
  bool header = false;
};
table_page months_on(const pdf_page& p) {
  table_page t;
  const pdf_page::word* month = nullptr;
  int balances = 0;
  std::set<double> year_lines;
  for (const pdf_page::word& w : p.words) {
    // The last "Month" is the header's, after the section's heading.
    if (w.text == "Month") {
      month = &w;
    }
    balances += w.text == "balance";
    if (w.text == "Year") {
      year_lines.insert(w.y_min);
    }
  }
  if (month == nullptr) {
    return t;
  }
  double top = p.height;
  for (const pdf_page::word& w : p.words) {
    bool digits = !w.text.empty() &&
                  std::all_of(w.text.begin(), w.text.end(),
                              [](char c) { return c >= '0' && c <= '9'; });
    int value = 0;
    if (digits && w.x_max <= month->x_max + 1 &&
        year_lines.count(w.y_min) == 0 && w.y_min > month->y_min &&
        std::from_chars(w.text.data(), w.text.data() + w.text.size(), value)
                .ec == std::errc()) {
      t.months.push_back(value);
      top = std::min(top, w.y_min);
    }
  }
  t.header = balances >= 2 && month->y_max <= top;
  return t;
}

// A report printed on `size`, and what poppler reads from the PDF.
pdf_document printed(const temp_dir& dir, const std::string& html_path,
                     paper size) {
  std::string pdf = html_path + (size == paper::a4 ? ".a4.pdf" : ".letter.pdf");
  tool_run run = print_to_pdf(chromium(), html_path, pdf, size, dir.path);
  EXPECT_EQ(run.status, 0) << run.err;
  pdf_document doc = read_pdf(pdf);
  EXPECT_EQ(doc.error, "");
  return doc;
}

struct print_case {
  const char* name;
  paper size;
  int pages;
  double width, height;  // the paper, in points
};

void check_printout(const std::string& name, const pdf_document& doc,
                    const print_case& c, int term) {
  SCOPED_TRACE(name);
  EXPECT_EQ(doc.pages, c.pages);
  ASSERT_EQ(doc.page.size(), static_cast<size_t>(doc.pages));
  std::vector<int> seen;
  bool table_begun = false;
  for (size_t k = 0; k < doc.page.size(); ++k) {
    const pdf_page& p = doc.page[k];
    SCOPED_TRACE("page " + std::to_string(k + 1));
    EXPECT_NEAR(p.width, c.width, 1.5);
    EXPECT_NEAR(p.height, c.height, 1.5);
    // Nothing runs off the paper's edge, and every page says what it is.
    for (const pdf_page::word& w : p.words) {
      EXPECT_GE(w.x_min, 0) << w.text;
      EXPECT_LE(w.x_max, p.width) << w.text;
    }
    std::string text = one_line(p.text);
    EXPECT_NE(text.find("Page " + std::to_string(k + 1) + " of " +
                        std::to_string(doc.pages)),
              std::string::npos);
    EXPECT_NE(text.find("over 360 months (30 years): fixed"),
              std::string::npos);
    table_page t = months_on(p);
    table_begun = table_begun || !t.months.empty();
    if (!table_begun) {
      continue;
    }
    // From the table's first page on, each page has its header and
    // whole years.
    EXPECT_TRUE(t.header);
    ASSERT_FALSE(t.months.empty());
    std::sort(t.months.begin(), t.months.end());
    EXPECT_EQ((t.months.front() - 1) % 12, 0) << t.months.front();
    EXPECT_TRUE(t.months.back() % 12 == 0 || t.months.back() == term)
        << t.months.back();
    seen.insert(seen.end(), t.months.begin(), t.months.end());
  }
  std::vector<int> every(static_cast<size_t>(term));
  for (int j = 1; j <= term; ++j) {
    every[static_cast<size_t>(j - 1)] = j;
  }
  EXPECT_EQ(seen, every);
}

// Ten pages of the comparison and the months, and the Loan Estimate's.
const print_case example_prints[] = {
    {"A4", paper::a4, 11, 595.0, 842.0},
    {"Letter", paper::letter, 11, 612.0, 792.0},
};

TEST(HtmlReportInABrowser, PrintsTheExampleWholeOnA4AndLetter) {
  NEED_CHROMIUM();
  temp_dir dir;
  three_outputs out = run_outputs(dir, 360);
  for (const print_case& c : example_prints) {
    pdf_document doc = printed(dir, dir.file("t.html"), c.size);
    check_printout(std::string("example on ") + c.name, doc, c, 360);
    ASSERT_FALSE(doc.page.empty());
    // The answer on the first page, in the figures the summary gives
    // (tests/fixtures/command_line/example.summary.txt, worked out afresh
    // by figures_kept_outputs_test.py).
    std::string first = one_line(doc.page[0].text);
    for (const char* said :
         {"Break-even: in month 75 (year 7, month 3) the ARM's interest to "
          "date, 38,057.80, first exceeds the fixed loan's, 37,991.92.",
          "as high as 735.43 at 9.5000 % from month 61 (year 6)",
          "Over the whole term the ARM costs 39,018.21 more in interest than "
          "the fixed loan."}) {
      EXPECT_NE(first.find(said), std::string::npos) << said << "\n" << first;
    }
    // The totals' table, a row at a time.
    EXPECT_EQ(words_beside(doc.page[0], "Total interest"),
              "125,558.01 164,576.22");
    EXPECT_EQ(words_beside(doc.page[0], "Total paid"), "215,558.01 254,576.22");
    // The Loan Estimate's tables, on a page of their own: without costs the
    // fixed loan's APR is its rate and all of the amount is financed; the
    // ARM's, which need the note's index, show none. The projected
    // payments in whole dollars: 598.77 and the ARM's first 456.02.
    const pdf_page* estimate = nullptr;
    for (const pdf_page& p : doc.page) {
      if (estimate == nullptr &&
          one_line(p.text).find("Amount financed") != std::string::npos) {
        estimate = &p;
      }
    }
    ASSERT_NE(estimate, nullptr);
    EXPECT_EQ(words_beside(*estimate, "Amount financed"), "90,000.00 -");
    EXPECT_EQ(words_beside(*estimate, "APR"), "7.000 % -");
    EXPECT_EQ(words_beside(*estimate, "Year 1"), "$599 - $456");
    EXPECT_NE(one_line(estimate->text)
                  .find("--index and --margin would give "
                        "them"),
              std::string::npos);
  }
}

const print_case five_six_prints[] = {
    {"A4", paper::a4, 10, 595.0, 842.0},
    {"Letter", paper::letter, 10, 612.0, 792.0},
};

TEST(HtmlReportInABrowser, PrintsAFiveSixArmWholeOnA4AndLetter) {
  NEED_CHROMIUM();
  temp_dir dir;
  write_file(dir.file("arm.html"), report_of(five_six_arm()));
  for (const print_case& c : five_six_prints) {
    pdf_document doc = printed(dir, dir.file("arm.html"), c.size);
    check_printout(std::string("5/6 ARM on ") + c.name, doc, c, 360);
    ASSERT_FALSE(doc.page.empty());
    // Figures worked out with an independent model of the schedule
    // (figures_arm_schedule_outputs_test.py): the break-even by cost to date,
    // the highest payment, and the whole term's interest (382633.47 and
    // 577054.49) with the costs (3000 and 1500).
    std::string first = one_line(doc.page[0].text);
    for (const char* said :
         {"Break-even: in month 88 (year 8, month 4) the ARM's cost to date "
          "(interest and up-front costs), 139,834.51, first exceeds the fixed "
          "loan's, 139,393.01.",
          "as high as 2,605.20 at 10.5000 % from month 79 (year 7)",
          "Over the whole term the ARM costs 192,921.02 more, with the "
          "up-front costs, than the fixed loan.",

          "5.5000 % for 60 months (5 years), then adjusted every 6 months: at "
          "most 2 points the first time and 1 point after that, never above "
          "10.5000 %."}) {
      EXPECT_NE(first.find(said), std::string::npos) << said << "\n" << first;
    }
    EXPECT_EQ(words_beside(doc.page[0], "Total interest"),
              "382,633.47 577,054.49");
    EXPECT_EQ(words_beside(doc.page[0], "Up-front costs"), "3,000.00 1,500.00");
    EXPECT_EQ(words_beside(doc.page[0], "Interest and costs"),
              "385,633.47 578,554.49");
    EXPECT_EQ(words_beside(doc.page[0], "Total paid"), "685,633.47 878,554.49");
  }
}

TEST(HtmlReport, ParsesWithoutErrors) {
  temp_dir dir;
  three_outputs out = run_outputs(dir, 360);
  write_file(dir.file("arm.html"), report_of(five_six_arm()));
  // A page of three scenarios: a table of payments and of the horizon for
  // each, and the chart's fan of curves.
  program_options o;
  o.args = example_options;
  o.args.insert(o.args.end(), {"-m", "360", "--index", ".0325", "--margin",
                               ".0225", "--scenario=worst,unchanged,best",
                               "--html=" + dir.file("scenarios.html")});
  o.capture_errors = true;
  program_run scenarios = run_program(program_input::none(), o);
  ASSERT_EQ(scenarios.status, 0) << scenarios.err;
  for (const char* name : {"t.html", "arm.html", "scenarios.html"}) {
    tool_run tidy = run_tool({"tidy", "-q", "-e", dir.file(name)});
    if (tidy.status == -1) {
      GTEST_SKIP() << "Debian's tidy is not installed";
    }
    // Tidy 5.6 knows no SVG presentation attributes on <svg> itself and
    // warns of them; anything else it says fails.
    std::string said;
    std::istringstream lines(tidy.err);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("Warning: <svg> proprietary attribute") ==
          std::string::npos) {
        said += line + "\n";
      }
    }
    EXPECT_LE(tidy.status, 1) << name << "\n" << tidy.err;
    EXPECT_EQ(said, "") << name;
  }
}

// A copy of the page `html` with only the sections `shown` and, of the
// month-by-month table, only year `year` (0: none), so that they stand at
// the top of a screenshot.
std::string showing(const std::string& html, const std::string& shown,
                    int year) {
  std::string style = "<style>body > header, body > section:not(" + shown +
                      ") { display: none } #months tbody:not(#year-" +
                      std::to_string(year) + ") { display: none }</style>";
  std::string copy = html;
  size_t head_end = copy.find("</head>");
  copy.insert(head_end == std::string::npos ? 0 : head_end, style);
  return copy;
}

// Where a picture's chart has its origin: the top left corner of the
// interest panel's frame, the topmost long run of the frame's grey (drawn
// on a pixel's edge, it is blended into the rows on either side; the grid
// is far lighter, and the text too short).
bool find_frame(const picture& pic, int& x0, int& y0) {
  auto frame_grey = [](rgb p) {
    return std::abs(p.r - p.g) <= 6 && std::abs(p.g - p.b) <= 6 && p.r > 100 &&
           p.r < 210;
  };
  for (int y = 0; y < pic.height; ++y) {
    int run = 0;
    for (int x = 0; x < pic.width; ++x) {
      run = frame_grey(pic.at(x, y)) ? run + 1 : 0;
      if (run > 0.9 * L::plot_width) {
        x0 = x - run + 1;
        y0 = y;
        return true;
      }
    }
  }
  return false;
}

// The topmost row, within the interest panel, of colour `c` in the column
// of month `j` of 360: where that curve crosses it.
int curve_at(const picture& pic, int x0, int y0, int j, rgb c) {
  int x = x0 + static_cast<int>((L::plot_width * j) / 360);
  for (int y = y0; y < y0 + static_cast<int>(L::plot_bottom - L::plot_top);
       ++y) {
    for (int dx = -6; dx <= 6; ++dx) {
      if (like(pic.at(x + dx, y), c)) {
        return y;
      }
    }
  }
  return -1;
}

TEST(HtmlReportInABrowser, ShowsTheCurvesAndTheMarkedRow) {
  NEED_CHROMIUM();
  temp_dir dir;
  three_outputs out = run_outputs(dir, 360);
  rgb arm = colour_of(L::arm_colour);
  rgb fixed_loan = colour_of(L::fixed_colour);
  rgb mark = colour_of(L::mark_colour);
  {
    // The chart at the top of the window, at its own size.
    write_file(dir.file("chart.html"), showing(out.html, "#chart", 0));
    tool_run shot = screenshot(chromium(), dir.file("chart.html"),
                               dir.file("chart.png"), 1280, 900, dir.path);
    ASSERT_EQ(shot.status, 0) << shot.err;
    picture pic = read_png(dir.file("chart.png"));
    ASSERT_EQ(pic.error, "");
    ASSERT_EQ(pic.width, 1280);
    ASSERT_EQ(pic.height, 900);
    int x0 = 0, y0 = 0;
    ASSERT_TRUE(find_frame(pic, x0, y0));
    // Before the break-even the ARM's curve runs below the fixed loan's
    // (a lower row is a larger y), after it above, and at month 75 the
    // mark stands.
    for (int j : {36, 60}) {
      int a = curve_at(pic, x0, y0, j, arm);
      int f = curve_at(pic, x0, y0, j, fixed_loan);
      EXPECT_GT(a, f) << "month " << j;
      EXPECT_GT(f, 0) << "month " << j;
    }
    for (int j : {120, 240, 355}) {
      int a = curve_at(pic, x0, y0, j, arm);
      int f = curve_at(pic, x0, y0, j, fixed_loan);
      EXPECT_LT(a, f) << "month " << j;
      EXPECT_GT(a, 0) << "month " << j;
    }
    EXPECT_GT(curve_at(pic, x0, y0, 75, mark), 0);
  }
  {
    // Year 7 of the table at the top of the window: one band of the
    // marker's yellow, one row high, the third month row under the year's
    // heading.
    write_file(dir.file("row.html"), showing(out.html, "#months", 7));
    tool_run shot = screenshot(chromium(), dir.file("row.html"),
                               dir.file("row.png"), 1280, 900, dir.path);
    ASSERT_EQ(shot.status, 0) << shot.err;
    picture pic = read_png(dir.file("row.png"));
    ASSERT_EQ(pic.error, "");
    ASSERT_EQ(pic.width, 1280);
    ASSERT_EQ(pic.height, 900);
    rgb yellow = colour_of("#ffe066");
    rgb heading = colour_of("#eeeeee");
    // The right end of the year's heading, found as a long run of its
    // grey: the column just inside it crosses every row's right padding,
    // where nothing but the row's ground shows.
    int x = -1;
    for (int y = 0; y < pic.height && x < 0; ++y) {
      int run = 0;
      for (int xx = 0; xx < pic.width; ++xx) {
        run = like(pic.at(xx, y), heading, 3) ? run + 1 : 0;
        if (run > 500 && !like(pic.at(xx + 1, y), heading, 3)) {
          x = xx - 2;
          break;
        }
      }
    }
    ASSERT_GE(x, 0) << "no year heading";
    std::vector<int> yellow_rows, heading_rows;
    for (int y = 0; y < pic.height; ++y) {
      if (like(pic.at(x, y), yellow, 6)) {
        yellow_rows.push_back(y);
      }
      if (like(pic.at(x, y), heading, 3)) {
        heading_rows.push_back(y);
      }
    }
    ASSERT_FALSE(yellow_rows.empty());
    ASSERT_FALSE(heading_rows.empty());
    int band = yellow_rows.back() - yellow_rows.front() + 1;
    EXPECT_EQ(static_cast<int>(yellow_rows.size()), band) << "one band";
    EXPECT_GT(band, 10);
    EXPECT_LT(band, 40);
    double rows_above =
        static_cast<double>(yellow_rows.front() - heading_rows.front()) / band;
    EXPECT_NEAR(rows_above, 3, 0.3);
  }
}

}  // namespace
