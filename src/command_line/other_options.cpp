// The rows of the options that are neither a term nor an output.
#include "command_line/other_options.h"

namespace {

const other_option rows[] = {
    {"destination", 'd', "DEST", "the printer or class that lp sends it to"},
    {"help", 'h', nullptr, "show this help and exit"},
    {"version", 'V', nullptr, "show the version and exit"},
};

}  // namespace

std::span<const other_option> other_options() {
  return rows;
}

const other_option& destination_option() {
  return rows[0];
}

const other_option& help_option() {
  return rows[1];
}

const other_option& version_option() {
  return rows[2];
}
