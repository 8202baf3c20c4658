// Figures as text, formatted with std::to_chars, which gives printf's
// digits at a fraction of its cost.
#include "reports/figure_text.h"

#include <charconv>

namespace {

// Appends `text` to `out`, with blanks before or after it up to `width`.
void padded(std::string& out, const char* text, size_t len, int width,
            align side) {
  size_t fill = width > 0 && static_cast<size_t>(width) > len
                    ? static_cast<size_t>(width) - len
                    : 0;
  if (side == align::right) {
    out.append(fill, ' ');
  }
  out.append(text, len);
  if (side == align::left) {
    out.append(fill, ' ');
  }
}

}  // namespace

void fixed_figure(std::string& out, double x, int decimals, int width,
                  align side) {
  // Room for the longest fixed text of a double: a sign, 309 digits, the
  // point and the decimals. Infinities and NaNs come out as printf writes
  // them: "inf", "-inf", "nan", "-nan".
  char text[320 + 20];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, x,
                                         std::chars_format::fixed, decimals);
  padded(out, text, static_cast<size_t>(r.ptr - text), width, side);
}

void whole_figure(std::string& out, int n, int width) {
  char text[16];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, n);
  padded(out, text, static_cast<size_t>(r.ptr - text), width, align::right);
}
