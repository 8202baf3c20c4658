// The JSON document, from the record and the months it kept.
#include "outputs/json_output.h"

#include "reports/table_json.h"

namespace {

std::string json_text(const std::vector<comparison_record>& records) {
  return json_document(records);
}

}  // namespace

const output_writer json_writer = {true, true, json_text, true, true};
