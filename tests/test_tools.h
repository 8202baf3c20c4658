// What the tests run beside the program and read back: a tool started
// with its output kept (xmllint, rsvg-convert, a browser, poppler), and a
// PNG picture's pixels, read with libpng and probed where a figure
// belongs.
#ifndef LOANCOMPARE_TESTS_TEST_TOOLS_H_
#define LOANCOMPARE_TESTS_TEST_TOOLS_H_

#include <string>
#include <vector>

// What a tool wrote and how it ended.
struct tool_run {
  int status = -1;  // exit status, or -1 when it could not start or was
                    // ended by a signal
  std::string out;
  std::string err;
};

// Runs `argv` (its first word found on PATH) with standard input from
// /dev/null, in the C.UTF-8 locale (its words in English whatever the
// tests' locale), and waits for it, for `timeout_ms` at most (then it is
// killed, with every process of its group, and its status is -1).
tool_run run_tool(const std::vector<std::string>& argv,
                  int timeout_ms = 120000);

struct rgb {
  int r, g, b;
};

// `#rrggbb` as a colour.
rgb colour_of(const char* hex);

// Whether `a` is `b` but for antialiasing's blending at an edge.
bool like(rgb a, rgb b, int tolerance = 40);

// A picture's pixels.
struct picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> px;  // RGB, row by row from the top
  std::string error;              // why the file could not be read, or empty

  rgb at(int x, int y) const;  // white outside the picture
  // The pixel that holds the point (x, y).
  rgb at(double x, double y) const;
  // Whether a pixel of colour `c` lies within `rx` pixels across and `ry`
  // up or down of (x, y). Across, the default takes in a whole dash and a
  // whole gap of a dashed line.
  bool near(double x, double y, rgb c, int rx = 6, int ry = 4) const;
  // How many pixels in the box are ink: clearly darker than the white
  // ground.
  int ink(double left, double top, double right, double bottom) const;
  // How many pixels of the whole picture have colour `c`.
  int count(rgb c) const;
};

// The PNG file `path`, read with libpng; an empty picture (width 0) with
// libpng's reason in `error` when it cannot be read, or when it would
// hold more than `max_pixels` pixels (the tests' pictures are a window's
// size at most).
picture read_png(const std::string& path, long long max_pixels = 1LL << 24);

#endif  // LOANCOMPARE_TESTS_TEST_TOOLS_H_
