// The chart's geometry: scales, thinned curves with gaps, and label
// boxes placed clear of the curves.
#include "reports/chart_layout.h"

#include <cmath>

namespace {

namespace L = chart_layout;

constexpr double plot_height = L::plot_bottom - L::plot_top;
constexpr double band_height = L::rate_bottom - L::rate_top;
constexpr double largest_drawn = 1e300;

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
  // A vertical segment has no single height at its x, so its two ends stand for the whole range.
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

}  // namespace

bool costs_drawn(const loan_terms& terms) {
  return terms.fix_costs != 0 || terms.arm_costs != 0;
}

// With costs on one loan only, the other's curve still starts at its own 0, since costs on either
// loan turn both curves into costs to date.
double curve_start(const loan_terms& terms, bool arm_loan) {
  if (!costs_drawn(terms)) {
    return 0;
  }
  return arm_loan ? terms.arm_costs : terms.fix_costs;
}

// The lambdas capture nothing, so each pair converts to one plain function pointer type and can
// share a conditional expression.
month_value curve_figure(bool costs, bool arm_loan) {
  if (costs) {
    return arm_loan ? [](const month_figures& f) { return f.cost_arm; }
                    : [](const month_figures& f) { return f.cost_fix; };
  }
  return arm_loan ? [](const month_figures& f) { return f.total_I_arm; }
                  : [](const month_figures& f) { return f.total_I_fix; };
}

// The bound lies far enough below the largest double that the difference of two drawable figures
// is still finite.
bool drawable(double v) {
  return std::isfinite(v) && std::fabs(v) <= largest_drawn;
}

// An estimate from an average character width, not a measurement. It counts bytes, so a character
// that takes several bytes in UTF-8 counts several times.
double text_width(std::string_view text, double size, bool bold) {
  return static_cast<double>(text.size()) * size * (bold ? 0.66 : 0.58);
}

double chart_scale::x(int month) const {
  return L::plot_left + L::plot_width * month / months;
}

double chart_scale::x_years(double v) const {
  return L::plot_left + L::plot_width * v / years;
}

double chart_scale::x_tick(double v) const {
  return in_months ? L::plot_left + L::plot_width * v / months : x_years(v);
}

// Heights in SVG grow downwards, so larger values are subtracted from the bottom. The axis must
// have hi() above lo(), which scale_of sees to.
double chart_scale::y(double dollar) const {
  return L::plot_bottom -
         (dollar - dollars.lo()) * plot_height / (dollars.hi() - dollars.lo());
}

double chart_scale::y_rate(double pct) const {
  return L::rate_bottom -
         (pct - rate.lo()) * band_height / (rate.hi() - rate.lo());
}

chart_scale scale_of(
    const loan_terms& terms, const std::vector<month_figures>& months,
    const std::vector<const std::vector<month_figures>*>& more) {
  chart_scale s;
  // At least one month, so that x() and x_years() never divide by zero.
  s.months = months.empty() ? 1 : static_cast<int>(months.size());
  s.years = s.months / 12.0;
  s.in_months = s.months <= 24;
  double across = s.in_months ? s.months : s.years;
  s.time_ticks = round_axis(0, across, 10);
  if (s.in_months && s.time_ticks.e < 0) {
    // No tick between the months' ends.
    s.time_ticks = axis{};
  }
  // round_axis ends at or beyond the term, but no time tick may lie past it, so the last one is
  // rounded down instead. For 180 months, 15 years, the step is 2 and 15 / 2 = 7.5 gives 7: the
  // last label is year 14.
  s.time_ticks.first = 0;
  s.time_ticks.last =
      static_cast<long long>(std::floor(snapped(across / s.time_ticks.step)));

  bool costs = costs_drawn(terms);
  month_value arm_value = curve_figure(costs, true);
  month_value fixed_value = curve_figure(costs, false);
  double lo = 0;
  double hi = 0;
  for (double v : {curve_start(terms, true), curve_start(terms, false)}) {
    if (drawable(v)) {
      lo = std::fmin(lo, v);
      hi = std::fmax(hi, v);
    }
  }
  // The range starts inverted, so that the first drawable rate sets both ends; if it is still
  // inverted after the loops, no rate could be drawn.
  double rate_lo = HUGE_VAL;
  double rate_hi = -HUGE_VAL;
  auto take_rate = [&](double pct) {
    if (drawable(pct)) {
      rate_lo = std::fmin(rate_lo, pct);
      rate_hi = std::fmax(rate_hi, pct);
    }
  };
  for (const month_figures& f : months) {
    for (double v : {arm_value(f), fixed_value(f)}) {
      if (drawable(v)) {
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
      }
    }
    take_rate(f.arm_i * 100);
  }
  for (const std::vector<month_figures>* other : more) {
    for (const month_figures& f : *other) {
      // Only the ARM's figure is taken, as the fan draws no fixed curve for the further scenarios.
      double v = arm_value(f);
      if (drawable(v)) {
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
      }
      take_rate(f.arm_i * 100);
    }
  }
  take_rate(terms.fix_i * 100);
  // Keeps the range from being empty, which round_axis does not allow, as when every figure is 0.
  if (hi - lo < 1) {
    hi = lo + 1;
  }
  s.dollars = round_axis(lo, hi, 10);

  if (rate_lo > rate_hi) {
    rate_lo = 0;
    rate_hi = 1;
  }
  bool none_negative = rate_lo >= 0;
  double size = std::fmax(std::fabs(rate_lo), std::fabs(rate_hi));
  // Rates that are all but equal would give a needlessly fine scale, so the range is widened
  // around their middle. With both loans at 6.5%, the pad is 0.5 and the band runs from 6 to 7 in
  // steps of 0.5.
  if (rate_hi - rate_lo < std::fmax(0.01, 1e-6 * size)) {
    double mid = rate_lo / 2 + rate_hi / 2;
    double pad = std::fmax(0.5, 0.05 * std::fabs(mid));
    rate_lo = mid - pad;
    rate_hi = mid + pad;
    if (none_negative && rate_lo < 0) {
      // Shifts the range up to 0 and keeps its width: a flat 0.2% gives -0.3 to 0.7, which becomes
      // 0 to 1.
      rate_hi -= rate_lo;
      rate_lo = 0;
    }
    s.rate = round_axis(rate_lo, rate_hi, 4);
  } else {
    s.rate = enclosing_axis(rate_lo, rate_hi, 4, none_negative);
  }
  return s;
}

// The break-even month and the one before it are both kept, so that the crossing is drawn where it
// happens. A `break_even` of 0 matches no month, since `j` starts at 1.
bool thinning::kept(int j) const {
  return j % stride == 0 || j == 1 || j == last || j == break_even ||
         j + 1 == break_even;
}

thinning thinning_of(int n, int break_even) {
  thinning t;
  // The stride is 1 up to `most_points` months and becomes 2 at one month more.
  t.stride = n / (L::most_points + 1) + 1;
  t.last = n;
  t.break_even = break_even;
  return t;
}

// The pen is up after a figure that can't be drawn, and the next drawable one then starts a new
// piece with a move, which leaves the gap. A month skipped by the thinning leaves the pen as it
// was. Each line drawn, but no move, is also added to `drawn` for label_box.
std::vector<path_step> curve_path(const std::vector<month_figures>& months,
                                  const chart_scale& s, const thinning& t,
                                  double start, month_value value,
                                  std::vector<segment>& drawn) {
  std::vector<path_step> steps;
  double px = s.x(0);
  double py = s.y(start);
  bool pen = drawable(start);
  if (pen) {
    steps.push_back({true, px, py});
  }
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
    steps.push_back({!pen, x, y});
    if (pen) {
      drawn.push_back({px, py, x, y});
    }
    px = x;
    py = y;
    pen = true;
  }
  return steps;
}

std::vector<path_step> rate_path(const std::vector<month_figures>& months,
                                 const chart_scale& s, const thinning& t) {
  std::vector<path_step> steps;
  int n = static_cast<int>(months.size());
  auto pct = [&](int j) {
    return months[static_cast<size_t>(j - 1)].arm_i * 100;
  };
  int changes = 0;
  for (int j = 2; j <= n; ++j) {
    // A rate that is not a number differs even from itself, so each such month counts as a change.
    changes += pct(j) != pct(j - 1);
  }
  bool pen = false;
  // Each change costs two points in the stepped line below, so beyond half of `most_points` the
  // thinned months are joined directly instead.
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
        steps.push_back({true, s.x(j - 1), s.y_rate(r)});
      }
      steps.push_back({false, s.x(j), s.y_rate(r)});
      pen = true;
    }
    return steps;
  }
  // The rate of month j holds from x(j - 1) to x(j), and points are added only where it changes.
  // Rates of 5, 5 and 7 give a move to (x(0), 5), then lines to (x(2), 5), (x(2), 7) and (x(3),
  // 7).
  double level = 0;
  for (int j = 1; j <= n; ++j) {
    double r = pct(j);
    if (!drawable(r)) {
      if (pen) {
        // Carries the level on to the end of the last drawable month before the gap.
        steps.push_back({false, s.x(j - 1), s.y_rate(level)});
      }
      pen = false;
      continue;
    }
    if (!pen) {
      steps.push_back({true, s.x(j - 1), s.y_rate(r)});
    } else if (r != level) {
      steps.push_back({false, s.x(j - 1), s.y_rate(level)});
      steps.push_back({false, s.x(j - 1), s.y_rate(r)});
    }
    level = r;
    pen = true;
  }
  if (pen) {
    steps.push_back({false, s.x(n), s.y_rate(level)});
  }
  return steps;
}

// The candidates are tried in order and the first one clear of the curves wins, so `drawn` must
// already hold every curve the label should avoid. A negative `x_mark` means there is no mark, and
// the plot's corners are tried; otherwise the places beside the mark, top before bottom and right
// before left.
box label_box(const std::vector<segment>& drawn, double width, double height,
              double x_mark) {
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
      // The right side is also offered when neither side fits, so that there is at least one
      // choice to fall back on.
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
  // Every place is crossed by a curve, so the preferred one is used all the same.
  return choices.front();
}

int months_left_out(const std::vector<month_figures>& months) {
  int left_out = 0;
  for (const month_figures& f : months) {
    // The conditions are joined into one truth value, so a month with several undrawable figures
    // counts once.
    left_out += !drawable(f.total_I_arm) || !drawable(f.total_I_fix) ||
                !drawable(f.arm_i * 100);
  }
  return left_out;
}
