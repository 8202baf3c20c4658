// The dialogue's first part: the six questions and their answers.
#ifndef LOANCOMPARE_DIALOGUE_TERMS_ENTRY_H_
#define LOANCOMPARE_DIALOGUE_TERMS_ENTRY_H_

#include "comparison/loan_terms.h"
#include "console/console.h"

// Clears the screen and asks for the six terms, reading each answer into
// `terms`. Reports nothing: an answer that is not a number leaves its field
// as it was and the following questions read on from where it stopped.
void enter_terms(loan_terms& terms, console& con);

#endif  // LOANCOMPARE_DIALOGUE_TERMS_ENTRY_H_
