// The chart of a comparison: both loans' interest to date (or, with
// up-front costs, cost to date) over the term, the break-even month and the
// ARM's rate steps, as an SVG picture.
#ifndef LOANCOMPARE_REPORTS_CHART_H_
#define LOANCOMPARE_REPORTS_CHART_H_

#include <string>
#include <vector>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"
#include "reports/chart_layout.h"  // where it draws: chart_layout
#include "reports/comparison_record.h"

// The first month of `months`, a pass over `terms`, in which the ARM's cost
// to date, as shown to the cent, is above the fixed loan's as shown (its
// `j`), or 0 when there is none: the record's `first_dearer`. Without
// up-front costs the cost to date is the interest to date.
int break_even_month(const loan_terms& terms,
                     const std::vector<month_figures>& months);

// The chart of one pass's record, which kept its months, as a complete
// standalone SVG document in UTF-8. Its months are months 1, 2, ... n of
// the pass in order, as compute_month gives them; n is normally the term,
// and the term's end at the right is month n. Element ids name the parts:
// "title", "subtitle" (the terms: a text, or a group of two texts when the
// ARM's schedule is not the yearly one or there are up-front costs), "legend",
// "arm-curve", "fixed-curve" (paths of "M x,y" and "L x,y"), "year-ticks"
// (years, or months for a term of 24 months or less), "dollar-ticks",
// "rate-ticks" (each a group of text labels, lowest first), "rate-band",
// "arm-rate", "fixed-rate", "rate-labels" (only where a rate line lies on
// the band's frame: "arm-rate-label", "fixed-rate-label"),
// "break-even-mark", "break-even-label" (a backing rect, "break-even-text"
// and "break-even-figures"), "no-break-even-label" (a backing rect and
// "no-break-even") and "left-out".
//
// With up-front costs on either loan, the curves are the costs to date,
// each starting from its loan's costs at year 0, and the title, the
// dollar axis's caption, the legend and the labels say so.
//
// The tick steps are the smallest of 1, 2 or 5 times a power of ten that
// give at most 10 intervals (dollars, years) or 4 (the rate band's
// percent). The dollar axis takes in $0 and every drawn figure (one within
// rounding of a tick counts as on it) and runs from a multiple of its step
// to a multiple of its step; the year axis has its ticks at the multiples
// of its step within the term; the percent axis takes in every ARM rate
// and the fixed rate strictly within its ends, and does not go below 0
// when no rate does. Dollar labels are "$180,000", from a million on
// "$25M", "$1.5B", "$2T", and from 1e15 on "$2.5e253". Numbers are written
// the same in every locale and on every machine.
//
// A figure that is not a finite number or is beyond 1e300 in size (absurd
// terms give such) is left out: the curve has a gap there, the scales
// ignore it, and a line at the foot of the chart says how many months were
// left out. The break-even is the first month whose ARM figure exceeds the
// fixed one, the record's `first_dearer`; with none, there is no mark and
// a label says so.
// "scenario", at the foot, names the course of the ARM's rate the curves
// follow (the record's scenario_words).
std::string chart_svg(const comparison_record& r);

// The chart of the records of several scenarios (at least one), each of
// which kept its months: that of the first, its legend's ARM named
// ("ARM, worst") when there are others, and beside its curves a fan of
// the others' (chart_fan.h: "arm-curve-NAME", "arm-rate-NAME",
// "fan-legend"), all on scales that take in every scenario.
std::string chart_svg(const std::vector<comparison_record>& records);

// chart_svg() of the record of `months`, a pass over `terms`.
std::string chart_svg(const loan_terms& terms,
                      const std::vector<month_figures>& months);

#endif  // LOANCOMPARE_REPORTS_CHART_H_
