// Runs thousands of whole sessions through the dialogue and writes, for
// each, its keyboard input, the screen's bytes and the printer's bytes. The
// sessions come from a seed by integer arithmetic alone, so a build for any
// machine generates the same answers; two builds agree on every figure of
// every session exactly when their outputs are equal byte for byte. (Every
// draw from the generator is a statement of its own: the operands of one
// expression may be evaluated in any order.)
//
//   differential_sessions [--sessions N] [--seed S] [--only K] [--locate B]
//                         [--digests 1] [--expect FILE]
//
// --only K writes session K alone. --locate B names the session whose record
// holds byte B (counted from 1, as cmp counts) of the whole output.
// --digests 1 writes one line per session instead of its record: its number
// and a 64-bit FNV-1a hash of the record, for finding every session where
// two builds differ. --expect FILE compares those lines with the ones in
// FILE, the committed record of every session's figures, and names each
// session that differs. The exit status is 1 when a session did not end in
// a printout (every session is answered so that it prints, so that both
// passes are compared) or differs from FILE.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "generated_numbers.h"
#include "in_memory.h"

namespace {

// One generated session, before it is put together as keyboard input.
struct session_plan {
  std::string answer[6];  // amount, fixed rate, ARM rate, step, cap, term
  // The term the dialogue stores, or no term at all when some answer stops
  // every later read at a "P" or "p", which then answers the print prompt.
  bool term_read = true;
  int term = 0;
};

// Paging prompts in a term of `months`: one at every year start.
int pages(int months) {
  return months >= 13 ? (months - 1) / 12 : 0;
}

// Ordinary terms: a loan of 1,000 to 2,000,000, rates of 1 to 15 %, a step
// of up to 3 points, a cap at or above the start (often an exact number of
// steps above it) and a term of up to 40 years.
session_plan ordinary(random_source& r) {
  session_plan s;
  int64_t dollars = pick(r, 1000, 2000000);
  s.answer[0] = std::to_string(dollars);
  if (chance(r, 30)) {
    s.answer[0] += "." + std::to_string(pick(r, 10, 99));
  }
  // Rates in units of 1e-5 (a thousandth of a percentage point).
  int64_t fixed_rate = pick(r, 1000, 15000);
  int64_t start = pick(r, 1000, 15000);
  int64_t step = pick(r, 1, 30);
  step *= chance(r, 50) ? 50 : pick(r, 1, 100);
  int64_t cap =
      chance(r, 40) ? start + step * pick(r, 0, 12) : start + pick(r, 0, 10000);
  s.answer[1] = decimal(r, fixed_rate, 5);
  s.answer[2] = decimal(r, start, 5);
  s.answer[3] = decimal(r, step, 5);
  s.answer[4] = decimal(r, cap, 5);
  s.term = static_cast<int>(pick(r, 1, 480));
  s.answer[5] = std::to_string(s.term);
  return s;
}

// Answers that the formulas and the plan cannot take as they stand, or that
// stand at the edges of the term's range.
struct edge_answer {
  int field;         // 0 to 5, as in session_plan::answer
  const char* text;  // typed as it stands
  int term;          // the term stored, for field 5
};

const edge_answer edges[] = {
    {0, "0", 0},        {0, "1e300", 0},      {0, "1e-320", 0},
    {0, "-90000", 0},   {0, "1e999", 0},      {0, "4.9e-324", 0},
    {1, "0", 0},        {1, "-0.05", 0},      {1, "1e-16", 0},
    {1, "5e-17", 0},    {1, "-12", 0},        {1, "1e999", 0},
    {1, "7", 0},        {1, "-1e999", 0},     {2, "0", 0},
    {2, "-0.03", 0},    {2, "1e-16", 0},      {2, "3e-18", 0},
    {2, "-12", 0},      {2, "1e999", 0},      {2, "12.5", 0},
    {3, "0", 0},        {3, "-0.01", 0},      {3, "1e-9", 0},
    {3, "1e999", 0},    {3, "1e-300", 0},     {4, "0", 0},
    {4, "-0.5", 0},     {4, "5", 0},          {4, "1e999", 0},
    {5, "0", 0},        {5, "1", 1},          {5, "12", 12},
    {5, "13", 13},      {5, "-1", -1},        {5, "-12", -12},
    {5, "70000", 4464}, {5, "-70000", -4464}, {5, "24", 24},
    {5, "25", 25},      {5, "+360", 360},     {5, "480", 480},
    {5, "65536", 0},    {5, "65549", 13},     {5, "360.5", 360},
};

// The rate-cap plan's own edge cases, whole: start, step and cap.
const char* const plans[][3] = {
    {".045", ".01", ".095"},   // five whole rises, no partial one
    {".045", ".01", ".0925"},  // four whole rises and a partial one
    {".045", ".0075", ".095"}, {".045", ".01", ".05"},
    {".045", ".01", ".045"},   // cap at the start
    {".045", ".01", ".04"},    // cap below the start
    {".02", ".0175", ".055"},  // exact only with the tolerance
    {".02", ".005", ".035"},   {".045", ".01", ".1"},
    {".045", ".005", ".0975"}, {".045", ".01", ".09495"},
    {".045", "1e-9", "5"},  // tiny step under a high cap
    {".045", "0", ".05"},      {".03", ".001", ".15"},
};

// Bytes that are not part of any number: commas, letters, signs, bytes of
// 0x80 and above, NUL.
std::string odd_text(random_source& r, int longest) {
  static const char bytes[] = {
      ',', 'a',  'Z',    'x',    '$',    '%',    '#',    ' ',    '.', '-',
      '+', '\t', '\x80', '\xa0', '\xc3', '\xe9', '\xfe', '\xff', '\0'};
  std::string text;
  for (int n = static_cast<int>(pick(r, 0, longest)); n > 0; --n) {
    text.push_back(bytes[pick(r, 0, sizeof bytes - 1)]);
  }
  return text;
}

// A reply to a paging prompt that goes on to the next page: a line whose
// first byte is anything but "e" or "E".
std::string paging_reply(random_source& r) {
  static const char* const firsts[] = {"",  "",  "",   "",  " ", "x",
                                       "n", "P", "\r", ",", "1", "\xe9"};
  std::string reply = one_of(r, firsts);
  if (chance(r, 5)) {
    reply = std::string(1, '\0');
  }
  if (!reply.empty() && chance(r, 30)) {
    reply += odd_text(r, 4);
  }
  return reply + "\n";
}

// The "P" or "p" that answers the print prompt, and what may follow it on
// its line.
std::string print_reply(random_source& r) {
  std::string reply = chance(r, 70) ? "P" : "p";
  if (chance(r, 30)) {
    reply += odd_text(r, 5);
  }
  return reply + "\n";
}

// Session `index` of the stream seeded with `seed`.
session_plan plan_session(uint64_t seed, int index) {
  random_source r{seed ^ (static_cast<uint64_t>(index) * 0xd1b54a32d192ed03u)};
  next(r);
  session_plan s = ordinary(r);
  // The first sessions take the edge cases in turn; later ones now and then.
  const int edge_count = sizeof edges / sizeof edges[0];
  const int plan_count = sizeof plans / sizeof plans[0];
  int e = -1;
  if (index < 3 * edge_count) {
    e = index % edge_count;
  } else if (chance(r, 20)) {
    e = static_cast<int>(pick(r, 0, edge_count - 1));
  }
  if (e >= 0) {
    s.answer[edges[e].field] = edges[e].text;
    if (edges[e].field == 5) {
      s.term = edges[e].term;
    }
  }
  int p = -1;
  if (index >= 3 * edge_count && index < 3 * edge_count + 3 * plan_count) {
    p = (index - 3 * edge_count) % plan_count;
  } else if (index >= 3 * edge_count && chance(r, 10)) {
    p = static_cast<int>(pick(r, 0, plan_count - 1));
  }
  if (p >= 0) {
    for (int f = 0; f < 3; ++f) {
      s.answer[2 + f] = plans[p][f];
    }
  }
  // A couple of the longest terms the program runs.
  if (index == 3 * edge_count + 3 * plan_count ||
      index == 3 * edge_count + 3 * plan_count + 1) {
    s.term = 32767;
    s.answer[5] = "32767";
  }
  // Now and then an answer stops every later read at a "P", which is then
  // the reply to the print prompt of a term of no months.
  if (index >= 3 * edge_count && chance(r, 2)) {
    int f = static_cast<int>(pick(r, 0, 5));
    if (f == 5 || chance(r, 30)) {
      s.answer[f].clear();
    }
    s.answer[f] += chance(r, 50) ? "P" : "p";
    s.term_read = false;
    s.term = 0;
  }
  return s;
}

// The keyboard input of a session: the six answers, the paging replies and
// the print reply, with the line ends, blanks and odd bytes a user might
// type around them.
std::string session_input(uint64_t seed, int index, const session_plan& s) {
  random_source r{seed ^ 0x5851f42d4c957f2du ^ static_cast<uint64_t>(index)};
  next(r);
  bool crlf = chance(r, 5);
  std::string eol = crlf ? "\r\n" : "\n";
  std::string input;
  for (int f = 0; f < 5; ++f) {
    if (chance(r, 5)) {
      input += chance(r, 50) ? "  " : "\t";
    }
    if (chance(r, 3)) {
      input += eol;  // an empty line first, which the read skips
    }
    input += s.answer[f];
    // Several answers may share a line.
    input += chance(r, 10) ? " " : eol;
  }
  int months = s.term_read ? s.term : 0;
  int replies = pages(months);
  input += s.answer[5];
  if (!s.term_read || replies == 0) {
    // No paging prompt: the byte after the term answers the print prompt.
    if (s.term_read) {
      input += print_reply(r);
    }
    return input + odd_text(r, 3);
  }
  // What follows the term on its line goes with the first paging prompt.
  if (chance(r, 20)) {
    input += odd_text(r, 6);
  }
  input += eol;
  for (int n = 1; n < replies; ++n) {
    input += paging_reply(r);
  }
  // The print prompt takes the byte after the last paging reply.
  if (chance(r, 50)) {
    input += "\n" + print_reply(r);
  } else {
    input += chance(r, 50) ? "x" : " ";
    input += print_reply(r);
  }
  return input;
}

// The record of one session as it goes to standard output.
std::string session_record(int index, const std::string& input,
                           const dialogue_result& result) {
  std::string record = "== session " + std::to_string(index) + "\n";
  record += "-- input " + std::to_string(input.size()) + "\n" + input + "\n";
  record += "-- screen " + std::to_string(result.screen.size()) + "\n" +
            result.screen + "\n";
  record += "-- printer " + std::to_string(result.job.size()) + "\n" +
            result.job + "\n";
  return record;
}

// What the command line asks for.
struct request {
  int sessions = 2000;
  uint64_t seed = 20240601;
  int only = -1;
  long long locate = 0;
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
    if (name == "--sessions") {
      req.sessions = static_cast<int>(value);
    } else if (name == "--seed") {
      req.seed = static_cast<uint64_t>(value);
    } else if (name == "--only") {
      req.only = static_cast<int>(value);
    } else if (name == "--locate") {
      req.locate = value;
    } else if (name == "--digests") {
      req.digests = value != 0;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

// The digest lines of `path`, one a session, or an empty list when it cannot
// be read.
std::vector<std::string> expected_digests(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  request req;
  if (!parse(argc, argv, req)) {
    std::fprintf(stderr,
                 "usage: %s [--sessions N] [--seed S] [--only K] "
                 "[--locate BYTE] [--digests 1] [--expect FILE]\n",
                 argv[0]);
    return 2;
  }
  static char out_buffer[1 << 20];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  int first = req.only >= 0 ? req.only : 0;
  int last = req.only >= 0 ? req.only + 1 : req.sessions;
  long long written = 0;
  int status = 0;
  std::vector<std::string> expected;
  if (!req.expect.empty()) {
    expected = expected_digests(req.expect);
    if (expected.size() < static_cast<size_t>(last)) {
      std::fprintf(stderr, "%s holds %zu sessions, not %d\n",
                   req.expect.c_str(), expected.size(), last);
      return 1;
    }
  }
  int differing = 0;
  for (int k = first; k < last; ++k) {
    session_plan plan = plan_session(req.seed, k);
    std::string input = session_input(req.seed, k, plan);
    dialogue_result result = run_in_memory(input);
    if (result.status != 0 || result.job.empty()) {
      std::fprintf(stderr, "session %d did not print\n", k);
      status = 1;
    }
    std::string record = session_record(k, input, result);
    written += static_cast<long long>(record.size());
    if (req.locate > 0) {
      if (written >= req.locate) {
        std::printf("%d\n", k);
        return status;
      }
      continue;
    }
    char line[64];
    std::snprintf(line, sizeof line, "%d %016llx", k,
                  static_cast<unsigned long long>(digest(record)));
    if (!req.expect.empty()) {
      if (expected[static_cast<size_t>(k)] != line) {
        if (differing++ == 0) {
          std::fprintf(stderr,
                       "session %d differs from %s; its input and what it "
                       "showed and printed:\n%s",
                       k, req.expect.c_str(), record.c_str());
        }
        std::fprintf(stderr, "session %d differs (%s, expected %s)\n", k, line,
                     expected[static_cast<size_t>(k)].c_str());
        status = 1;
      }
      continue;
    }
    if (req.digests) {
      std::printf("%s\n", line);
      continue;
    }
    std::fwrite(record.data(), 1, record.size(), stdout);
  }
  if (req.locate > 0) {
    std::printf("none\n");
  }
  if (differing > 0) {
    std::fprintf(stderr,
                 "%d sessions differ from %s. If the change of figures is "
                 "meant, regenerate it with --digests 1 and say why in the "
                 "commit.\n",
                 differing, req.expect.c_str());
  }
  return status;
}
