// Outputs written whole: through a temporary file renamed into place.
#include "console/output_file.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Writes all of `data` to `fd`. Returns 0, or the errno of the failure.
int write_all(int fd, const std::string& data) {
  const char* at = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = write(fd, at, left);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return n < 0 ? errno : EIO;
    }
    at += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

// The permissions of a new file: 0666 less the process's umask, which can
// only be read by setting it.
mode_t new_file_mode() {
  mode_t mask = umask(022);
  umask(mask);
  return 0666 & ~mask;
}

bool failed(int error, std::string& reason) {
  reason = std::strerror(error);
  return false;
}

}  // namespace

bool write_output(const std::string& path, const std::string& data,
                  std::string& reason) {
  if (path == "-") {
    std::fflush(stdout);
    int error = write_all(STDOUT_FILENO, data);
    return error == 0 || failed(error, reason);
  }
  if (path.empty() || path.back() == '/') {
    return failed(EISDIR, reason);
  }
  // The temporary file stands beside the output, so that the rename stays
  // within one file system: "DIR/.NAME.XXXXXX".
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string pattern = dir + "." + name + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    return failed(errno, reason);
  }
  int error = write_all(fd, data);
  if (error == 0 && fchmod(fd, new_file_mode()) != 0) {
    error = errno;
  }
  if (error == 0 && fsync(fd) != 0) {
    error = errno;
  }
  if (close(fd) != 0 && error == 0) {
    error = errno;
  }
  if (error == 0 && rename(temp.data(), path.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    unlink(temp.data());
    return failed(error, reason);
  }
  return true;
}
