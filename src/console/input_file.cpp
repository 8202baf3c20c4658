// Reading a whole input with read(2), through every interruption.
#include "console/input_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

// Collects the input block by block until a read returns nothing; after a failure `text` still
// holds the blocks before it.
int read_input(const std::string& path, std::string& text, size_t limit) {
  text.clear();
  bool standard_input = path == "-";
  int fd = STDIN_FILENO;
  if (!standard_input) {
    do {
      fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      return errno;
    }
  }
  int error = 0;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      // Saved at once, since close() below may change errno.
      error = errno;
      break;
    }
    if (n == 0) {
      break;
    }
    // `text` never outgrows `limit`, so the subtraction cannot wrap: with limit 10 and 8 bytes
    // held, 2 more fit and 3 are refused whole.
    if (static_cast<size_t>(n) > limit - text.size()) {
      error = EFBIG;
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  if (!standard_input) {
    close(fd);
  }
  return error;
}
