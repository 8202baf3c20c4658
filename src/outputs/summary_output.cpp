// The summary, from the record alone.
#include "outputs/summary_output.h"

#include "reports/summary.h"

const output_writer summary_writer = {false, false, summary_text, false, true};
