// The comparison's chart as SVG text: round scales, the two interest
// curves thinned for long terms, the break-even mark placed clear of the
// curves, and every number written with std::to_chars.
#include "reports/chart.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "reports/figure_text.h"

namespace {

namespace L = chart_layout;

constexpr double plot_width = L::plot_right - L::plot_left;
constexpr double plot_height = L::plot_bottom - L::plot_top;
constexpr double band_height = L::rate_bottom - L::rate_top;
// Figures larger than this are drawn nowhere: a scale that took them in
// would flatten every other figure, and they come only from absurd terms.
constexpr double largest_drawn = 1e300;

bool drawable(double v) {
  return std::isfinite(v) && std::fabs(v) <= largest_drawn;
}

// ----- Text -----

void add(std::string& out, std::string_view text) {
  out.append(text);
}

// Appends `text` with the characters that XML reserves escaped.
void add_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
}

// Appends the whole number `n`.
void add_whole(std::string& out, long long n) {
  char text[24];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, n);
  out.append(text, r.ptr);
}

// Appends a coordinate with 2 decimals.
void add_coord(std::string& out, double v) {
  char text[400];
  std::to_chars_result r =
      std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
  out.append(text, r.ptr);
}

// Appends the coordinate pair "x,y".
void add_point(std::string& out, double x, double y) {
  add_coord(out, x);
  out += ',';
  add_coord(out, y);
}

// `digits` (all digits, possibly with a '.') with a comma between each
// group of three digits before the point.
std::string grouped(std::string_view digits) {
  size_t point = digits.find('.');
  size_t whole = point == std::string_view::npos ? digits.size() : point;
  std::string out;
  for (size_t i = 0; i < whole; ++i) {
    if (i > 0 && (whole - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  out.append(digits.substr(whole));
  return out;
}

// A sum of money as "$164,576.22" (or "-$12.50"); very large sums in
// scientific notation, and a figure that is no number as "not finite".
std::string money(double v, bool cents = true) {
  if (!std::isfinite(v)) {
    return "not finite";
  }
  std::string out = v < 0 ? "-$" : "$";
  double size = std::fabs(v);
  char text[64];
  if (size < 1e15) {
    std::to_chars_result r = std::to_chars(text, text + sizeof text, size,
                                           std::chars_format::fixed, 2);
    std::string_view digits(text, static_cast<size_t>(r.ptr - text));
    if (!cents && digits.substr(digits.size() - 3) == ".00") {
      digits.remove_suffix(3);
    }
    out += grouped(digits);
  } else {
    std::to_chars_result r = std::to_chars(text, text + sizeof text, size,
                                           std::chars_format::scientific, 6);
    std::string_view digits(text, static_cast<size_t>(r.ptr - text));
    size_t e = digits.find('e');
    std::string_view mantissa = digits.substr(0, e);
    while (mantissa.back() == '0') {
      mantissa.remove_suffix(1);
    }
    if (mantissa.back() == '.') {
      mantissa.remove_suffix(1);
    }
    out.append(mantissa);
    out.append(digits.substr(e));
  }
  return out;
}

// A yearly rate (a fraction) in percent with at most 4 decimals and no
// trailing zeros: 0.045 is "4.5".
std::string percent(double rate) {
  double p = rate * 100;
  char text[64];
  std::to_chars_result r;
  if (std::isfinite(p) && std::fabs(p) < 1e15) {
    r = std::to_chars(text, text + sizeof text, p, std::chars_format::fixed, 4);
    while (r.ptr[-1] == '0') {
      --r.ptr;
    }
    if (r.ptr[-1] == '.') {
      --r.ptr;
    }
  } else {
    r = std::to_chars(text, text + sizeof text, p);
  }
  std::string out(text, r.ptr);
  return out == "-0" ? "0" : out;
}

// A rough width of `text` at `size` in the chart's sans-serif face, bold
// or not, enough to keep labels apart: a little over the face's average
// character.
double text_width(std::string_view text, double size, bool bold = false) {
  return static_cast<double>(text.size()) * size * (bold ? 0.66 : 0.58);
}

// ----- Scales -----

// 10 to the power `e`, correctly rounded, the same on every machine.
double power_of_ten(int e) {
  char text[16] = "1e";
  std::to_chars_result r = std::to_chars(text + 2, text + sizeof text, e);
  double v = 1;
  std::from_chars(text, r.ptr, v);
  return v;
}

// The decimal exponent of `v` > 0: `e` with 10^e <= v < 10^(e+1), as its
// shortest decimal form gives it.
int decimal_exponent(double v) {
  char text[40];
  std::to_chars_result r =
      std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
  const char* e = text;
  while (*e != 'e') {
    ++e;
  }
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
  return exponent;
}

// `q` taken as the nearest whole number when it is within rounding error
// of it, so that a figure on a tick counts as on it.
double snapped(double q) {
  double nearest = std::round(q);
  return std::fabs(q - nearest) < 1e-9 * (1 + std::fabs(q)) ? nearest : q;
}

// An axis with ticks at `first` * step to `last` * step, where the step is
// m * 10^e, m being 1, 2 or 5.
struct axis {
  int m = 1;
  int e = 0;
  double step = 1;
  long long first = 0;
  long long last = 1;
  double lo() const { return static_cast<double>(first) * step; }
  double hi() const { return static_cast<double>(last) * step; }
};

// The ticks of `a` from the multiple of its step at or below `lo` to the
// one at or above `hi`.
void cover(axis& a, double lo, double hi) {
  a.step = a.m * power_of_ten(a.e);
  a.first = static_cast<long long>(std::floor(snapped(lo / a.step)));
  a.last = static_cast<long long>(std::ceil(snapped(hi / a.step)));
}

// The smallest step of 1, 2 or 5 times a power of ten whose ticks from
// a multiple at or below `lo` to one at or above `hi` (lo < hi, both
// finite) make at most `most` intervals.
axis round_axis(double lo, double hi, int most) {
  // No step below (hi - lo) / most can do; start from the least of the
  // steps at or above it.
  double raw = (hi - lo) / most;
  axis a;
  a.e = decimal_exponent(raw);
  double unit = power_of_ten(a.e);
  a.m = 10;
  for (int m : {1, 2, 5}) {
    if (m * unit >= raw * (1 - 1e-12)) {
      a.m = m;
      break;
    }
  }
  if (a.m == 10) {
    a.m = 1;
    a.e += 1;
  }
  for (cover(a, lo, hi); a.last - a.first > most; cover(a, lo, hi)) {
    if (a.m == 5) {
      a.m = 1;
      a.e += 1;
    } else {
      a.m = a.m == 1 ? 2 : 5;
    }
  }
  return a;
}

// How an axis's labels write their values: in units of 10^`exponent`
// followed by `suffix`, "$" before them for dollars; or every one in
// scientific notation.
struct tick_style {
  bool dollars = false;
  int exponent = 0;
  const char* suffix = "";
  bool scientific = false;
};

// The style of a dollar axis: whole dollars ("$180,000") up to a million,
// then millions, billions and trillions ("$25M", "$1.5B", "$2T"), which
// keep the labels short, and from 1e15 on scientific notation for every
// label ("$2e14", "$1.2e15"), which a label of 15 digits would otherwise
// escape and run off the chart's edge.
tick_style dollar_style(const axis& a) {
  double top = std::fmax(std::fabs(a.lo()), std::fabs(a.hi()));
  tick_style t;
  t.dollars = true;
  if (top >= 1e6 && top < 1e15) {
    t.exponent = top >= 1e12 ? 12 : top >= 1e9 ? 9 : 6;
    t.suffix = top >= 1e12 ? "T" : top >= 1e9 ? "B" : "M";
  }
  t.scientific = top >= 1e15;
  return t;
}

// Appends the tick value `k` * step of `a` exactly in the style `t`, with
// as many decimals as the step has (whole dollars get 2 when they need
// any); zero is "0" or "$0". Values of more than 15 digits, and every value
// of a scientific style, are written in scientific notation ("$2.5e253").
void add_tick_value(std::string& out, const axis& a, long long k,
                    const tick_style& t) {
  long long n = k * a.m;
  if (n < 0) {
    out += '-';
  }
  if (t.dollars) {
    out += '$';
  }
  if (n == 0) {
    out += '0';
    out += t.dollars ? "" : t.suffix;
    return;
  }
  std::string digits;
  add_whole(digits, n < 0 ? -n : n);
  int e = a.e - t.exponent;
  int decimals = e < 0 ? -e : 0;
  if (t.dollars && t.exponent == 0 && decimals == 1) {
    decimals = 2;
  }
  int shift = e + decimals;  // zeros after the digits
  if (t.scientific || static_cast<int>(digits.size()) + shift - decimals > 15) {
    // d.ddd and the exponent, trailing zeros dropped.
    int exponent = static_cast<int>(digits.size()) - 1 + a.e;
    while (digits.size() > 1 && digits.back() == '0') {
      digits.pop_back();
    }
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'e';
    add_whole(out, exponent);
    return;
  }
  digits.append(static_cast<size_t>(shift), '0');
  if (static_cast<int>(digits.size()) <= decimals) {
    digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
  }
  if (decimals > 0) {
    digits.insert(digits.end() - decimals, '.');
  }
  out += t.dollars ? grouped(digits) : digits;
  out += t.suffix;
}

// ----- The picture -----

// Everything the drawing needs to place a month or a figure.
struct scale {
  int months = 1;    // the term's end at the right
  double years = 1;  // the same in years
  axis year_ticks;
  axis dollars;
  axis rate;  // in percent

  double x(int month) const {
    return L::plot_left + plot_width * month / months;
  }
  double y(double dollar) const {
    return L::plot_bottom - (dollar - dollars.lo()) * plot_height /
                                (dollars.hi() - dollars.lo());
  }
  double y_rate(double pct) const {
    return L::rate_bottom -
           (pct - rate.lo()) * band_height / (rate.hi() - rate.lo());
  }
};

// The scales for `months`: across, the term; the dollar axis takes in $0
// and every figure that is drawn, the percent axis every ARM rate drawn
// and the fixed rate. Too narrow a range is widened: to a dollar, or half
// a point each way (a twentieth of the rate for huge rates).
scale scale_of(const loan_terms& terms,
               const std::vector<month_figures>& months) {
  scale s;
  s.months = months.empty() ? 1 : static_cast<int>(months.size());
  s.years = s.months / 12.0;
  s.year_ticks = round_axis(0, s.years, 10);
  s.year_ticks.first = 0;
  s.year_ticks.last =
      static_cast<long long>(std::floor(snapped(s.years / s.year_ticks.step)));

  double lo = 0;
  double hi = 0;
  double rate_lo = HUGE_VAL;
  double rate_hi = -HUGE_VAL;
  auto take_rate = [&](double pct) {
    if (drawable(pct)) {
      rate_lo = std::fmin(rate_lo, pct);
      rate_hi = std::fmax(rate_hi, pct);
    }
  };
  for (const month_figures& f : months) {
    for (double v : {f.total_I_arm, f.total_I_fix}) {
      if (drawable(v)) {
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
      }
    }
    take_rate(f.arm_i * 100);
  }
  take_rate(terms.fix_i * 100);
  if (hi - lo < 1) {
    hi = lo + 1;
  }
  s.dollars = round_axis(lo, hi, 10);

  if (rate_lo > rate_hi) {
    rate_lo = 0;
    rate_hi = 1;
  }
  double size = std::fmax(std::fabs(rate_lo), std::fabs(rate_hi));
  if (rate_hi - rate_lo < std::fmax(0.01, 1e-6 * size)) {
    double mid = rate_lo / 2 + rate_hi / 2;
    double pad = std::fmax(0.5, 0.05 * std::fabs(mid));
    rate_lo = mid - pad;
    rate_hi = mid + pad;
  }
  s.rate = round_axis(rate_lo, rate_hi, 4);
  return s;
}

// Which months a curve has a vertex at: every `stride`-th month, the
// first and the last, and the break-even month and the one before it.
struct thinning {
  int stride = 1;
  int last = 0;
  int break_even = 0;
  bool kept(int j) const {
    return j % stride == 0 || j == 1 || j == last || j == break_even ||
           j + 1 == break_even;
  }
};

// A box on the chart, for keeping labels off the curves.
struct box {
  double left, top, right, bottom;
};

// A straight piece of a drawn curve.
struct segment {
  double x0, y0, x1, y1;
};

// Whether the segment `s` passes through `b` (with a margin of 2 units).
bool crosses(const segment& s, const box& b) {
  double left = b.left - 2;
  double right = b.right + 2;
  double x0 = std::fmin(s.x0, s.x1);
  double x1 = std::fmax(s.x0, s.x1);
  if (x1 < left || x0 > right) {
    return false;
  }
  // The segment's heights at the ends of the part within the box's width.
  auto y_at = [&](double x) {
    if (s.x1 == s.x0) {
      return s.y0;
    }
    return s.y0 + (s.y1 - s.y0) * (x - s.x0) / (s.x1 - s.x0);
  };
  double a = std::fmax(x0, left);
  double c = std::fmin(x1, right);
  double ya = s.x1 == s.x0 ? std::fmin(s.y0, s.y1) : y_at(a);
  double yc = s.x1 == s.x0 ? std::fmax(s.y0, s.y1) : y_at(c);
  return std::fmax(ya, yc) >= b.top - 2 && std::fmin(ya, yc) <= b.bottom + 2;
}

// Whether none of the segments `drawn` passes through `b`.
bool clear_of(const std::vector<segment>& drawn, const box& b) {
  for (const segment& s : drawn) {
    if (crosses(s, b)) {
      return false;
    }
  }
  return true;
}

// Appends the path of one curve, `value` of each kept month, from $0 at
// year 0; a figure that cannot be drawn leaves a gap. The segments drawn
// go into `drawn`.
template <typename Value>
void add_curve(std::string& out, const std::vector<month_figures>& months,
               const scale& s, const thinning& t, Value value,
               std::vector<segment>& drawn) {
  double px = s.x(0);
  double py = s.y(0);
  bool pen = true;
  out += 'M';
  add_point(out, px, py);
  int n = static_cast<int>(months.size());
  for (int j = 1; j <= n; ++j) {
    if (!t.kept(j)) {
      continue;
    }
    double v = value(months[static_cast<size_t>(j - 1)]);
    if (!drawable(v)) {
      pen = false;
      continue;
    }
    double x = s.x(j);
    double y = s.y(v);
    out += pen ? 'L' : 'M';
    add_point(out, x, y);
    if (pen) {
      drawn.push_back({px, py, x, y});
    }
    px = x;
    py = y;
    pen = true;
  }
}

// Appends the path of the ARM's rate: a step line, level through each
// month, rising at the end of the month before the rise. With more steps
// than a curve has vertices it goes through the kept months instead.
void add_rate_line(std::string& out, const std::vector<month_figures>& months,
                   const scale& s, const thinning& t) {
  int n = static_cast<int>(months.size());
  auto pct = [&](int j) {
    return months[static_cast<size_t>(j - 1)].arm_i * 100;
  };
  int changes = 0;
  for (int j = 2; j <= n; ++j) {
    changes += pct(j) != pct(j - 1);
  }
  bool pen = false;
  if (changes > L::most_points / 2) {
    for (int j = 1; j <= n; ++j) {
      if (!t.kept(j)) {
        continue;
      }
      double r = pct(j);
      if (!drawable(r)) {
        pen = false;
        continue;
      }
      if (!pen) {
        out += 'M';
        add_point(out, s.x(j - 1), s.y_rate(r));
      }
      out += 'L';
      add_point(out, s.x(j), s.y_rate(r));
      pen = true;
    }
    return;
  }
  double level = 0;
  for (int j = 1; j <= n; ++j) {
    double r = pct(j);
    if (!drawable(r)) {
      if (pen) {
        out += 'L';
        add_point(out, s.x(j - 1), s.y_rate(level));
      }
      pen = false;
      continue;
    }
    if (!pen) {
      out += 'M';
      add_point(out, s.x(j - 1), s.y_rate(r));
    } else if (r != level) {
      out += 'L';
      add_point(out, s.x(j - 1), s.y_rate(level));
      out += 'L';
      add_point(out, s.x(j - 1), s.y_rate(r));
    }
    level = r;
    pen = true;
  }
  if (pen) {
    out += 'L';
    add_point(out, s.x(n), s.y_rate(level));
  }
}

// Appends <text> at (x, y) with the attributes `attrs` and the text
// `content`, escaped.
void add_text(std::string& out, double x, double y, std::string_view attrs,
              std::string_view content) {
  out += "<text x=\"";
  add_coord(out, x);
  out += "\" y=\"";
  add_coord(out, y);
  out += '"';
  if (!attrs.empty()) {
    out += ' ';
    out.append(attrs);
  }
  out += '>';
  add_escaped(out, content);
  out += "</text>\n";
}

// Appends a line from (x0, y0) to (x1, y1) with the attributes `attrs`.
void add_line(std::string& out, double x0, double y0, double x1, double y1,
              std::string_view attrs) {
  out += "<line x1=\"";
  add_coord(out, x0);
  out += "\" y1=\"";
  add_coord(out, y0);
  out += "\" x2=\"";
  add_coord(out, x1);
  out += "\" y2=\"";
  add_coord(out, y1);
  out += "\" ";
  out.append(attrs);
  out += "/>\n";
}

// Appends a white, nearly opaque rectangle behind a label.
void add_backing(std::string& out, const box& b) {
  out += "<rect x=\"";
  add_coord(out, b.left);
  out += "\" y=\"";
  add_coord(out, b.top);
  out += "\" width=\"";
  add_coord(out, b.right - b.left);
  out += "\" height=\"";
  add_coord(out, b.bottom - b.top);
  out += "\" fill=\"#ffffff\" fill-opacity=\"0.85\"/>\n";
}

// The colour attribute `name`="colour".
std::string colour(const char* name, const char* value) {
  return std::string(name) + "=\"" + value + "\"";
}

// The labels of the ticks of an axis: a group `id` of texts, lowest first,
// each the value in the style `style`, at the place `place` gives for it.
template <typename Place>
void add_tick_labels(std::string& out, const char* id, const axis& a,
                     const tick_style& style, std::string_view attrs,
                     Place place) {
  out += "<g id=\"";
  out += id;
  out += "\" ";
  out.append(attrs);
  out += ">\n";
  for (long long k = a.first; k <= a.last; ++k) {
    std::string label;
    add_tick_value(label, a, k, style);
    double x = 0;
    double y = 0;
    place(static_cast<double>(k) * a.step, x, y);
    add_text(out, x, y, "", label);
  }
  out += "</g>\n";
}

}  // namespace

int break_even_month(const std::vector<month_figures>& months) {
  for (const month_figures& f : months) {
    if (arm_dearer(f)) {
      return f.j;
    }
  }
  return 0;
}

std::string chart_svg(const loan_terms& terms,
                      const std::vector<month_figures>& months) {
  const int n = static_cast<int>(months.size());
  const scale s = scale_of(terms, months);
  const int be = break_even_month(months);
  thinning t;
  t.stride = n / (L::most_points + 1) + 1;
  t.last = n;
  t.break_even = be;

  std::string title =
      "Interest paid to date: adjustable-rate (ARM) against fixed-rate loan";
  std::string jump = percent(terms.jump);
  std::string subtitle = money(terms.loan, false) + " over " +
                         term_text(terms.length) + ". Fixed rate " +
                         percent(terms.fix_i) + "%. ARM from " +
                         percent(terms.arm_i_r) + "%, rising by at most " +
                         jump + (jump == "1" ? " point" : " points") +
                         " a year to a cap of " + percent(terms.maximum) + "%.";

  std::string out;
  out.reserve(64 * 1024);
  add(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  add(out,
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
  add_whole(out, L::width);
  add(out, "\" height=\"");
  add_whole(out, L::height);
  add(out, "\" viewBox=\"0 0 ");
  add_whole(out, L::width);
  out += ' ';
  add_whole(out, L::height);
  add(out,
      "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\" "
      "font-size=\"12\" fill=\"#222222\">\n<title>");
  add_escaped(out, title + ". " + subtitle);
  add(out, "</title>\n");
  add(out, "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
  add_text(out, L::width / 2.0, 28,
           "id=\"title\" text-anchor=\"middle\" font-size=\"18\" "
           "font-weight=\"bold\"",
           title);
  add_text(out, L::width / 2.0, 50,
           "id=\"subtitle\" text-anchor=\"middle\" font-size=\"13\"", subtitle);

  // Grid and panel frames.
  add(out, "<g stroke=\"#dddddd\" stroke-width=\"1\">\n");
  for (long long k = s.year_ticks.first; k <= s.year_ticks.last; ++k) {
    double x = L::plot_left + plot_width *
                                  (static_cast<double>(k) * s.year_ticks.step) /
                                  s.years;
    add_line(out, x, L::plot_top, x, L::plot_bottom, "");
    add_line(out, x, L::rate_top, x, L::rate_bottom, "");
  }
  for (long long k = s.dollars.first; k <= s.dollars.last; ++k) {
    double y = s.y(static_cast<double>(k) * s.dollars.step);
    add_line(out, L::plot_left, y, L::plot_right, y, "");
  }
  for (long long k = s.rate.first; k <= s.rate.last; ++k) {
    double y = s.y_rate(static_cast<double>(k) * s.rate.step);
    add_line(out, L::plot_left, y, L::plot_right, y, "");
  }
  add(out, "</g>\n<g fill=\"none\" stroke=\"#888888\" stroke-width=\"1\">\n");
  for (auto [top, bottom] : {std::pair{L::plot_top, L::plot_bottom},
                             std::pair{L::rate_top, L::rate_bottom}}) {
    add(out, "<rect x=\"");
    add_coord(out, L::plot_left);
    add(out, "\" y=\"");
    add_coord(out, top);
    add(out, "\" width=\"");
    add_coord(out, plot_width);
    add(out, "\" height=\"");
    add_coord(out, bottom - top);
    add(out, "\"/>\n");
  }
  add(out, "</g>\n");

  // Axes' labels.
  add_tick_labels(out, "year-ticks", s.year_ticks, tick_style{},
                  "text-anchor=\"middle\" font-size=\"11\"",
                  [&](double v, double& x, double& y) {
                    x = L::plot_left + plot_width * v / s.years;
                    y = L::rate_bottom + 16;
                  });
  add_tick_labels(out, "dollar-ticks", s.dollars, dollar_style(s.dollars),
                  "text-anchor=\"end\" font-size=\"11\"",
                  [&](double v, double& x, double& y) {
                    x = L::plot_left - 6;
                    y = s.y(v) + 4;
                  });
  add_tick_labels(out, "rate-ticks", s.rate, tick_style{false, 0, "%"},
                  "text-anchor=\"end\" font-size=\"11\"",
                  [&](double v, double& x, double& y) {
                    x = L::plot_left - 6;
                    y = s.y_rate(v) + 4;
                  });
  add_text(out, (L::plot_left + L::plot_right) / 2, L::rate_bottom + 38,
           "id=\"year-caption\" text-anchor=\"middle\" font-size=\"12\"",
           "Years of the term");
  add_text(out, 0, 0,
           "id=\"dollar-caption\" text-anchor=\"middle\" font-size=\"12\" "
           "transform=\"translate(16 260) rotate(-90)\"",
           "Interest paid to date");
  add_text(out, 0, 0,
           "id=\"rate-caption\" text-anchor=\"middle\" font-size=\"12\" "
           "transform=\"translate(16 490) rotate(-90)\"",
           "Rate");

  // The curves: the fixed loan's dashed over the ARM's solid, so that
  // both show where they run together.
  std::vector<segment> drawn;
  add(out,
      "<g fill=\"none\" stroke-width=\"2.5\" stroke-linejoin=\"round\">\n");
  add(out,
      "<path id=\"arm-curve\" " + colour("stroke", L::arm_colour) + " d=\"");
  add_curve(
      out, months, s, t, [](const month_figures& f) { return f.total_I_arm; },
      drawn);
  add(out, "\"/>\n<path id=\"fixed-curve\" " +
               colour("stroke", L::fixed_colour) +
               " stroke-dasharray=\"8 4\" d=\"");
  add_curve(
      out, months, s, t, [](const month_figures& f) { return f.total_I_fix; },
      drawn);
  add(out, "\"/>\n</g>\n");

  // The rate band: the ARM's steps, and the fixed rate dashed over them.
  add(out, "<g id=\"rate-band\" fill=\"none\" stroke-width=\"2\">\n");
  add(out,
      "<path id=\"arm-rate\" " + colour("stroke", L::arm_colour) + " d=\"");
  add_rate_line(out, months, s, t);
  add(out, "\"/>\n");
  double fixed_pct = terms.fix_i * 100;
  if (drawable(fixed_pct)) {
    add_line(out, L::plot_left, s.y_rate(fixed_pct), L::plot_right,
             s.y_rate(fixed_pct),
             "id=\"fixed-rate\" " + colour("stroke", L::fixed_colour) +
                 " stroke-dasharray=\"8 4\"");
  }
  add(out, "</g>\n");

  // The break-even mark and its label, or the label that there is none,
  // in the first corner where it is clear of the curves.
  auto place_label = [&](double width, double height, double x_mark) {
    const double top = L::plot_top + 6;
    const double bottom = L::plot_bottom - 6 - height;
    std::vector<box> choices;
    if (x_mark < 0) {
      for (double y : {top, bottom}) {
        choices.push_back(
            {L::plot_left + 6, y, L::plot_left + 6 + width, y + height});
        choices.push_back(
            {L::plot_right - 6 - width, y, L::plot_right - 6, y + height});
      }
    } else {
      bool right_fits = x_mark + 6 + width <= L::plot_right - 2;
      bool left_fits = x_mark - 6 - width >= L::plot_left + 2;
      for (double y : {top, bottom}) {
        if (right_fits || !left_fits) {
          choices.push_back({x_mark + 6, y, x_mark + 6 + width, y + height});
        }
        if (left_fits) {
          choices.push_back({x_mark - 6 - width, y, x_mark - 6, y + height});
        }
      }
    }
    for (const box& b : choices) {
      if (clear_of(drawn, b)) {
        return b;
      }
    }
    return choices.front();
  };
  if (be > 0) {
    const month_figures& f = months[static_cast<size_t>(be - 1)];
    double x = s.x(be);
    std::string mark = colour("stroke", L::mark_colour);
    add(out, "<g id=\"break-even-mark\" fill=\"none\" " + mark + ">\n");
    add_line(out, x, L::plot_top, x, L::plot_bottom, "stroke-width=\"2\"");
    add_line(out, x, L::rate_top, x, L::rate_bottom,
             "stroke-width=\"1.5\" stroke-dasharray=\"3 3\"");
    if (drawable(f.total_I_arm)) {
      add(out, "<circle cx=\"");
      add_coord(out, x);
      add(out, "\" cy=\"");
      add_coord(out, s.y(f.total_I_arm));
      add(out, "\" r=\"5\" stroke-width=\"2\"/>\n");
    }
    add(out, "</g>\n");

    std::string head = "Break-even: month ";
    add_whole(head, be);
    head += " (year ";
    add_whole(head, f.year);
    head += ", month ";
    add_whole(head, f.month_of_year);
    head += ')';
    std::string figures =
        "ARM " + money(f.total_I_arm) + " vs fixed " + money(f.total_I_fix);
    double width =
        std::fmax(text_width(head, 13, true), text_width(figures, 12)) + 8;
    box b = place_label(width, 38, x);
    add(out, "<g id=\"break-even-label\">\n");
    add_backing(out, b);
    add_text(out, b.left + 4, b.top + 15,
             "id=\"break-even-text\" font-size=\"13\" font-weight=\"bold\" " +
                 colour("fill", L::mark_colour),
             head);
    add_text(out, b.left + 4, b.top + 32, "id=\"break-even-figures\"", figures);
    add(out, "</g>\n");
  } else {
    std::string text =
        n == 0 ? "No months to draw"
               : "No break-even: the ARM's interest stays at or below the "
                 "fixed loan's for the whole term";
    box b = place_label(text_width(text, 13, true) + 8, 22, -1);
    add(out, "<g id=\"no-break-even-label\">\n");
    add_backing(out, b);
    add_text(out, b.left + 4, b.top + 16,
             "id=\"no-break-even\" font-size=\"13\" font-weight=\"bold\"",
             text);
    add(out, "</g>\n");
  }

  // The legend, along the top of the panel.
  {
    const double y = 76;
    double x = L::plot_left;
    add(out, "<g id=\"legend\">\n");
    auto entry = [&](std::string_view line_attrs, const std::string& text) {
      add_line(out, x, y - 4, x + 30, y - 4, line_attrs);
      add_text(out, x + 36, y, "", text);
      x += 36 + text_width(text, 12) + 24;
    };
    entry("stroke-width=\"2.5\" " + colour("stroke", L::arm_colour),
          "ARM (total " + money(n > 0 ? months.back().total_I_arm : 0.0) + ")");
    entry("stroke-width=\"2.5\" stroke-dasharray=\"8 4\" " +
              colour("stroke", L::fixed_colour),
          "Fixed rate (total " +
              money(n > 0 ? months.back().total_I_fix : 0.0) + ")");
    if (be > 0) {
      std::string text = "Break-even, month ";
      add_whole(text, be);
      add_line(out, x + 15, y - 12, x + 15, y + 4,
               "stroke-width=\"2\" " + colour("stroke", L::mark_colour));
      add_text(out, x + 36, y, "", text);
    }
    add(out, "</g>\n");
  }

  // What was left out.
  int left_out = 0;
  for (const month_figures& f : months) {
    left_out += !drawable(f.total_I_arm) || !drawable(f.total_I_fix) ||
                !drawable(f.arm_i * 100);
  }
  if (left_out > 0) {
    std::string text = "Left out: ";
    add_whole(text, left_out);
    text += left_out == 1 ? " month" : " months";
    text +=
        " whose figures are not finite numbers or are beyond 1e300 in size.";
    add_text(out, L::plot_left, L::height - 10,
             "id=\"left-out\" font-size=\"12\"", text);
  }
  add(out, "</svg>\n");
  return out;
}
