// Control characters and invalid UTF-8 made visible in messages.
#include "command_line/message_text.h"

namespace {

// The length of the valid UTF-8 character at `at` in `text`, or 0 when the
// byte there does not start one: a lone continuation byte, an overlong
// form, a surrogate, a code point beyond U+10FFFF or a sequence cut short.
size_t utf8_length(const std::string& text, size_t at) {
  unsigned char c = static_cast<unsigned char>(text[at]);
  size_t length = c < 0x80   ? 1
                  : c < 0xc2 ? 0
                  : c < 0xe0 ? 2
                  : c < 0xf0 ? 3
                  : c < 0xf5 ? 4
                             : 0;
  if (length <= 1 || at + length > text.size()) {
    return at + length > text.size() ? 0 : length;
  }
  // The second byte's range excludes overlong forms, surrogates and code
  // points past U+10FFFF; later ones are any continuation byte.
  unsigned char lowest = c == 0xe0 ? 0xa0 : c == 0xf0 ? 0x90 : 0x80;
  unsigned char highest = c == 0xed ? 0x9f : c == 0xf4 ? 0x8f : 0xbf;
  unsigned char second = static_cast<unsigned char>(text[at + 1]);
  if (second < lowest || second > highest) {
    return 0;
  }
  for (size_t k = 2; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[at + k]);
    if (next < 0x80 || next > 0xbf) {
      return 0;
    }
  }
  return length;
}

void add_escaped(std::string& out, unsigned char c) {
  out += '\\';
  out += static_cast<char>('0' + (c >> 6));
  out += static_cast<char>('0' + ((c >> 3) & 7));
  out += static_cast<char>('0' + (c & 7));
}

}  // namespace

std::string visible(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t length = utf8_length(text, at);
    if (at + (length == 0 ? 1 : length) > longest_visible &&
        text.size() > longest_visible) {
      // Appended in turn: "..." + a string would insert at the front,
      // which gives g++ 12 a false -Wrestrict warning in Release builds.
      out += "... (";
      out += std::to_string(text.size());
      out += " bytes in all)";
      return out;
    }
    unsigned char c = static_cast<unsigned char>(text[at]);
    // A C1 control is 0xc2 and 0x80 to 0x9f in UTF-8.
    bool control = c < 32 || c == 127 ||
                   (c == 0xc2 && length == 2 &&
                    static_cast<unsigned char>(text[at + 1]) <= 0x9f);
    if (length == 0) {
      add_escaped(out, c);
      ++at;
    } else if (control) {
      for (size_t k = 0; k < length; ++k) {
        add_escaped(out, static_cast<unsigned char>(text[at + k]));
      }
      at += length;
    } else {
      out.append(text, at, length);
      at += length;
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
