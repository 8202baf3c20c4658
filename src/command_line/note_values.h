// The values of the ARM's note and of the scenarios it is weighed in, each
// read from its text into the request: the index, the margin, the floor,
// the rounding and its step, the scenarios' names and the index path's
// file. Each reader is a term row's: false, with the words that follow the
// quoted value in the message in `problem`, when `text` is no such value.
#ifndef LOANCOMPARE_COMMAND_LINE_NOTE_VALUES_H_
#define LOANCOMPARE_COMMAND_LINE_NOTE_VALUES_H_

#include <string>

#include "command_line/command_request.h"

// The index at the start: any fraction from 0 up to 1, or a percent
// (3.25%), held as the decimal written.
bool read_index(const char* text, command_request& req, std::string& problem);

// The margin, and the floor: a rate as the others (0, or from 0.0000002
// up to 1), a fraction or a percent, held as the decimal written.
bool read_margin(const char* text, command_request& req, std::string& problem);
bool read_floor(const char* text, command_request& req, std::string& problem);

// The multiple index + margin is rounded to: above 0 and below 1, a
// fraction (.00125) or a percent (.125%), held as the decimal written.
bool read_round_to(const char* text, command_request& req,
                   std::string& problem);

// How index + margin is rounded: one of rounding_names.
bool read_rounding(const char* text, command_request& req,
                   std::string& problem);
extern const char* const rounding_names[];  // ended by a null

// The scenarios: names "worst,best", each one of scenario_names once.
bool read_scenarios(const char* text, command_request& req,
                    std::string& problem);
extern const char* const scenario_names[];  // ended by a null

// The file of the index's course for the path scenario, read once every
// option is known (arm_request.h): any name but the empty one.
bool read_index_path_file(const char* text, command_request& req,
                          std::string& problem);

#endif  // LOANCOMPARE_COMMAND_LINE_NOTE_VALUES_H_
