// write_output where the place is awkward: folders an unprivileged user
// may write or search but not list, and a file system with no room left.
// Each case runs in a child, which may become the user nobody or take a
// mount namespace of its own, and reports what it got in its exit status.
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "console/output_file.h"

namespace {

namespace fs = std::filesystem;

const uid_t nobody = 65534;
const gid_t nogroup = 65534;

// A new empty directory of mode 0755 (so that nobody may reach what is
// made in it), removed with all in it at the end.
struct place {
  std::string path;
  place() {
    std::string pattern = (fs::temp_directory_path() / "output-place-XXXXXX");
    path = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    chmod(path.c_str(), 0755);
  }
  ~place() {
    std::error_code ignored;
    for (const auto& e : fs::recursive_directory_iterator(path, ignored)) {
      if (e.is_directory(ignored)) {
        chmod(e.path().c_str(), 0700);
      }
    }
    fs::remove_all(path, ignored);
  }
  std::string operator/(const std::string& name) const {
    return path + "/" + name;
  }
};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> all;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    all.push_back(e.path().filename().string());
  }
  std::sort(all.begin(), all.end());
  return all;
}

ino_t inode_of(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Runs `work` in a child and returns its exit status, or -1 when it did not
// exit.
int in_child(const std::function<int()>& work) {
  pid_t child = fork();
  if (child == 0) {
    _exit(work());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

// Folders that may be written or searched but not listed, as the user
// nobody meets them (or, not as root, as their owner): every output that
// the folder's permissions allow is written, whole where the name may be
// replaced, in place where it may not, and nothing else is left there.
TEST(OutputFilePlaces, FoldersThatCannotBeListed) {
  enum class before { none, own_file, others_file, two_links };
  enum class after { refused, whole, in_place };
  const struct {
    const char* name;
    mode_t mode;
    bool others;       // the folder belongs to root, not to the writer
    before target;     // what stands at the name before
    bool from_inside;  // written by a relative name from the folder
    after result;
  } cases[] = {
      {"0333 new file", 0333, false, before::none, false, after::whole},
      {"0333 replaced", 0333, false, before::own_file, false, after::whole},
      {"0333 two links", 0333, false, before::two_links, false,
       after::in_place},
      {"1733 new file", 01733, true, before::none, false, after::whole},
      {"1733 own file replaced", 01733, true, before::own_file, false,
       after::whole},
      {"1733 another's file in place", 01733, true, before::others_file, false,
       after::in_place},
      {"0711 another's file in place", 0711, true, before::others_file, false,
       after::in_place},
      {"0711 new file refused", 0711, true, before::none, false,
       after::refused},
      {"0111 own file in place", 0111, false, before::own_file, false,
       after::in_place},
      {"0111 new file refused", 0111, false, before::none, false,
       after::refused},
      {"0300 working directory, new file", 0300, false, before::none, true,
       after::whole},
      {"0300 working directory, replaced", 0300, false, before::own_file, true,
       after::whole},
  };
  const bool root = geteuid() == 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.others && !root) {
      continue;  // a folder of another user needs root to make
    }
    place top;
    std::string dir = top / "d";
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    std::string file = dir + "/t.csv";
    std::vector<std::string> expected = {};
    if (c.target != before::none) {
      std::ofstream(file) << "an older table\n";
      chmod(file.c_str(), c.target == before::others_file ? 0666 : 0644);
      expected.push_back("t.csv");
      if (c.target == before::two_links) {
        ASSERT_EQ(link(file.c_str(), (dir + "/u.csv").c_str()), 0);
        expected.push_back("u.csv");
      }
      if (root && c.target != before::others_file) {
        ASSERT_EQ(chown(file.c_str(), nobody, nogroup), 0);
      }
    } else if (c.result != after::refused) {
      expected.push_back("t.csv");
    }
    if (root && !c.others) {
      ASSERT_EQ(chown(dir.c_str(), nobody, nogroup), 0);
    }
    ASSERT_EQ(chmod(dir.c_str(), c.mode), 0);
    ino_t inode = inode_of(file);
    int got = in_child([&] {
      if (root && (setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 ||
                   setuid(nobody) != 0)) {
        return 255;
      }
      if (c.from_inside && chdir(dir.c_str()) != 0) {
        return 254;
      }
      return write_output(c.from_inside ? "t.csv" : file, "a,b\r\n");
    });
    EXPECT_EQ(got, c.result == after::refused ? EACCES : 0)
        << "errno " << got << ": " << error_text(got);
    ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
    if (c.result == after::refused) {
      EXPECT_FALSE(fs::exists(file));
    } else {
      EXPECT_EQ(contents(file), "a,b\r\n");
    }
    if (c.result == after::whole && c.target != before::none) {
      EXPECT_NE(inode_of(file), inode);
    }
    if (c.result == after::in_place) {
      EXPECT_EQ(inode_of(file), inode);
    }
    if (c.target == before::two_links) {
      EXPECT_EQ(contents(dir + "/u.csv"), "a,b\r\n");
    }
    EXPECT_EQ(names_in(dir), expected);
  }
}

// A file with two links is written in place; on a full file system the
// room for a longer text is refused first (ENOSPC) and the old contents
// stay whole, a shorter text fits, and once there is room the longer one
// is written, both names still one file. A file with one link is left as
// it was too, with nothing beside it. On a tmpfs of sixteen pages, in a
// mount namespace of the child's own.
TEST(OutputFilePlaces, AFullFileSystemLeavesTheOldContents) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "mounting a small file system needs root";
  }
  place top;
  const std::string old(12288, 'o'), longer(40000, 'n'), shorter = "short\n";
  int got = in_child([&] {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", top.path.c_str(), "tmpfs", 0, "size=64k") != 0) {
      return 100;
    }
    std::string a = top / "a", b = top / "b", single = top / "single";
    std::ofstream(a) << old;
    std::ofstream(single) << old;
    if (link(a.c_str(), b.c_str()) != 0) {
      return 101;
    }
    ino_t inode = inode_of(a);
    // Fill what is left.
    int fill = open((top / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    std::string page(4096, 'f');
    while (write(fill, page.data(), page.size()) > 0) {
    }
    int failed = 0;
    auto check = [&](bool ok, int number) {
      failed = failed == 0 && !ok ? number : failed;
    };
    check(write_output(b, longer) == ENOSPC, 1);
    check(contents(a) == old && contents(b) == old, 2);
    check(write_output(single, longer) == ENOSPC, 3);
    check(contents(single) == old, 4);
    check(write_output(b, shorter) == 0 && contents(a) == shorter, 5);
    if (ftruncate(fill, 0) != 0) {
      return 102;
    }
    close(fill);
    check(write_output(a, longer) == 0, 6);
    check(contents(a) == longer && contents(b) == longer, 7);
    check(inode_of(a) == inode && inode_of(b) == inode, 8);
    check(names_in(top.path) ==
              std::vector<std::string>{"a", "b", "filler", "single"},
          9);
    return failed;
  });
  EXPECT_EQ(got, 0) << "100-102: the file system could not be made; else "
                       "the number of the first failed check";
}

}  // namespace
