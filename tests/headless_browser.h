// A real browser for the tests: Debian's Chromium, run headless on a page
// to print it to PDF or to take a screenshot of it, and the tools that read
// what it made (poppler's pdfinfo and pdftotext, libpng).
#ifndef LOANCOMPARE_TESTS_HEADLESS_BROWSER_H_
#define LOANCOMPARE_TESTS_HEADLESS_BROWSER_H_

#include <string>
#include <vector>

// What a tool wrote and how it ended.
struct tool_run {
  int status = -1;  // exit status, or -1 when it could not start or was
                    // ended by a signal
  std::string out;
  std::string err;
};

// Runs `argv` (its first word found on PATH) with standard input from
// /dev/null, and waits for it, for `timeout_ms` at most (then it is
// killed and its status is -1).
tool_run run_tool(const std::vector<std::string>& argv,
                  int timeout_ms = 120000);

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
pdf_document read_pdf(const std::string& pdf);

// A picture's pixels, read with libpng.
struct rgb {
  int r, g, b;
};
struct picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> px;  // RGB, row by row from the top
  rgb at(int x, int y) const;     // white outside the picture
};
picture read_png(const std::string& path);

// Whether `a` is `b` but for antialiasing's blending at an edge.
bool like(rgb a, rgb b, int tolerance = 40);

// `#rrggbb` as a colour.
rgb colour_of(const char* hex);

#endif  // LOANCOMPARE_TESTS_HEADLESS_BROWSER_H_
