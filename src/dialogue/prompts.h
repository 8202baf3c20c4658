// The two questions the dialogue asks once the terms are in: whether to go
// on at each page break, and whether to print.
#ifndef LOANCOMPARE_DIALOGUE_PROMPTS_H_
#define LOANCOMPARE_DIALOGUE_PROMPTS_H_

#include "console/console.h"

// The replies typed at the prompts, each starting at the value it keeps
// when the input has ended before any reply.
struct prompt_replies {
  char fart = 'w';   // reply at the paging prompt
  char again = 'r';  // reply at the print prompt
};

// Closes a page at a year start: drops pending input and asks whether to
// go on. On "e" or "E" clears the screen and returns false; on any other
// reply clears the screen for the next page and returns true.
bool paging_step(prompt_replies& replies, console& con);

// Asks, after the last row, whether to print the comparison; the reply is
// the next character, whatever is pending. True for "P" or "p".
bool print_prompt(prompt_replies& replies, console& con);

#endif  // LOANCOMPARE_DIALOGUE_PROMPTS_H_
