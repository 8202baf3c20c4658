// The index path's text: the months and indexes it gives, and the line and
// the fault of a text that gives none.
#include "command_line/index_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds an expected index from decimal text through read_decimal_rate, so the tables never pass
// through a double. The text must be one that read_decimal_rate accepts, since value() is taken
// unchecked.
decimal_rate rate(const char* text) {
  return read_decimal_rate(text).value();
}

// The term is 360 months in each case, and both ends, month 0 and month 360, are accepted. A sign
// alone does not make an index negative: "007,-0" gives month 7 with index 0.
TEST(IndexPath, ReadsMonthsAndIndexesAsWritten) {
  const struct {
    const char* name;
    std::string text;
    std::vector<index_point> points;
  } cases[] = {
      {"fractions",
       "0,.0325\n61,0.05\n73,.02\n",
       {{0, rate(".0325")}, {61, rate(".05")}, {73, rate(".02")}}},
      // A percent is the decimal moved two places, not a double divided.
      {"percents",
       "12,3.25%\n24,0.582%\n36,+5.27%\n",
       {{12, rate(".0325")}, {24, rate(".00582")}, {36, rate(".0527")}}},
      {"a header, comments, blank lines and CR LF",
       "# one-year index\r\n\r\nmonth,index\r\n# from the start\r\n0,"
       "4%\r\n \r\n360 , .01 \r\n",
       {{0, rate(".04")}, {360, rate(".01")}}},
      {"comments before the header",
       "#a\n  # b\nMonth,Rate (%)\n5,1e-2\n",
       {{5, rate(".01")}}},
      {"no newline at the end", "7,0", {{7, rate("0")}}},
      {"0 and the term itself",
       "0,0\n360,0.999999999999999999",
       {{0, rate("0")}, {360, rate(".999999999999999999")}}},
      {"leading zeros", "007,-0\n", {{7, rate("0")}}},
  };
  for (const auto& c : cases) {
    index_path_reading r = read_index_path(c.text, 360);
    EXPECT_EQ(r.error, "") << c.name;
    // This has to stop the test, not just record a failure: the loop below indexes r.points up to
    // the expected count and would run past the end of a shorter result.
    ASSERT_EQ(r.points.size(), c.points.size()) << c.name;
    for (size_t k = 0; k < c.points.size(); ++k) {
      EXPECT_EQ(r.points[k].month, c.points[k].month) << c.name << ", " << k;
      // The comparison is exact, with no tolerance, so "3.25%" has to give the very value that
      // ".0325" gives.
      EXPECT_EQ(r.points[k].index, c.points[k].index) << c.name << ", " << k;
    }
  }
}

// An exponent is good in a plain index ("1e-2" above) but not before a percent sign, so "3e1%" is
// a fault of form, not of range.
TEST(IndexPath, NamesTheLineAndWhatIsWrong) {
  const struct {
    std::string text;
    int line;
    const char* error;
  } cases[] = {
      {"0,.03\n12;.04\n", 2, "not MONTH,INDEX"},
      {"12;.04\n", 1, "not MONTH,INDEX"},
      {"month,index\nMONTH,INDEX\n", 2, "not MONTH,INDEX"},
      {"0,.03,1\n", 1, "not MONTH,INDEX"},
      {"0,\n", 1, "not MONTH,INDEX"},
      {",.03\n", 1, "not MONTH,INDEX"},
      {"1.5,.03\n", 1, "not MONTH,INDEX"},
      {"-1,.03\n", 1, "not MONTH,INDEX"},
      {"0,3.25 percent\n", 1, "not MONTH,INDEX"},
      {"0,3e1%\n", 1, "not MONTH,INDEX"},
      {"0,.0000000000000000001\n", 1, "index with more than 18 decimals"},
      {"0,1.0000000000000000001%\n", 1, "index with more than 18 decimals"},
      {"0,.03 # note\n", 1, "not MONTH,INDEX"},
      {"# c\n\n361,.03\n", 3, "month 361 outside the term, 0 to 360"},
      {"99999999999,.03\n", 1, "month 99999999999 outside the term, 0 to 360"},
      {"12,.03\n12,.04\n", 2, "month 12 not after month 12 before it"},
      {"24,.03\r\n12,.04\r\n", 2, "month 12 not after month 24 before it"},
      {"0,-.001\n", 1, "index below 0"},
      {"0,-0.1%\n", 1, "index below 0"},
      {"0,.5\n1,1\n", 2, "index not below 1"},
      {"0,100%\n", 1, "index not below 1"},
      {"0,950%\n", 1, "index not below 1"},
      {"0,12\n", 1, "index not below 1"},
      {"0,1e400\n", 1, "index not below 1"},
      {"0,-12.5\n", 1, "index below 0"},
      {"0,+.5x\n", 1, "not MONTH,INDEX"},
      {"0,0x10\n", 1, "not MONTH,INDEX"},
      {"0,inf\n", 1, "not MONTH,INDEX"},
      {"", 0, "no MONTH,INDEX line"},
      {"month,index\n# nothing\n\n", 0, "no MONTH,INDEX line"},
  };
  for (const auto& c : cases) {
    index_path_reading r = read_index_path(c.text, 360);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    // One bad line voids the whole text: "0,.03\n12;.04\n" starts with a good line, yet no point
    // of it is handed back.
    EXPECT_TRUE(r.points.empty()) << c.text;
  }
}

}  // namespace
