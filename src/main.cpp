// loancompare: compares a fixed-rate home loan with an adjustable-rate loan
// of the same amount and term, month by month. With no arguments it runs
// the dialogue; with arguments it answers from the command line.
#include <cstdio>
#include <new>

#include "command_line/command_line.h"
#include "command_line/options.h"
#include "console/console.h"
#include "dialogue/dialogue.h"

int main(int argc, char** argv) {
  // Memory runs out, if at all, while the outputs are put together, before
  // any file is written; the program then ends with one line, not an abort.
  try {
    command_request req = parse_command_line(argc, argv);
    if (req.what != command_request::action::dialogue) {
      return run_command_line(req);
    }
    console con;
    console_on_std(con);
    int status = run_dialogue(con);
    screen_flush(con.scr);
    return status;
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fputs("loancompare: out of memory\n", stderr);
    return 1;
  }
}
