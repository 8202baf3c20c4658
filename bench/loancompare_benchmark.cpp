// How fast the month-by-month run goes: each pass alone with its output
// thrown away, and a whole run of the program with a stand-in spooler.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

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

void whole_session_bench(benchmark::State& state) {
  temp_dir dir;
  program_options options = with_stand_in_lp(dir, "cat >/dev/null");
  std::string input = example_answers + std::string(29, '\n') + "P\n";
  for (auto _ : state) {
    program_run run = run_program(input, options);
    if (run.status != 0) {
      state.SkipWithError("the program failed");
      break;
    }
  }
}

}  // namespace

BENCHMARK(screen_pass_bench)
    ->Arg(360)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(printout_bench)->Arg(360)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(whole_session_bench)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
