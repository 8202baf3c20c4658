// Writing SVG: the document, its elements and their numbers, and text with
// the characters XML reserves escaped. Every number is written with
// std::to_chars, the same in every locale and on every machine.
#ifndef LOANCOMPARE_REPORTS_SVG_H_
#define LOANCOMPARE_REPORTS_SVG_H_

#include <string>
#include <string_view>
#include <vector>

// One step of a path's data: "M x,y" starts a new piece there, "L x,y"
// draws on to it.
struct path_step {
  bool move = false;
  double x = 0;
  double y = 0;
};

// Appends `text` with &, <, >, " and ' escaped.
void svg_escaped(std::string& out, std::string_view text);

// Appends the whole number `n`.
void svg_whole(std::string& out, long long n);

// Appends a coordinate or length with 2 decimals: "420.00".
void svg_number(std::string& out, double v);

// Appends the coordinate pair "x,y".
void svg_point(std::string& out, double x, double y);

// The attribute `name`="`value`", the value as it stands.
std::string svg_attr(const char* name, const char* value);

// Appends the XML declaration and the opening <svg> of a picture `width`
// by `height` units (its size and its view box) with the further
// attributes `attrs`, then its <title>, escaped.
void svg_begin(std::string& out, int width, int height, std::string_view attrs,
               std::string_view title);

// Appends the closing </svg>.
void svg_end(std::string& out);

// Appends the opening <g> of a group with the attributes `attrs`, and
// its closing </g>.
void svg_group_begin(std::string& out, std::string_view attrs);
void svg_group_end(std::string& out);

// Appends <text> at (x, y) with the attributes `attrs` (none when empty)
// and the text `content`, escaped.
void svg_text(std::string& out, double x, double y, std::string_view attrs,
              std::string_view content);

// Appends a line from (x0, y0) to (x1, y1) with the attributes `attrs`.
void svg_line(std::string& out, double x0, double y0, double x1, double y1,
              std::string_view attrs);

// Appends a rectangle with its top left corner at (x, y), with the
// attributes `attrs` (none when empty).
void svg_rect(std::string& out, double x, double y, double width, double height,
              std::string_view attrs);

// Appends a rectangle filling the whole picture with `colour`.
void svg_background(std::string& out, const char* colour);

// Appends a circle about (cx, cy) with the attributes `attrs`, its radius
// among them.
void svg_circle(std::string& out, double cx, double cy, std::string_view attrs);

// Appends a path with the attributes `attrs` and the data `steps`.
void svg_path(std::string& out, std::string_view attrs,
              const std::vector<path_step>& steps);

#endif  // LOANCOMPARE_REPORTS_SVG_H_
