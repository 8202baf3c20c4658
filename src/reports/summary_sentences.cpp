// The summary's sentences, each built from the figures as shown.
#include "reports/summary_sentences.h"

#include "comparison/arm_schedule.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"

namespace {

// The widest line of running text.
const size_t text_width = 72;

// A rise in percentage points, for running text: "2 points", "1 point".
std::string points(double step) {
  // The singular is chosen by the text, not by the double, so a step that prints as "1" reads "1
  // point" whatever digits the printing dropped.
  std::string p = short_percent_text(step);
  return p + (p == "1" ? " point" : " points");
}

}  // namespace

std::string arm_schedule_words(const loan_terms& terms) {
  arm_schedule s = arm_schedule_of(terms);
  std::string start = percent_text(terms.arm_i_r);
  // With 360 initial months in a term of 360, equality counts as well: no month is left for an
  // adjustment, so the steps and the cap go unsaid.
  if (s.initial_months >= s.length) {
    return start + " for all " + term_text(s.length) +
           ": the term ends before its first adjustment";
  }
  // An interval of one month reads "every month"; term_text() words the longer ones.
  std::string text =
      start + " for " + term_text(s.initial_months) + ", then adjusted every " +
      (s.interval == 1 ? std::string("month") : term_text(s.interval)) +
      ": at most ";
  // Equal first and later steps share one phrase, so the same figure isn't said twice.
  if (s.first_jump == s.jump) {
    text += points(s.jump) + " each time";
  } else {
    text += points(s.first_jump) + " the first time and " + points(s.jump) +
            " after that";
  }
  return text + ", never above " + percent_text(terms.maximum);
}

std::string cap_below_start_text(const loan_terms& terms) {
  // Rises stop at the cap, and a cap below the start lowers nothing.
  return terms.maximum < terms.arm_i_r
             ? "The cap lies below the starting rate, so the ARM's rate never "
               "changes."
             : "";
}

std::string month_in_term(const month_figures& f) {
  return "month " + whole_text(f.j) + " (year " + whole_text(f.year) +
         ", month " + whole_text(f.month_of_year) + ")";
}

// 13 gives "1 yr 1 mo": 13 / 12 is 1 and 13 % 12 is 1, each with its own singular. 24 has no
// months part, and 0 gives an empty string.
std::string years_short(int n) {
  std::string out;
  if (n >= 12) {
    out = whole_text(n / 12) + (n / 12 == 1 ? " yr" : " yrs");
  }
  if (n % 12 != 0) {
    // The blank is only needed after a years part; without this test 5 months would start with
    // one.
    out += out.empty() ? "" : " ";
    out += whole_text(n % 12);
    out += n % 12 == 1 ? " mo" : " mos";
  }
  return out;
}

std::string cheaper_name(cheaper_loan cheaper) {
  // With no default, a compiler can warn when an enumerator is added and not handled here. A value
  // that matches no case also ends as "cannot tell".
  switch (cheaper) {
    case cheaper_loan::fixed:
      return "fixed";
    case cheaper_loan::arm:
      return "ARM";
    case cheaper_loan::neither:
      return "neither";
    case cheaper_loan::cannot_tell:
      break;
  }
  return "cannot tell";
}

// The amount is dropped for "neither" and "cannot tell", where no loan is ahead by it.
std::string cheaper_words(cheaper_loan cheaper, const std::string& by) {
  std::string name = cheaper_name(cheaper);
  return cheaper == cheaper_loan::fixed || cheaper == cheaper_loan::arm
             ? name + ", " + by
             : name;
}

std::string right_aligned(const std::string& text, size_t width) {
  // The test comes before the subtraction because the sizes are unsigned: a text wider than
  // `width` would wrap to a huge count of blanks. Width is counted in bytes.
  return text.size() < width ? std::string(width - text.size(), ' ') + text
                             : text;
}

std::string left_aligned(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ')
                             : text;
}

// The flags of the course pick the sentence and are tested before the standing they vouch for is
// read. The two cases for month 1 come before the general sentence, which also takes a month 1
// with neither of their flags set.
std::string break_even_text(const comparison_record& r) {
  const char* what = r.costs ? "cost to date" : "interest to date";
  const char* whats = r.costs ? "cost" : "interest";
  const break_even_course& course = r.course;
  if (!course.has_break_even) {
    return std::string("Break-even: none. The ARM's ") + what +
           " stays at or below the\nfixed loan's for the whole term.\n";
  }
  const month_standing& b = course.break_even;
  if (b.f.j == 1 && course.dearer_every_month) {
    return wrapped(std::string("Break-even: none. The ARM costs more from "
                               "month 1, when its ") +
                       whats + " to date, " + grouped_cost_text(b.arm) +
                       ", exceeds the fixed loan's, " +
                       grouped_cost_text(b.fixed) +
                       ", and it stays above the fixed loan's in every "
                       "month: the ARM is never the cheaper loan.",
                   "");
  }
  // Only reached when the ARM is not dearer in every month. The sentence follows at most two
  // turns, to no dearer and then to dearer again; the course after that isn't told.
  if (b.f.j == 1 && course.has_cheaper_again) {
    // Dearer at first, through its up-front costs, then no longer.
    const month_standing& c = course.cheaper_again;
    std::string text =
        "Break-even: the ARM costs more from month 1, when its " +
        std::string(what) + ", " + grouped_cost_text(b.arm) +
        ", exceeds the fixed loan's, " + grouped_cost_text(b.fixed) +
        ". From " + month_in_term(c.f) +
        " it costs no more: " + grouped_cost_text(c.arm) + " against " +
        grouped_cost_text(c.fixed) + ".";
    if (course.has_dearer_again) {
      const month_standing& d = course.dearer_again;
      text += " From " + month_in_term(d.f) +
              " it costs more again: " + grouped_cost_text(d.arm) +
              " against " + grouped_cost_text(d.fixed) + ".";
    } else {
      text +=
          " It stays at or below the fixed loan's for the rest of the "
          "term.";
    }
    return wrapped(text, "");
  }
  // With costs the words are longer and go through wrapped(); without them the sentence below
  // keeps its fixed line break.
  if (r.costs) {
    return wrapped("Break-even: in " + month_in_term(b.f) +
                       " the ARM's cost to date (interest and up-front "
                       "costs), " +
                       grouped_cost_text(b.arm) +
                       ", first exceeds the fixed loan's, " +
                       grouped_cost_text(b.fixed) + ".",
                   "");
  }
  // For month 360 (year 30, month 12) the first line comes to exactly 72 characters, so there is
  // no room for longer wording before the break.
  return "Break-even: in " + month_in_term(b.f) +
         " the ARM's interest to date,\n" + grouped_cost_text(b.arm) +
         ", first exceeds the fixed loan's, " + grouped_cost_text(b.fixed) +
         ".\n";
}

std::string whole_term_text(const comparison_record& r) {
  bool costs = r.costs;
  const month_standing& last = r.closing;
  const term_totals& totals = r.totals;
  // The forms without costs hold their own "\n" and the forms with costs hold none. wrapped()
  // parts text only at blanks and ends it with a "\n" of its own, so the two must not be mixed.
  std::string more = costs ? " more, with the up-front costs, than the fixed "
                             "loan."
                           : " more in interest than the\nfixed loan.\n";
  std::string less = costs ? " less, with the up-front costs, than the fixed "
                             "loan."
                           : " less in interest than the\nfixed loan.\n";
  std::string d = grouped_shown(cost_difference(last.arm, last.fixed));
  // Of figures that are not finite only the sign of their difference
  // tells, and infinities of one sign have none.
  int order = last.order;
  if (!cost_finite(last.arm) || !cost_finite(last.fixed)) {
    double gap = (last.arm.interest + last.arm.costs) -
                 (last.fixed.interest + last.fixed.costs);
    // Infinite against finite gives an infinite gap, so order 1 or -1. Infinity less infinity is
    // NaN, which fails all three comparisons and gives 2, the sentence that names no dearer loan.
    order = gap > 0 ? 1 : gap < 0 ? -1 : gap == 0 ? 0 : 2;
  }
  std::string text;
  // One total serves for both loans here, as order 0 means that neither is ahead.
  if (order == 0) {
    text = "Over the whole term both loans cost " +
           grouped_shown(totals.all_arm) +
           (costs ? ", with the up-front costs." : " in interest.\n");
  } else if (order == 2) {
    text = "Over the whole term the difference " +
           std::string(costs ? "in cost" : "in interest") + " is " + d +
           (costs ? "." : ".\n");
  } else {
    text = "Over the whole term the ARM costs " + shown_size(d) +
           (order < 0 ? less : more);
  }
  // The sentences without costs keep their own line breaks.
  return costs ? wrapped(text, "") : text;
}

std::string highest_payment_text(const month_figures& h) {
  return "The ARM's payment can go as high as " +
         grouped_money_text(h.month_arm) + " at " + percent_text(h.arm_i) +
         " from month " + whole_text(h.j) + " (year " + whole_text(h.year) +
         ").";
}

// Fills each line greedily. Empty text still gives one line, the indent and "\n". A "\n" within
// `text` is not seen as a break and counts as part of its word.
std::string wrapped(const std::string& text, const std::string& indent) {
  std::string out;
  std::string current = indent;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string word = text.substr(at, end - at);
    // The blank before the word counts too: 66 characters and a word of 5 make 72 and stay, a word
    // of 6 starts a new line. The first test asks whether the line holds a word yet; without it an
    // overlong word would first push out a line of indent alone.
    if (current.size() > indent.size() &&
        current.size() + 1 + word.size() > text_width) {
      out += current + "\n";
      current = indent;
    }
    if (current.size() > indent.size()) {
      current += ' ';
    }
    current += word;
    // Steps over the blank. After the last word this lies past the end of the text, which ends the
    // loop.
    at = end + 1;
  }
  // The last line is still pending when the loop ends, as lines are only put out when a further
  // word doesn't fit.
  return out + current + "\n";
}
