// The terminal's clearing sequence, read from terminfo.
#include "console/terminfo.h"

#include <term.h>

#include <cctype>
#include <cstring>

namespace {

bool is_digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string terminfo_clear(const char* term, int fd) {
  if (term == nullptr || *term == '\0') {
    return "";
  }
  // setupterm gives 0 once the type is loaded; with somewhere to put its
  // status it reports a failure there instead of on standard error. A type
  // that it loads and then refuses (a hardcopy one) is left current all
  // the same, and is deleted here like any other.
  int status = 0;
  TERMINAL* before = cur_term;
  if (setupterm(term, fd, &status) != 0) {
    if (cur_term != before) {
      del_curterm(cur_term);
    }
    return "";
  }
  // tigetstr gives null for a missing or cancelled capability and -1 for a
  // name that is not a string capability.
  const char* cap = tigetstr("clear");
  std::string bytes;
  if (cap != nullptr && cap != reinterpret_cast<const char*>(-1)) {
    bytes = without_padding(cap);
  }
  del_curterm(cur_term);
  return bytes;
}

std::string without_padding(const char* capability) {
  std::string out;
  for (const char* p = capability; *p != '\0'; ++p) {
    // A delay is "$<", a number of milliseconds with at most one decimal,
    // any of the flags '*' and '/', and ">". Anything else is sent as it is.
    if (p[0] == '$' && p[1] == '<' && (is_digit(p[2]) || p[2] == '.') &&
        std::strchr(p + 2, '>') != nullptr) {
      const char* q = p + 2;
      while (is_digit(*q)) {
        ++q;
      }
      if (*q == '.') {
        ++q;
        while (is_digit(*q)) {
          ++q;
        }
      }
      while (*q == '*' || *q == '/') {
        ++q;
      }
      if (*q == '>') {
        p = q;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}
