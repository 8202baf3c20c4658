// What a message shows of a text from the command line or the file system.
#include "command_line/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each byte a terminal would act on, or that is not part of valid UTF-8,
// is written as its octal escape; every valid printable character stays.
TEST(MessageText, ShowsControlsAndInvalidBytesEscaped) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"90000", "90000"},
      {"9\033[2J", "9\\033[2J"},
      {"\x7f", "\\177"},
      {std::string("a\0b", 3), "a\\000b"},
      // C1 controls: the bytes alone, and their UTF-8 forms U+0080-U+009F.
      {"\x80\x9b\x9f", "\\200\\233\\237"},
      {"\xc2\x80\xc2\x9b\xc2\x9f", "\\302\\200\\302\\233\\302\\237"},
      // Printable UTF-8 of every length, up to the last code point.
      {"\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},
      {"\xe2\x82\xac", "\xe2\x82\xac"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
      // Not UTF-8: bytes that never start a character, a character cut
      // short, overlong forms, surrogates and code points past U+10FFFF.
      {"\xff\xfe\xc0\xc1\xf5", "\\377\\376\\300\\301\\365"},
      {"\xc3", "\\303"},
      {"\xe2\x82", "\\342\\202"},
      {"\xe2\x82x", "\\342\\202x"},
      {"\xc0\xaf", "\\300\\257"},
      {"\xe0\x80\xaf", "\\340\\200\\257"},
      {"\xf0\x80\x80\xaf", "\\360\\200\\200\\257"},
      {"\xed\xa0\x80", "\\355\\240\\200"},
      {"\xf4\x90\x80\x80", "\\364\\220\\200\\200"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(visible(c.text), c.shown) << c.shown;
  }
  EXPECT_EQ(quoted("\xc2\x9b"
                   "2J"),
            "'\\302\\2332J'");
}

// A text as long as the longest path name is shown whole; a longer one is
// cut there, never inside a character, and says how long it was.
TEST(MessageText, ShortensOnlyWhatIsLongerThanAPathName) {
  const std::string path(4096, 'p');
  EXPECT_EQ(visible(path), path);
  EXPECT_EQ(visible(path + "q"), path + "... (4097 bytes in all)");
  const std::string cut = std::string(4095, 'x') + "\xc3\xa9";
  EXPECT_EQ(visible(cut), std::string(4095, 'x') + "... (4097 bytes in all)");
  EXPECT_EQ(visible(std::string(100000, '\x9b')), [] {
    std::string escapes;
    for (int k = 0; k < 4096; ++k) {
      escapes += "\\233";
    }
    return escapes;
  }() + "... (100000 bytes in all)");
}

}  // namespace
