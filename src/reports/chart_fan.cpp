// The chart's foot (what was left out, the scenario's words) and each
// further scenario's curve, rate line and legend entry.
#include "reports/chart_fan.h"

#include <string_view>

#include "reports/svg.h"

namespace {

namespace L = chart_layout;

// The colour and the dash of the `k`-th further scenario (from 0): colours
// apart from the ARM's orange, the fixed loan's blue and the mark's purple,
// and dashes apart from the fixed loan's, so that no curve is told by its
// colour alone.
const char* const colours[] = {"#009e73", "#cc79a7", "#e69f00"};
// Paired with the colours by index, so the two arrays must have the same length: the count below
// is taken from the colours alone and indexes both.
const char* const dashes[] = {"2 3", "12 3 2 3", "6 2"};
const size_t styles = sizeof colours / sizeof colours[0];

// The index wraps round, so any `k` is in range. With three styles, k = 3 gets those of k = 0
// again, and from there on only the ids and the legend's names tell the scenarios apart.
std::string style(size_t k) {
  return svg_attr("stroke", colours[k % styles]) + " stroke-dasharray=\"" +
         dashes[k % styles] + "\"";
}

// The trailing space lets the caller append further attributes directly.
std::string id_of(const char* part, const comparison_record& r) {
  return std::string("id=\"") + part + "-" +
         std::string(scenario_name(r.scenario)) + "\" ";
}

}  // namespace

void draw_left_out(std::string& out, const std::vector<month_figures>& months) {
  int left_out = months_left_out(months);
  if (left_out == 0) {
    return;
  }
  std::string text = "Left out: ";
  svg_whole(text, left_out);
  text += left_out == 1 ? " month" : " months";
  text += " whose figures are not finite numbers or are beyond 1e300 in size.";
  svg_text(out, L::plot_left, L::height - 10,
           "id=\"left-out\" font-size=\"12\"", text);
}

void draw_scenario_words(std::string& out, const comparison_record& r,
                         bool left_out) {
  // The left-out line takes the foot when there is one, so this line moves up to keep the two from
  // running into each other.
  double y = left_out ? L::rate_bottom + 38 : L::height - 10;
  svg_text(out, L::plot_right, y,
           "id=\"scenario\" text-anchor=\"end\" font-size=\"11\"",
           "ARM: " + r.scenario_words);
}

std::string break_even_words(const comparison_record& r, bool several) {
  return several ? "Break-even (ARM, " +
                       std::string(scenario_name(r.scenario)) + ")"
                 : std::string("Break-even");
}

// A scenario's style comes from its position in `others`, here as in draw_fan_rates and
// draw_fan_legend, so all three must be given the same records in the same order for the colours
// to agree.
void draw_fan_curves(std::string& out,
                     std::span<const comparison_record> others,
                     const chart_scale& s, bool costs,
                     std::vector<segment>& drawn) {
  for (size_t k = 0; k < others.size(); ++k) {
    const comparison_record& r = others[k];
    // Each scenario is thinned by its own length and its own break-even month, so the points
    // around its crossing are kept even where the first scenario's curve drops them.
    thinning t = thinning_of(static_cast<int>(r.months.size()), r.first_dearer);
    svg_path(
        out,
        id_of("arm-curve", r) + "fill=\"none\" stroke-width=\"2\" " + style(k),
        curve_path(r.months, s, t, curve_start(r.terms, true),
                   curve_figure(costs, true), drawn));
  }
}

// Unlike the curves, these lines are not added to any list of drawn segments: they lie in the rate
// band, outside the plot where label_box places its boxes.
void draw_fan_rates(std::string& out, std::span<const comparison_record> others,
                    const chart_scale& s) {
  for (size_t k = 0; k < others.size(); ++k) {
    const comparison_record& r = others[k];
    thinning t = thinning_of(static_cast<int>(r.months.size()), r.first_dearer);
    svg_path(
        out,
        id_of("arm-rate", r) + "fill=\"none\" stroke-width=\"1.5\" " + style(k),
        rate_path(r.months, s, t));
  }
}

void draw_fan_legend(std::string& out,
                     std::span<const comparison_record> others) {
  if (others.empty()) {
    return;
  }
  const double y = 92;
  double x = L::plot_left;
  svg_group_begin(out, "id=\"fan-legend\"");
  for (size_t k = 0; k < others.size(); ++k) {
    std::string text = "ARM, " + std::string(scenario_name(others[k].scenario));
    svg_line(out, x, y - 4, x + 30, y - 4, "stroke-width=\"2\" " + style(k));
    svg_text(out, x + 36, y, "", text);
    // The sample line and its gap take 36 units, the text its estimated width, and 24 units part
    // the entries. "ARM, worst" has 10 characters, so 10 * 12 * 0.58 = 69.6, and the next entry
    // starts 129.6 further on.
    x += 36 + text_width(text, 12) + 24;
  }
  svg_group_end(out);
}
