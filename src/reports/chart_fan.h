// The chart's foot: what was left out, and the words that name the course
// of the main ARM curve's rate; and, with several scenarios, a fan of
// outcomes: each further scenario's ARM curve, rate line and legend entry,
// labelled with its name, beside the first scenario's and the fixed
// loan's.
#ifndef LOANCOMPARE_REPORTS_CHART_FAN_H_
#define LOANCOMPARE_REPORTS_CHART_FAN_H_

#include <span>
#include <string>
#include <vector>

#include "reports/chart_layout.h"
#include "reports/comparison_record.h"

// The line at the foot, at its left, that says how many of `months` were
// left out (id "left-out"), if any.
void draw_left_out(std::string& out, const std::vector<month_figures>& months);

// The line at the foot, at its right, that names the scenario of `r`
// ("ARM: worst case: ..."; id "scenario"); above the foot, level with the
// time axis's caption, when `left_out` (the foot says what was left out).
void draw_scenario_words(std::string& out, const comparison_record& r,
                         bool left_out);

// What the break-even mark of `r` is called: "Break-even", and with
// `several` scenarios drawn, whose it is: "Break-even (ARM, worst)".
std::string break_even_words(const comparison_record& r, bool several);

// The ARM curve of each of `others` (the scenarios after the first, each
// of which kept its months), solid in a colour and a dash of its own, id
// "arm-curve-NAME" ("arm-curve-best"), on the scale `s`; costs to date with
// `costs`. The segments drawn are added to `drawn`.
void draw_fan_curves(std::string& out,
                     std::span<const comparison_record> others,
                     const chart_scale& s, bool costs,
                     std::vector<segment>& drawn);

// The rate line of each of `others` in the rate band, id "arm-rate-NAME".
void draw_fan_rates(std::string& out, std::span<const comparison_record> others,
                    const chart_scale& s);

// The legend's second row, under the first: each of `others`, its line
// and "ARM, NAME" (group id "fan-legend"); nothing without others.
void draw_fan_legend(std::string& out,
                     std::span<const comparison_record> others);

#endif  // LOANCOMPARE_REPORTS_CHART_FAN_H_
