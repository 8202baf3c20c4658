// The comparison's pages read back, for tests that hold one output against
// another: the screen's pages and the printed table, each a list of years
// with the figures of their headers and their month rows.
#ifndef LOANCOMPARE_TESTS_REPORT_PAGES_H_
#define LOANCOMPARE_TESTS_REPORT_PAGES_H_

#include <cstdlib>
#include <string>
#include <vector>

// A month's row: its number within the year and both interests to date,
// as written.
struct page_row {
  int row = 0;
  std::string arm, fix;
};

// A year as its header and rows show it. The rates are as written, the
// blanks of their field included (" inf"); the payments without the
// blanks that pad them.
struct page_year {
  int year = 0;
  std::string arm_rate, fixed_rate;
  std::string arm_payment, fixed_payment;
  std::vector<page_row> rows;
};

// One month with its year's header.
struct page_month {
  int year = 0;
  int row = 0;
  std::string arm, fix;
  std::string arm_rate, fixed_rate;
  std::string arm_payment, fixed_payment;
};

// The lines of `text`, split at every `end` ("\n" or "\r\n"); a last line
// without its end counts too.
inline std::vector<std::string> split_lines(const std::string& text,
                                            const std::string& end) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = text.find(end); at != std::string::npos;
       at = text.find(end, start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + end.size();
  }
  if (start < text.size()) {
    lines.push_back(text.substr(start));
  }
  return lines;
}

// `text` without the blanks before and after it.
inline std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return "";
  }
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Where `key` is found in `line`, puts the text from its end up to `until`
// (to the line's end when `until` is empty or not found) in `out` and
// returns true; otherwise returns false.
inline bool text_after(const std::string& line, const std::string& key,
                       const std::string& until, std::string& out) {
  size_t at = line.find(key);
  if (at == std::string::npos) {
    return false;
  }
  at += key.size();
  size_t end = until.empty() ? std::string::npos : line.find(until, at);
  out = line.substr(at, end == std::string::npos ? end : end - at);
  return true;
}

// The year of a "YEAR NUMBER n" line, blanks before it; 0 for any other.
inline int year_of(const std::string& line) {
  size_t first = line.find_first_not_of(' ');
  const std::string key = "YEAR NUMBER ";
  if (first == std::string::npos || line.compare(first, key.size(), key) != 0) {
    return 0;
  }
  return std::atoi(line.c_str() + first + key.size());
}

// Reads a month row, "  7   | $" then the ARM's figure, "| $" and the
// fixed loan's figure, blanks around each. False for any other line.
inline bool row_of(const std::string& line, page_row& out) {
  size_t bar = line.find("| $");
  size_t second = bar == std::string::npos ? bar : line.find("| $", bar + 3);
  if (second == std::string::npos) {
    return false;
  }
  std::string number = trimmed(line.substr(0, bar));
  if (number.empty() ||
      number.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  out.row = std::atoi(number.c_str());
  out.arm = trimmed(line.substr(bar + 3, second - bar - 3));
  out.fix = trimmed(line.substr(second + 3));
  return true;
}

// The wording of one kind of page's header lines.
struct header_words {
  std::string arm_payment, fixed_payment;  // the words before each payment
  std::string arm_rate, fixed_rate;        // the words before each rate
  std::string after_rate;                  // what follows a rate's field
  std::string line_end;
};

// The years of `text`, a page kind's header lines worded as `words`.
inline std::vector<page_year> pages_of(const std::string& text,
                                       const header_words& words) {
  std::vector<page_year> years;
  for (const std::string& line : split_lines(text, words.line_end)) {
    page_row row;
    std::string a, b;
    if (int year = year_of(line); year != 0) {
      years.emplace_back().year = year;
    } else if (years.empty()) {
      continue;
    } else if (text_after(line, words.arm_payment, words.fixed_payment, a) &&
               text_after(line, words.fixed_payment, "", b)) {
      years.back().arm_payment = trimmed(a);
      years.back().fixed_payment = trimmed(b);
    } else if (text_after(line, words.arm_rate, words.after_rate, a) &&
               text_after(line, words.fixed_rate, words.after_rate, b)) {
      years.back().arm_rate = a;
      years.back().fixed_rate = b;
    } else if (row_of(line, row)) {
      years.back().rows.push_back(row);
    }
  }
  return years;
}

// The years of the screen pages in `screen`, as the dialogue shows them.
inline std::vector<page_year> screen_pages(const std::string& screen) {
  return pages_of(
      screen, {"|Monthy ARM payment = $", "| Fixed payment =   $",
               "|Your ARM rate =      ", "| Your fixed rate = ", " %.", "\n"});
}

// The years of the printed table in the print job `job`.
inline std::vector<page_year> printed_pages(const std::string& job) {
  return pages_of(job,
                  {"Your ARM payment is $", "Your Fixed payment is $",
                   "Your ARM rate is ", "Your fixed rate is ", " %", "\r\n"});
}

// Every month of `years` in order, each with its year's header.
inline std::vector<page_month> months_of(const std::vector<page_year>& years) {
  std::vector<page_month> months;
  for (const page_year& y : years) {
    for (const page_row& r : y.rows) {
      months.push_back({y.year, r.row, r.arm, r.fix, y.arm_rate, y.fixed_rate,
                        y.arm_payment, y.fixed_payment});
    }
  }
  return months;
}

#endif  // LOANCOMPARE_TESTS_REPORT_PAGES_H_
