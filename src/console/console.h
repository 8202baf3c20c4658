// The console as the dialogue sees it: keyboard, screen and printer.
#ifndef LOANCOMPARE_CONSOLE_CONSOLE_H_
#define LOANCOMPARE_CONSOLE_CONSOLE_H_

#include "console/keyboard.h"
#include "console/printer.h"
#include "console/screen.h"

struct console {
  keyboard kbd;
  screen scr;
  printer_device printer;
};

// Sets `con` up on standard input and output and the `lp` spooler.
void console_on_std(console& con);

#endif  // LOANCOMPARE_CONSOLE_CONSOLE_H_
