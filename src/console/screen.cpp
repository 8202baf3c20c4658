#include "console/screen.h"

#include <unistd.h>

#include <cstdarg>

void screen_on(screen& scr, FILE* out) {
  scr.out = out;
  scr.tty = isatty(fileno(out)) != 0;
}

void clrscr(screen& scr) {
  if (scr.tty) {
    std::fputs("\x1b[H\x1b[2J", scr.out);
  }
}

void screen_write(screen& scr, const char* text) {
  std::fputs(text, scr.out);
}

void screen_print(screen& scr, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(scr.out, format, args);
  va_end(args);
}

void screen_flush(screen& scr) {
  std::fflush(scr.out);
}
