// The options that are neither a term nor an output, one row each: the
// printer's destination, the help and the version.
#ifndef LOANCOMPARE_COMMAND_LINE_OTHER_OPTIONS_H_
#define LOANCOMPARE_COMMAND_LINE_OTHER_OPTIONS_H_

#include <span>

// One option given as --name[=VALUE] or -letter [VALUE].
struct other_option {
  const char* name;        // the long option: "destination"
  char letter;             // the short option: 'd'
  const char* value_name;  // the value it requires, or null for none
  const char* help;        // the help line's text, after the option
  // The values it takes, when they are a fixed list, ended by a null; null
  // for any value. Shell completion offers them.
  const char* const* choices = nullptr;
};

// Every such option, in the order getopt is given them.
std::span<const other_option> other_options();

// The rows of other_options() that the option reader acts on by name.
const other_option& destination_option();
const other_option& help_option();
const other_option& version_option();

#endif  // LOANCOMPARE_COMMAND_LINE_OTHER_OPTIONS_H_
