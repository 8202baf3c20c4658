// The HTML report's style sheet: for the screen, and for paper of any
// size, the terms and the page number in each printed page's margins.
#ifndef LOANCOMPARE_REPORTS_HTML_STYLE_H_
#define LOANCOMPARE_REPORTS_HTML_STYLE_H_

#include <string>
#include <string_view>

#include "comparison/loan_terms.h"

// `text` as a CSS string, quotes included: every character but letters,
// digits, blanks and the plainest punctuation written as a hexadecimal
// escape, so that nothing in it can end the string or the style sheet.
std::string css_string(std::string_view text);

// The <style> element of the report of `terms`, ended by a line end: for
// the screen, and for paper of any size (A4 and US Letter among them),
// with the terms at the top of each printed page and its number at the
// foot.
std::string html_style_sheet(const loan_terms& terms);

#endif  // LOANCOMPARE_REPORTS_HTML_STYLE_H_
