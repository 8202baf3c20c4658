// SVG elements as text.
#include "reports/svg.h"

#include <charconv>

// One pass over the input, so the & of an entity just written is not escaped again. The bytes of a
// multi-byte UTF-8 character never equal one of these five and pass through unchanged.
void svg_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
}

void svg_whole(std::string& out, long long n) {
  // The longest long long takes 20 characters, a sign and 19 digits, so the conversion can't run
  // out of room. std::to_chars writes no terminator; r.ptr marks the end.
  char text[24];
  std::to_chars_result r = std::to_chars(text, text + sizeof text, n);
  out.append(text, r.ptr);
}

void svg_number(std::string& out, double v) {
  // Room for any double with 2 decimals.
  char text[400];
  // The longest finite value takes 313 characters: a sign, 309 digits, the point and 2 decimals.
  std::to_chars_result r =
      std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
  out.append(text, r.ptr);
}

void svg_point(std::string& out, double x, double y) {
  svg_number(out, x);
  out += ',';
  svg_number(out, y);
}

std::string svg_attr(const char* name, const char* value) {
  return std::string(name) + "=\"" + value + "\"";
}

// Call this on an empty `out`, as an XML declaration must come first in its document. The <svg>
// stays open for the elements until svg_end(). Only the title is escaped; `attrs` goes in as it
// stands.
void svg_begin(std::string& out, int width, int height, std::string_view attrs,
               std::string_view title) {
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
  svg_whole(out, width);
  out += "\" height=\"";
  svg_whole(out, height);
  // The view box equals the size, so coordinates are in the same units as `width` and `height`.
  out += "\" viewBox=\"0 0 ";
  svg_whole(out, width);
  out += ' ';
  svg_whole(out, height);
  out += "\" ";
  out.append(attrs);
  out += ">\n<title>";
  svg_escaped(out, title);
  out += "</title>\n";
}

void svg_end(std::string& out) {
  out += "</svg>\n";
}

// Groups nest, so each needs its svg_group_end() before svg_end().
void svg_group_begin(std::string& out, std::string_view attrs) {
  out += "<g ";
  out.append(attrs);
  out += ">\n";
}

void svg_group_end(std::string& out) {
  out += "</g>\n";
}

void svg_text(std::string& out, double x, double y, std::string_view attrs,
              std::string_view content) {
  out += "<text x=\"";
  svg_number(out, x);
  out += "\" y=\"";
  svg_number(out, y);
  out += '"';
  // The separating blank is added here, so `attrs` starts without one.
  if (!attrs.empty()) {
    out += ' ';
    out.append(attrs);
  }
  out += '>';
  svg_escaped(out, content);
  out += "</text>\n";
}

void svg_line(std::string& out, double x0, double y0, double x1, double y1,
              std::string_view attrs) {
  out += "<line x1=\"";
  svg_number(out, x0);
  out += "\" y1=\"";
  svg_number(out, y0);
  out += "\" x2=\"";
  svg_number(out, x1);
  out += "\" y2=\"";
  svg_number(out, y1);
  out += "\" ";
  out.append(attrs);
  out += "/>\n";
}

void svg_rect(std::string& out, double x, double y, double width, double height,
              std::string_view attrs) {
  out += "<rect x=\"";
  svg_number(out, x);
  out += "\" y=\"";
  svg_number(out, y);
  out += "\" width=\"";
  svg_number(out, width);
  out += "\" height=\"";
  svg_number(out, height);
  out += '"';
  if (!attrs.empty()) {
    out += ' ';
    out.append(attrs);
  }
  out += "/>\n";
}

// The percentages follow the picture's size, so none is passed. SVG paints in document order:
// append this before whatever should show on top.
void svg_background(std::string& out, const char* colour) {
  out += "<rect width=\"100%\" height=\"100%\" fill=\"";
  out += colour;
  out += "\"/>\n";
}

void svg_circle(std::string& out, double cx, double cy,
                std::string_view attrs) {
  out += "<circle cx=\"";
  svg_number(out, cx);
  out += "\" cy=\"";
  svg_number(out, cy);
  out += "\" ";
  out.append(attrs);
  out += "/>\n";
}

// The first step needs `move` set, as path data must begin with a moveto. No steps give an empty
// d, which draws nothing.
void svg_path(std::string& out, std::string_view attrs,
              const std::vector<path_step>& steps) {
  out += "<path ";
  out.append(attrs);
  out += " d=\"";
  for (const path_step& s : steps) {
    // The letters part the pairs, so no blanks are needed: "M0.00,1.00L2.00,3.00".
    out += s.move ? 'M' : 'L';
    svg_point(out, s.x, s.y);
  }
  out += "\"/>\n";
}
