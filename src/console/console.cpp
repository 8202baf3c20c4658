// The console on the standard streams and the lp spooler.
#include "console/console.h"

#include <unistd.h>

void console_on_std(console& con) {
  ignore_broken_pipes();
  screen_on(con.scr, stdout);
  keyboard_on_fd(con.kbd, STDIN_FILENO, stdout);
  con.printer = printer_device{};
}
