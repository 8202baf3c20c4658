// A real browser for the tests: Debian's Chromium, run headless on a page
// to print it to PDF or to take a screenshot of it, and the tools that read
// what it made (poppler's pdfinfo and pdftotext; the pictures with
// test_tools.h).
#ifndef LOANCOMPARE_TESTS_HEADLESS_BROWSER_H_
#define LOANCOMPARE_TESTS_HEADLESS_BROWSER_H_

#include <string>
#include <vector>

#include "test_tools.h"

// The browser to run: the command named by LOANCOMPARE_CHROMIUM, or else
// `chromium` on PATH. `why_not` says why none can be run, and is empty
// when one can.
struct browser {
  std::string command;
  std::string why_not;
};
browser find_browser();

// The paper a page is printed on.
enum class paper { a4, letter };

// The words that run `b` headless on the page `url` in a fresh, empty
// profile under `profile_dir`: no GPU, no first-run pages, no network of
// its own (updates, sync, background requests), and without the sandbox
// only when the tests run as root, where Chromium refuses it.
std::vector<std::string> headless_words(const browser& b,
                                        const std::string& profile_dir);

// Prints the HTML file `html` to the PDF `pdf` on `size`, without the
// browser's own headers and footers. The page is printed from a copy
// beside it that asks for that paper (the document itself names none,
// so that it prints on whatever the printer holds).
tool_run print_to_pdf(const browser& b, const std::string& html,
                      const std::string& pdf, paper size,
                      const std::string& work_dir);

// Takes a screenshot of the HTML file `html` in a window `width` by
// `height` CSS pixels, one device pixel each, into the PNG `png`.
tool_run screenshot(const browser& b, const std::string& html,
                    const std::string& png, int width, int height,
                    const std::string& work_dir);

// Opens the HTML file `html` in a frame `width` by `height` CSS pixels (a
// headless window is never narrower than 500) and returns what the page
// sent its parent with postMessage once it was laid out, or "" with the
// browser's error in `err` when it sent nothing.
struct framed_run {
  std::string message;
  std::string err;
};
framed_run message_from_frame(const browser& b, const std::string& html,
                              int width, int height,
                              const std::string& work_dir);

// A PDF's pages as poppler reads them.
struct pdf_page {
  double width = 0;   // points
  double height = 0;  // points
  std::string text;   // pdftotext's text of the page, in reading order
  // The words' boxes, in points from the page's top left.
  struct word {
    std::string text;
    double x_min, y_min, x_max, y_max;
  };
  std::vector<word> words;
};
struct pdf_document {
  int pages = 0;  // as pdfinfo counts them
  std::vector<pdf_page> page;
  std::string error;  // what went wrong reading it, or empty
};
// The PDF file `pdf` as pdfinfo and pdftotext read it. When it cannot be
// read, or pdftotext does not find as many pages as pdfinfo counts, or
// its words are not in the form pdftotext writes, `error` says so and the
// document has no pages; otherwise `page` holds `pages` pages.
pdf_document read_pdf(const std::string& pdf);

// The words on the line of page `p` to the right of the last place where
// the words of `label` stand in order (a row's heading), a blank apart;
// empty when `label` is not there.
std::string words_beside(const pdf_page& p, const std::string& label);

#endif  // LOANCOMPARE_TESTS_HEADLESS_BROWSER_H_
