// The comparison shown on the screen a year per page, with a paging prompt
// between pages.
#ifndef LOANCOMPARE_DIALOGUE_SCREEN_PASS_H_
#define LOANCOMPARE_DIALOGUE_SCREEN_PASS_H_

#include "comparison/loan_terms.h"
#include "comparison/run_state.h"
#include "console/console.h"
#include "dialogue/prompts.h"

// Walks a pass from `st`'s start over months 1 to `length`, a year per screen
// page with a paging prompt between pages. Returns false when the user ends
// the program at a paging prompt.
bool screen_pass(const loan_terms& terms, run_state& st,
                 prompt_replies& replies, console& con);

#endif  // LOANCOMPARE_DIALOGUE_SCREEN_PASS_H_
