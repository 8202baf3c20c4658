// An index's course, read from its text.
#include "command_line/index_path.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "comparison/decimal_rate.h"

namespace {

std::string_view trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) {
    return {};
  }
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// A month: digits alone. Past a few digits it lies outside every term,
// which -1 stands for.
std::optional<long> month_of(std::string_view s) {
  if (s.empty()) {
    return std::nullopt;
  }
  long m = 0;
  for (char c : s) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    if (m >= 0) {
      m = m * 10 + (c - '0');
      if (m > 1'000'000) {
        m = -1;
      }
    }
  }
  return m;
}

// An index: a decimal fraction, or a number of percent with its `%`, as
// the exact decimal it is.
std::optional<decimal_rate> index_of(std::string_view s) {
  if (s.empty() || s.back() != '%') {
    return read_decimal_rate(s);
  }
  std::string_view number = trimmed(s.substr(0, s.size() - 1));
  // Only a sign, digits and a point, so that the point can be moved by an
  // exponent of its own.
  if (number.find_first_not_of("+-.0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string scaled(number);
  scaled += "e-2";
  return read_decimal_rate(scaled);
}

// A header's first field is a word: something that begins with no digit,
// sign or point.
// Why a number written `s` is no index: its size, or its decimals beyond
// the eighteenth; empty when it is no number at all.
std::string why_no_index(std::string_view s) {
  bool percent = !s.empty() && s.back() == '%';
  std::string_view number = percent ? trimmed(s.substr(0, s.size() - 1)) : s;
  if (!number.empty() && number[0] == '+') {
    number.remove_prefix(1);
  }
  double value = 0;
  auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() ||
      number.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
      end != number.data() + number.size() ||
      (percent && number.find_first_of("eE") != std::string_view::npos)) {
    return {};
  }
  if (error == std::errc() && value < 0) {
    return "index below 0";
  }
  if (error != std::errc() || value >= (percent ? 100 : 1)) {
    return "index not below 1";
  }
  return "index with more than 18 decimals";
}

bool begins_as_a_word(std::string_view field) {
  return !field.empty() && std::string_view("+-.0123456789").find(field[0]) ==
                               std::string_view::npos;
}

}  // namespace

index_path_reading read_index_path(std::string_view text, int term) {
  index_path_reading r;
  bool header_allowed = true;
  int number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    std::string_view content = trimmed(line);
    if (content.empty() || content[0] == '#') {
      continue;
    }
    size_t comma = content.find(',');
    std::string_view first = trimmed(content.substr(0, comma));
    std::optional<long> month;
    std::optional<decimal_rate> index;
    if (comma != std::string_view::npos) {
      std::string_view second = trimmed(content.substr(comma + 1));
      month = month_of(first);
      if (second.find(',') == std::string_view::npos) {
        index = index_of(second);
      }
    }
    bool header = header_allowed && begins_as_a_word(first);
    header_allowed = false;
    if (!month || !index) {
      if (header) {
        continue;
      }
      r.line = number;
      r.error = "not MONTH,INDEX";
      if (month && comma != std::string_view::npos) {
        std::string why = why_no_index(trimmed(content.substr(comma + 1)));
        if (!why.empty()) {
          r.error = why;
        }
      }
      r.points.clear();
      return r;
    }
    std::string wrong;
    if (*month < 0 || *month > term) {
      wrong = "month " + std::string(first) + " outside the term, 0 to " +
              std::to_string(term);
    } else if (!r.points.empty() && *month <= r.points.back().month) {
      wrong = "month " + std::to_string(*month) + " not after month " +
              std::to_string(r.points.back().month) + " before it";
    } else if (index->units < 0) {
      wrong = "index below 0";
    } else if (index->units >= decimal_rate_one) {
      wrong = "index not below 1";
    }
    if (!wrong.empty()) {
      r.line = number;
      r.error = wrong;
      r.points.clear();
      return r;
    }
    r.points.push_back({static_cast<int>(*month), *index});
  }
  if (r.points.empty()) {
    r.error = "no MONTH,INDEX line";
  }
  return r;
}
