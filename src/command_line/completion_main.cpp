// Writes the bash completion script of loancompare's command line, from
// the option rows, to the file named by its one argument.
#include <fstream>
#include <iostream>

#include "command_line/completion_script.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: completion FILE\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << bash_completion_script(term_options(), output_options(),
                                other_options());
  out.close();
  if (!out) {
    std::cerr << "completion: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
