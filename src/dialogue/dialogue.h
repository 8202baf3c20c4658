// The whole dialogue of one run of the program.
#ifndef LOANCOMPARE_DIALOGUE_DIALOGUE_H_
#define LOANCOMPARE_DIALOGUE_DIALOGUE_H_

#include "console/console.h"

// Asks for the loan terms, shows the comparison a year per page and, when
// asked to, prints it. Returns the exit status, which is always 0.
int run_dialogue(console& con);

#endif  // LOANCOMPARE_DIALOGUE_DIALOGUE_H_
