// A month's line from its whole numbers.
#include "reports/month_row.h"

#include <cmath>
#include <cstring>

namespace {

using namespace figure_digits;

// The most a column writes: its block of text before (copied whole) and a
// figure of at most 24 bytes (a sign, 17 digits of cents or 15 of a rate
// below 2^49 percent, the point and the decimals).
constexpr size_t column_room = figure_block + 24;

// Writes `cents` as add_cents() writes them at `at`, and returns the end.
char* put_cents(char* at, int64_t cents) {
  uint64_t size = cents < 0 ? uint64_t{0} - static_cast<uint64_t>(cents)
                            : static_cast<uint64_t>(cents);
  return written_cents(at, cents < 0, size);
}

// Copies `b` at `at` as a block, and returns the end of its text.
char* put_block(char* at, const row_block& b) {
  std::memcpy(at, b.text, figure_block);
  return at + b.size;
}

}  // namespace

row_layout row_layout_of(const std::vector<std::string>& before,
                         const std::string& after) {
  row_layout layout;
  layout.usable = true;
  auto block_of = [&layout](const std::string& text) {
    row_block b;
    if (text.size() > sizeof b.text) {
      layout.usable = false;
      return b;
    }
    std::memcpy(b.text, text.data(), text.size());
    b.size = text.size();
    return b;
  };
  for (const std::string& text : before) {
    layout.before.push_back(block_of(text));
  }
  layout.after = block_of(after);
  return layout;
}

bool add_row_in_cents(std::string& out, const row_layout& layout,
                      std::span<const month_column* const> columns,
                      const month_figures& f, const month_cents& cents,
                      const month_standing* costs, const month_split& split,
                      std::vector<row_cell>& kept) {
  char line[1024];
  if (!layout.usable || layout.before.size() != columns.size() ||
      columns.size() * column_room + figure_block > sizeof line) {
    return false;
  }
  kept.resize(columns.size());
  char* at = line;
  for (size_t k = 0; k < columns.size(); ++k) {
    at = put_block(at, layout.before[k]);
    const month_column& c = *columns[k];
    // The figure, checked to be one a line in cents writes: a figure the
    // same as the column's last (its cents, a rate's bits) is the text
    // kept, another is written and kept.
    uint64_t key = 0;
    double rate = 0;
    switch (c.form) {
      case column_form::count:
        break;
      case column_form::percent:
        rate = column_figure(c, f);
        if (!(std::fabs(rate) < 0x1p49)) {
          return false;
        }
        std::memcpy(&key, &rate, sizeof key);
        break;
      case column_form::money: {
        const shown_amount& a = cents.*c.amount;
        if (!a.in_cents || a.minus_zero) {
          return false;
        }
        key = static_cast<uint64_t>(a.cents);
        break;
      }
      case column_form::cost: {
        // Without costs a cost is its interest as shown, "-0.00" among
        // them: its own writer's.
        const shown_cost& s = (*costs).*c.cost;
        if (!s.in_cents || (s.costs == 0 && s.cents == 0)) {
          return false;
        }
        key = static_cast<uint64_t>(s.cents);
        break;
      }
      case column_form::part: {
        const shown_part& p = split.*c.part;
        if (!p.in_cents) {
          return false;
        }
        key = static_cast<uint64_t>(p.cents);
        break;
      }
    }
    if (c.form == column_form::count) {
      int n = f.*c.count;
      if (n < 0) {
        *at++ = '-';
      }
      at = written_digits(at, static_cast<uint64_t>(n < 0 ? -n : n));
      continue;
    }
    row_cell& cell = kept[k];
    if (cell.held && cell.key == key) {
      std::memcpy(at, cell.text, figure_block);
      at += cell.size;
      continue;
    }
    char* start = at;
    if (c.form == column_form::percent) {
      at = written_ten_thousandths(at, std::signbit(rate),
                                   rounded_ten_thousandths(rate));
    } else {
      at = put_cents(at, static_cast<int64_t>(key));
    }
    cell.held = true;
    cell.key = key;
    cell.size = static_cast<size_t>(at - start);
    std::memcpy(cell.text, start, figure_block);
  }
  at = put_block(at, layout.after);
  out.append(line, static_cast<size_t>(at - line));
  return true;
}
