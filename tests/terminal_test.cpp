// The program at a real terminal: the screen is cleared the way the
// terminal type asks, every prompt is shown before the program waits,
// typing ahead of a page or of printing is dropped, and the end of input is
// remembered.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "command_output.h"
#include "example_terms.h"
#include "program_command.h"
#include "run_program.h"

namespace {

// The program on the far side of a pseudo-terminal.
struct terminal_session {
  int master = -1;
  pid_t pid = -1;
  std::string screen;  // everything the terminal has shown so far

  // Starts the program at a new terminal, with TERM set to `term` (unset
  // when it is null) and `env` (NAME=value) added to its environment. With
  // `then` set, those shell commands run at the same terminal once the program
  // has ended, as the user's shell would go on; `$?` is the program's exit
  // status.
  explicit terminal_session(const char* term,
                            const std::vector<std::string>& env = {},
                            const char* then = nullptr) {
    pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
      signal(SIGPIPE, SIG_DFL);
      if (term == nullptr) {
        unsetenv("TERM");
      } else {
        setenv("TERM", term, 1);
      }
      for (const std::string& e : env) {
        size_t eq = e.find('=');
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
      }
      // The program itself, or the emulator that runs a build for another
      // machine, found on PATH.
      const char* command[] = {LOANCOMPARE_COMMAND, nullptr};
      if (then != nullptr) {
        std::string script = std::string("\"$@\"; ") + then;
        std::vector<const char*> argv = {"sh", "-c", script.c_str(), "sh"};
        argv.insert(argv.end(), std::begin(command), std::end(command));
        execv("/bin/sh", const_cast<char**>(argv.data()));
      } else {
        execvp(command[0], const_cast<char**>(command));
      }
      _exit(127);
    }
  }
  ~terminal_session() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (master >= 0) {
      close(master);
    }
  }

  // Reads until `text` has appeared after position `from` of the screen, or
  // a few seconds pass. Returns where it appeared, or npos.
  size_t wait_for(const std::string& text, size_t from = 0) {
    return ::wait_for(master, screen, text, from, 10000);
  }

  // Whether the program has gone to sleep, waiting to read a key, with
  // nothing shown after position `end` of the screen: it is waiting for
  // input there and no sooner. Waits for it (its state in /proc, asleep)
  // for a few seconds at most; false at once when the program has ended.
  // The pseudo-terminal hands on what the program wrote before it slept to
  // a read of this side even when that read does not wait.
  bool waits_after(size_t end) {
    const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    for (int tries = 0; tries < 10000; ++tries) {
      char state = 0;
      if (FILE* f = std::fopen(stat.c_str(), "r")) {
        // The state follows the command's name, which ends with the last ')'.
        char line[512] = "";
        size_t n = std::fread(line, 1, sizeof line - 1, f);
        std::fclose(f);
        line[n] = '\0';
        if (const char* paren = std::strrchr(line, ')')) {
          state = paren[1] == ' ' ? paren[2] : 0;
        }
      }
      if (state == 0 || state == 'Z' || state == 'X') {
        return false;
      }
      if (state == 'S') {
        pollfd fd = {master, POLLIN, 0};
        return poll(&fd, 1, 0) == 0 && screen.size() == end;
      }
      struct timespec pause = {0, 1000000};
      nanosleep(&pause, nullptr);
    }
    return false;
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }

  // Reads the screen until the terminal closes, then returns the exit
  // status, or -1 when the program was killed.
  int exit_status() {
    read_to_end(master, screen, 10000);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// The end of each question about the loan as the terminal shows it, and
// the example's answer to it.
const char* const questions[][2] = {
    {"Example: $90,000 would be just 90000\r\n", "90000\n"},
    {"Enter fixed interest rate. Example: Enter.07 for 7%\r\n", ".07\n"},
    {"Example: Enter .045 for 4.5%\r\n", ".045\n"},
    {"hike per year would be .01\r\n", ".01\n"},
    {"maximum interest rate of 9.5%\r\n", ".095\n"},
};

TEST(Terminal, ClearsPromptsAndDropsTypingAhead) {
  int tput_status;
  const std::string clear = tput_clear("xterm-256color", &tput_status);
  ASSERT_EQ(tput_status, 0) << "tput knows no xterm-256color";
  ASSERT_FALSE(clear.empty());
  terminal_session t("xterm-256color");
  ASSERT_GT(t.pid, 0);
  size_t at = t.wait_for("Enter loan amount.");
  ASSERT_NE(at, std::string::npos) << t.screen;
  EXPECT_EQ(t.screen.substr(0, clear.size()), clear);
  // Each question is shown whole, and then the program waits for its
  // answer.
  for (const auto& qa : questions) {
    size_t question = t.wait_for(qa[0]);
    ASSERT_NE(question, std::string::npos) << t.screen;
    EXPECT_TRUE(t.waits_after(question + strlen(qa[0])))
        << "waits after " << qa[0] << "\n"
        << t.screen.substr(question);
    t.type(qa[1]);
  }
  const std::string term_question =
      "Example: enter 360 for a 30 year loan.\r\n";
  size_t last_question = t.wait_for(term_question);
  ASSERT_NE(last_question, std::string::npos);
  EXPECT_TRUE(t.waits_after(last_question + term_question.size()));
  // "e" is typed ahead with the term, before the first paging prompt; if it
  // reached that prompt it would end the program.
  t.type("360\ne\n");
  size_t caption =
      t.wait_for("Total I in the fixed plan | total I in the arm plan\r\n\r\n");
  ASSERT_NE(caption, std::string::npos) << t.screen;
  size_t page1 = t.wait_for("YEAR NUMBER 1", caption);
  ASSERT_NE(page1, std::string::npos);
  EXPECT_NE(t.screen.find(clear, caption), std::string::npos);
  EXPECT_LT(t.screen.find(clear, caption), page1);
  const std::string paging =
      "press enter for more years, or enter E to exit.\r\n";
  size_t prompt = t.wait_for(paging, page1);
  ASSERT_NE(prompt, std::string::npos) << t.screen;
  // Still at the prompt, waiting: the typed-ahead line was not its reply.
  ASSERT_TRUE(t.waits_after(prompt + paging.size()))
      << "the typed-ahead line was taken as a reply\n"
      << t.screen.substr(prompt);
  t.type("\n");
  size_t page2 = t.wait_for("YEAR NUMBER 2", prompt);
  ASSERT_NE(page2, std::string::npos) << t.screen.substr(prompt);
  EXPECT_LT(t.screen.find(clear, prompt), page2);
  ASSERT_NE(t.wait_for("press enter for more years", page2), std::string::npos);
  t.type("E\n");
  EXPECT_EQ(t.exit_status(), 0);
  EXPECT_EQ(t.screen.find("YEAR NUMBER 3"), std::string::npos);
  EXPECT_EQ(t.screen.substr(t.screen.size() - clear.size()), clear);
}

// Ctrl-D at the first question ends the input for good: the later
// questions and the print prompt go by without waiting for more.
TEST(Terminal, EndOfInputIsRemembered) {
  terminal_session t("xterm-256color");
  ASSERT_GT(t.pid, 0);
  ASSERT_NE(t.wait_for(questions[0][0]), std::string::npos) << t.screen;
  t.type("\x04");
  ASSERT_NE(t.wait_for("Example: enter 360 for a 30 year loan.\r\n"),
            std::string::npos)
      << t.screen;
  ASSERT_NE(
      t.wait_for("Enter P to print out results, or press return to exit\r\n"),
      std::string::npos)
      << t.screen;
  EXPECT_EQ(t.exit_status(), 0);
}

// A line typed together with the print reply is dropped before printing,
// so that it does not reach the shell when the program has ended.
TEST(Terminal, TypingAheadOfPrintingIsDropped) {
  temp_dir spool;
  write_file(spool.file("lp"), "#!/bin/sh\ncat > '" + spool.file("job") + "'\n",
             true);
  terminal_session t("xterm-256color", {path_with(spool.path)},
                     "echo \"-- ended with $? --\"; IFS= read -r line; "
                     "echo \"shell read [$line]\"");
  ASSERT_GT(t.pid, 0);
  for (const auto& qa : questions) {
    ASSERT_NE(t.wait_for(qa[0]), std::string::npos) << t.screen;
    t.type(qa[1]);
  }
  ASSERT_NE(t.wait_for("Example: enter 360 for a 30 year loan.\r\n"),
            std::string::npos);
  t.type("12P\nextra\n");
  size_t ended = t.wait_for("-- ended with 0 --\r\n");
  ASSERT_NE(ended, std::string::npos) << t.screen;
  t.type("next\n");
  size_t read = t.wait_for("shell read [", ended);
  ASSERT_NE(read, std::string::npos) << t.screen.substr(ended);
  ASSERT_NE(t.wait_for("]\r\n", read), std::string::npos);
  EXPECT_EQ(t.screen.substr(read, t.screen.find("]\r\n", read) + 1 - read),
            "shell read [next]");
  EXPECT_EQ(t.exit_status(), 0);
  std::optional<std::string> job = read_file(spool.file("job"));
  ASSERT_TRUE(job.has_value()) << "nothing was printed";
  EXPECT_NE(job->find("YEAR NUMBER 1"), std::string::npos);
}

// A terminal type, and whether terminfo gives it a way to clear the screen.
struct clearing_case {
  const char* term;  // null: TERM unset
  bool clears;
};

void PrintTo(const clearing_case& c, std::ostream* os) {
  *os << "TERM=" << (c.term ? c.term : "(unset)");
}

class Clearing : public testing::TestWithParam<clearing_case> {};

// The whole screen of a short run, 12 months shown on one page, is cleared
// twice, before the questions and before the page, with exactly the bytes
// the terminal type's `clear` capability gives; a type without one, or one
// the database does not know, or no TERM at all, gets no escape byte.
TEST_P(Clearing, SendsTheTerminalsOwnSequence) {
  const clearing_case& c = GetParam();
  std::string expected;
  if (c.clears) {
    int status;
    expected = tput_clear(c.term, &status);
    if (status == 3 || status == 127) {
      GTEST_SKIP() << "tput or the terminfo entry for " << c.term
                   << " is missing (ncurses-bin, ncurses-base)";
    }
    ASSERT_EQ(status, 0);
    ASSERT_FALSE(expected.empty()) << c.term << " has no clear capability";
  }
  terminal_session t(c.term);
  ASSERT_GT(t.pid, 0);
  size_t at = t.wait_for("Enter loan amount.");
  ASSERT_NE(at, std::string::npos) << t.screen;
  EXPECT_EQ(t.screen.substr(0, at), expected);
  t.type(example_loan_answers + "12\n");
  EXPECT_EQ(t.exit_status(), 0);
  EXPECT_NE(t.screen.find("YEAR NUMBER 1"), std::string::npos) << t.screen;
  EXPECT_NE(t.screen.find("Enter P to print out results"), std::string::npos);

  std::string rest = t.screen;
  int clears = 0;
  for (size_t pos;
       !expected.empty() && (pos = rest.find(expected)) != std::string::npos;) {
    rest.erase(pos, expected.size());
    ++clears;
  }
  EXPECT_EQ(clears, c.clears ? 2 : 0);
  EXPECT_EQ(rest.find('\x1b'), std::string::npos) << rest;
}

INSTANTIATE_TEST_SUITE_P(
    TerminalTypes, Clearing,
    testing::Values(clearing_case{"xterm-256color", true},
                    clearing_case{"linux", true}, clearing_case{"vt100", true},
                    clearing_case{"screen", true},
                    clearing_case{"vt220-8bit", true},
                    clearing_case{"dumb", false},
                    clearing_case{"no-such-terminal", false},
                    clearing_case{nullptr, false}),
    [](const testing::TestParamInfo<clearing_case>& info) {
      std::string name = info.param.term ? info.param.term : "unset";
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
          ch = '_';
        }
      }
      return name;
    });

}  // namespace
