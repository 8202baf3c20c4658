// The text screen: formatted output and clearing.
#ifndef LOANCOMPARE_CONSOLE_SCREEN_H_
#define LOANCOMPARE_CONSOLE_SCREEN_H_

#include <cstdio>
#include <string>

// Where console output goes. Clearing only means something on a terminal;
// output to a pipe or a file is never sent a clearing sequence.
struct screen {
  FILE* out = nullptr;
  bool tty = false;
  std::string clear;  // the terminal's own clearing bytes; empty for none
};

// Sets `scr` up to write to `out`. When `out` is a terminal, the clearing
// bytes are those terminfo gives for the terminal type that TERM names.
void screen_on(screen& scr, FILE* out);

// Blanks the screen and puts the cursor at its top-left corner. Does
// nothing where there is no terminal or its type cannot be cleared.
void clrscr(screen& scr);

// Writes `text` as it stands: a percent sign in it is an ordinary character.
void screen_write(screen& scr, const char* text);

// Sends everything written so far on its way.
void screen_flush(screen& scr);

#endif  // LOANCOMPARE_CONSOLE_SCREEN_H_
