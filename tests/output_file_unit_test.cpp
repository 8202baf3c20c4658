// write_output and same_output called directly, in a directory of the
// test's own: what each kind of target becomes, the modes and links kept,
// no temporary file left, and the errors.
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/output_file.h"

namespace {

namespace fs = std::filesystem;

// A new empty directory, removed with all in it at the end; while it
// lasts it is also the working directory, for relative names.
struct scratch {
  std::string path;
  fs::path was;
  scratch() {
    std::string pattern = (fs::temp_directory_path() / "output-file-XXXXXX");
    path = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    was = fs::current_path();
    fs::current_path(path);
  }
  ~scratch() {
    fs::current_path(was);
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  std::string operator/(const std::string& name) const {
    return path + "/" + name;
  }
  // The names in the directory, sorted: a temporary file left behind
  // shows here.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const fs::directory_entry& e : fs::directory_iterator(path)) {
      all.push_back(e.path().filename().string());
    }
    std::sort(all.begin(), all.end());
    return all;
  }
};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const std::string& path, const std::string& text, mode_t mode) {
  std::ofstream(path, std::ios::binary) << text;
  ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

struct stat status_of(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st;
}

// The umask, set for as long as it lasts.
struct umask_of {
  mode_t was;
  explicit umask_of(mode_t mask) : was(umask(mask)) {}
  ~umask_of() { umask(was); }
};

using names = std::vector<std::string>;

// A new file gets 0666 less the umask, whatever the umask is.
TEST(OutputFileUnit, ANewFileTakesItsModeFromTheUmask) {
  for (mode_t mask : {022, 077, 002, 0}) {
    scratch dir;
    umask_of set(mask);
    ASSERT_EQ(write_output(dir / "new.csv", "a,b\r\n"), 0);
    EXPECT_EQ(contents(dir / "new.csv"), "a,b\r\n");
    EXPECT_EQ(status_of(dir / "new.csv").st_mode & 07777, 0666 & ~mask)
        << std::oct << mask;
    EXPECT_EQ(dir.names(), names{"new.csv"});
  }
  // A relative name is in the working directory.
  scratch dir;
  ASSERT_EQ(write_output("rel.txt", "x"), 0);
  EXPECT_EQ(contents(dir / "rel.txt"), "x");
}

// A regular file with one link is replaced by a new one renamed over it:
// another inode with the old mode, less the set-ID bits, and nothing else
// left in the directory. A reader holding the old file keeps the old text.
TEST(OutputFileUnit, ARegularFileIsReplacedWhole) {
  const struct {
    mode_t before, after;
  } cases[] = {{0644, 0644},  {0600, 0600},  {0604, 0604},
               {04755, 0755}, {02770, 0770}, {01644, 01644}};
  for (const auto& c : cases) {
    scratch dir;
    umask_of set(077);
    put(dir / "t.csv", "old contents", c.before);
    ino_t old_inode = status_of(dir / "t.csv").st_ino;
    int reader = open((dir / "t.csv").c_str(), O_RDONLY);
    ASSERT_EQ(write_output(dir / "t.csv", "new"), 0);
    struct stat st = status_of(dir / "t.csv");
    EXPECT_NE(st.st_ino, old_inode);
    EXPECT_EQ(st.st_mode & 07777, c.after) << std::oct << c.before;
    EXPECT_EQ(contents(dir / "t.csv"), "new");
    char held[32] = {};
    EXPECT_EQ(read(reader, held, sizeof held), 12);
    EXPECT_STREQ(held, "old contents");
    close(reader);
    EXPECT_EQ(dir.names(), names{"t.csv"});
  }
}

// A symbolic link is followed: the file it names is replaced, the link
// stays a link; a link to nothing yet makes the file where it points.
TEST(OutputFileUnit, SymbolicLinksAreFollowed) {
  scratch dir;
  fs::create_directory(dir / "sub");
  put(dir / "sub/real.txt", "old", 0640);
  ASSERT_EQ(symlink("sub/real.txt", (dir / "link").c_str()), 0);
  ASSERT_EQ(symlink("link", (dir / "link2").c_str()), 0);
  ASSERT_EQ(write_output(dir / "link2", "through two links"), 0);
  EXPECT_TRUE(S_ISLNK(status_of(dir / "link").st_mode));
  EXPECT_TRUE(S_ISLNK(status_of(dir / "link2").st_mode));
  EXPECT_EQ(contents(dir / "sub/real.txt"), "through two links");
  EXPECT_EQ(status_of(dir / "sub/real.txt").st_mode & 07777, 0640u);
  EXPECT_EQ(dir.names(), (names{"link", "link2", "sub"}));

  ASSERT_EQ(symlink("sub/later.txt", (dir / "dangling").c_str()), 0);
  ASSERT_EQ(write_output(dir / "dangling", "made"), 0);
  EXPECT_TRUE(S_ISLNK(status_of(dir / "dangling").st_mode));
  EXPECT_EQ(contents(dir / "sub/later.txt"), "made");
  std::vector<std::string> in_sub;
  for (const fs::directory_entry& e : fs::directory_iterator(dir / "sub")) {
    in_sub.push_back(e.path().filename().string());
  }
  std::sort(in_sub.begin(), in_sub.end());
  EXPECT_EQ(in_sub, (names{"later.txt", "real.txt"}));
}

// What a rename would turn into another thing is written in place: a file
// with two names keeps both, a FIFO and a device are written straight into.
TEST(OutputFileUnit, LinkedFilesFifosAndDevicesAreWrittenInPlace) {
  scratch dir;
  put(dir / "a", "a longer old text", 0644);
  ASSERT_EQ(link((dir / "a").c_str(), (dir / "b").c_str()), 0);
  ino_t inode = status_of(dir / "a").st_ino;
  ASSERT_EQ(write_output(dir / "b", "short"), 0);
  EXPECT_EQ(status_of(dir / "a").st_ino, inode);
  EXPECT_EQ(status_of(dir / "b").st_ino, inode);
  EXPECT_EQ(contents(dir / "a"), "short");
  EXPECT_EQ(dir.names(), (names{"a", "b"}));

  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Held open for reading and writing here, so that opening it to write
  // does not wait for a reader.
  int fifo = open((dir / "fifo").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fifo, 0);
  ASSERT_EQ(write_output(dir / "fifo", "through the fifo"), 0);
  char got[64] = {};
  EXPECT_EQ(read(fifo, got, sizeof got), 16);
  EXPECT_STREQ(got, "through the fifo");
  close(fifo);
  EXPECT_TRUE(S_ISFIFO(status_of(dir / "fifo").st_mode));

  EXPECT_EQ(write_output("/dev/null", "gone"), 0);
  EXPECT_TRUE(S_ISCHR(status_of("/dev/null").st_mode));
  EXPECT_EQ(dir.names(), (names{"a", "b", "fifo"}));
}

// "-" is standard output, its failures the errno of the write.
TEST(OutputFileUnit, DashIsStandardOutput) {
  std::fflush(stdout);
  int saved = dup(STDOUT_FILENO);
  FILE* caught = std::tmpfile();
  dup2(fileno(caught), STDOUT_FILENO);
  int written = write_output("-", "to standard output\n");
  int full = open("/dev/full", O_WRONLY);
  dup2(full, STDOUT_FILENO);
  int failed = write_output("-", "no room");
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(full);
  std::rewind(caught);
  char got[64] = {};
  size_t n = std::fread(got, 1, sizeof got, caught);
  std::fclose(caught);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(std::string(got, n), "to standard output\n");
  EXPECT_EQ(failed, ENOSPC);
}

// Targets that cannot be written give their errno, and change nothing.
TEST(OutputFileUnit, ErrorsAreReportedAndChangeNothing) {
  scratch dir;
  fs::create_directory(dir / "d");
  put(dir / "plain", "kept", 0644);
  ASSERT_EQ(symlink("loop2", (dir / "loop1").c_str()), 0);
  ASSERT_EQ(symlink("loop1", (dir / "loop2").c_str()), 0);
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {dir / "d", EISDIR},
      {dir / "d/.", EISDIR},
      {dir / "d/..", EISDIR},
      {dir / "d/", EISDIR},
      {dir / "none/t.csv", ENOENT},
      {"", ENOENT},
      {dir / "plain/t.csv", ENOTDIR},
      {dir / "loop1", ELOOP},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(write_output(c.path, "data"), c.error) << c.path;
  }
  EXPECT_EQ(contents(dir / "plain"), "kept");
  EXPECT_EQ(dir.names(), (names{"d", "loop1", "loop2", "plain"}));
  EXPECT_TRUE(fs::is_empty(dir / "d"));
}

// A write that fails part way, here past the file size limit, leaves the
// old file as it was, or no new one, and no temporary file. In a child, so
// that the limit ends with it.
TEST(OutputFileUnit, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  scratch dir;
  put(dir / "old.csv", "old", 0644);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string big(100, 'x');
    bool both = write_output(dir / "old.csv", big) == EFBIG &&
                write_output(dir / "new.csv", big) == EFBIG;
    _exit(both ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(contents(dir / "old.csv"), "old");
  EXPECT_EQ(dir.names(), names{"old.csv"});
}

// Where the process may not change the directory, or not write the file,
// as a user without privileges meets it: a writable file in a locked
// directory is written in place, a file it may not write is refused.
// Run in a child as the unprivileged user "nobody" when the test runs as
// root, whom no permission stops.
TEST(OutputFileUnit, PermissionsDecideBetweenInPlaceAndRefusal) {
  scratch dir;
  ASSERT_EQ(chmod(dir.path.c_str(), 0755), 0);
  fs::create_directory(dir / "locked");
  put(dir / "locked/open.txt", "old text", 0666);
  put(dir / "locked/closed.txt", "kept", 0644);
  ino_t inode = status_of(dir / "locked/open.txt").st_ino;
  auto checks = [&]() {
    // Each failure is one bit of the result.
    int failed = 0;
    failed |= write_output(dir / "locked/open.txt", "new") != 0 ? 1 : 0;
    failed |= write_output(dir / "locked/closed.txt", "x") != EACCES ? 2 : 0;
    failed |= write_output(dir / "locked/new.txt", "x") != EACCES ? 4 : 0;
    return failed;
  };
  if (geteuid() == 0) {
    // The files and their directory belong to another user than nobody.
    ASSERT_EQ(chown((dir / "locked/closed.txt").c_str(), 0, 0), 0);
    ASSERT_EQ(chown((dir / "locked").c_str(), 0, 0), 0);
    ASSERT_EQ(chmod((dir / "locked").c_str(), 0755), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      bool dropped = setgroups(0, nullptr) == 0 && setgid(65534) == 0 &&
                     setuid(65534) == 0;
      _exit(dropped ? checks() : 8);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  } else {
    ASSERT_EQ(chmod((dir / "locked/closed.txt").c_str(), 0444), 0);
    ASSERT_EQ(chmod((dir / "locked").c_str(), 0555), 0);
    EXPECT_EQ(checks(), 0);
    ASSERT_EQ(chmod((dir / "locked").c_str(), 0755), 0);
  }
  EXPECT_EQ(contents(dir / "locked/open.txt"), "new");
  EXPECT_EQ(status_of(dir / "locked/open.txt").st_ino, inode);
  EXPECT_EQ(contents(dir / "locked/closed.txt"), "kept");
  std::vector<std::string> in_locked;
  for (const fs::directory_entry& e : fs::directory_iterator(dir / "locked")) {
    in_locked.push_back(e.path().filename().string());
  }
  std::sort(in_locked.begin(), in_locked.end());
  EXPECT_EQ(in_locked, (names{"closed.txt", "open.txt"}));
}

// Two outputs are the same file when their names lead to one directory
// entry or one existing file, links followed.
TEST(OutputFileUnit, SameOutputFollowsNamesToTheFile) {
  scratch dir;
  fs::create_directory(dir / "sub");
  put(dir / "a", "", 0644);
  put(dir / "b", "", 0644);
  ASSERT_EQ(link((dir / "a").c_str(), (dir / "hard").c_str()), 0);
  ASSERT_EQ(symlink("a", (dir / "soft").c_str()), 0);
  ASSERT_EQ(symlink("sub/later", (dir / "dangling").c_str()), 0);
  ASSERT_EQ(symlink("sub", (dir / "subdir").c_str()), 0);
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {"-", "-", true},
      {"-", "a", false},
      {"a", "-", false},
      {"a", "a", true},
      {"a", "./a", true},
      {"a", dir / "a", true},
      {"a", "sub/../a", true},
      {"a", "b", false},
      {"a", "hard", true},
      {"soft", "a", true},
      {"soft", "hard", true},
      {"soft", "b", false},
      // Neither there yet: the same name in the same directory.
      {"new", "./new", true},
      {"new", "sub/../new", true},
      {"new", "sub/new", false},
      {"new", "other", false},
      {"dangling", "sub/later", true},
      {"subdir/later", "sub/later", true},
      {"dangling", "later", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(same_output(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(same_output(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
}

}  // namespace
