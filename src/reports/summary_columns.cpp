// The scenarios side by side: each part of the summary a table with a
// column a scenario, its figures taken from each scenario's record.
#include "reports/summary_columns.h"

#include <algorithm>

#include "comparison/arm_scenario.h"
#include "reports/figure_text.h"
#include "reports/shown_figures.h"
#include "reports/summary_sentences.h"

namespace {

using records_list = std::vector<comparison_record>;

// `text` with the blanks at the end of each line taken away.
std::string trimmed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out.erase(out.find_last_not_of(' ') + 1);
    }
    out += c;
  }
  return out;
}

// The scenario's name as the user wrote it, the head of its column.
std::string name_of(const comparison_record& r) {
  return std::string(scenario_name(r.scenario));
}

// The widest of `texts`, at least `least`.
size_t widest(const std::vector<std::string>& texts, size_t least) {
  for (const std::string& t : texts) {
    least = std::max(least, t.size());
  }
  return least;
}

// Each scenario named, its few words after it, once for every column.
std::string words_part(const records_list& records) {
  size_t name_w = 0;
  for (const comparison_record& r : records) {
    name_w = std::max(name_w, name_of(r).size());
  }
  std::string text = "\nThe ARM in each scenario, a column each below:\n";
  std::string indent(2 + name_w + 2, ' ');
  for (const comparison_record& r : records) {
    std::string lines = wrapped(r.scenario_words + ".", indent);
    std::string name = "  " + name_of(r);
    lines.replace(0, name.size(), name);
    text += lines;
  }
  return text;
}

// The fixed loan's payment; then from month 1 and each month in which
// some scenario's payment changes, each one's payment and rate in force;
// and each one's highest payment, from the month it first shows in.
std::string payments_part(const records_list& records) {
  const comparison_record& front = records.front();
  // The months, each with its year as its month's figures give it.
  std::vector<month_figures> from = {front.first};
  for (const comparison_record& r : records) {
    from.insert(from.end(), r.rises.begin(), r.rises.end());
  }
  std::stable_sort(
      from.begin(), from.end(),
      [](const month_figures& a, const month_figures& b) { return a.j < b.j; });
  from.erase(std::unique(from.begin(), from.end(),
                         [](const month_figures& a, const month_figures& b) {
                           return a.j == b.j;
                         }),
             from.end());

  // Each row's cells: two a scenario, the payment and the rate.
  size_t n = records.size();
  std::vector<std::vector<std::string>> pay(from.size() + 2);
  std::vector<std::vector<std::string>> rate(from.size() + 2);
  std::vector<std::string> months;
  std::vector<std::string> years;
  for (size_t row = 0; row < from.size(); ++row) {
    months.push_back(whole_text(from[row].j));
    years.push_back(whole_text(from[row].year));
    for (const comparison_record& r : records) {
      const month_figures* f = &r.first;
      for (const month_figures& rise : r.rises) {
        if (rise.j <= from[row].j) {
          f = &rise;
        }
      }
      pay[row].push_back(grouped_money_text(f->month_arm));
      rate[row].push_back(percent_text(f->arm_i));
    }
  }
  size_t highest = from.size();
  for (const comparison_record& r : records) {
    pay[highest].push_back(grouped_money_text(r.highest.month_arm));
    rate[highest].push_back(percent_text(r.highest.arm_i));
    pay[highest + 1].push_back(whole_text(r.highest.j));
    rate[highest + 1].push_back("");
  }

  size_t month_w = widest(months, 5);
  size_t year_w = widest(years, 4);
  size_t label_w = std::max<size_t>(2 + month_w + 2 + year_w, 12);
  size_t pay_w = 7;
  size_t rate_w = 4;
  for (size_t row = 0; row < pay.size(); ++row) {
    pay_w = widest(pay[row], pay_w);
    rate_w = widest(rate[row], rate_w);
  }
  size_t cell_w = pay_w + 2 + rate_w;
  for (const comparison_record& r : records) {
    cell_w = std::max(cell_w, name_of(r).size());
  }
  pay_w = cell_w - 2 - rate_w;

  std::string heading = "Monthly payments: the fixed loan's " +
                        grouped_money_text(front.first.month) +
                        " in every month, the ARM's from each month in "
                        "which a scenario's rate or payment changes";
  std::string text = "\n" + wrapped(heading, "");
  std::string head(label_w, ' ');
  std::string sub = left_aligned("  " + right_aligned("Month", month_w) + "  " +
                                     right_aligned("Year", year_w),
                                 label_w);
  for (const comparison_record& r : records) {
    head += "   " + right_aligned(name_of(r), cell_w);
    sub += "   " + right_aligned("Payment", pay_w) + "  " +
           right_aligned("Rate", rate_w);
  }
  text += head + "\n" + sub + "\n";
  for (size_t row = 0; row < pay.size(); ++row) {
    std::string label = row < from.size()
                            ? "  " + right_aligned(months[row], month_w) +
                                  "  " + right_aligned(years[row], year_w)
                        : row == highest ? std::string("  Highest")
                                         : std::string("  from month");
    std::string line = left_aligned(label, label_w);
    for (size_t k = 0; k < n; ++k) {
      line += "   " + right_aligned(pay[row][k], pay_w) + "  " +
              right_aligned(rate[row][k], rate_w);
    }
    text += line + "\n";
  }
  return text;
}

// A row of the whole term's table: its label and a cell a column.
struct term_row_cells {
  std::string label;
  std::vector<std::string> cells;
};

// The whole term's totals, the fixed loan's and each scenario's; each
// break-even month with the costs to date of both loans in it (and, for
// an ARM dearer from month 1 through its up-front costs, the months it
// costs no more and more again); which loan costs less over the term.
std::string totals_part(const records_list& records) {
  const comparison_record& front = records.front();
  bool costs = front.costs;
  std::vector<term_row_cells> rows;
  auto add = [&rows](const std::string& label, const std::string& fixed,
                     const auto& cell) {
    term_row_cells row{label, {fixed}};
    bool any = !fixed.empty();
    for (const std::string& c : cell) {
      row.cells.push_back(c);
      any = any || !c.empty();
    }
    if (any) {
      rows.push_back(row);
    }
  };
  auto each = [&records](const auto& of) {
    std::vector<std::string> cells;
    for (const comparison_record& r : records) {
      cells.push_back(of(r));
    }
    return cells;
  };
  add("Total interest", grouped_money_text(front.last.total_I_fix),
      each([](const comparison_record& r) {
        return grouped_money_text(r.last.total_I_arm);
      }));
  if (costs) {
    add("Up-front costs", grouped_money_text(front.terms.fix_costs),
        each([](const comparison_record& r) {
          return grouped_money_text(r.terms.arm_costs);
        }));
    add("Interest and costs", grouped_shown(front.totals.all_fix),
        each([](const comparison_record& r) {
          return grouped_shown(r.totals.all_arm);
        }));
  }
  add("Total paid", grouped_shown(front.totals.paid_fix),
      each([](const comparison_record& r) {
        return grouped_shown(r.totals.paid_arm);
      }));

  // A month of the ARM's course and both loans' costs to date in it, in
  // the scenarios where `has` says the course holds it.
  std::string arm_label =
      costs ? "  ARM's cost to date" : "  ARM's interest to date";
  auto course_rows = [&](const std::string& label, const auto& has,
                         const auto& standing) {
    auto shown = [&](const auto& figure) {
      return each([&](const comparison_record& r) {
        return has(r) ? figure(standing(r)) : std::string();
      });
    };
    if (!label.empty()) {
      add(label, "",
          shown([](const month_standing& s) { return whole_text(s.f.j); }));
    }
    add(arm_label, "", shown([](const month_standing& s) {
          return grouped_cost_text(s.arm);
        }));
    add("  fixed loan's", "", shown([](const month_standing& s) {
          return grouped_cost_text(s.fixed);
        }));
  };
  // The month named as the break-even, with the costs that make it one.
  add("Break-even month", "", each([](const comparison_record& r) {
        return r.break_even != 0 ? whole_text(r.break_even)
                                 : std::string("none");
      }));
  course_rows(
      "", [](const comparison_record& r) { return r.break_even != 0; },
      [](const comparison_record& r) { return r.course.break_even; });
  // Dearer from month 1 and then no longer, as the break-even says it.
  auto from_first = [](const comparison_record& r) {
    return r.break_even == 1 && r.course.has_cheaper_again;
  };
  course_rows(
      "No dearer from month", from_first,
      [](const comparison_record& r) { return r.course.cheaper_again; });
  course_rows(
      "Dearer again from month",
      [&](const comparison_record& r) {
        return from_first(r) && r.course.has_dearer_again;
      },
      [](const comparison_record& r) { return r.course.dearer_again; });
  add("Cheaper over the term", "", each([](const comparison_record& r) {
        return cheaper_name(r.term_cheaper);
      }));
  add("  by", "", each([](const comparison_record& r) {
        return r.term_by.empty() ? std::string() : grouped_shown(r.term_by);
      }));

  std::vector<std::string> heads = {"Fixed"};
  for (const comparison_record& r : records) {
    heads.push_back(name_of(r));
  }
  size_t cell_w = widest(heads, 12);
  size_t label_w = 19;  // "Over the whole term"
  for (const term_row_cells& row : rows) {
    cell_w = widest(row.cells, cell_w);
    label_w = std::max(label_w, 2 + row.label.size());
  }
  label_w += 1;
  auto line = [&](const std::string& label,
                  const std::vector<std::string>& cells) {
    std::string text = left_aligned(label, label_w);
    for (size_t k = 0; k < cells.size(); ++k) {
      text += (k ? " " : "") + right_aligned(cells[k], cell_w);
    }
    return text + "\n";
  };
  std::string text = "\n" + line("Over the whole term", heads);
  for (const term_row_cells& row : rows) {
    text += line("  " + row.label, row.cells);
  }
  return text;
}

// True when every record has the first one's horizon table months.
bool one_horizon(const records_list& records) {
  const comparison_record& front = records.front();
  for (const comparison_record& r : records) {
    if (r.horizon != front.horizon ||
        r.horizon_rows.size() != front.horizon_rows.size()) {
      return false;
    }
    for (size_t k = 0; k < r.horizon_rows.size(); ++k) {
      if (r.horizon_rows[k].s.f.j != front.horizon_rows[k].s.f.j) {
        return false;
      }
    }
  }
  return true;
}

// What the fixed loan and each scenario has cost by each month of the
// horizon; then which has cost less by then in each scenario, and by how
// much. Empty without a horizon table.
std::string horizon_part(const records_list& records) {
  const comparison_record& front = records.front();
  const std::vector<horizon_row>& rows = front.horizon_rows;
  if (rows.empty()) {
    return "";
  }
  std::vector<std::string> months;
  std::vector<std::string> years;
  std::vector<std::string> costs;
  std::vector<std::string> heads = {"Fixed"};
  for (const comparison_record& r : records) {
    heads.push_back(name_of(r));
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    months.push_back(whole_text(rows[k].s.f.j));
    years.push_back(years_short(rows[k].s.f.j));
    costs.push_back(grouped_cost_text(rows[k].s.fixed));
    for (const comparison_record& r : records) {
      costs.push_back(grouped_cost_text(r.horizon_rows[k].s.arm));
    }
  }
  size_t month_w = widest(months, 5);
  size_t years_w = widest(years, 8);
  size_t cost_w = widest(costs, widest(heads, 10)) + 1;
  size_t words_w = widest(heads, 0);
  for (const comparison_record& r : records) {
    for (const horizon_row& row : r.horizon_rows) {
      words_w = std::max(words_w, row.words.size());
    }
  }
  auto left_part = [&](const std::string& month, const std::string& y) {
    return "  " + right_aligned(month, month_w) + "  " +
           left_aligned(y, years_w);
  };

  std::string text =
      "\n" + wrapped(std::string("Sold or refinanced after so many months: "
                                 "what each loan has cost by then ") +
                         (front.costs ? "(interest and up-front costs)"
                                      : "(the interest paid)"),
                     "");
  std::string head = left_part("Month", "In years");
  for (const std::string& h : heads) {
    head += right_aligned(h, cost_w);
  }
  text += head + "\n";
  size_t cell = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    std::string line = left_part(months[k], years[k]);
    for (size_t c = 0; c <= records.size(); ++c) {
      line += right_aligned(costs[cell++], cost_w);
    }
    text += line + "\n";
  }

  text += "\nWhich has cost less by then, and by how much\n";
  head = left_part("Month", "In years");
  for (const comparison_record& r : records) {
    head += "  " + left_aligned(name_of(r), words_w);
  }
  text += head + "\n";
  for (size_t k = 0; k < rows.size(); ++k) {
    std::string line = left_part(months[k], years[k]);
    for (const comparison_record& r : records) {
      line += "  " + left_aligned(r.horizon_rows[k].words, words_w);
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace

std::string scenario_columns_text(const records_list& records, size_t most) {
  if (records.empty() || !one_horizon(records)) {
    return "";
  }
  std::string text = trimmed(words_part(records) + payments_part(records) +
                             totals_part(records) + horizon_part(records));
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      end = text.size();
    }
    if (end - at > most) {
      return "";
    }
    at = end + 1;
  }
  return text;
}
