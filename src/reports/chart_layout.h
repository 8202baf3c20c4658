// Where the chart puts things: the panels, the scales that place a month
// or a figure, the curves' vertices (thinned for long terms, with gaps
// where a figure cannot be drawn), and boxes for labels clear of the
// curves.
#ifndef LOANCOMPARE_REPORTS_CHART_LAYOUT_H_
#define LOANCOMPARE_REPORTS_CHART_LAYOUT_H_

#include <string_view>
#include <vector>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "reports/chart_axis.h"
#include "reports/svg.h"

// Where the chart draws, in SVG user units; rendered at its own size
// (`width` by `height`) a unit is a pixel.
//
// The interest panel runs across from the start of the term (year 0) at
// `plot_left` to the end of the last month at `plot_right`: month j's
// interest to date is drawn at the end of month j, j / n of the way across
// for a term of n months, and both curves start at $0 at year 0 (with
// up-front costs, the costs to date, from each loan's costs). Upwards
// it runs from the dollar axis's lowest tick at `plot_bottom` to its
// highest at `plot_top`, linearly.
//
// The rate band beneath has the same scale across; the rate in force in
// month j is drawn from the end of month j - 1 to the end of month j.
// Upwards it runs from its percent axis's lowest tick at `rate_bottom` to
// its highest at `rate_top`.
namespace chart_layout {
inline constexpr int width = 960;
inline constexpr int height = 600;
inline constexpr double plot_left = 90;
inline constexpr double plot_right = 930;
inline constexpr double plot_top = 100;
inline constexpr double plot_bottom = 420;
inline constexpr double rate_top = 445;
inline constexpr double rate_bottom = 535;
inline constexpr double plot_width = plot_right - plot_left;
// The ARM's curve and rate line (solid), the fixed loan's (dashed), and
// the break-even mark.
inline constexpr const char* arm_colour = "#d55e00";
inline constexpr const char* fixed_colour = "#0072b2";
inline constexpr const char* mark_colour = "#7b3294";
// Above this many months a curve is thinned to every k-th month, k the
// smallest that leaves at most this many, keeping the first and last
// months and the break-even month and the one before it exactly.
inline constexpr int most_points = 1500;
}  // namespace chart_layout

// Whether the figure `v` is drawn: a finite number no larger than 1e300
// in size. A scale that took in larger ones would flatten every other
// figure, and they come only from absurd terms.
bool drawable(double v);

// A rough width of `text` at `size` in the chart's sans-serif face, bold
// or not, enough to keep labels apart: a little over the face's average
// character.
double text_width(std::string_view text, double size, bool bold = false);

// Whether the chart draws costs to date: when either loan has up-front
// costs. Without them it draws interest to date.
bool costs_drawn(const loan_terms& terms);

// What a curve starts from at year 0: the loan's up-front costs (the ARM's
// for `arm_loan`, else the fixed loan's) when costs are drawn, else 0.
double curve_start(const loan_terms& terms, bool arm_loan);

// What a curve draws of a month: the cost to date when `costs`, else the
// interest to date, of the ARM for `arm_loan`, else of the fixed loan.
using month_value = double (*)(const month_figures&);
month_value curve_figure(bool costs, bool arm_loan);

// Everything the drawing needs to place a month or a figure.
struct chart_scale {
  int months = 1;    // the term's end at the right
  double years = 1;  // the same in years
  // The ticks across, in years; for a term of 24 months or less, in months
  // (`in_months`), at least a month apart, since a year or two has too few
  // round years to show.
  axis time_ticks;
  bool in_months = false;
  axis dollars;
  axis rate;  // in percent

  // Across: the end of month `month`.
  double x(int month) const;
  // Across: `years` from the start of the term.
  double x_years(double years) const;
  // Across: the tick value `v`, in the ticks' unit.
  double x_tick(double v) const;
  // Upwards: a figure in dollars, and a rate in percent.
  double y(double dollar) const;
  double y_rate(double pct) const;
};

// The scales for `months`: across, the term, with year (or month) ticks
// at the multiples of their step within it; the dollar axis takes in $0
// and every figure that is drawn (and the up-front costs the curves start
// from), the percent axis every ARM rate drawn and the fixed rate,
// strictly within its ends, so that no rate line lies on the band's
// frame; but when no rate is below 0 it does not go below 0, where a rate
// of 0 lies on the frame's foot. Too narrow a range is widened: to a
// dollar, or half a point each way (a twentieth of the rate for huge
// rates), the percent axis then from 0 up if it would go below it.
//
// `more` are the months of other passes over the same terms (other
// scenarios of the ARM's rate), whose ARM figures and rates the scales
// take in too.
chart_scale scale_of(
    const loan_terms& terms, const std::vector<month_figures>& months,
    const std::vector<const std::vector<month_figures>*>& more = {});

// Which months a curve has a vertex at: every `stride`-th month, the
// first and the last, and the break-even month and the one before it.
struct thinning {
  int stride = 1;
  int last = 0;
  int break_even = 0;
  bool kept(int j) const;
};

// The thinning of `n` months whose break-even month is `break_even` (0
// for none): the smallest stride that leaves at most most_points.
thinning thinning_of(int n, int break_even);

// A box on the chart, for keeping labels off the curves.
struct box {
  double left, top, right, bottom;
};

// A straight piece of a drawn curve.
struct segment {
  double x0, y0, x1, y1;
};

// The path of one curve, `value` of each kept month, from `start` at
// year 0; a figure that cannot be drawn leaves a gap. The segments drawn
// are added to `drawn`.
std::vector<path_step> curve_path(const std::vector<month_figures>& months,
                                  const chart_scale& s, const thinning& t,
                                  double start, month_value value,
                                  std::vector<segment>& drawn);

// The path of the ARM's rate: a step line, level through each month,
// rising at the end of the month before the rise. With more steps than a
// curve has vertices it goes through the kept months instead.
std::vector<path_step> rate_path(const std::vector<month_figures>& months,
                                 const chart_scale& s, const thinning& t);

// Where a label `width` by `height` goes in the interest panel. The boxes
// tried, 6 units inside the panel's top and then its bottom: with `x_mark`
// below 0, at the panel's left and then its right; otherwise 6 units right
// of the mark at `x_mark` and then left of it, each only where it fits
// (right when neither does). The first one clear of the segments `drawn`
// by 2 units, or the first tried when none is.
box label_box(const std::vector<segment>& drawn, double width, double height,
              double x_mark);

// How many of `months` have a figure or a rate that is not drawn.
int months_left_out(const std::vector<month_figures>& months);

#endif  // LOANCOMPARE_REPORTS_CHART_LAYOUT_H_
