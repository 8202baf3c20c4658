// The HTML page on a phone's narrow screen, laid out by Chromium at 420
// CSS pixels across: no word or figure is broken across lines, the terms'
// values keep half the width, and the page itself is no wider than the
// screen (a wide table scrolls across inside its section).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "headless_browser.h"
#include "run_program.h"
#include "test_tools.h"

namespace {

// Reports, once the page is laid out, each word of a cell, a term or a
// caption whose letters lie on more than one line, the width of the first
// term's value, and how wide the page and the screen are.
const char* const measure =
    "<script>\n"
    "addEventListener('load', () => {\n"
    "  const lines = [];\n"
    "  for (const e of document.querySelectorAll('th, td, dt, dd, caption')) "
    "{\n"
    "    const texts = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);\n"
    "    for (let t; (t = texts.nextNode());) {\n"
    "      for (const m of t.data.matchAll(/\\S+/g)) {\n"
    "        const r = document.createRange();\n"
    "        r.setStart(t, m.index);\n"
    "        r.setEnd(t, m.index + m[0].length);\n"
    "        const tops = new Set([...r.getClientRects()].map(\n"
    "            b => Math.round(b.top)));\n"
    "        if (tops.size > 1) lines.push('broken ' + m[0]);\n"
    "      }\n"
    "    }\n"
    "  }\n"
    "  const dd = document.querySelector('#terms dd');\n"
    "  lines.push('value ' + Math.floor(dd.getBoundingClientRect().width));\n"
    "  lines.push('page ' + document.documentElement.scrollWidth);\n"
    "  lines.push('screen ' + innerWidth);\n"
    "  parent.postMessage(lines.join('\\n'), '*');\n"
    "});\n"
    "</script>\n";

TEST(HtmlReportInABrowser, FitsANarrowScreenWithoutBreakingWords) {
  browser b = find_browser();
  if (!b.why_not.empty()) {
    GTEST_SKIP() << b.why_not;
  }
  const struct {
    const char* name;
    strings more;  // after the example's terms
  } cases[] = {
      {"example", {}},
      {"with costs", {"--fixed-costs", "3000", "--arm-costs", "1500"}},
      {"three scenarios",
       {"--index", ".0325", "--margin", ".0225",
        "--scenario=worst,unchanged,best"}},
  };
  temp_dir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string page = dir.file("page.html");
    program_run run =
        run_with(with(with(example_options, c.more), {"--html=" + page}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::string html = read_file(page).value_or("");
    size_t head_end = html.find("</head>");
    ASSERT_NE(head_end, std::string::npos);
    html.insert(head_end, measure);
    write_file(page, html);
    framed_run seen = message_from_frame(b, page, 420, 3000, dir.path);
    ASSERT_EQ(seen.err, "");
    std::istringstream lines(seen.message);
    std::vector<std::string> broken;
    int value = 0, page_width = 0, screen = 0;
    for (std::string what; lines >> what;) {
      std::string rest;
      lines >> rest;
      if (what == "broken") {
        broken.push_back(rest);
      } else {
        (what == "value"  ? value
         : what == "page" ? page_width
                          : screen) = std::stoi(rest);
      }
    }
    EXPECT_EQ(screen, 420);
    EXPECT_EQ(broken, std::vector<std::string>{});
    // The page's 396 pixels inside its margins, at least half for a value.
    EXPECT_GE(value, 198);
    EXPECT_LE(page_width, screen);
  }
}

}  // namespace
