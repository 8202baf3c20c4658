// The job handed to lp when the program is ended by a signal, in both
// modes, and lp's own reasons reaching the program's standard error.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "example_terms.h"
#include "run_program.h"

namespace {

using strings = std::vector<std::string>;

// A stand-in lp of one process that keeps what it reads, slowly, and notes
// whether its input came to a clean end of file.
program_options slow_lp(const temp_dir& dir) {
  write_file(dir.file("lp.py"),
             "import os, sys, time\n"
             "job = open(sys.argv[1], 'wb')\n"
             "while True:\n"
             "    data = os.read(0, 4096)\n"
             "    if not data:\n"
             "        open(sys.argv[2], 'w').write('end of file\\n')\n"
             "        break\n"
             "    job.write(data)\n"
             "    job.flush()\n"
             "    time.sleep(0.002)\n");
  return with_stand_in_lp(dir, "exec python3 '" + dir.file("lp.py") + "' '" +
                                   dir.file("job") + "' '" + dir.file("eof") +
                                   "'");
}

size_t size_of(const std::string& path) {
  return read_file(path).value_or("").size();
}

// A signal while the job goes to lp ends lp before its input is closed:
// lp never sees the end of a partial job, which it would print.
TEST(Printer, ASignalWhilePrintingNeverHandsOverAPartialJob) {
  const std::string terms = "90000\n.07\n.045\n.01\n.095\n";
  const struct {
    const char* name;
    strings args;       // none: the dialogue
    std::string input;  // the dialogue's answers
    int sig;
  } cases[] = {
      {"the command line, SIGTERM",
       {"-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c", ".095",
        "-m", "32767", "-P"},
       "",
       SIGTERM},
      {"the command line, SIGINT",
       {"-a", "90000", "-f", ".07", "-r", ".045", "-s", ".01", "-c", ".095",
        "-m", "32767", "-P"},
       "",
       SIGINT},
      {"the dialogue, SIGTERM",
       {},
       terms + "32767\n" + std::string((32767 - 1) / 12, '\n') + "P\n",
       SIGTERM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    program_options options = slow_lp(dir);
    options.args = c.args;
    piped_session program(options);
    program.send(c.input);
    // The screen pages are read as they come, and the input then ends.
    std::thread screen([&] { read_to_end(program.out, program.shown, 60000); });
    // Well into the job, which is over 2 MB long.
    for (int waited = 0; size_of(dir.file("job")) < 200000 && waited < 30000;
         waited += 10) {
      usleep(10000);
    }
    ASSERT_GE(size_of(dir.file("job")), 200000u);
    kill(program.pid, c.sig);
    int status = 0;
    waitpid(program.pid, &status, 0);
    program.pid = -1;
    screen.join();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << status;
    // lp was ended and waited for, so nothing of it is still to come.
    size_t got = size_of(dir.file("job"));
    usleep(300000);
    EXPECT_EQ(size_of(dir.file("job")), got);
    EXPECT_LT(got, 2000000u);
    EXPECT_FALSE(read_file(dir.file("eof")).has_value())
        << "lp saw the end of a partial job";
  }
}

// lp's reason for refusing a job is quoted in the program's message;
// its request id, on its standard output, goes nowhere.
TEST(Printer, LpsOwnReasonIsShown) {
  temp_dir dir;
  program_options options = with_stand_in_lp(
      dir,
      "cat >/dev/null; echo 'request id is PDF-1 (1 file(s))'; echo 'lp: The "
      "printer or class does not exist.' >&2; exit 1");
  options.capture_errors = true;
  options.args = {"-a", "90000", "-f", ".07", "-r", ".045", "-s",         ".01",
                  "-c", ".095",  "-m", "360", "-P", "-d",   "NoSuchQueue"};
  program_run run = run_program(program_input::none(), options);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "loancompare: the print spooler lp refused the printout (exit "
            "status 1), so nothing was printed; lp said: 'lp: The printer or "
            "class does not exist.'\n");
}

}  // namespace
