// The readers of what the browser makes, on files they did not expect: a
// PDF (read_pdf, words_beside) or a PNG (read_png) that is missing, empty,
// garbage, cut short or out of all proportion is reported with a reason,
// and never crashes or hangs the test that reads it; and a file of their
// own making is read right.
#include "headless_browser.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "run_program.h"
#include "test_tools.h"

namespace {

// A US Letter PDF of one page showing `lines` in Helvetica, a line each
// from the top, made by hand with an exact cross-reference table.
std::string pdf_showing(const std::vector<std::string>& lines) {
  std::string content = "BT /F1 12 Tf 72 720 Td 14 TL\n";
  for (const std::string& line : lines) {
    content += "(" + line + ") Tj T*\n";
  }
  content += "ET\n";
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
      "/Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
          content + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t k = 0; k < objects.size(); ++k) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
  }
  size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) +
         "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

bool have_poppler() {
  return run_tool({"pdfinfo", "-v"}).status != -1;
}

// A document read_pdf may give back: an error and no pages, or no error
// and as many pages as it counts.
void expect_whole_or_refused(const pdf_document& doc, const std::string& what) {
  if (!doc.error.empty()) {
    EXPECT_EQ(doc.pages, 0) << what;
    EXPECT_TRUE(doc.page.empty()) << what;
  } else {
    EXPECT_GT(doc.pages, 0) << what;
    EXPECT_EQ(doc.page.size(), static_cast<size_t>(doc.pages)) << what;
  }
}

TEST(PdfReader, ReadsAPageAndTheWordsBesideALabel) {
  if (!have_poppler()) {
    GTEST_SKIP() << "poppler's pdfinfo and pdftotext are not installed";
  }
  temp_dir dir;
  write_file(dir.file("t.pdf"),
             pdf_showing({"Total interest 125558.01 164576.22",
                          "Total paid 215558.01 254576.22", "AT&T <b>"}));
  pdf_document doc = read_pdf(dir.file("t.pdf"));
  ASSERT_EQ(doc.error, "");
  ASSERT_EQ(doc.pages, 1);
  ASSERT_EQ(doc.page.size(), 1u);
  const pdf_page& p = doc.page[0];
  EXPECT_NEAR(p.width, 612, 0.5);
  EXPECT_NEAR(p.height, 792, 0.5);
  EXPECT_NE(p.text.find("Total paid 215558.01 254576.22"), std::string::npos)
      << p.text;
  EXPECT_EQ(words_beside(p, "Total interest"), "125558.01 164576.22");
  EXPECT_EQ(words_beside(p, "Total paid"), "215558.01 254576.22");
  EXPECT_EQ(words_beside(p, "AT&T"), "<b>");
  EXPECT_EQ(words_beside(p, "Total costs"), "");
  EXPECT_EQ(words_beside(p, ""), "");
  // More words in the label than on the page, and a page of none.
  EXPECT_EQ(words_beside(p, "a b c d e f g h i j k"), "");
  EXPECT_EQ(words_beside(pdf_page{}, "Total interest"), "");
}

TEST(PdfReader, RefusesAFileThatIsNoPdfOrCutShort) {
  if (!have_poppler()) {
    GTEST_SKIP() << "poppler's pdfinfo and pdftotext are not installed";
  }
  temp_dir dir;
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {
      {"empty", ""},
      {"text", "Total interest 1.00 2.00\n"},
      {"garbage", std::string("%PDF-1.4\n\x00\xff\x9b garbage\n%%EOF\n", 28)},
      {"a header only", "%PDF-1.4\n"},
  };
  for (const auto& c : refused) {
    write_file(dir.file("bad.pdf"), c.bytes);
    pdf_document doc = read_pdf(dir.file("bad.pdf"));
    EXPECT_NE(doc.error, "") << c.name;
    expect_whole_or_refused(doc, c.name);
  }
  pdf_document missing = read_pdf(dir.file("no such.pdf"));
  EXPECT_NE(missing.error, "");
  expect_whole_or_refused(missing, "missing");
  // Cut anywhere, the file is refused or read whole as far as it goes;
  // what is read can be searched.
  std::string whole = pdf_showing({"Total interest 1.00 2.00"});
  for (size_t cut = 0; cut < whole.size(); cut += whole.size() / 24 + 1) {
    write_file(dir.file("cut.pdf"), whole.substr(0, cut));
    pdf_document doc = read_pdf(dir.file("cut.pdf"));
    expect_whole_or_refused(doc, "cut at " + std::to_string(cut));
    for (const pdf_page& p : doc.page) {
      words_beside(p, "Total interest");
    }
  }
}

// Stand-ins for pdfinfo and pdftotext in `dir`, put first on PATH while
// it lives: pdfinfo writes `info`, pdftotext `text`, or `boxes` when
// asked for -bbox.
struct stand_in_poppler {
  std::string old_path;
  stand_in_poppler(const temp_dir& dir, const std::string& info,
                   const std::string& text, const std::string& boxes) {
    write_file(dir.file("info.out"), info);
    write_file(dir.file("text.out"), text);
    write_file(dir.file("boxes.out"), boxes);
    write_file(dir.file("pdfinfo"),
               "#!/bin/sh\ncat '" + dir.file("info.out") + "'\n", true);
    write_file(dir.file("pdftotext"),
               "#!/bin/sh\nif [ \"$1\" = -bbox ]; then cat '" +
                   dir.file("boxes.out") + "'; else cat '" +
                   dir.file("text.out") + "'; fi\n",
               true);
    old_path = getenv("PATH");
    setenv("PATH", (dir.path + ":" + old_path).c_str(), 1);
  }
  ~stand_in_poppler() { setenv("PATH", old_path.c_str(), 1); }
};

// What poppler's tools could say of a file they half understood.
TEST(PdfReader, RefusesWhatPopplerNeverWrites) {
  const std::string page_head = "<page width=\"612\" height=\"792\">\n";
  const std::string word =
      "<word xMin=\"72\" yMin=\"60\" xMax=\"100\" yMax=\"72\">";
  const struct {
    const char* name;
    std::string info, text, boxes;
    const char* error;  // the start of the error, or empty when read
  } cases[] = {
      {"words cut short", "Pages: 1\n", "Total\f", page_head + word + "Tot",
       "pdftotext -bbox wrote what it never"},
      {"a page cut short", "Pages: 1\n", "Total\f",
       page_head + word + "Total</word>\n", "pdftotext -bbox wrote"},
      {"fewer pages than counted", "Pages: 2\n", "Total\f",
       page_head + word + "Total</word>\n</page>\n", "pdfinfo counts 2 pages"},
      {"more pages than counted", "Pages: 1\n", "a\fb\f",
       page_head + "</page>\n" + page_head + "</page>\n",
       "pdfinfo counts 1 pages"},
      {"pages of text without their words", "Pages: 1\n", "Total\f", "",
       "pdfinfo counts 1 pages"},
      {"no count of pages", "Title: t\n", "", "", "pdfinfo counts no pages"},
      {"a count of none", "Pages: 0\n", "", "", "pdfinfo counts no pages"},
      {"an ampersand of no entity", "Pages: 1\n", "AT&T &amp\f",
       page_head + word + "AT&T</word>" + word + "&amp</word>\n</page>\n", ""},
  };
  for (const auto& c : cases) {
    temp_dir dir;
    stand_in_poppler poppler(dir, c.info, c.text, c.boxes);
    pdf_document doc = read_pdf(dir.file("any.pdf"));
    expect_whole_or_refused(doc, c.name);
    EXPECT_EQ(doc.error.substr(0, std::string(c.error).size()), c.error)
        << c.name << ": " << doc.error;
    if (std::string(c.error).empty()) {
      ASSERT_EQ(doc.page.size(), 1u) << c.name;
      ASSERT_EQ(doc.page[0].words.size(), 2u) << c.name;
      EXPECT_EQ(doc.page[0].words[0].text, "AT&T");
      EXPECT_EQ(doc.page[0].words[1].text, "&amp");
    }
  }
}

// The CRC of a PNG chunk's type and data.
uint32_t chunk_crc(const std::string& bytes) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) {
      crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

void put_be32(std::string& bytes, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) {
    bytes[at + k] = static_cast<char>((v >> (24 - 8 * k)) & 0xff);
  }
}

TEST(PngReader, ReadsItsPixelsAndRefusesWhatIsNoPicture) {
  temp_dir dir;
  // 40 by 30 pixels: red on the left half, blue on the right.
  const int width = 40, height = 30;
  std::vector<unsigned char> px(3 * width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &px[3 * (y * width + x)];
      p[0] = x < width / 2 ? 255 : 0;
      p[2] = x < width / 2 ? 0 : 255;
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGB;
  ASSERT_TRUE(png_image_write_to_file(&image, dir.file("good.png").c_str(), 0,
                                      px.data(), 0, nullptr))
      << image.message;
  picture good = read_png(dir.file("good.png"));
  ASSERT_EQ(good.error, "");
  EXPECT_EQ(good.width, width);
  EXPECT_EQ(good.height, height);
  EXPECT_TRUE(like(good.at(3, 5), {255, 0, 0}, 0));
  EXPECT_TRUE(like(good.at(36, 25), {0, 0, 255}, 0));
  EXPECT_TRUE(like(good.at(-1, 0), {255, 255, 255}, 0));
  EXPECT_TRUE(like(good.at(width, height), {255, 255, 255}, 0));

  std::string whole = read_file(dir.file("good.png")).value_or("");
  ASSERT_GT(whole.size(), 33u);
  // The header's size made 100000 by 100000, its CRC made good.
  std::string huge = whole;
  put_be32(huge, 16, 100000);
  put_be32(huge, 20, 100000);
  put_be32(huge, 29, chunk_crc(huge.substr(12, 17)));
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {
      {"empty", ""},
      {"garbage", "\x89PNG but nothing after"},
      {"text", "P3\n1 1\n255\n0 0 0\n"},
      {"a header out of all proportion", huge},
  };
  for (const auto& c : refused) {
    write_file(dir.file("bad.png"), c.bytes);
    picture pic = read_png(dir.file("bad.png"));
    EXPECT_NE(pic.error, "") << c.name;
    EXPECT_EQ(pic.width, 0) << c.name;
    EXPECT_TRUE(pic.px.empty()) << c.name;
  }
  picture missing = read_png(dir.file("no such.png"));
  EXPECT_NE(missing.error, "");
  EXPECT_EQ(missing.width, 0);
  // Cut anywhere before its pixels end, it is refused.
  for (size_t cut = 0; cut + 12 < whole.size(); ++cut) {
    write_file(dir.file("cut.png"), whole.substr(0, cut));
    picture pic = read_png(dir.file("cut.png"));
    EXPECT_NE(pic.error, "") << "cut at " << cut;
    EXPECT_EQ(pic.width, 0) << "cut at " << cut;
  }
}

}  // namespace
