// The ARM's part of a request, completed and checked once every option is
// read: the note's decimals, the scenarios and the index path.
#ifndef LOANCOMPARE_COMMAND_LINE_ARM_REQUEST_H_
#define LOANCOMPARE_COMMAND_LINE_ARM_REQUEST_H_

#include <string>

#include "command_line/command_request.h"

// Completes the ARM of `req`, a request to compare whose options are all
// read and each within its range: the note's first step is the step when
// --first-step is not given, and for the path scenario the index path is
// read from its file (or standard input) into `req.index_path`. Returns
// the one line of the usage error, or "" when the request can be carried
// out. The errors, each naming its option: --index-path without the path
// scenario, or path without --index-path; a rate of -r, -s, -c or
// --first-step with more than 18 decimals where the note's decimals are
// needed (a scenario other than worst, --margin or --floor); a floor (the
// margin when --floor is not given) above the cap; an index path that
// cannot be read, or a line of it that is wrong (with the file and the
// line); and a scenario whose terms are missing (missing_for): every lack
// but the path's index in the order named, before the path is read, and
// the path's index once it is. A standard input that is not needed is
// never read.
std::string complete_arm_request(command_request& req);

#endif  // LOANCOMPARE_COMMAND_LINE_ARM_REQUEST_H_
