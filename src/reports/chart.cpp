// The comparison's chart, drawn part by part: the frame and its scales,
// the two interest curves, the rate band, the break-even mark or the word
// that there is none, the legend, and what was left out.
#include "reports/chart.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "reports/chart_axis.h"
#include "reports/figure_text.h"
#include "reports/svg.h"

namespace {

namespace L = chart_layout;

// What every part of the drawing shares.
struct chart_plan {
  const loan_terms& terms;
  const std::vector<month_figures>& months;
  chart_scale scale;
  int break_even = 0;
  thinning thin;
  std::vector<segment> drawn;  // the curves, for keeping labels off them
};

// The heading above the panels, and the terms under it.
std::string title_text() {
  return "Interest paid to date: adjustable-rate (ARM) against fixed-rate "
         "loan";
}

std::string subtitle_text(const loan_terms& terms) {
  std::string jump = short_percent_text(terms.jump);
  return money_text(terms.loan, false) + " over " + term_text(terms.length) +
         ". Fixed rate " + short_percent_text(terms.fix_i) + "%. ARM from " +
         short_percent_text(terms.arm_i_r) + "%, rising by at most " + jump +
         (jump == "1" ? " point" : " points") + " a year to a cap of " +
         short_percent_text(terms.maximum) + "%.";
}

// The document's start, a white ground, the title and the subtitle.
void draw_heading(std::string& out, const loan_terms& terms) {
  std::string title = title_text();
  std::string subtitle = subtitle_text(terms);
  svg_begin(out, L::width, L::height,
            "font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\" "
            "font-size=\"12\" fill=\"#222222\"",
            title + ". " + subtitle);
  svg_background(out, "#ffffff");
  svg_text(out, L::width / 2.0, 28,
           "id=\"title\" text-anchor=\"middle\" font-size=\"18\" "
           "font-weight=\"bold\"",
           title);
  svg_text(out, L::width / 2.0, 50,
           "id=\"subtitle\" text-anchor=\"middle\" font-size=\"13\"", subtitle);
}

// The grid lines at every tick of both panels, and the panels' frames.
void draw_grid(std::string& out, const chart_scale& s) {
  svg_group_begin(out, "stroke=\"#dddddd\" stroke-width=\"1\"");
  for (long long k = s.year_ticks.first; k <= s.year_ticks.last; ++k) {
    double x = s.x_years(static_cast<double>(k) * s.year_ticks.step);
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
void draw_axes(std::string& out, const chart_scale& s) {
  draw_tick_labels(out, "year-ticks", s.year_ticks, tick_style{},
                   "text-anchor=\"middle\" font-size=\"11\"",
                   [&](double v, double& x, double& y) {
                     x = s.x_years(v);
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
           "Years of the term");
  svg_text(out, 0, 0,
           "id=\"dollar-caption\" text-anchor=\"middle\" font-size=\"12\" "
           "transform=\"translate(16 260) rotate(-90)\"",
           "Interest paid to date");
  svg_text(out, 0, 0,
           "id=\"rate-caption\" text-anchor=\"middle\" font-size=\"12\" "
           "transform=\"translate(16 490) rotate(-90)\"",
           "Rate");
}

// The curves: the fixed loan's dashed over the ARM's solid, so that both
// show where they run together. Their segments go into `p.drawn`.
void draw_curves(std::string& out, chart_plan& p) {
  svg_group_begin(
      out, "fill=\"none\" stroke-width=\"2.5\" stroke-linejoin=\"round\"");
  svg_path(out, "id=\"arm-curve\" " + svg_attr("stroke", L::arm_colour),
           curve_path(
               p.months, p.scale, p.thin,
               [](const month_figures& f) { return f.total_I_arm; }, p.drawn));
  svg_path(out,
           "id=\"fixed-curve\" " + svg_attr("stroke", L::fixed_colour) +
               " stroke-dasharray=\"8 4\"",
           curve_path(
               p.months, p.scale, p.thin,
               [](const month_figures& f) { return f.total_I_fix; }, p.drawn));
  svg_group_end(out);
}

// The rate band: the ARM's steps, and the fixed rate dashed over them.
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
}

// A label's white, nearly opaque backing.
void draw_backing(std::string& out, const box& b) {
  svg_rect(out, b.left, b.top, b.right - b.left, b.bottom - b.top,
           "fill=\"#ffffff\" fill-opacity=\"0.85\"");
}

// The break-even mark across both panels, with a ring on the ARM's curve,
// and its label beside it, clear of the curves.
void draw_break_even(std::string& out, const chart_plan& p) {
  const month_figures& f = p.months[static_cast<size_t>(p.break_even - 1)];
  double x = p.scale.x(p.break_even);
  svg_group_begin(out, "id=\"break-even-mark\" fill=\"none\" " +
                           svg_attr("stroke", L::mark_colour));
  svg_line(out, x, L::plot_top, x, L::plot_bottom, "stroke-width=\"2\"");
  svg_line(out, x, L::rate_top, x, L::rate_bottom,
           "stroke-width=\"1.5\" stroke-dasharray=\"3 3\"");
  if (drawable(f.total_I_arm)) {
    svg_circle(out, x, p.scale.y(f.total_I_arm), "r=\"5\" stroke-width=\"2\"");
  }
  svg_group_end(out);

  std::string head = "Break-even: month ";
  svg_whole(head, p.break_even);
  head += " (year ";
  svg_whole(head, f.year);
  head += ", month ";
  svg_whole(head, f.month_of_year);
  head += ')';
  std::string figures = "ARM " + money_text(f.total_I_arm) + " vs fixed " +
                        money_text(f.total_I_fix);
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
      p.months.empty()
          ? "No months to draw"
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
void draw_legend(std::string& out, const chart_plan& p) {
  const double y = 76;
  double x = L::plot_left;
  svg_group_begin(out, "id=\"legend\"");
  auto entry = [&](std::string_view line_attrs, const std::string& text) {
    svg_line(out, x, y - 4, x + 30, y - 4, line_attrs);
    svg_text(out, x + 36, y, "", text);
    x += 36 + text_width(text, 12) + 24;
  };
  bool any = !p.months.empty();
  entry("stroke-width=\"2.5\" " + svg_attr("stroke", L::arm_colour),
        "ARM (total " + money_text(any ? p.months.back().total_I_arm : 0.0) +
            ")");
  entry("stroke-width=\"2.5\" stroke-dasharray=\"8 4\" " +
            svg_attr("stroke", L::fixed_colour),
        "Fixed rate (total " +
            money_text(any ? p.months.back().total_I_fix : 0.0) + ")");
  if (p.break_even > 0) {
    std::string text = "Break-even, month ";
    svg_whole(text, p.break_even);
    svg_line(out, x + 15, y - 12, x + 15, y + 4,
             "stroke-width=\"2\" " + svg_attr("stroke", L::mark_colour));
    svg_text(out, x + 36, y, "", text);
  }
  svg_group_end(out);
}

// The line at the foot that says how many months were left out, if any.
void draw_left_out(std::string& out, const chart_plan& p) {
  int left_out = months_left_out(p.months);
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
  int break_even = break_even_month(months);
  chart_plan p{terms,
               months,
               scale_of(terms, months),
               break_even,
               thinning_of(static_cast<int>(months.size()), break_even),
               {}};
  std::string out;
  out.reserve(64 * 1024);
  draw_heading(out, terms);
  draw_grid(out, p.scale);
  draw_axes(out, p.scale);
  draw_curves(out, p);
  draw_rate_band(out, p);
  if (p.break_even > 0) {
    draw_break_even(out, p);
  } else {
    draw_no_break_even(out, p);
  }
  draw_legend(out, p);
  draw_left_out(out, p);
  svg_end(out);
  return out;
}
