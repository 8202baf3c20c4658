// The keyboard: numbers and characters scanned from a read-ahead buffer.
#include "console/keyboard.h"

#include <errno.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

void keyboard_on_fd(keyboard& kb, int fd, FILE* output) {
  kb = keyboard{};
  kb.fd = fd;
  kb.tty = isatty(fd) != 0;
  kb.output = output;
}

void keyboard_on_memory(keyboard& kb, const void* data, size_t len) {
  kb = keyboard{};
  kb.fd = -1;
  kb.mem = static_cast<const unsigned char*>(data);
  kb.mem_len = len;
}

namespace {

// Appends more input behind the pending bytes. Returns false at the end of
// input, which is then remembered: the source is never asked again.
bool refill(keyboard& kb) {
  if (kb.eof) {
    return false;
  }
  if (kb.pos > 0) {
    std::memmove(kb.buf, kb.buf + kb.pos, kb.len - kb.pos);
    kb.len -= kb.pos;
    kb.pos = 0;
  }
  size_t room = sizeof kb.buf - kb.len;
  if (room == 0) {
    return true;
  }
  if (kb.mem != nullptr) {
    size_t n = kb.mem_len < room ? kb.mem_len : room;
    if (n == 0) {
      kb.eof = true;
      return false;
    }
    std::memcpy(kb.buf + kb.len, kb.mem, n);
    kb.mem += n;
    kb.mem_len -= n;
    kb.len += n;
    return true;
  }
  for (;;) {
    ssize_t n = read(kb.fd, kb.buf + kb.len, room);
    if (n > 0) {
      kb.len += static_cast<size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) {
      continue;
    }
    kb.eof = true;  // end of input, or a source that cannot be read
    return false;
  }
}

// The byte `ahead` places after the next pending one, or -1 when the input
// ends before it.
int peek(keyboard& kb, size_t ahead = 0) {
  while (kb.len - kb.pos <= ahead) {
    if (!refill(kb)) {
      return -1;
    }
  }
  return kb.buf[kb.pos + ahead];
}

// Consumes the next pending byte, which peek() has shown to be there.
void take(keyboard& kb) {
  kb.line_start = kb.buf[kb.pos] == '\n';
  ++kb.pos;
}

bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// Skips white space. Returns false when the input ends first.
bool skip_space(keyboard& kb) {
  for (;;) {
    int c = peek(kb);
    if (c < 0) {
      return false;
    }
    if (!is_space(c)) {
      return true;
    }
    take(kb);
  }
}

// Takes the pending byte and appends it to `text`.
void take_into(keyboard& kb, std::string& text) {
  text.push_back(static_cast<char>(kb.buf[kb.pos]));
  take(kb);
}

// Takes a run of digits into `text`; returns how many there were.
size_t take_digits(keyboard& kb, std::string& text) {
  size_t n = 0;
  while (is_digit(peek(kb))) {
    take_into(kb, text);
    ++n;
  }
  return n;
}

void flush_output(keyboard& kb) {
  if (kb.output != nullptr) {
    std::fflush(kb.output);
  }
}

}  // namespace

bool scan_double(keyboard& kb, double* out) {
  flush_output(kb);
  if (!skip_space(kb)) {
    return false;
  }
  std::string text;
  int c = peek(kb);
  if (c == '+' || c == '-') {
    take_into(kb, text);
  }
  size_t digits = take_digits(kb, text);
  if (peek(kb) == '.') {
    take_into(kb, text);
    digits += take_digits(kb, text);
  }
  if (digits == 0) {
    return false;
  }
  // An exponent counts only when digits follow the "e" and its sign;
  // otherwise the "e" ends the number and stays pending.
  c = peek(kb);
  if (c == 'e' || c == 'E') {
    size_t sign = (peek(kb, 1) == '+' || peek(kb, 1) == '-') ? 1 : 0;
    if (is_digit(peek(kb, 1 + sign))) {
      take_into(kb, text);
      if (sign != 0) {
        take_into(kb, text);
      }
      take_digits(kb, text);
    }
  }
  *out = std::strtod(text.c_str(), nullptr);
  return true;
}

bool scan_int16(keyboard& kb, int16_t* out) {
  flush_output(kb);
  if (!skip_space(kb)) {
    return false;
  }
  bool negative = false;
  int c = peek(kb);
  if (c == '+' || c == '-') {
    negative = c == '-';
    take(kb);
  }
  // Only the low 16 bits are kept, so the number is accumulated modulo 2^16.
  uint16_t value = 0;
  size_t digits = 0;
  for (c = peek(kb); is_digit(c); c = peek(kb)) {
    value = static_cast<uint16_t>(value * 10u + static_cast<unsigned>(c - '0'));
    take(kb);
    ++digits;
  }
  if (digits == 0) {
    return false;
  }
  if (negative) {
    value = static_cast<uint16_t>(0u - value);
  }
  *out = static_cast<int16_t>(value);
  return true;
}

bool scan_char(keyboard& kb, char* out) {
  flush_output(kb);
  int c = peek(kb);
  if (c < 0) {
    return false;
  }
  take(kb);
  *out = static_cast<char>(c);
  return true;
}

void discard_input(keyboard& kb) {
  if (kb.tty) {
    kb.pos = kb.len = 0;
    tcflush(kb.fd, TCIFLUSH);
    return;
  }
  // Only the rest of the line in progress goes; lines read ahead stay.
  while (!kb.line_start) {
    if (peek(kb) < 0) {
      return;
    }
    take(kb);
  }
}
