// index_path: the text of an index's course, read into the months it gives.
#ifndef LOANCOMPARE_INDEX_PATH_H_
#define LOANCOMPARE_INDEX_PATH_H_

#include <string>
#include <string_view>
#include <vector>

#include "comparison/arm_scenario.h"

// What reading an index path gave: its points, or where and what is wrong.
struct index_path_reading {
  std::vector<index_point> points;  // months strictly increasing; none
                                    // when there is an error
  int line = 0;       // the line that is wrong, from 1; 0 for the whole text
  std::string error;  // what is wrong with it; empty when the text is read
};

// Reads `text`, one `MONTH,INDEX` line a month: MONTH a whole number of
// months from 0 to `term`, each above the one before; INDEX a fraction
// (.0325) or a percent (3.25%), each with an optional sign, at least 0 and
// below 1, with at most 18 decimals as a fraction, held as the decimal
// written (a percent's point moved two places). Spaces and tabs around
// either field are let be. Lines whose first other character is `#` are
// comments; blank lines are skipped; the first line that is neither may be
// a header, when it is not MONTH,INDEX and its first field is some text
// that begins with no digit, sign or point. A line may end in CR LF. The
// faults: "not MONTH,INDEX", "month M outside the term, 0 to T", "month M
// not after month P before it", "index below 0", "index not below 1",
// "index with more than 18 decimals" (each with its line) and "no
// MONTH,INDEX line" (for the whole text).
index_path_reading read_index_path(std::string_view text, int term);

#endif  // LOANCOMPARE_INDEX_PATH_H_
