// Outputs written whole through a temporary file renamed into place, or in
// place where a rename would change what the name is.
#include "console/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "console/signals.h"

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

// The directory part of `path`, with its slash ("" for none), and the
// last name in it.
std::string dir_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
std::string base_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows `path` through symbolic links, as far as they go, to the name
// that opening it for writing would create or open. Returns 0 or an errno.
int final_name(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    char link[PATH_MAX];
    ssize_t n = readlink(target.c_str(), link, sizeof link);
    if (n < 0) {
      // Not a link (EINVAL), or nothing there yet (ENOENT): this name.
      return errno == EINVAL || errno == ENOENT ? 0 : errno;
    }
    if (static_cast<size_t>(n) == sizeof link) {
      return ENAMETOOLONG;
    }
    std::string to(link, static_cast<size_t>(n));
    target = to[0] == '/' ? to : dir_of(target) + to;
  }
  return ELOOP;
}

// Creates a new temporary file beside `name` in the directory `dir_fd`,
// readable by its owner alone until it is finished, and notes it for the
// signal handler. "." + name + ".XXXXXX", or a short name when that would
// be longer than a name may be. Returns the descriptor, or -1 with errno
// set; `temp` holds the name.
int create_temporary(int dir_fd, const std::string& name, std::string& temp) {
  static const char letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string stem =
      name.size() + 8 <= NAME_MAX ? "." + name + "." : ".loancompare.";
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  unsigned long long seed = static_cast<unsigned long long>(now.tv_nsec) ^
                            (static_cast<unsigned long long>(getpid()) << 32);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = stem;
    for (int i = 0; i < 6; ++i) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      temp += letters[(seed >> 33) % (sizeof letters - 1)];
    }
    block_ending_signals();
    int fd = openat(dir_fd, temp.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int error = errno;
    if (fd >= 0) {
      note_temporary_file(dir_fd, temp.c_str());
    }
    unblock_ending_signals();
    if (fd >= 0 || error != EEXIST) {
      errno = error;
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

// Removes the temporary file `temp` of `dir_fd`, or renames it to `name`
// when `error` is 0, and forgets it. Returns the rename's errno, or 0.
int finish_temporary(int dir_fd, const std::string& temp,
                     const std::string& name, int error) {
  block_ending_signals();
  if (error == 0 && renameat(dir_fd, temp.c_str(), dir_fd, name.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    unlinkat(dir_fd, temp.c_str(), 0);
  }
  note_temporary_file(-1, nullptr);
  unblock_ending_signals();
  return error;
}

// What writing whole gave: done (0 or an errno), or the file must be
// written in place because the directory may not be changed.
const int in_place = -1;

// Writes `data` whole over `path` (no link), or as a new file there when
// `old` is null. Returns 0, an errno, or in_place.
int write_whole(const std::string& path, const std::string& data,
                const struct stat* old) {
  std::string name = base_of(path);
  if (name.empty() || name == "." || name == "..") {
    return EISDIR;
  }
  std::string dir = dir_of(path);
  int dir_fd =
      open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) {
    return errno;
  }
  std::string temp;
  int fd = create_temporary(dir_fd, name, temp);
  if (fd < 0) {
    int error = errno;
    close(dir_fd);
    bool locked = error == EACCES || error == EPERM || error == EROFS;
    return old != nullptr && locked ? in_place : error;
  }
  int error = write_all(fd, data);
  mode_t mode = new_file_mode();
  if (old != nullptr) {
    // Owner and group first: a change of owner clears the set-ID bits,
    // which the copy does not keep anyway.
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
      (void)!fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
    mode = old->st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID);
  }
  if (error == 0 && fchmod(fd, mode) != 0) {
    error = errno;
  }
  if (error == 0 && fsync(fd) != 0) {
    error = errno;
  }
  if (close(fd) != 0 && error == 0) {
    error = errno;
  }
  error = finish_temporary(dir_fd, temp, name, error);
  close(dir_fd);
  // A sticky directory lets only the file's owner replace it.
  if (old != nullptr && (error == EPERM || error == EACCES)) {
    return in_place;
  }
  return error;
}

// Truncates the regular file open as `fd` and writes `data` into it.
int write_in_place(int fd, const std::string& data) {
  if (ftruncate(fd, 0) != 0) {
    return errno;
  }
  int error = write_all(fd, data);
  if (error == 0 && fsync(fd) != 0) {
    error = errno;
  }
  return error;
}

}  // namespace

void prepare_outputs() {
  signal(SIGXFSZ, SIG_IGN);
  signal(SIGPIPE, SIG_IGN);
  catch_ending_signals();
}

int write_output(const std::string& path, const std::string& data) {
  if (path == "-") {
    std::fflush(stdout);
    return write_all(STDOUT_FILENO, data);
  }
  if (path.empty()) {
    return ENOENT;
  }
  // Opening without creating or truncating tells what the name is, and
  // whether the process may write it, and changes nothing yet. A FIFO waits
  // here for its reader, as with the shell's `>`.
  int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      return errno;
    }
    // Nothing there yet, or a link to nothing: a new file where the links
    // lead.
    std::string target;
    int error = final_name(path, target);
    if (error != 0) {
      return error;
    }
    error = write_whole(target, data, nullptr);
    return error == in_place ? EACCES : error;
  }
  struct stat st;
  int error = 0;
  if (fstat(fd, &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    error = write_all(fd, data);
  } else {
    error = in_place;
    if (st.st_nlink == 1) {
      std::string target;
      error = final_name(path, target);
      if (error == 0) {
        error = write_whole(target, data, &st);
      }
    }
    if (error == in_place) {
      error = write_in_place(fd, data);
    }
  }
  if (close(fd) != 0 && error == 0) {
    error = errno;
  }
  return error;
}

bool same_output(const std::string& a, const std::string& b) {
  if (a == "-" || b == "-") {
    return a == b;
  }
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  std::string ta, tb;
  if (final_name(a, ta) != 0 || final_name(b, tb) != 0 ||
      base_of(ta) != base_of(tb)) {
    return false;
  }
  std::string da = dir_of(ta), db = dir_of(tb);
  return stat(da.empty() ? "." : da.c_str(), &sa) == 0 &&
         stat(db.empty() ? "." : db.c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string error_text(int error) {
  return std::strerror(error);
}
