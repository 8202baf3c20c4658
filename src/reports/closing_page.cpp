// The closing page of a printout: the order form.
#include "reports/closing_page.h"

#include <cstdio>
#include <cstring>

namespace {

const unsigned char page_eject = 12;

// An order line: `item`, a run of dashes, `price` in parentheses and an
// amount blank, which stands at columns 63 to 73 like every other blank on
// the form. The line ends in `ending`.
void order_line(report_stream& prn, const char* item, const char* price,
                const char* ending) {
  int dashes = 57 - static_cast<int>(std::strlen(item) + std::strlen(price));
  if (dashes < 3) {
    dashes = 3;
  }
  char line[160];
  std::snprintf(line, sizeof line, "%s %.*s (%s) ___________%s", item, dashes,
                "----------------------------------------------------------",
                price, ending);
  report_write(prn, line);
}

}  // namespace

void closing_page(report_stream& prn) {
  printer_put(prn, page_eject);
  report_write(prn,
               "This is shareware. If you use it, please register with the "
               "form below.\n");
  report_write(prn,
               " ------ORDER FROM-------------ORDER FORM-------------ORDER "
               "FORM--------\n\n");
  report_write(prn, "Mail to, and checks payable to:\n");
  report_write(prn,
               "Loancompare Software, P.O. Box 0000, Anytown, ST 00000\n\n");
  order_line(prn, "loancompare version " LOANCOMPARE_VERSION,
             "registration $15.00", "\n\n");
  report_write(prn, "Other software for sale:\n\n");
  order_line(prn, "Household budget worksheet version 2.1", "$12.00", "\n");
  order_line(prn, "Savings goal tracker version 1.4", "$10.00", "\n");
  report_write(prn,
               "                                               "
               "Postage ($3.00)___________\n\n");
  report_write(prn, "\t\t\t\t\t       TOTAL:        $___________\n\n");
  report_write(prn, "Your address is:\n");
  report_write(prn, "Name:___________________________________________\n");
  report_write(prn, "Company:_________________________________________\n");
  report_write(prn, "Adddress:________________________________________\n");
  report_write(prn, "         ________________________________________\n");
  printer_put(prn, page_eject);
}
