// The JSON document, from the record and the months it kept.
#include "outputs/json_output.h"

#include "reports/table_json.h"

const output_writer json_writer = {true, true, json_document, true, true};
