// Outputs written whole through an unnamed file linked into place, or in
// place where a rename would change what the name is.
#include "console/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/resource.h>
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

// A name for a temporary file beside `name`: "." + name + ".XXXXXX", or
// a short one when that would be longer than a name may be. `seed` moves
// on with each name.
std::string temporary_name(const std::string& name, unsigned long long& seed) {
  static const char letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string temp =
      name.size() + 8 <= NAME_MAX ? "." + name + "." : ".loancompare.";
  for (int i = 0; i < 6; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    temp += letters[(seed >> 33) % (sizeof letters - 1)];
  }
  return temp;
}

// A seed for temporary names that differs between processes and runs.
unsigned long long name_seed() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<unsigned long long>(now.tv_nsec) ^
         (static_cast<unsigned long long>(getpid()) << 32);
}

// Creates a new named temporary file beside `name` in the directory
// `dir_fd`, readable by its owner alone until it is finished, and notes it
// for the signal handler. Returns the descriptor, or -1 with errno set;
// `temp` holds the name.
int create_temporary(int dir_fd, const std::string& name, std::string& temp) {
  unsigned long long seed = name_seed();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = temporary_name(name, seed);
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

// Gives the unnamed file open as `fd` the name `name` in `dir_fd`: by its
// descriptor where the process may (AT_EMPTY_PATH needs the capability to
// search any directory on older kernels), else through /proc/self/fd.
// Returns 0 or an errno; ENOENT when neither way is open.
int link_unnamed(int fd, int dir_fd, const char* name) {
  if (linkat(fd, "", dir_fd, name, AT_EMPTY_PATH) == 0) {
    return 0;
  }
  if (errno != ENOENT) {
    return errno;
  }
  char proc[40];
  std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
  return linkat(AT_FDCWD, proc, dir_fd, name, AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                      : errno;
}

// Links the finished unnamed file `fd` in as `name` of `dir_fd`. A new name
// is made at once. An existing one cannot be replaced by a link: the file
// is linked to a temporary name and renamed over it in the next system
// call, with the ending signals blocked and the name noted, so that only a
// SIGKILL between those two calls could leave it. Returns 0 or an errno.
int link_in(int fd, int dir_fd, const std::string& name, bool replace) {
  if (!replace) {
    int error = link_unnamed(fd, dir_fd, name.c_str());
    if (error != EEXIST) {
      return error;
    }
  }
  unsigned long long seed = name_seed();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = temporary_name(name, seed);
    block_ending_signals();
    int error = link_unnamed(fd, dir_fd, temp.c_str());
    if (error == 0) {
      note_temporary_file(dir_fd, temp.c_str());
      if (renameat(dir_fd, temp.c_str(), dir_fd, name.c_str()) != 0) {
        error = errno;
        unlinkat(dir_fd, temp.c_str(), 0);
      }
      note_temporary_file(-1, nullptr);
    }
    unblock_ending_signals();
    if (error != EEXIST) {
      return error;
    }
  }
  return EEXIST;
}

// Whether opening an unnamed file (O_TMPFILE) failed because the file
// system or the kernel cannot make one, rather than for a reason a named
// file would meet too.
bool no_unnamed_files(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// What writing whole gave: done (0 or an errno), or the file must be
// written in place because the directory may not be changed.
const int in_place = -1;
// Or the unnamed file could be made but not named: write it named.
const int named_only = -2;

// Writes `data` to the new file open as `fd`, with the mode, owner and
// group of `old` (the umask's mode when null), and flushes it to disk.
// Returns 0 or an errno.
int fill(int fd, const std::string& data, const struct stat* old) {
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
  return error;
}

// Writes `data` whole as `name` in the directory `dir_fd`, over the file
// `old` there, or as a new file when `old` is null. The new file is made
// without a name, so that nothing is left of it whatever ends the program,
// and linked in once it is complete; where the file system cannot make
// one (or it cannot be named), or `named` is set, it is a named temporary
// file, which the ending signals remove. Returns 0, an errno, in_place or
// named_only.
int write_whole_in(int dir_fd, const std::string& name, const std::string& data,
                   const struct stat* old, bool named) {
  std::string temp;
  int fd = -1;
  if (!named) {
    fd = openat(dir_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    named = fd < 0 && no_unnamed_files(errno);
  }
  if (named) {
    fd = create_temporary(dir_fd, name, temp);
  }
  if (fd < 0) {
    int error = errno;
    bool locked = error == EACCES || error == EPERM || error == EROFS;
    return old != nullptr && locked ? in_place : error;
  }
  int error = fill(fd, data, old);
  if (!named && error == 0) {
    error = link_in(fd, dir_fd, name, old != nullptr);
    if (error == ENOENT) {
      error = named_only;
    }
  }
  if (close(fd) != 0 && error == 0) {
    error = errno;
  }
  if (named) {
    error = finish_temporary(dir_fd, temp, name, error);
  }
  // A sticky directory lets only the file's owner replace it.
  if (old != nullptr && (error == EPERM || error == EACCES)) {
    return in_place;
  }
  return error;
}

// Writes `data` whole over `path` (no link), or as a new file there when
// `old` is null. Returns 0, an errno, or in_place.
int write_whole(const std::string& path, const std::string& data,
                const struct stat* old) {
  std::string name = base_of(path);
  if (name.empty() || name == "." || name == "..") {
    return EISDIR;
  }
  std::string dir = dir_of(path);
  // A directory the process may write or search but not read is open to
  // the calls below all the same: O_PATH asks for no permission on it.
  int dir_fd =
      open(dir.empty() ? "." : dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) {
    return errno;
  }
  int error = write_whole_in(dir_fd, name, data, old, false);
  if (error == named_only) {
    error = write_whole_in(dir_fd, name, data, old, true);
  }
  close(dir_fd);
  return error;
}

// Writes `data` over the regular file open as `fd`, of `size` bytes, in
// place. The room for the new contents is reserved first, so that a full
// file system or a size limit refuses it while the old contents are
// whole; then the new bytes are written over the old and the rest cut
// off. Returns 0 or an errno.
int write_in_place(int fd, const std::string& data, off_t size) {
  off_t length = static_cast<off_t>(data.size());
  rlimit limit;
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(length) > limit.rlim_cur) {
    return EFBIG;
  }
  if (length > 0 && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    return errno;
  }
  if (lseek(fd, 0, SEEK_SET) != 0) {
    return errno;
  }
  int error = write_all(fd, data);
  if (error == 0 && length < size && ftruncate(fd, length) != 0) {
    error = errno;
  }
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
      error = write_in_place(fd, data, st.st_size);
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
