// Terms as people write them (--years, --hybrid, --caps, points), worked
// out together with the explicit terms once every option is read.
#ifndef LOANCOMPARE_COMMAND_LINE_WRITTEN_TERMS_H_
#define LOANCOMPARE_COMMAND_LINE_WRITTEN_TERMS_H_

#include <string>
#include <vector>

#include "command_line/command_request.h"

// Whether the required term whose long name is `name` is given by a form
// of `req.written`: --months by --years, --step and --cap by --caps.
bool written_supplies(const command_request& req, const std::string& name);

// Puts the written forms of `req.written` into `req.terms`: the term from
// --years, the schedule from --hybrid, the steps and the cap (the starting
// rate plus the life cap, in exact decimal, turned into a double once)
// from --caps, and each loan's points (that percent of the amount, rounded
// half up to the cent in exact decimal, added to its costs). `given` holds
// the long names of the terms given explicitly. False, with the usage
// error's line in `error`, when a form and an explicit term say different
// things (the same value is no fault), when --years comes with --months,
// or when a result is out of its range.
bool settle_written_terms(command_request& req,
                          const std::vector<std::string>& given,
                          std::string& error);

#endif  // LOANCOMPARE_COMMAND_LINE_WRITTEN_TERMS_H_
