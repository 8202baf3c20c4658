// The screen: output and clearing.
#include "console/screen.h"

#include <unistd.h>

#include <cstdlib>

#include "console/terminfo.h"

void screen_on(screen& scr, FILE* out) {
  scr.out = out;
  scr.tty = isatty(fileno(out)) != 0;
  // Off a terminal the clearing bytes stay empty, and clrscr() takes empty as nothing to send, so
  // redirected output holds only the text written to it.
  scr.clear = scr.tty ? terminfo_clear(std::getenv("TERM"), fileno(out)) : "";
}

void clrscr(screen& scr) {
  if (!scr.clear.empty()) {
    std::fwrite(scr.clear.data(), 1, scr.clear.size(), scr.out);
  }
}

void screen_write(screen& scr, const char* text) {
  std::fputs(text, scr.out);
}

void screen_flush(screen& scr) {
  std::fflush(scr.out);
}
