// loancompare: compares a fixed-rate home loan with an adjustable-rate loan
// of the same amount and term, month by month.
#include <cstdio>

#include "console/console.h"
#include "dialogue.h"

int main() {
  console con;
  console_on_std(con);
  int status = run_dialogue(con);
  screen_flush(con.scr);
  return status;
}
