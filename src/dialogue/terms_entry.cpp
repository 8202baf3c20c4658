// The six questions that fill the loan terms.
#include "dialogue/terms_entry.h"

void enter_terms(loan_terms& terms, console& con) {
  screen& scr = con.scr;
  keyboard& kbd = con.kbd;
  clrscr(scr);
  screen_write(scr, "Enter loan amount. Note, no commas.\n");
  screen_write(scr, "Example: $90,000 would be just 90000\n");
  // Reading stops at the first character that cannot belong to the number: 90,000 would give 90
  // and leave the comma in the way of the next question.
  scan_double(kbd, &terms.loan);
  screen_write(scr, "Enter fixed interest rate. Example: Enter.07 for 7%\n");
  // Rates are kept as fractions just as typed, with no division by 100 here: 7 would mean 700%.
  scan_double(kbd, &terms.fix_i);
  screen_write(
      scr, "Enter in adjustable interest rate. Example: Enter .045 for 4.5%\n");
  scan_double(kbd, &terms.arm_i_r);
  screen_write(scr,
               "Enter the maximum interst rate jump per year for the "
               "adjustabe rate.\n");
  screen_write(
      scr,
      "Example: a one percentage rate maximum hike per year would be .01\n");
  scan_double(kbd, &terms.jump);
  screen_write(scr, "Enter in the Maximum the Arm rate could increase too.\n");
  screen_write(scr,
               "Example; enter .095 for a maximum interest rate of 9.5%\n");
  scan_double(kbd, &terms.maximum);
  screen_write(scr,
               "Enter the length of loan in months. Note: length for the "
               "adjustable\n");
  screen_write(
      scr, "rate loan must be equal to the length of the fixed rate loan.\n");
  screen_write(scr, "Example: enter 360 for a 30 year loan.\n");
  // Read as a 16-bit count of months, so 32767 is the longest term; zero or less gives the month
  // loop no rows.
  scan_int16(kbd, &terms.length);
}
