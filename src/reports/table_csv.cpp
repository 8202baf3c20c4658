// The CSV table: a header and a record a month, its fields the month's
// columns.
#include "reports/table_csv.h"

#include <span>
#include <string_view>

#include "reports/figure_text.h"
#include "reports/month_columns.h"
#include "reports/month_row.h"

void csv_header(std::string& out, bool costs) {
  bool first = true;
  for (const month_column& c : month_columns()) {
    if (column_shown(c, costs)) {
      out += first ? "" : ",";
      out += c.key;
      first = false;
    }
  }
  out += "\r\n";
}

namespace {

// The text around a record's fields: a comma before each but the first,
// CR LF after the last.
row_layout csv_layout(std::span<const month_column* const> columns) {
  std::vector<std::string> before(columns.size(), ",");
  if (!before.empty()) {
    before[0] = "";
  }
  return row_layout_of(before, "\r\n");
}

// csv_row() of the shown `columns` with their `layout`, the month's money
// written from its cents as shown (`cents`); `kept`, the fields as the
// records before wrote them (add_row_in_cents()).
void add_row(std::string& out, const month_figures& f, const month_cents& cents,
             const month_standing* costs, const month_split& split,
             std::span<const month_column* const> columns,
             const row_layout& layout, std::vector<row_cell>& kept) {
  // No field can hold a comma, a quote or a line end, so none is quoted.
  if (add_row_in_cents(out, layout, columns, f, cents, costs, split, kept)) {
    return;
  }
  report_text t;
  bool first = true;
  for (const month_column* c : columns) {
    if (!first) {
      add_text(t, ",");
    }
    first = false;
    switch (c->form) {
      case column_form::count:
        add_whole(t, f.*c->count);
        break;
      case column_form::percent:
        add_fixed(t, column_figure(*c, f), column_decimals(*c));
        break;
      case column_form::money:
        add_amount(t, cents.*c->amount, f.*c->figure);
        break;
      case column_form::cost:
        add_cost(t, (*costs).*c->cost);
        break;
      case column_form::part:
        add_part(t, split.*c->part);
        break;
    }
  }
  add_text(t, "\r\n");
  out += t.view();
}

}  // namespace

void csv_row(std::string& out, const month_figures& f,
             const month_standing* costs, const month_split& split) {
  std::span<const month_column* const> columns =
      shown_columns(costs != nullptr);
  std::vector<row_cell> kept;
  add_row(out, f, month_cents_of(f), costs, split, columns, csv_layout(columns),
          kept);
}

std::string csv_table(const comparison_record& r) {
  std::string out;
  // Room for the rows of an ordinary term, so that the table is not
  // copied as it grows.
  out.reserve(128 + r.months.size() * (r.costs ? 152 : 128));
  csv_header(out, r.costs);
  std::span<const month_column* const> columns = shown_columns(r.costs);
  row_layout layout = csv_layout(columns);
  std::vector<row_cell> kept;
  for (size_t k = 0; k < r.months.size(); ++k) {
    add_row(out, r.months[k], r.cents.at(k),
            r.costs ? &r.standings.at(k) : nullptr, r.splits.at(k), columns,
            layout, kept);
  }
  return out;
}

std::string csv_tables(const std::vector<comparison_record>& records) {
  const comparison_record& first = records.front();
  if (!first.scenario_named) {
    return csv_table(first);
  }
  std::string out;
  size_t rows = 0;
  for (const comparison_record& r : records) {
    rows += r.months.size();
  }
  out.reserve(128 + rows * (first.costs ? 160 : 136));
  // Each record as csv_table() ends it, CR LF, with the name before.
  auto end_with = [&out](std::string_view name) {
    out.resize(out.size() - 2);
    out += ',';
    out += name;
    out += "\r\n";
  };
  csv_header(out, first.costs);
  end_with("scenario");
  std::span<const month_column* const> columns = shown_columns(first.costs);
  row_layout layout = csv_layout(columns);
  std::vector<row_cell> kept;
  for (const comparison_record& r : records) {
    std::string_view name = scenario_name(r.scenario);
    for (size_t k = 0; k < r.months.size(); ++k) {
      add_row(out, r.months[k], r.cents.at(k),
              r.costs ? &r.standings.at(k) : nullptr, r.splits.at(k), columns,
              layout, kept);
      end_with(name);
    }
  }
  return out;
}
