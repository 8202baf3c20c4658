// How fast the month-by-month run goes: each pass alone with its output
// thrown away, a whole run of the program with a stand-in spooler, and
// whole runs of the command line's outputs over the longest term.
//
// With --baseline=PROGRAM (another build's loancompare, first on the
// command line) every whole run is timed for that program too, in the same
// run of the benchmark, so that the two builds meet the same machine:
//   build-release/bench/loancompare_benchmark --baseline=/tmp/old/loancompare
// bench/against_revision.sh builds a revision and does just that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "comparison/monthly_run.h"
#include "comparison/payments.h"
#include "console/console.h"
#include "dialogue/screen_pass.h"
#include "example_terms.h"
#include "reports/printout.h"
#include "run_program.h"

namespace {

loan_terms example(int16_t months) {
  loan_terms t = example_terms();
  t.length = months;
  return t;
}

// The run state as the dialogue has it when a pass begins.
run_state ready_for_a_pass(const loan_terms& t) {
  run_state st;
  compute_payments(t, st);
  start_pass(t, st);
  return st;
}

void screen_pass_bench(benchmark::State& state) {
  loan_terms t = example(static_cast<int16_t>(state.range(0)));
  FILE* null = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    // No input: every paging prompt goes on.
    console con;
    keyboard_on_memory(con.kbd, "", 0);
    screen_on(con.scr, null);
    run_state st = ready_for_a_pass(t);
    prompt_replies replies;
    benchmark::DoNotOptimize(screen_pass(t, st, replies, con));
  }
  std::fclose(null);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void printout_bench(benchmark::State& state) {
  loan_terms t = example(static_cast<int16_t>(state.range(0)));
  std::string job;
  printer_device sink;
  sink.capture = &job;
  for (auto _ : state) {
    job.clear();
    run_state st = ready_for_a_pass(t);
    report_stream prn;
    report_open(prn, sink);
    printout(t, st, prn);
    report_close(prn);
    benchmark::DoNotOptimize(job.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A whole run of the program: its name here, its standard input, and its
// arguments, where "FILE" stands for a file in a directory of the run's
// own.
struct whole_run {
  const char* name;
  std::string input;
  std::vector<std::string> args;
};

// The runs timed whole: the dialogue's longest term (its input ends after
// the term, so every page goes on), the 30-year example answered P, and
// each output over the longest term.
std::vector<whole_run> whole_runs() {
  const std::vector<std::string> terms = {"-a", "90000", "-f", ".07",
                                          "-r", ".045",  "-s", ".01",
                                          "-c", ".095",  "-m", "32767"};
  auto with = [&](const std::string& option) {
    std::vector<std::string> args = terms;
    args.push_back(option);
    return args;
  };
  return {
      {"dialogue_32767", example_loan_answers + "32767\n", {}},
      {"session_360_P", example_answers + std::string(29, '\n') + "P\n", {}},
      {"csv_32767", "", with("--csv=FILE")},
      {"json_32767", "", with("--json=FILE")},
      {"html_32767", "", with("--html=FILE")},
  };
}

void whole_run_bench(benchmark::State& state, const whole_run& what,
                     const std::string& program) {
  temp_dir dir;
  program_options options = with_stand_in_lp(dir, "cat >/dev/null");
  options.program = program;
  for (const std::string& arg : what.args) {
    std::string word = arg;
    size_t at = word.find("FILE");
    if (at != std::string::npos) {
      word.replace(at, 4, dir.file("out"));
    }
    options.args.push_back(word);
  }
  for (auto _ : state) {
    program_run run = run_program(what.input, options);
    if (run.status != 0) {
      state.SkipWithError("the program failed");
      break;
    }
  }
}

// Registers each whole run for this build, and for `baseline` when given,
// the two side by side.
void register_whole_runs(const std::string& baseline) {
  static const std::vector<whole_run> runs = whole_runs();
  for (const whole_run& what : runs) {
    benchmark::RegisterBenchmark(
        ("whole/" + std::string(what.name) + "/this_build").c_str(),
        [&what](benchmark::State& state) { whole_run_bench(state, what, ""); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    if (!baseline.empty()) {
      benchmark::RegisterBenchmark(
          ("whole/" + std::string(what.name) + "/baseline").c_str(),
          [&what, baseline](benchmark::State& state) {
            whole_run_bench(state, what, baseline);
          })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
}

}  // namespace

BENCHMARK(screen_pass_bench)
    ->Arg(360)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(printout_bench)->Arg(360)->Arg(32767)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // --baseline=PROGRAM is this benchmark's own; the rest is the library's.
  std::string baseline;
  const char* prefix = "--baseline=";
  if (argc > 1 && std::strncmp(argv[1], prefix, std::strlen(prefix)) == 0) {
    baseline = argv[1] + std::strlen(prefix);
    argv[1] = argv[0];
    ++argv;
    --argc;
  }
  register_whole_runs(baseline);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
