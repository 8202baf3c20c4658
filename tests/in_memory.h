// Runs pieces of the dialogue on a console whose keyboard is a string and
// whose screen and printer are captured in memory.
#ifndef LOANCOMPARE_TESTS_IN_MEMORY_H_
#define LOANCOMPARE_TESTS_IN_MEMORY_H_

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "dialogue/dialogue.h"

// Everything still pending on `kb`, read to the end of input.
inline std::string pending_input(keyboard& kb) {
  std::string text;
  char c;
  while (scan_char(kb, &c)) {
    text.push_back(c);
  }
  return text;
}

// A console reading `input` and writing into memory. The screen text is
// available from screen_text() once written.
struct memory_console {
  std::string input;
  std::string job;  // the print job's bytes
  char* out_buf = nullptr;
  size_t out_len = 0;
  console con;

  explicit memory_console(std::string in) : input(std::move(in)) {
    keyboard_on_memory(con.kbd, input.data(), input.size());
    screen_on(con.scr, open_memstream(&out_buf, &out_len));
    con.printer.capture = &job;
  }
  ~memory_console() {
    std::fclose(con.scr.out);
    std::free(out_buf);
  }
  std::string screen_text() {
    std::fflush(con.scr.out);
    return std::string(out_buf, out_len);
  }
};

// The screen and print job of a whole dialogue fed `input`.
struct dialogue_result {
  std::string screen;
  std::string job;
  int status;
};

inline dialogue_result run_in_memory(const std::string& input) {
  memory_console mc(input);
  int status = run_dialogue(mc.con);
  return {mc.screen_text(), mc.job, status};
}

#endif  // LOANCOMPARE_TESTS_IN_MEMORY_H_
