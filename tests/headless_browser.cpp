// Running Chromium headless, and reading back the PDFs it makes.
#include "headless_browser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

// Builds Chromium command lines, runs them through run_tool and reads back what the tools leave.
// print_to_pdf, screenshot and message_from_frame start from the options of headless_words, each
// run on its own profile directory, then add their own and end with a file URL. read_pdf joins two
// pdftotext readings, plain text and word boxes, into one pdf_page per page, which words_beside
// then searches by position. Failures travel in the results, as a nonzero status or a filled
// why_not, err or error, so look at those before using the rest.
extern char** environ;

namespace {

// A file that cannot be opened gives "", the same as an empty one.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The value of the attribute `name` in the tag `tag` ("" when absent).
std::string attribute(const std::string& tag, const std::string& name) {
  // The space before the name and the =" after it make only a whole attribute name match: "Min" is
  // not found in xMin="3".
  std::string key = " " + name + "=\"";
  size_t at = tag.find(key);
  if (at == std::string::npos) {
    return "";
  }
  at += key.size();
  return tag.substr(at, tag.find('"', at) - at);
}

// from_chars reads a point as the decimal mark in any locale. Text that is no number, such as the
// "" of an absent attribute, leaves 0.
double number(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// The text between tags, with the entities pdftotext writes undone; an
// ampersand that starts none stays as it is.
std::string unescaped(const std::string& text) {
  static const struct {
    const char* entity;
    char c;
  } entities[] = {{"&amp;", '&'},
                  {"&lt;", '<'},
                  {"&gt;", '>'},
                  {"&quot;", '"'},
                  {"&apos;", '\''}};
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '&') {
      for (const auto& e : entities) {
        if (text.compare(i, std::strlen(e.entity), e.entity) == 0) {
          c = e.c;
          // Stops on the entity's last character, since the loop's own step moves past it. Each
          // entity is undone once: "&amp;lt;" becomes "&lt;" and not "<".
          i += std::strlen(e.entity) - 1;
          break;
        }
      }
    }
    out += c;
  }
  return out;
}

// The pages of pdftotext -bbox's XHTML `x`, their sizes and words, into
// `pages`, page n into pages[n]; how many pages it holds, or nothing when
// it is not what pdftotext writes.
std::optional<size_t> read_boxes(const std::string& x,
                                 std::vector<pdf_page>& pages) {
  size_t n = 0;
  for (size_t tag = x.find("<page "); tag != std::string::npos;
       tag = x.find("<page ", tag + 1), ++n) {
    size_t head_end = x.find('>', tag);
    size_t end = x.find("</page>", tag);
    if (head_end == std::string::npos || end == std::string::npos) {
      return std::nullopt;
    }
    // Pages that the plain text did not have are added, not refused, so that the caller can
    // compare the two counts.
    if (n >= pages.size()) {
      pages.emplace_back();
    }
    pdf_page& p = pages[n];
    std::string head = x.substr(tag, head_end - tag);
    p.width = number(attribute(head, "width"));
    p.height = number(attribute(head, "height"));
    // The bound `end` keeps the search inside this page; without it, the words of later pages
    // would be gathered here too.
    for (size_t w = x.find("<word ", tag); w != std::string::npos && w < end;
         w = x.find("<word ", w + 1)) {
      size_t close = x.find('>', w);
      size_t stop = x.find("</word>", w);
      if (close == std::string::npos || stop == std::string::npos ||
          stop < close || stop > end) {
        return std::nullopt;
      }
      std::string open = x.substr(w, close - w);
      p.words.push_back(
          {unescaped(x.substr(close + 1, stop - close - 1)),
           number(attribute(open, "xMin")), number(attribute(open, "yMin")),
           number(attribute(open, "xMax")), number(attribute(open, "yMax"))});
    }
  }
  return n;
}

}  // namespace

browser find_browser() {
  browser b;
  const char* chosen = std::getenv("LOANCOMPARE_CHROMIUM");
  // A variable that is set but empty counts as not set.
  b.command = chosen != nullptr && *chosen != '\0' ? chosen : "chromium";
  tool_run version = run_tool({b.command, "--version"}, 60000);
  if (version.status != 0) {
    b.why_not = "Chromium cannot be run as '" + b.command +
                "' (install Debian's chromium, or name it in "
                "LOANCOMPARE_CHROMIUM): " +
                version.err;
  }
  return b;
}

// The command comes first and the shared options after it; callers append their own options and
// the page's URL.
std::vector<std::string> headless_words(const browser& b,
                                        const std::string& profile_dir) {
  std::vector<std::string> words = {b.command,
                                    "--headless",
                                    "--disable-gpu",
                                    "--no-first-run",
                                    "--disable-background-networking",
                                    "--disable-component-update",
                                    "--disable-sync",
                                    "--user-data-dir=" + profile_dir};
  // Chromium will not run as root with its sandbox on.
  if (geteuid() == 0) {
    words.push_back("--no-sandbox");
  }
  return words;
}

namespace {

// A fresh, empty profile directory under `work_dir`.
std::string fresh_profile(const std::string& work_dir) {
  // The number sets apart the profiles of one process. It starts again at 1 in the next process,
  // so a profile is empty only in a work_dir not used before, and work_dir must already exist.
  static int made = 0;
  std::string dir = work_dir + "/profile-" + std::to_string(++made);
  mkdir(dir.c_str(), 0700);
  return dir;
}

std::string file_url(const std::string& path) {
  return "file://" + path;
}

}  // namespace

tool_run print_to_pdf(const browser& b, const std::string& html,
                      const std::string& pdf, paper size,
                      const std::string& work_dir) {
  std::string page = contents(html);
  std::string ask = size == paper::a4 ? "<style>@page { size: A4 }</style>"
                                      : "<style>@page { size: letter }</style>";
  // Placed at the end of the head, the rule follows the page's own styles there, and the later of
  // two equal @page rules wins. A page without </head> gets it at the very front.
  size_t head_end = page.find("</head>");
  page.insert(head_end == std::string::npos ? 0 : head_end, ask);
  // The copy lies beside the original, so relative links still resolve, and each paper size has a
  // name of its own.
  std::string copy = html + (size == paper::a4 ? ".a4.html" : ".letter.html");
  // The temporary stream closes at the end of this statement, so the whole copy is written before
  // Chromium opens it.
  std::ofstream(copy, std::ios::binary) << page;
  std::vector<std::string> words = headless_words(b, fresh_profile(work_dir));
  words.push_back("--no-pdf-header-footer");
  words.push_back("--print-to-pdf=" + pdf);
  words.push_back(file_url(copy));
  return run_tool(words);
}

tool_run screenshot(const browser& b, const std::string& html,
                    const std::string& png, int width, int height,
                    const std::string& work_dir) {
  std::vector<std::string> words = headless_words(b, fresh_profile(work_dir));
  words.push_back("--window-size=" + std::to_string(width) + "," +
                  std::to_string(height));
  // One CSS pixel becomes one pixel of the image, whatever the display's density.
  words.push_back("--force-device-scale-factor=1");
  words.push_back("--hide-scrollbars");
  words.push_back("--screenshot=" + png);
  words.push_back(file_url(html));
  return run_tool(words);
}

// Loads the page in an iframe of a wrapper page whose script puts each message it receives into a
// <pre>, then finds the first of these in the dumped DOM.
framed_run message_from_frame(const browser& b, const std::string& html,
                              int width, int height,
                              const std::string& work_dir) {
  std::string frame = html + ".framed.html";
  std::ofstream(frame, std::ios::binary)
      << "<!DOCTYPE html>\n<html><body style=\"margin: 0\">"
      << "<iframe src=\"" << file_url(html) << "\" width=\"" << width
      << "\" height=\"" << height << "\" style=\"border: 0\"></iframe>"
      << "<script>addEventListener(\"message\", e => { const p = "
         "document.createElement(\"pre\"); p.id = \"message\"; "
         "p.textContent = e.data; document.body.append(p); });</script>"
      << "</body></html>\n";
  std::vector<std::string> words = headless_words(b, fresh_profile(work_dir));
  words.push_back("--window-size=" + std::to_string(width + 100) + "," +
                  std::to_string(height));
  // Virtual time lets the page's timers run ahead without real waiting, so a message sent after a
  // delay can arrive before the DOM is dumped.
  words.push_back("--virtual-time-budget=10000");
  words.push_back("--dump-dom");
  words.push_back(file_url(frame));
  tool_run run = run_tool(words);
  framed_run r;
  // The dump also holds the wrapper's script, but that builds the element through createElement,
  // so this exact tag appears only once a message has come.
  const std::string open = "<pre id=\"message\">";
  size_t start = run.out.find(open);
  size_t end = run.out.find("</pre>", start);
  if (run.status != 0 || start == std::string::npos ||
      end == std::string::npos) {
    r.err = "no message from the page (status " + std::to_string(run.status) +
            "): " + run.err;
    return r;
  }
  // The tag has 18 characters: with start at 100 and end at 120, the message is the 2 characters
  // from 118.
  r.message = run.out.substr(start + open.size(), end - start - open.size());
  return r;
}

pdf_document read_pdf(const std::string& pdf) {
  pdf_document doc;
  tool_run info = run_tool({"pdfinfo", pdf});
  if (info.status != 0) {
    doc.error = "pdfinfo: " + info.err;
    return doc;
  }
  // The line "Pages: N", wherever it stands.
  const std::string lines = "\n" + info.out;
  size_t at = lines.find("\nPages:");
  // The 7 skips "\nPages:"; atoi then passes over the blanks and stops after the digits. A missing
  // line gives 0 and is refused below.
  int pages = at == std::string::npos ? 0 : std::atoi(lines.c_str() + at + 7);
  if (pages <= 0) {
    doc.error = "pdfinfo counts no pages in " + pdf + ":\n" + info.out;
    return doc;
  }
  tool_run text = run_tool({"pdftotext", "-enc", "UTF-8", pdf, "-"});
  tool_run boxes = run_tool({"pdftotext", "-bbox", "-enc", "UTF-8", pdf, "-"});
  if (text.status != 0 || boxes.status != 0) {
    doc.error = "pdftotext: " + text.err + boxes.err;
    return doc;
  }
  std::vector<pdf_page> read;
  // pdftotext ends every page with a form feed.
  size_t from = 0;
  // Each form feed closes one page, so a blank page still counts, as empty text.
  for (size_t ff; (ff = text.out.find('\f', from)) != std::string::npos;
       from = ff + 1) {
    read.emplace_back();
    read.back().text = text.out.substr(from, ff - from);
  }
  // Counted before read_boxes, which may add pages to `read` and so hide a difference between the
  // two readings.
  size_t text_pages = read.size();
  std::optional<size_t> box_pages = read_boxes(boxes.out, read);
  if (!box_pages) {
    doc.error = "pdftotext -bbox wrote what it never writes for " + pdf;
    return doc;
  }
  // Every page in both of pdftotext's readings, as many as pdfinfo counts.
  if (text_pages != static_cast<size_t>(pages) ||
      *box_pages != static_cast<size_t>(pages)) {
    doc.error = "pdfinfo counts " + std::to_string(pages) + " pages in " + pdf +
                ", pdftotext " + std::to_string(text_pages) +
                " with text and " + std::to_string(*box_pages) + " with words";
    return doc;
  }
  doc.pages = pages;
  // The pages are handed over only after every check, so a document with an error has none.
  doc.page = std::move(read);
  return doc;
}

// Gives the words to the right of the label on the line where it ends, joined by single spaces; ""
// means either that the label is not there or that nothing stands beside it.
std::string words_beside(const pdf_page& p, const std::string& label) {
  std::istringstream in(label);
  std::vector<std::string> parts;
  for (std::string w; in >> w;) {
    parts.push_back(w);
  }
  // Also keeps the unsigned subtraction below from wrapping when the label has more words than the
  // page.
  if (parts.empty() || parts.size() > p.words.size()) {
    return "";
  }
  // The last place where the label's words stand one after another.
  for (size_t k = p.words.size() - parts.size() + 1; k-- > 0;) {
    bool here = true;
    for (size_t i = 0; i < parts.size() && here; ++i) {
      here = p.words[k + i].text == parts[i];
    }
    if (!here) {
      continue;
    }
    const pdf_page::word& end = p.words[k + parts.size() - 1];
    std::vector<const pdf_page::word*> right;
    for (const pdf_page::word& w : p.words) {
      // Tops less than 2 units apart count as one line, which allows for small differences between
      // fonts. Measuring from the label's last word lets a label wrap over two lines.
      if (std::fabs(w.y_min - end.y_min) < 2 && w.x_min > end.x_max) {
        right.push_back(&w);
      }
    }
    // The words come in pdftotext's order, which need not be left to right across a line.
    std::sort(right.begin(), right.end(),
              [](auto a, auto b) { return a->x_min < b->x_min; });
    std::string line;
    for (const pdf_page::word* w : right) {
      line += (line.empty() ? "" : " ") + w->text;
    }
    return line;
  }
  return "";
}
