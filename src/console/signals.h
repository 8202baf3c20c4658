// What a signal that ends the program must undo first: a temporary file
// that would be left behind, and a spooler that would take a partial job
// for a whole one.
#ifndef LOANCOMPARE_CONSOLE_SIGNALS_H_
#define LOANCOMPARE_CONSOLE_SIGNALS_H_

#include <sys/types.h>

// Catches SIGINT, SIGTERM, SIGHUP and SIGQUIT, unless the program was
// started with them ignored. On one of them the handler removes the
// temporary file and ends the child noted below, then gives the signal its
// default action again and raises it, so that the program ends by that
// signal as it would have without the handler. Idempotent.
void catch_ending_signals();

// Blocks those signals until unblock_ending_signals(), so that a temporary
// file is never between being made and being noted, or renamed and still
// noted.
void block_ending_signals();
void unblock_ending_signals();

// Notes the temporary file `name` (a single name, no slash) in the
// directory open as `dir_fd`, for the handler to remove; name nullptr
// forgets it. Call with the signals blocked.
void note_temporary_file(int dir_fd, const char* name);

// Notes the child `pid` that reads a job from the program, for the handler
// to end (SIGTERM) and wait for before the program's end closes the job's
// input; -1 forgets it.
void note_job_reader(pid_t pid);

// Ends the program by `sig` with its default action, as if it had never
// been caught or ignored.
[[noreturn]] void end_by_signal(int sig);

#endif  // LOANCOMPARE_CONSOLE_SIGNALS_H_
