// The CSV table, from the months the record kept.
#include "outputs/csv_output.h"

#include "reports/table_csv.h"

const output_writer csv_writer = {true, true, csv_table, true, false};
