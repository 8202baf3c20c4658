// What the terminfo database says about a terminal type.
#ifndef LOANCOMPARE_CONSOLE_TERMINFO_H_
#define LOANCOMPARE_CONSOLE_TERMINFO_H_

#include <string>

// The bytes that blank the screen of the terminal type named `term` and
// put the cursor at its top-left corner: its `clear` capability, without
// padding. Empty when `term` is null or empty, when terminfo does not know
// the type or cannot drive it (a generic or hardcopy type such as "dumb"),
// and when the type has no `clear`. `fd` is the terminal the bytes are for.
std::string terminfo_clear(const char* term, int fd);

// `capability` as sent to the terminal: with the padding delays ("$<50>",
// "$<5*/>") taken out. Delays only matter to hardware terminals on slow
// serial lines, which ask for flow control instead when they can.
std::string without_padding(const char* capability);

#endif  // LOANCOMPARE_CONSOLE_TERMINFO_H_
