// Feeds arbitrary bytes to the whole dialogue as its keyboard input, with
// the screen going to a sink and the printer to an in-memory job.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "comparison/loan_terms.h"
#include "console/console.h"
#include "dialogue/dialogue.h"
#include "dialogue/terms_entry.h"

namespace {

// Terms longer than this take the fuzzer's time without reaching new code,
// so such inputs are passed over here; the program itself takes any term.
const int longest_term = 5000;

FILE* sink() {
  static FILE* null = std::fopen("/dev/null", "w");
  return null;
}

// The term that the dialogue will read from `data`, found by the same
// questions with their answers thrown away.
int16_t term_of(const uint8_t* data, size_t size) {
  console con;
  keyboard_on_memory(con.kbd, data, size);
  screen_on(con.scr, sink());
  loan_terms terms;
  enter_terms(terms, con);
  return terms.length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int16_t term = term_of(data, size);
  if (term > longest_term || term < -longest_term) {
    return 0;
  }
  std::string job;
  console con;
  keyboard_on_memory(con.kbd, data, size);
  screen_on(con.scr, sink());
  con.printer.capture = &job;
  run_dialogue(con);
  std::fflush(sink());
  return 0;
}
