// The paging and print prompts.
#include "dialogue/prompts.h"

bool paging_step(prompt_replies& replies, console& con) {
  // Input typed ahead is dropped first, so that it cannot answer a question not yet shown.
  discard_input(con.kbd);
  screen_write(con.scr, "press enter for more years, or enter E to exit.\n");
  scan_char(con.kbd, &replies.fart);
  clrscr(con.scr);
  // With no reply before input ends, 'w' stands and the pages run on.
  return replies.fart != 'e' && replies.fart != 'E';
}

bool print_prompt(prompt_replies& replies, console& con) {
  screen_write(con.scr,
               "Enter P to print out results, or press return to exit\n");
  scan_char(con.kbd, &replies.again);
  return replies.again == 'P' || replies.again == 'p';
}
