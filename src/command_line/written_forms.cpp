// Terms as people write them, turned into the option reader's forms by
// moving characters only: no arithmetic, so nothing is rounded here.
#include "command_line/written_forms.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Rewrites money, percents and slash-separated ARM names by copying, dropping and padding
// characters, so the digits of an amount or a rate come out as typed. The money and percent
// readers hand text without their marks back unchanged and unchecked; nullopt from them means that
// a mark was there but the text around it was malformed. The caps reader sends each of its three
// parts through the same point-shifting path as a lone number of points, while the hybrid reader
// builds integers.
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Whether `text` is digits with at most one point, and at least one digit.
bool plain_decimal(std::string_view text) {
  bool digit = false;
  bool point = false;
  for (char c : text) {
    if (is_digit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// `text`, digits with at most one point, divided by 100 by moving the
// point: the whole part, padded to three digits, gives its last two to
// the fraction.
std::string hundredth(std::string_view text) {
  size_t point = text.find('.');
  std::string whole(text.substr(0, point));
  std::string fraction(point == std::string_view::npos
                           ? std::string_view()
                           : text.substr(point + 1));
  // Three digits leave one in front of the new point: "6.5" has the whole part "6", padded to
  // "006", and gives "0.065"; ".125" has an empty one, padded to "000", and gives "0.00125".
  if (whole.size() < 3) {
    whole.insert(0, 3 - whole.size(), '0');
  }
  return whole.substr(0, whole.size() - 2) + "." +
         whole.substr(whole.size() - 2) + fraction;
}

// `text` cut at every `sep`.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t at = 0;
  for (;;) {
    size_t end = text.find(sep, at);
    parts.push_back(text.substr(
        at, end == std::string_view::npos ? std::string_view::npos : end - at));
    // The piece after the last separator is pushed before this return, so there is at least one
    // part even for empty text, and a trailing separator yields an empty part.
    if (end == std::string_view::npos) {
      return parts;
    }
    at = end + 1;
  }
}

}  // namespace

std::optional<std::string> plain_money(std::string_view text) {
  if (text.find_first_of("$,") == std::string_view::npos) {
    return std::string(text);
  }
  if (!text.empty() && text[0] == '$') {
    text.remove_prefix(1);
  }
  size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos
                                  ? std::string_view()
                                  : text.substr(point + 1);
  // A second point or a comma after the first point is no digit, so "$1.2.3" is refused here.
  for (char c : fraction) {
    if (!is_digit(c)) {
      return std::nullopt;
    }
  }
  // Without separators the whole part is any run of digits.
  std::vector<std::string_view> groups = split(whole, ',');
  bool grouped = groups.size() > 1;
  std::string digits;
  for (size_t g = 0; g < groups.size(); ++g) {
    std::string_view group = groups[g];
    // A lone group may have any length but zero, so "$.50" is refused.
    bool sized = g == 0 ? !group.empty() && (!grouped || group.size() <= 3)
                        : group.size() == 3;
    if (!sized) {
      return std::nullopt;
    }
    for (char c : group) {
      if (!is_digit(c)) {
        return std::nullopt;
      }
    }
    digits += group;
  }
  if (point != std::string_view::npos) {
    digits += '.';
    digits += fraction;
  }
  return digits;
}

std::optional<std::string> percent_as_fraction(std::string_view text) {
  if (text.empty() || text.back() != '%') {
    return std::string(text);
  }
  text.remove_suffix(1);
  std::string sign;
  // The sign is set aside because plain_decimal() takes none and the padding zeros must follow it:
  // "-5%" gives "-0.05".
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign = text[0];
    text.remove_prefix(1);
  }
  if (!plain_decimal(text)) {
    return std::nullopt;
  }
  return sign + hundredth(text);
}

std::optional<std::string> points_as_fraction(std::string_view text) {
  if (!plain_decimal(text)) {
    return std::nullopt;
  }
  return hundredth(text);
}

std::optional<hybrid_name> read_hybrid(std::string_view text) {
  std::vector<std::string_view> parts = split(text, '/');
  // At most four digits keep the number built below at 9999 or less, so it can't overflow before
  // its range is checked.
  if (parts.size() != 2 || parts[0].empty() || parts[0].size() > 4) {
    return std::nullopt;
  }
  int years = 0;
  for (char c : parts[0]) {
    if (!is_digit(c)) {
      return std::nullopt;
    }
    years = years * 10 + (c - '0');
  }
  // 2730 years are 32760 months, which still fit an int16_t (at most 32767).
  if (years < 1 || years > 2730) {
    return std::nullopt;
  }
  int interval = parts[1] == "1" ? 12 : parts[1] == "6" ? 6 : 0;
  if (interval == 0) {
    return std::nullopt;
  }
  return hybrid_name{years * 12, interval};
}

std::optional<caps_name> read_caps(std::string_view text) {
  std::vector<std::string_view> parts = split(text, '/');
  if (parts.size() != 3) {
    return std::nullopt;
  }
  std::optional<std::string> first = points_as_fraction(parts[0]);
  std::optional<std::string> later = points_as_fraction(parts[1]);
  std::optional<std::string> life = points_as_fraction(parts[2]);
  if (!first || !later || !life) {
    return std::nullopt;
  }
  return caps_name{*first, *later, *life};
}
