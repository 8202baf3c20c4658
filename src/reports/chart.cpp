// The comparison's chart, drawn part by part: the frame and its scales,
// the two interest curves, the rate band, the break-even mark or the word
// that there is none, the legend, and what was left out.
#include "reports/chart.h"

#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>

#include "comparison/arm_schedule.h"
#include "reports/chart_axis.h"
#include "reports/chart_fan.h"
#include "reports/comparison_record.h"
#include "reports/comparison_results.h"
#include "reports/figure_text.h"
#include "reports/svg.h"

namespace {

namespace L = chart_layout;

// What every part of the drawing shares.
struct chart_plan {
  const comparison_record& record;
  const loan_terms& terms;
  const std::vector<month_figures>& months;
  bool costs;  // the curves are costs to date rather than interest
  chart_scale scale;
  int break_even = 0;
  thinning thin;
  std::vector<segment> drawn;  // the curves, for keeping labels off them
};

// The heading above the panels, and the terms under it.
std::string title_text(bool costs) {
  return costs ? "Cost to date: adjustable-rate (ARM) against fixed-rate "
                 "loan, up-front costs included"
               : "Interest paid to date: adjustable-rate (ARM) against "
                 "fixed-rate loan";
}

// "1 point", "2 points", "0.25 points" for a rise of `rate`.
std::string points_text(double rate) {
  std::string text = short_percent_text(rate);
  return text + (text == "1" ? " point" : " points");
}

// "6 months", "1 month".
std::string months_text(int n) {
  std::string text;
  svg_whole(text, n);
  return text + (n == 1 ? " month" : " months");
}

// The terms in one line; with an ARM adjusted otherwise than once a year
// or with up-front costs, in two, the second beginning where `second`
// says (npos for one line).
std::string subtitle_text(const comparison_record& r, size_t& second) {
  const loan_terms& terms = r.terms;
  std::string text = money_text(terms.loan, false) + " over " +
                     term_text(terms.length) + ". Fixed rate " +
                     short_percent_text(terms.fix_i) + "%. ARM from " +
                     short_percent_text(terms.arm_i_r) + "%";
  second = std::string::npos;
  if (!r.custom) {
    text += ", rising by at most " + points_text(terms.jump) +
            " a year to a cap of " + short_percent_text(terms.maximum) + "%.";
  } else {
    arm_schedule s = arm_schedule_of(terms);
    if (s.initial_months >= s.length) {
      text += " for the whole term, which ends before its first adjustment.";
    } else {
      text +=
          " for " + months_text(s.initial_months) + ", then adjusted every " +
          (s.interval == 1 ? std::string("month") : months_text(s.interval)) +
          ",";
      second = text.size() + 1;
      text += " by at most ";
      text += s.first_jump == s.jump
                  ? points_text(s.jump) + " each time"
                  : points_text(s.first_jump) + " the first time and " +
                        points_text(s.jump) + " after that";
      text += ", to a cap of " + short_percent_text(terms.maximum) + "%.";
    }
  }
  if (r.costs) {
    if (second == std::string::npos) {
      second = text.size() + 1;
    }
    text += " Up-front costs: fixed " + money_text(terms.fix_costs) + ", ARM " +
            money_text(terms.arm_costs) + ".";
  }
  return text;
}

// The document's start, a white ground, the title and the subtitle, which
// takes two lines of a smaller size when it has two.
void draw_heading(std::string& out, const comparison_record& r, bool costs) {
  std::string title = title_text(costs) +
                      (r.ledger == ledger_kind::cents ? " (cents ledger)" : "");
  size_t second = std::string::npos;
  std::string subtitle = subtitle_text(r, second);
  svg_begin(out, L::width, L::height,
            "font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\" "
            "font-size=\"12\" fill=\"#222222\"",
            title + ". " + subtitle);
  svg_background(out, "#ffffff");
  svg_text(out, L::width / 2.0, 28,
           "id=\"title\" text-anchor=\"middle\" font-size=\"18\" "
           "font-weight=\"bold\"",
           title);
  if (second == std::string::npos) {
    svg_text(out, L::width / 2.0, 50,
             "id=\"subtitle\" text-anchor=\"middle\" font-size=\"13\"",
             subtitle);
    return;
  }
  svg_group_begin(out,
                  "id=\"subtitle\" text-anchor=\"middle\" font-size=\"12\"");
  svg_text(out, L::width / 2.0, 45, "", subtitle.substr(0, second - 1));
  svg_text(out, L::width / 2.0, 60, "", subtitle.substr(second));
  svg_group_end(out);
}

// The grid lines at every tick of both panels, and the panels' frames.
void draw_grid(std::string& out, const chart_scale& s) {
  svg_group_begin(out, "stroke=\"#dddddd\" stroke-width=\"1\"");
  for (long long k = s.time_ticks.first; k <= s.time_ticks.last; ++k) {
    double x = s.x_tick(static_cast<double>(k) * s.time_ticks.step);
    svg_line(out, x, L::plot_top, x, L::plot_bottom, "");
    svg_line(out, x, L::rate_top, x, L::rate_bottom, "");
  }
  for (long long k = s.dollars.first; k <= s.dollars.last; ++k) {
    double y = s.y(static_cast<double>(k) * s.dollars.step);
    svg_line(out, L::plot_left, y, L::plot_right, y, "");
  }
  for (long long k = s.rate.first; k <= s.rate.last; ++k) {
    double y = s.y_rate(static_cast<double>(k) * s.rate.step);
    svg_line(out, L::plot_left, y, L::plot_right, y, "");
  }
  svg_group_end(out);
  svg_group_begin(out, "fill=\"none\" stroke=\"#888888\" stroke-width=\"1\"");
  for (auto [top, bottom] : {std::pair{L::plot_top, L::plot_bottom},
                             std::pair{L::rate_top, L::rate_bottom}}) {
    svg_rect(out, L::plot_left, top, L::plot_width, bottom - top, "");
  }
  svg_group_end(out);
}

// The labels of the ticks of an axis: a group `id` of texts, lowest first,
// each the value in the style `style`, at the place `place` gives for it.
template <typename Place>
void draw_tick_labels(std::string& out, const char* id, const axis& a,
                      const tick_style& style, std::string_view attrs,
                      Place place) {
  svg_group_begin(out, "id=\"" + std::string(id) + "\" " + std::string(attrs));
  for (long long k = a.first; k <= a.last; ++k) {
    double x = 0;
    double y = 0;
    place(static_cast<double>(k) * a.step, x, y);
    svg_text(out, x, y, "", tick_text(a, k, style));
  }
  svg_group_end(out);
}

// Every axis's tick labels, and the three axes' captions.
void draw_axes(std::string& out, const chart_scale& s, bool costs) {
  draw_tick_labels(out, "year-ticks", s.time_ticks, tick_style{},
                   "text-anchor=\"middle\" font-size=\"11\"",
                   [&](double v, double& x, double& y) {
                     x = s.x_tick(v);
                     y = L::rate_bottom + 16;
                   });
  draw_tick_labels(out, "dollar-ticks", s.dollars, dollar_style(s.dollars),
                   "text-anchor=\"end\" font-size=\"11\"",
                   [&](double v, double& x, double& y) {
                     x = L::plot_left - 6;
                     y = s.y(v) + 4;
                   });
  draw_tick_labels(out, "rate-ticks", s.rate, tick_style{false, 0, "%"},
                   "text-anchor=\"end\" font-size=\"11\"",
                   [&](double v, double& x, double& y) {
                     x = L::plot_left - 6;
                     y = s.y_rate(v) + 4;
                   });
  svg_text(out, (L::plot_left + L::plot_right) / 2, L::rate_bottom + 38,
           "id=\"year-caption\" text-anchor=\"middle\" font-size=\"12\"",
           s.in_months ? "Months of the term" : "Years of the term");
  svg_text(out, 0, 0,
           "id=\"dollar-caption\" text-anchor=\"middle\" font-size=\"12\" "
           "transform=\"translate(16 260) rotate(-90)\"",
           costs ? "Cost to date (interest and up-front costs)"
                 : "Interest paid to date");
  svg_text(out, 0, 0,
           "id=\"rate-caption\" text-anchor=\"middle\" font-size=\"12\" "
           "transform=\"translate(16 490) rotate(-90)\"",
           "Rate");
}

// The curves: the fixed loan's dashed over the ARM's solid, so that both
// show where they run together; with up-front costs, the costs to date
// from the costs at year 0. Their segments go into `p.drawn`.
void draw_curves(std::string& out, chart_plan& p) {
  svg_group_begin(
      out, "fill=\"none\" stroke-width=\"2.5\" stroke-linejoin=\"round\"");
  svg_path(out, "id=\"arm-curve\" " + svg_attr("stroke", L::arm_colour),
           curve_path(p.months, p.scale, p.thin, curve_start(p.terms, true),
                      curve_figure(p.costs, true), p.drawn));
  svg_path(out,
           "id=\"fixed-curve\" " + svg_attr("stroke", L::fixed_colour) +
               " stroke-dasharray=\"8 4\"",
           curve_path(p.months, p.scale, p.thin, curve_start(p.terms, false),
                      curve_figure(p.costs, false), p.drawn));
  svg_group_end(out);
}

// Whether a rate line at height `y` lies on the rate band's frame, where
// it would pass for the frame.
bool on_band_frame(double y) {
  return std::fabs(y - L::rate_bottom) < 1 || std::fabs(y - L::rate_top) < 1;
}

// The rate band: the ARM's steps, and the fixed rate dashed over them,
// both over the band's frame. A line that lies on the frame (a rate of 0 at
// the foot of an axis that does not go below 0) is named beside it: the
// fixed rate's at the right, the ARM's where it first runs on the frame.
void draw_rate_band(std::string& out, const chart_plan& p) {
  svg_group_begin(out, "id=\"rate-band\" fill=\"none\" stroke-width=\"2\"");
  svg_path(out, "id=\"arm-rate\" " + svg_attr("stroke", L::arm_colour),
           rate_path(p.months, p.scale, p.thin));
  double fixed_pct = p.terms.fix_i * 100;
  if (drawable(fixed_pct)) {
    svg_line(out, L::plot_left, p.scale.y_rate(fixed_pct), L::plot_right,
             p.scale.y_rate(fixed_pct),
             "id=\"fixed-rate\" " + svg_attr("stroke", L::fixed_colour) +
                 " stroke-dasharray=\"8 4\"");
  }
  svg_group_end(out);

  // Labels inside the band, above a line on its foot and below one on its
  // top.
  auto label_y = [](double y) {
    return std::fabs(y - L::rate_bottom) < 1 ? L::rate_bottom - 5
                                             : L::rate_top + 13;
  };
  std::string labels;
  for (size_t k = 0; k < p.months.size(); ++k) {
    double pct = p.months[k].arm_i * 100;
    if (drawable(pct) && on_band_frame(p.scale.y_rate(pct))) {
      svg_text(labels, p.scale.x(static_cast<int>(k)) + 4,
               label_y(p.scale.y_rate(pct)),
               "id=\"arm-rate-label\" " + svg_attr("fill", L::arm_colour),
               "ARM " + short_percent_text(p.months[k].arm_i) + "%");
      break;
    }
  }
  if (drawable(fixed_pct) && on_band_frame(p.scale.y_rate(fixed_pct))) {
    svg_text(labels, L::plot_right - 4, label_y(p.scale.y_rate(fixed_pct)),
             "id=\"fixed-rate-label\" text-anchor=\"end\" " +
                 svg_attr("fill", L::fixed_colour),
             "Fixed rate " + short_percent_text(p.terms.fix_i) + "%");
  }
  if (!labels.empty()) {
    svg_group_begin(out, "id=\"rate-labels\" font-size=\"11\"");
    out += labels;
    svg_group_end(out);
  }
}

// A cost to date as the chart writes money: "$164,576.22", "-$12.50",
// from 1e15 on scientific, "not finite".
std::string cost_money_text(const shown_cost& c) {
  if (c.costs == 0 || !cost_finite(c)) {
    return money_text(c.interest + c.costs);
  }
  // From 1e15 on, sixteen digits before the point (1e17 cents), it is
  // scientific.
  const int64_t scientific = 100'000'000'000'000'000;
  if (!c.in_cents || c.cents >= scientific || c.cents <= -scientific) {
    return money_text(std::strtod(cost_text(c).c_str(), nullptr));
  }
  std::string grouped = grouped_cost_text(c);
  bool negative = grouped[0] == '-';
  return (negative ? "-$" : "$") + grouped.substr(negative ? 1 : 0);
}

// A label's white, nearly opaque backing.
void draw_backing(std::string& out, const box& b) {
  svg_rect(out, b.left, b.top, b.right - b.left, b.bottom - b.top,
           "fill=\"#ffffff\" fill-opacity=\"0.85\"");
}

// The break-even mark across both panels, with a ring on the ARM's curve,
// and its label beside it, clear of the curves; its scenario's, named.
void draw_break_even(std::string& out, const chart_plan& p, bool several) {
  const month_standing& shown = p.record.course.break_even;
  const month_figures& f = shown.f;
  double x = p.scale.x(p.break_even);
  svg_group_begin(out, "id=\"break-even-mark\" fill=\"none\" " +
                           svg_attr("stroke", L::mark_colour));
  svg_line(out, x, L::plot_top, x, L::plot_bottom, "stroke-width=\"2\"");
  svg_line(out, x, L::rate_top, x, L::rate_bottom,
           "stroke-width=\"1.5\" stroke-dasharray=\"3 3\"");
  double arm_figure = p.costs ? f.cost_arm : f.total_I_arm;
  if (drawable(arm_figure)) {
    svg_circle(out, x, p.scale.y(arm_figure), "r=\"5\" stroke-width=\"2\"");
  }
  svg_group_end(out);

  std::string head = break_even_words(p.record, several) + ": month ";
  svg_whole(head, p.break_even);
  head += " (year ";
  svg_whole(head, f.year);
  head += ", month ";
  svg_whole(head, f.month_of_year);
  head += ')';
  std::string figures = "ARM " + cost_money_text(shown.arm) + " vs fixed " +
                        cost_money_text(shown.fixed);
  double width =
      std::fmax(text_width(head, 13, true), text_width(figures, 12)) + 8;
  box b = label_box(p.drawn, width, 38, x);
  svg_group_begin(out, "id=\"break-even-label\"");
  draw_backing(out, b);
  svg_text(out, b.left + 4, b.top + 15,
           "id=\"break-even-text\" font-size=\"13\" font-weight=\"bold\" " +
               svg_attr("fill", L::mark_colour),
           head);
  svg_text(out, b.left + 4, b.top + 32, "id=\"break-even-figures\"", figures);
  svg_group_end(out);
}

// The label that says there is no break-even (or no month at all), in a
// corner clear of the curves.
void draw_no_break_even(std::string& out, const chart_plan& p) {
  std::string text =
      p.months.empty() ? "No months to draw"
      : p.costs ? "No break-even: the ARM's cost to date stays at or below "
                  "the fixed loan's for the whole term"
                : "No break-even: the ARM's interest stays at or below the "
                  "fixed loan's for the whole term";
  box b = label_box(p.drawn, text_width(text, 13, true) + 8, 22, -1);
  svg_group_begin(out, "id=\"no-break-even-label\"");
  draw_backing(out, b);
  svg_text(out, b.left + 4, b.top + 16,
           "id=\"no-break-even\" font-size=\"13\" font-weight=\"bold\"", text);
  svg_group_end(out);
}

// The legend, along the top of the panel: each curve with its total, and
// the break-even month.
void draw_legend(std::string& out, const chart_plan& p, bool several) {
  const double y = 76;
  double x = L::plot_left;
  svg_group_begin(out, "id=\"legend\"");
  auto entry = [&](std::string_view line_attrs, const std::string& text) {
    svg_line(out, x, y - 4, x + 30, y - 4, line_attrs);
    svg_text(out, x + 36, y, "", text);
    x += 36 + text_width(text, 12) + 24;
  };
  bool any = !p.months.empty();
  const char* total = p.costs ? " (total cost " : " (total ";
  std::string arm_end = money_text(curve_start(p.terms, true));
  std::string fixed_end = money_text(curve_start(p.terms, false));
  if (any) {
    const month_standing& last = p.record.closing;
    arm_end = cost_money_text(last.arm);
    fixed_end = cost_money_text(last.fixed);
  }
  entry("stroke-width=\"2.5\" " + svg_attr("stroke", L::arm_colour),
        (several ? "ARM, " + std::string(scenario_name(p.record.scenario))
                 : std::string("ARM")) +
            (total + arm_end) + ")");
  entry("stroke-width=\"2.5\" stroke-dasharray=\"8 4\" " +
            svg_attr("stroke", L::fixed_colour),
        "Fixed rate" + (total + fixed_end) + ")");
  if (p.break_even > 0) {
    std::string text = break_even_words(p.record, several) + ", month ";
    svg_whole(text, p.break_even);
    svg_line(out, x + 15, y - 12, x + 15, y + 4,
             "stroke-width=\"2\" " + svg_attr("stroke", L::mark_colour));
    svg_text(out, x + 36, y, "", text);
  }
  svg_group_end(out);
}

}  // namespace

int break_even_month(const loan_terms& terms,
                     const std::vector<month_figures>& months) {
  return record_of({terms, {}, false}, months).first_dearer;
}

std::string chart_svg(const loan_terms& terms,
                      const std::vector<month_figures>& months) {
  return chart_svg(record_of({terms, {}, true, false}, months));
}

namespace {

// The chart of `r`, and the fan of `others` beside its ARM's curve.
std::string drawn_chart(const comparison_record& r,
                        std::span<const comparison_record> others) {
  const std::vector<month_figures>& months = r.months;
  int break_even = r.first_dearer;
  std::vector<const std::vector<month_figures>*> more;
  for (const comparison_record& o : others) {
    more.push_back(&o.months);
  }
  chart_plan p{r,
               r.terms,
               months,
               costs_drawn(r.terms),
               scale_of(r.terms, months, more),
               break_even,
               thinning_of(static_cast<int>(months.size()), break_even),
               {}};
  std::string out;
  out.reserve(64 * 1024 * (1 + others.size()));
  draw_heading(out, r, p.costs);
  draw_grid(out, p.scale);
  draw_axes(out, p.scale, p.costs);
  draw_curves(out, p);
  draw_fan_curves(out, others, p.scale, p.costs, p.drawn);
  draw_rate_band(out, p);
  draw_fan_rates(out, others, p.scale);
  if (p.break_even > 0) {
    draw_break_even(out, p, !others.empty());
  } else {
    draw_no_break_even(out, p);
  }
  draw_legend(out, p, !others.empty());
  draw_fan_legend(out, others);
  draw_left_out(out, months);
  draw_scenario_words(out, r, months_left_out(months) != 0);
  svg_end(out);
  return out;
}

}  // namespace

std::string chart_svg(const comparison_record& r) {
  return drawn_chart(r, {});
}

std::string chart_svg(const std::vector<comparison_record>& records) {
  return drawn_chart(records.front(),
                     std::span<const comparison_record>(records).subspan(1));
}
