// Whatever arrives at the keyboard, the program ends by itself with status
// 0, in a few seconds, showing what the answers it could read lead to.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "example_terms.h"
#include "program_command.h"
#include "run_program.h"

extern char** environ;

namespace {

const std::string& terms = example_loan_answers;
const std::string print_prompt =
    "Enter P to print out results, or press return to exit\n";
// What a term of no months shows after the questions.
const std::string no_months = "total I in the arm plan\n\n" + print_prompt;
// The first month of the example's terms, whatever their length: a month's
// interest on 90000 at 4.5 % and at 7 %.
const std::string first_month =
    "  1   | $ 337.50                       | $ 525.00";

// What standard input is: a pipe or a file carrying the input, a
// directory, or nothing at all.
enum class source { pipe, file, directory, closed };

struct robustness_case {
  const char* name;
  std::string input;
  std::vector<std::string> shown;   // each must appear on the console
  std::vector<std::string> absent;  // none may appear
  bool printed;                     // a job reached the spooler
  source from;

  robustness_case(const char* n, std::string in, std::vector<std::string> s,
                  std::vector<std::string> a = {}, bool p = false,
                  source f = source::pipe)
      : name(n),
        input(std::move(in)),
        shown(std::move(s)),
        absent(std::move(a)),
        printed(p),
        from(f) {}
};

std::vector<robustness_case> cases() {
  const std::string mega_blanks(1 << 20, ' ');
  const std::string zeros(395, '0');
  const std::string straddle =
      std::string(4094, ' ') + "9e4" + std::string(6000, ' ') +
      "\n.07\n.045\n.01\n.095\n" + std::string(5000, ' ') + "24\n\nP\n";
  std::vector<robustness_case> all = {
      // Answers that are not numbers.
      {"comma in the amount",
       "90,000\n.07\n.045\n.01\n.095\n360\n",
       {no_months}},
      {"dollar sign", "$90000\n.07\n.045\n.01\n.095\n360\n", {no_months}},
      {"letters", "abc\ndef\n", {no_months}},
      {"lone minus", "-\n.07\n.045\n.01\n.095\n24\n", {"YEAR NUMBER 1\n"}},
      {"lone point", ".\n", {no_months}},
      {"minus then a letter", "-a\n", {no_months}},
      {"NUL and bytes that are not UTF-8",
       std::string("\0\xff\xfe\n", 4),
       {no_months}},
      {"NUL at a paging prompt",
       terms + "24\n" + std::string("\0\xff\n", 3),
       {"YEAR NUMBER 2\n", print_prompt}},
      {"input ends at once", "", {no_months}},
      {"standard input closed", "", {no_months}, {}, false, source::closed},
      {"standard input a directory",
       "",
       {no_months},
       {},
       false,
       source::directory},
      {"input ends after one answer", "90000\n", {no_months}},
      {"input ends after two answers", "90000\n.07\n", {no_months}},
      {"input ends after three answers", "90000\n.07\n.045\n", {no_months}},
      {"input ends after four answers", "90000\n.07\n.045\n.01\n", {no_months}},
      {"input ends after five answers", terms, {no_months}},
      {"input ends at the print prompt",
       terms + "12",
       {" 12   | $ 2208.80 ", print_prompt}},
      // Unusual layouts of good answers.
      {"empty lines and tabs",
       "\n\t\n 90000\t.07\n\n.045 .01\t.095\n\t360\n",
       {" 12   | $ 164576.22 "}},
      {"CR LF line ends",
       "90000\r\n.07\r\n.045\r\n.01\r\n.095\r\n360\r\n",
       {" 12   | $ 164576.22 "}},
      // The first read of the file ends between the "e" and the "4".
      {"a number across the first read of a file",
       std::string(4094, ' ') + "9e4\n.07\n.045\n.01\n.095\n360\n",
       {"$456.02", " 12   | $ 164576.22 "},
       {},
       false,
       source::file},
      // The first read ends inside the amount, with more than a buffer of
      // input behind it: the refill may take only the room left.
      {"a number across the first read, a buffer behind it",
       straddle,
       {first_month, "YEAR NUMBER 2\n", print_prompt},
       {},
       true},
      {"a number across the first read, from a file",
       straddle,
       {first_month, "YEAR NUMBER 2\n", print_prompt},
       {},
       true,
       source::file},
      // The exponent's letter and sign are both pending at the refill.
      {"a number and its exponent's sign across the first read",
       std::string(4093, ' ') + "9e+4\n.07\n.045\n.01\n.095\n24\n\nP\n",
       {first_month, "YEAR NUMBER 2\n", print_prompt},
       {},
       true},
      {"a megabyte of blanks first",
       mega_blanks + terms + "360\n",
       {" 12   | $ 164576.22 "}},
      {"a megabyte line at a paging prompt",
       terms + "24\n" + std::string(1 << 20, 'z') + "\n",
       {"YEAR NUMBER 2\n", print_prompt}},
      {"400 digits",
       "0" + zeros + "90000\n.07\n.045\n.01\n.095\n1" + zeros + "0000\n",
       {no_months}},
      {"amount beyond a double",
       "1e999\n.07\n.045\n.01\n.095\n12\n",
       {print_prompt}},
      // Values outside what a loan can be.
      {"rates of zero",
       "90000\n0\n0\n.01\n.095\n360\n",
       {"$250.00", "  1   | $ 0.00                         | $ 0.00",
        "YEAR NUMBER 11\n\n      |Monthy ARM payment = $"},
       {"nan", "inf"}},
      {"all rates zero",
       "90000\n0\n0\n0\n0\n36\n\n\nP\n",
       {" 12   | $ 0.00 "},
       {"nan", "inf"},
       true},
      {"negative rates",
       "90000\n-.07\n-.045\n.01\n.095\n36\n",
       {"YEAR NUMBER 3\n"},
       {"nan", "inf"}},
      {"700 %",
       "90000\n7\n.045\n.01\n.095\n36\n",
       {"Your fixed rate = 700.0000 %."},
       {"nan", "inf"}},
      {"tiny step under a high cap",
       "90000\n.07\n.045\n1e-9\n5\n360\n",
       {"YEAR NUMBER 30\n"},
       {"nan", "inf"}},
      {"zero step",
       "90000\n.07\n.045\n0\n.095\n360\n",
       {"YEAR NUMBER 30\n"},
       {"5.5000", "nan"}},
      {"negative step",
       "90000\n.07\n.045\n-.01\n.095\n360\n",
       {"YEAR NUMBER 30\n"},
       {"5.5000", "3.5000", "nan"}},
      {"cap below the start",
       "90000\n.07\n.045\n.01\n.04\n360\n",
       {"YEAR NUMBER 30\n"},
       {"5.5000", "3.5000"}},
      {"term of zero", terms + "0\n", {no_months}},
      {"negative term", terms + "-12\n", {no_months}},
      {"term that wraps negative", terms + "-70000\n", {no_months}},
      {"one month",
       terms + "1\n",
       {"  1   | $ 337.50                       | $ 525.00    \n" +
        print_prompt}},
      {"term that wraps to 4464 months",
       terms + "70000\n",
       {"YEAR NUMBER 372\n", print_prompt},
       {"YEAR NUMBER 373\n"}},
      {"longest term",
       terms + "32767\n",
       {"YEAR NUMBER 2731\n", "  7   | $ ", print_prompt},
       {"nan"}},
      {"longest term printed",
       terms + "32767\n" + std::string(2730, '\n') + "P\n",
       {"YEAR NUMBER 2731\n"},
       {"nan"},
       true},
  };
  // A control byte is not white space: the amount is never read, nor is
  // anything after it.
  const char* const control_bytes[][2] = {
      {"\x01", "0x01 before the amount"}, {"\x08", "BS before the amount"},
      {"\x0e", "0x0e before the amount"}, {"\x1f", "0x1f before the amount"},
      {"\x1b", "ESC before the amount"},  {"\x7f", "DEL before the amount"},
  };
  for (const auto& byte : control_bytes) {
    all.push_back(
        {byte[1], byte[0] + terms + "360\n", {no_months}, {first_month}});
  }
  return all;
}

TEST(Robustness, EveryInputEndsWell) {
  temp_dir spool;
  program_options options =
      with_stand_in_lp(spool, "cat > '" + spool.file("job") + "'");
  options.timeout_ms = 10000;
  for (const robustness_case& c : cases()) {
    std::remove(spool.file("job").c_str());
    program_input input = c.input;
    if (c.from == source::closed) {
      input = program_input::none();
    } else if (c.from == source::directory) {
      input = program_input::file_at("/");
    } else if (c.from == source::file) {
      write_file(spool.file("input"), c.input);
      input = program_input::file_at(spool.file("input"));
    }
    program_run run = run_program(input, options);
    EXPECT_FALSE(run.timed_out) << c.name;
    EXPECT_EQ(run.status, 0) << c.name;
    for (const std::string& text : c.shown) {
      EXPECT_NE(run.out.find(text), std::string::npos)
          << c.name << ": missing " << text;
    }
    std::optional<std::string> job = read_file(spool.file("job"));
    EXPECT_EQ(job.has_value(), c.printed) << c.name;
    for (const std::string& text : c.absent) {
      EXPECT_EQ(run.out.find(text), std::string::npos)
          << c.name << ": shows " << text;
      if (c.printed) {
        EXPECT_EQ(job.value_or("").find(text), std::string::npos)
            << c.name << ": prints " << text;
      }
    }
  }
}

// As in `loancompare < answers | head -1`: the reader goes away, and the
// program still ends by itself.
TEST(Robustness, OutputClosedEarlyStillEnds) {
  for (const std::string& input :
       {terms + "360\n", terms + "360\n" + std::string(29, '\n') + "P\n"}) {
    temp_dir spool;
    program_options options = with_stand_in_lp(spool, "cat >/dev/null");
    options.read_limit = 100;
    options.timeout_ms = 10000;
    program_run run = run_program(input, options);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
  }
}

// The program with standard input on `fd`, run until it ends or 10 s have
// passed: what it wrote to standard output, and its exit status, or -1 when
// it was killed or ended by a signal.
program_run run_reading(int fd) {
  program_run run;
  int out[2];
  if (pipe(out) != 0) {
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  const char* command[] = {LOANCOMPARE_COMMAND, nullptr};
  pid_t pid;
  int rc = posix_spawnp(&pid, command[0], &actions, nullptr,
                        const_cast<char**>(command), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return run;
  }
  for (int waited = 0; waited < 10000;) {
    pollfd p = {out[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) {
      waited += 100;
      continue;
    }
    char buf[4096];
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) {
      break;
    }
    run.out.append(buf, static_cast<size_t>(n));
  }
  close(out[0]);
  // Output ends as the program ends, a moment before it can be reaped.
  int status = 0;
  for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; waited += 10) {
    if (waited >= 10000) {
      run.timed_out = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    usleep(10000);
  }
  run.status = WIFEXITED(status) && !run.timed_out ? WEXITSTATUS(status) : -1;
  return run;
}

// Standard input a socket whose peer resets it after the term's first
// digit: the failed read ends the input as its end would, and the program
// shows and does what it does when the input ends there.
TEST(Robustness, AReadErrorEndsTheInputLikeItsEnd) {
  const std::string sent = terms + "2";
  program_run at_end = run_program(sent);
  ASSERT_EQ(at_end.status, 0);
  ASSERT_NE(at_end.out.find(first_month), std::string::npos) << at_end.out;
  ASSERT_NE(at_end.out.find("  2   | $ "), std::string::npos) << at_end.out;
  ASSERT_NE(at_end.out.find(print_prompt), std::string::npos) << at_end.out;

  int s[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
  ASSERT_EQ(write(s[1], sent.data(), sent.size()),
            static_cast<ssize_t>(sent.size()));
  // A byte the peer never reads makes its close a reset: once the answers
  // are read, the program's next read fails with ECONNRESET.
  ASSERT_EQ(write(s[0], "x", 1), 1);
  close(s[1]);
  program_run run = run_reading(s[0]);
  close(s[0]);
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, at_end.out);
}

}  // namespace

namespace {

// Memory that runs out while the outputs are put together ends the program
// with one line and status 1, not an abort, and every file it names is left
// as it was. The limit is the address space, as `ulimit -v 30000` sets it,
// below what these outputs need.
TEST(Robustness, OutOfMemoryEndsWithOneLineAndChangesNoFile) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit";
#endif
  if (std::vector<std::string>{LOANCOMPARE_COMMAND}.size() > 1) {
    GTEST_SKIP() << "the limit would bind the emulator, not the program";
  }
  temp_dir dir;
  const std::vector<std::string> files = {"t.csv", "t.json", "t.html", "t.svg",
                                          "t.txt"};
  for (const std::string& f : files) {
    write_file(dir.file(f), "an older " + f + "\n");
  }
  for (const char* limit : {"30000000", "20000000"}) {
    SCOPED_TRACE(limit);
    program_options limited;
    limited.wrapper = {"prlimit", std::string("--as=") + limit};
    program_run run = run_with(
        {"-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c", ".095",
         "-m", "32767", "-S", "--csv=" + dir.file("t.csv"),
         "--json=" + dir.file("t.json"), "--html=" + dir.file("t.html"),
         "--chart=" + dir.file("t.svg"), "--printout=" + dir.file("t.txt")},
        limited);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "loancompare: out of memory\n");
    for (const std::string& f : files) {
      EXPECT_EQ(read_file(dir.file(f)), "an older " + f + "\n") << f;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path),
                            std::filesystem::directory_iterator()),
              5);
  }
}

}  // namespace
