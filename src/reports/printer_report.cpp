#include "reports/printer_report.h"

void printer_column_header(report_stream& prn) {
  report_write(prn, "      |                                |          \n");
  report_write(prn,
               "      |Total accumulated interest lost | Total accumulated "
               "interest lost  \n");
  report_write(prn,
               "Month |when using adjustable rate loan.| when using fixed "
               "rate loan.   \n");
  report_write(prn,
               "_______________________________________________________________"
               "__________\n");
}

void printer_year_header(const loan_terms& terms, run_state& st) {
  report_print(st.prn, "                                YEAR NUMBER %d\n",
               st.year);
  report_print(st.prn,
               "        Your ARM rate is %4.4f %%         Your fixed rate is "
               "%4.4f %%\n",
               st.arm_i * 100, terms.fix_i * 100);
  report_print(st.prn,
               "        Your ARM payment is $%7.2f      Your Fixed payment is "
               "$%7.2f\n",
               st.month_arm, st.month);
}

void printer_row(run_state& st) {
  report_print(st.prn, "%3d   | $%-10.2lf                    | $%-10.2lf\n",
               st.mon, st.total_I_arm, st.total_I_fix);
}
