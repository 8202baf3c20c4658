// Figures as text, formatted with std::to_chars, which gives printf's
// digits at a fraction of its cost.
#include "reports/figure_text.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {

// Appends `len` bytes at `text`, with blanks before or after them up to
// `width`.
void add_padded(report_text& out, const char* text, size_t len, int width,
                align side) {
  size_t fill = width > 0 && static_cast<size_t>(width) > len
                    ? static_cast<size_t>(width) - len
                    : 0;
  if (side == align::right) {
    out.text.append(fill, ' ');
  }
  out.text.append(text, len);
  if (side == align::left) {
    out.text.append(fill, ' ');
  }
}

}  // namespace

void add_text(report_text& out, const char* text) {
  add_padded(out, text, std::strlen(text), 0, align::left);
}

void add_fixed(report_text& out, double x, int decimals, int width,
               align side) {
  // Room for the longest fixed text of a double: a sign, 309 digits, the
  // point and the decimals. Infinities and NaNs come out as printf writes
  // them.
  char text[340];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, x,
                                         std::chars_format::fixed, decimals);
  add_padded(out, text, static_cast<size_t>(r.ptr - text), width, side);
}

std::string term_text(int months) {
  auto count = [](int n, const char* one, const char* many) {
    report_text t;
    add_whole(t, n);
    add_text(t, n == 1 ? one : many);
    return std::string(t.c_str());
  };
  std::string out = count(months, " month", " months");
  if (months >= 12) {
    out += " (" + count(months / 12, " year", " years");
    if (months % 12 != 0) {
      out += ' ' + count(months % 12, " month", " months");
    }
    out += ')';
  }
  return out;
}

void add_whole(report_text& out, int n, int width) {
  char text[16];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, n);
  add_padded(out, text, static_cast<size_t>(r.ptr - text), width, align::right);
}
