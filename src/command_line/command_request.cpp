// Finding an output in the request by its name.
#include "command_line/command_request.h"

const output_request* output_asked(const command_request& req,
                                   std::string_view name) {
  for (const output_request& out : req.outputs) {
    if (out.name == name) {
      return &out;
    }
  }
  return nullptr;
}
