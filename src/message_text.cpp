// Control characters made visible in messages.
#include "message_text.h"

std::string visible(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 32 || c == 127) {
      out += '\\';
      out += static_cast<char>('0' + (c >> 6));
      out += static_cast<char>('0' + ((c >> 3) & 7));
      out += static_cast<char>('0' + (c & 7));
    } else {
      out += ch;
    }
  }
  return out;
}

std::string quoted(const std::string& text) {
  // Appended in turn rather than with "'" + ..., whose inlined insert at
  // the front gives g++ 12 a false -Wrestrict warning in Release builds.
  std::string out = "'";
  out += visible(text);
  out += '\'';
  return out;
}
