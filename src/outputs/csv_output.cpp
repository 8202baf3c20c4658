// The CSV table, from the months the record kept.
#include "outputs/csv_output.h"

#include "reports/table_csv.h"

namespace {

std::string csv_text(const std::vector<comparison_record>& records) {
  return csv_tables(records);
}

}  // namespace

const output_writer csv_writer = {true, true, csv_text, true, false};
