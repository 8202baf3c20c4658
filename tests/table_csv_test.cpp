// The CSV table's header and records, from month figures given by hand.
// Expected decimals are the exact binary values rounded half to even
// (Python's decimal module), as printf rounds them.
#include "reports/table_csv.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

const double inf = std::numeric_limits<double>::infinity();

// The largest double, 2^1024 - 2^971, in full.
const std::string largest =
    "17976931348623157081452742373170435679807056752584499659891747680315726"
    "07800285387605895586327668781715404589535143824642343213268894641827684"
    "67546703537516986049910576551282076245490090389328944075868508455133942"
    "30458323690322294816580855933212334827479782620414472316873817718091929"
    "9881250404026184124858368";

month_figures month(int16_t j, int16_t year, int16_t of_year, double arm_i,
                    double month_arm, double fixed, double arm, double fix,
                    double owed_arm = 0.0, double owed_fix = 0.0) {
  month_figures f;
  f.j = j;
  f.year = year;
  f.month_of_year = of_year;
  f.arm_i = arm_i;
  f.month_arm = month_arm;
  f.month = fixed;
  f.total_I_arm = arm;
  f.total_I_fix = fix;
  f.balance_arm = owed_arm;
  f.balance_fix = owed_fix;
  return f;
}

// A split whose four parts differ, so that no two can trade places unseen.
const month_split split = {part_in_cents(1), part_in_cents(-20),
                           part_in_cents(300), part_in_cents(123456)};
const std::string split_fields = ",0.01,-0.20,3.00,1234.56\r\n";

// `record` with the split's fields before its line end.
std::string with_split(const std::string& record) {
  return record.substr(0, record.size() - 2) + split_fields;
}

TEST(TableCsv, HeaderNamesEveryColumn) {
  std::string out;
  csv_header(out, false);
  EXPECT_EQ(out,
            "month,year,month_of_year,arm_rate_percent,arm_payment,fixed_"
            "payment,arm_interest_to_date,fixed_interest_to_date,arm_balance,"
            "fixed_balance,arm_interest,arm_principal,fixed_interest,fixed_"
            "principal\r\n");
}

TEST(TableCsv, RecordsHoldEachFigureInItsColumn) {
  const struct {
    const char* name;
    month_figures f;
    const char* record;
  } cases[] = {
      // Every field different, so that no two can trade places unseen.
      {"a month of the seventh year",
       month(75, 7, 3, 0.075, 620.8049, 598.765, 38057.7951, 37991.9249,
             80947.4251, 80581.0049),
       "75,7,3,7.5000,620.80,598.76,38057.80,37991.92,80947.43,80581.00\r\n"},
      {"decimals rounded from their binary values",
       month(1, 1, 1, 0.045, 2.675, 1.005, 0.125, -0.005, 0.375, 1.125),
       "1,1,1,4.5000,2.67,1.00,0.12,-0.01,0.38,1.12\r\n"},
      {"the longest term's last month",
       month(32767, 2731, 7, 0.0, 0.0, 0.0, 0.0, 0.0),
       "32767,2731,7,0.0000,0.00,0.00,0.00,0.00,0.00,0.00\r\n"},
      {"negative rates and figures",
       month(13, 2, 1, -0.123456789, -1.5, -2.25, -3.125, -1e-9, -7.5, -0.25),
       "13,2,1,-12.3457,-1.50,-2.25,-3.12,-0.00,-7.50,-0.25\r\n"},
      {"infinities as printf writes them",
       month(2, 1, 2, inf, inf, -inf, inf, 5.0, -inf, inf),
       "2,1,2,inf,inf,-inf,inf,5.00,-inf,inf\r\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    csv_row(out, c.f, nullptr, split);
    EXPECT_EQ(out, with_split(c.record)) << c.name;
  }
}

// The widest record, five figures of over 300 digits, comes out whole.
TEST(TableCsv, TheWidestRecordIsWhole) {
  const double most = std::numeric_limits<double>::max();
  std::string out;
  csv_row(out, month(1, 1, 1, most / 100, most, most, most, -most, most, -most),
          nullptr, split);
  // most / 100 * 100 is the largest double again, to its last digit.
  std::string expected = "1,1,1," + largest + ".0000," + largest + ".00," +
                         largest + ".00," + largest + ".00,-" + largest +
                         ".00," + largest + ".00,-" + largest + ".00" +
                         split_fields;
  EXPECT_EQ(out, expected);
}

// Records are appended, after the header and each other.
TEST(TableCsv, RecordsFollowOneAnother) {
  std::string out;
  csv_header(out, false);
  csv_row(out, month(1, 1, 1, 0.045, 456.02, 598.77, 337.5, 525.0), nullptr,
          split);
  csv_row(out, month(2, 1, 2, 0.045, 456.02, 598.77, 674.56, 1049.57), nullptr,
          split);
  EXPECT_EQ(
      out.substr(out.find("\r\n") + 2),
      with_split("1,1,1,4.5000,456.02,598.77,337.50,525.00,0.00,0.00\r\n") +
          with_split(
              "2,1,2,4.5000,456.02,598.77,674.56,1049.57,0.00,0.00\r\n"));
}

}  // namespace
