// Generates thousands of command lines, the ARM's schedule, the costs and
// the horizon among them, reads each as the program does (and each again
// with its terms as people write them, which must give the same outputs;
// they are no part of the record) and writes every
// output it asks for (the summary, the CSV table, the chart, the JSON
// document and, where the schedule allows it, the printout) into a record,
// or the usage error it gets. The command lines come from a seed by integer
// arithmetic alone, so a build for any machine generates the same ones; two
// builds agree on every figure of every output exactly when their records
// are equal byte for byte. (Every draw from the generator is a statement of
// its own: the operands of one expression may be evaluated in any order.)
//
//   differential_command_lines [--lines N] [--seed S] [--only K]
//                              [--digests 1] [--expect FILE]
//
// --only K writes the record of line K alone. --digests 1 writes one line
// per command line instead of its record: its number, then a 64-bit FNV-1a
// hash a column (digest_columns.h) of its words and of its usage error or
// of each output, "csv=...". --expect FILE compares those lines with the
// ones in FILE, the committed record of every command line's outputs,
// names each output that differs with its command line, and shows the
// first in full. The exit status is 1 when an output differs from FILE,
// or when a line meant to be accepted was refused or one meant to be
// refused was accepted.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "command_line/options.h"
#include "command_line/output_options.h"
#include "digest_columns.h"
#include "generated_command_lines.h"
#include "generated_numbers.h"
#include "generated_written_forms.h"

namespace {

// One generated command line: its words after the program's name, and
// whether the program must refuse it.
struct line_plan {
  std::vector<std::string> args;
  bool refused = false;
  // The same line with terms written as people write them (400,000, 6.5%,
  // --years, --hybrid), drawn from a generator of its own so that `args`
  // stay as they were: accepted, it must write the very same outputs.
  std::vector<std::string> written;
};

// The word that stands for the term in an option's value, replaced by the
// term's months (and "T+1" by one more) once the term is drawn.
const char* const term_word = "T";

// An option by its long name and its value, before it is written.
struct option_value {
  std::string name;
  std::string value;
};

// The short forms of the six terms.
const char* short_form(const std::string& name) {
  static const char* const forms[][2] = {
      {"--amount", "-a"}, {"--fixed-rate", "-f"}, {"--arm-rate", "-r"},
      {"--step", "-s"},   {"--cap", "-c"},        {"--months", "-m"}};
  for (const auto& f : forms) {
    if (name == f[0]) {
      return f[1];
    }
  }
  return nullptr;
}

// The options as words: each as "--name=value" or "--name" "value", the
// six terms now and then by their short forms.
std::vector<std::string> words_of(random_source& r,
                                  const std::vector<option_value>& options) {
  std::vector<std::string> words;
  for (const option_value& o : options) {
    const char* short_name = short_form(o.name);
    std::string name =
        short_name != nullptr && chance(r, 50) ? short_name : o.name;
    if (chance(r, 50) && !o.value.empty()) {
      words.push_back(name);
      words.push_back(o.value);
    } else {
      words.push_back(name + (name.size() == 2 ? "" : "=") + o.value);
    }
  }
  return words;
}

// A sum of money of up to `dollars`, with cents now and then.
std::string money(random_source& r, int64_t dollars) {
  int64_t cents = pick(r, 0, dollars * 100);
  if (chance(r, 50)) {
    cents -= cents % 100;
  }
  return decimal(r, cents, 2);
}

// `value` with the term's months for "T" and one more for "T+1".
std::string with_term(const std::string& value, int term) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value.compare(i, 3, "T+1") == 0) {
      out += std::to_string(term + 1);
      i += 2;
    } else if (value[i] == 'T') {
      out += std::to_string(term);
    } else {
      out += value[i];
    }
  }
  return out;
}

// Command line `index` of the stream seeded with `seed`.
line_plan plan_line(uint64_t seed, int index) {
  random_source r{seed ^ (static_cast<uint64_t>(index) * 0xd1b54a32d192ed03u)};
  next(r);
  // The six terms, ordinary: as the sessions draw them.
  int64_t dollars = pick(r, 1000, 2000000);
  std::string amount = std::to_string(dollars);
  if (chance(r, 30)) {
    amount += "." + std::to_string(pick(r, 10, 99));
  }
  int64_t fixed_rate = pick(r, 1000, 15000);
  int64_t start = pick(r, 1000, 15000);
  int64_t step = pick(r, 1, 30);
  step *= chance(r, 50) ? 50 : pick(r, 1, 100);
  int64_t first_step = step;
  int64_t cap =
      chance(r, 40) ? start + step * pick(r, 0, 12) : start + pick(r, 0, 10000);
  int term = static_cast<int>(pick(r, 1, 480));
  // The schedule: a product, one drawn at random, or the default.
  int initial = 12;
  int interval = 12;
  bool schedule = false;
  bool first_given = false;
  int kind = static_cast<int>(pick(r, 1, 100));
  if (kind <= 30) {
    const int* product = products[pick(r, 0, 6)];
    initial = product[0];
    interval = product[1];
    first_step = product[2];
    step = product[3];
    cap = start + 5000;
    term = static_cast<int>(pick(r, 1, 3)) * 120;
    schedule = first_given = true;
  } else if (kind <= 60) {
    initial = static_cast<int>(pick(r, 1, term));
    interval =
        static_cast<int>(pick(r, 1, chance(r, 50) && term > 12 ? 12 : term));
    if (chance(r, 50)) {
      first_step = pick(r, 0, 5000);
      first_given = true;
    }
    schedule = true;
  }
  // A couple of the longest terms, with every new term given.
  if (index == 10 || index == 11) {
    term = 32767;
    initial = 60;
    interval = 6;
    first_step = 2000;
    step = 1000;
    cap = start + 5000;
    schedule = first_given = true;
  }

  std::vector<option_value> options = {
      {"--amount", amount},
      {"--fixed-rate", decimal(r, fixed_rate, 5)},
      {"--arm-rate", decimal(r, start, 5)},
      {"--step", decimal(r, step, 5)},
      {"--cap", decimal(r, cap, 5)},
      {"--months", std::to_string(term)}};
  if (schedule) {
    options.push_back({"--initial-months", std::to_string(initial)});
    options.push_back({"--adjust-every", std::to_string(interval)});
  }
  if (first_given) {
    options.push_back({"--first-step", decimal(r, first_step, 5)});
  }
  if (chance(r, 40)) {
    options.push_back({"--fixed-costs", money(r, 10000)});
    options.push_back({"--arm-costs", money(r, 10000)});
  }
  if (chance(r, 30)) {
    std::string months;
    for (int n = static_cast<int>(pick(r, 1, 4)); n > 0; --n) {
      std::string month = std::to_string(pick(r, 1, term));
      months += (months.empty() ? "" : ",") + month;
    }
    options.push_back({"--horizon", months});
  }
  line_plan p;

  // The first lines take the edges in turn; later ones now and then. An
  // edge of an option already given takes that option's place.
  const int edge_count = sizeof edges / sizeof edges[0];
  int e = -1;
  if (index >= 20 && index < 20 + 3 * edge_count) {
    e = (index - 20) % edge_count;
  } else if (index >= 20 && chance(r, 15)) {
    e = static_cast<int>(pick(r, 0, edge_count - 1));
  }
  if (e >= 0) {
    const edge_option& edge = edges[e];
    if (std::string(edge.name) == "--months") {
      // A new term: the schedule and the horizon drawn for the old one go.
      term = std::atoi(edge.value);
      initial = interval = 12;
      std::vector<option_value> kept;
      for (const option_value& o : options) {
        if (o.name != "--initial-months" && o.name != "--adjust-every" &&
            o.name != "--horizon") {
          kept.push_back(o);
        }
      }
      options = kept;
    }
    if (std::string(edge.name) == "--initial-months") {
      initial = std::atoi(with_term(edge.value, term).c_str());
    }
    if (std::string(edge.name) == "--adjust-every") {
      interval = std::atoi(with_term(edge.value, term).c_str());
    }
    option_value o{edge.name, with_term(edge.value, term)};
    bool replaced = false;
    for (option_value& given : options) {
      if (given.name == o.name) {
        given = o;
        replaced = true;
      }
    }
    if (!replaced) {
      options.push_back(o);
    }
    p.refused = edge.refused;
  }
  p.args = words_of(r, options);
  random_source w{r.state ^ 0x5851f42d4c957f2du};
  p.written = words_of(w, as_written(w, options));
  size_t terms_end = p.args.size();
  // Every output, the printout where the ARM adjusts only at year starts,
  // and now and then where it does not, which is refused.
  p.args.push_back("--summary");
  p.args.push_back("--csv=table.csv");
  p.args.push_back("--chart=chart.svg");
  p.args.push_back("--json=document.json");
  // (Only the adjustments within the term count.)
  bool yearly = true;
  for (int m = initial + 1; interval > 0 && m <= term; m += interval) {
    yearly = yearly && (m - 1) % 12 == 0;
  }
  if (yearly || chance(r, 10)) {
    p.args.push_back("--printout=printout.txt");
    p.refused = p.refused || !yearly;
  }
  p.written.insert(p.written.end(), p.args.begin() + terms_end, p.args.end());
  return p;
}

// What one command line comes to: a usage error, or every output it
// asked for, each row's writer fed in one walk of the months as the
// program feeds them, in the order the program writes them.
line_outcome run_line(const line_plan& p) {
  line_outcome o;
  std::vector<char*> argv;
  std::string program = "loancompare";
  argv.push_back(program.data());
  std::vector<std::string> words = p.args;
  for (std::string& w : words) {
    o.words += (o.words.empty() ? "" : " ") + w;
    argv.push_back(w.data());
  }
  argv.push_back(nullptr);
  command_request req =
      parse_command_line(static_cast<int>(argv.size()) - 1, argv.data());
  if (req.what != command_request::action::compare) {
    o.refused = true;
    o.refusal = req.error;
    return o;
  }
  for (const output_text& out : output_texts(req)) {
    o.outputs.emplace_back(out.row->name, out.text);
  }
  return o;
}

// The record of line `index`: its words, and its usage error or every
// output it wrote, each after a line of its name and size.
std::string line_record(int index, const line_outcome& o) {
  std::string record =
      "== line " + std::to_string(index) + "\n-- args " + o.words + "\n";
  if (o.refused) {
    return record + "-- refused: " + o.refusal + "\n";
  }
  for (const auto& [name, text] : o.outputs) {
    record +=
        "-- " + name + " " + std::to_string(text.size()) + "\n" + text + "\n";
  }
  return record;
}

// What line `index` wrote of `name`, as its record shows it.
std::string record_of(int index, const line_outcome& o,
                      const std::string& name) {
  std::string head =
      "== line " + std::to_string(index) + "\n-- args " + o.words + "\n";
  if (name == "words") {
    return head;
  }
  if (name == "refused") {
    return head + "-- refused: " + (o.refused ? o.refusal : "(not refused)") +
           "\n";
  }
  for (const auto& [n, text] : o.outputs) {
    if (n == name) {
      return head + "-- " + n + " " + std::to_string(text.size()) + "\n" +
             text + "\n";
    }
  }
  return head + "-- " + name + ": not written\n";
}

// What the command line of this driver asks for.
struct request {
  int lines = 3000;
  uint64_t seed = 20250321;
  int only = -1;
  bool digests = false;
  std::string expect;  // the file of digests to compare with
};

bool parse(int argc, char** argv, request& req) {
  for (int a = 1; a + 1 < argc; a += 2) {
    std::string name = argv[a];
    if (name == "--expect") {
      req.expect = argv[a + 1];
      continue;
    }
    char* end = nullptr;
    long long value = std::strtoll(argv[a + 1], &end, 10);
    if (*end != '\0' || value < 0) {
      return false;
    }
    if (name == "--lines") {
      req.lines = static_cast<int>(value);
    } else if (name == "--seed") {
      req.seed = static_cast<uint64_t>(value);
    } else if (name == "--only") {
      req.only = static_cast<int>(value);
    } else if (name == "--digests") {
      req.digests = value != 0;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  request req;
  if (!parse(argc, argv, req)) {
    std::fprintf(stderr,
                 "usage: %s [--lines N] [--seed S] [--only K] [--digests 1] "
                 "[--expect FILE]\n",
                 argv[0]);
    return 2;
  }
  static char out_buffer[1 << 20];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  int first = req.only >= 0 ? req.only : 0;
  int last = req.only >= 0 ? req.only + 1 : req.lines;
  std::vector<std::string> expected;
  if (!req.expect.empty()) {
    std::ifstream in(req.expect);
    for (std::string line; std::getline(in, line);) {
      expected.push_back(line);
    }
    if (expected.size() < static_cast<size_t>(last)) {
      std::fprintf(stderr, "%s holds %zu command lines, not %d\n",
                   req.expect.c_str(), expected.size(), last);
      return 1;
    }
  }
  int status = 0;
  int differing = 0;
  for (int k = first; k < last; ++k) {
    line_plan plan = plan_line(req.seed, k);
    line_outcome outcome = run_line(plan);
    if (outcome.refused != plan.refused) {
      std::fprintf(stderr, "line %d was %s: loancompare %s\n", k,
                   outcome.refused ? "refused" : "accepted, not refused",
                   outcome.words.c_str());
      status = 1;
    }
    std::vector<digest_column> columns = digest_columns(outcome);
    // Accepted, the line written as people write it gives the very same
    // outputs.
    if (!outcome.refused) {
      line_outcome written = run_line(line_plan{plan.written, false, {}});
      if (written.refused || written.outputs != outcome.outputs) {
        std::fprintf(stderr,
                     "line %d written as people write it gives other "
                     "outputs: loancompare %s\n%s\n",
                     k, written.words.c_str(), written.refusal.c_str());
        status = 1;
      }
    }
    if (!req.expect.empty()) {
      const std::string& recorded = expected[static_cast<size_t>(k)];
      std::vector<std::string> names =
          differing_columns(columns, parse_digest_line(recorded));
      if (recorded.substr(0, recorded.find(' ')) != std::to_string(k)) {
        names.insert(names.begin(), "number");
      }
      for (const std::string& name : names) {
        if (differing++ == 0) {
          std::fprintf(stderr,
                       "line %d: its %s differs from %s; as written now:\n%s",
                       k, name.c_str(), req.expect.c_str(),
                       record_of(k, outcome, name).c_str());
        }
        std::fprintf(stderr, "line %d: the %s differs: loancompare %s\n", k,
                     name.c_str(), outcome.words.c_str());
        status = 1;
      }
      continue;
    }
    if (req.digests) {
      std::printf("%s\n", digest_line(k, columns).c_str());
      continue;
    }
    std::string record = line_record(k, outcome);
    std::fwrite(record.data(), 1, record.size(), stdout);
  }
  if (differing > 0) {
    std::fprintf(stderr,
                 "%d outputs of the command lines differ from %s. If the "
                 "change is meant, regenerate it with --digests 1 and say "
                 "why in the commit.\n",
                 differing, req.expect.c_str());
  }
  return status;
}
