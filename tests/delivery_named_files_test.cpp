// The command line's files: what a FILE names is never destroyed (a
// device, a FIFO or a link is written through, an existing file keeps
// what cp keeps), and two outputs never share a file.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "command_line_words.h"
#include "command_output.h"
#include "delivery_files.h"
#include "run_program.h"

namespace {

struct stat stat_of(const std::string& path, bool follow = true) {
  struct stat st = {};
  if (follow) {
    stat(path.c_str(), &st);
  } else {
    lstat(path.c_str(), &st);
  }
  return st;
}

// Runs as the unprivileged user nobody, from a copy of the program that
// nobody may run, when the tests run as root; allowed to read and search
// any directory (but to write none) for what else the program loads from
// the build tree, as a build for another kind of machine loads its
// libraries.
const strings nobody_wrapper = {"setpriv",
                                "--reuid=nobody",
                                "--regid=nogroup",
                                "--clear-groups",
                                "--inh-caps=+dac_read_search",
                                "--ambient-caps=+dac_read_search"};
struct as_nobody {
  temp_dir bin;
  program_options options;
  as_nobody() {
    options.wrapper = nobody_wrapper;
    options.program = bin.file("loancompare");
    std::filesystem::copy_file(built_program(), options.program);
    chmod(bin.path.c_str(), 0755);
    chmod(options.program.c_str(), 0755);
  }
};

uid_t nobody_uid() {
  return getpwnam("nobody")->pw_uid;
}
gid_t nogroup_gid() {
  return getgrnam("nogroup")->gr_gid;
}

// A device node, a FIFO and links are written through, never replaced.
TEST(OutputFile, NonRegularTargetsAreWrittenInto) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "making a device node needs root";
  }
  temp_dir dir;
  chmod(dir.path.c_str(), 0700);
  const std::string csv = example_csv();

  // A character device: the null device's numbers, 1 and 3.
  std::string node = dir.file("node");
  ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  // A FIFO whose reader takes everything written into it.
  std::string fifo = dir.file("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string got;
  std::thread reader([&] {
    int fd = open(fifo.c_str(), O_RDONLY);
    char buf[65536];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
      got.append(buf, static_cast<size_t>(n));
    }
    close(fd);
  });
  // Links: to a file, to nothing yet, to a directory.
  write_file(dir.file("real.csv"), "an older table\n");
  symlink("real.csv", dir.file("link.csv").c_str());
  symlink("new.csv", dir.file("dangling.csv").c_str());
  std::filesystem::create_directory(dir.file("sub"));
  symlink("sub", dir.file("to_dir").c_str());

  const struct {
    const char* name;
    int status;
    const char* reason;
  } cases[] = {
      {"node", 0, nullptr},
      {"fifo", 0, nullptr},
      {"link.csv", 0, nullptr},
      {"dangling.csv", 0, nullptr},
      {"to_dir", 1, "Is a directory"},
  };
  for (const auto& c : cases) {
    std::string path = dir.file(c.name);
    program_run run = run_with(with(example_options, {"--csv=" + path}));
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.err, c.reason == nullptr ? ""
                                           : "loancompare: cannot write '" +
                                                 path + "': " + c.reason + "\n")
        << c.name;
  }
  reader.join();

  struct stat st = stat_of(node, false);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(st.st_rdev, makedev(1, 3));
  EXPECT_TRUE(S_ISFIFO(stat_of(fifo, false).st_mode));
  EXPECT_EQ(got, csv);
  for (const char* link : {"link.csv", "dangling.csv", "to_dir"}) {
    EXPECT_TRUE(S_ISLNK(stat_of(dir.file(link), false).st_mode)) << link;
  }
  EXPECT_EQ(read_file(dir.file("real.csv")), csv);
  EXPECT_EQ(read_file(dir.file("new.csv")), csv);
  EXPECT_TRUE(names_in(dir.file("sub")).empty());
  EXPECT_EQ(
      names_in(dir.path),
      (std::set<std::string>{"node", "fifo", "real.csv", "link.csv",
                             "dangling.csv", "new.csv", "sub", "to_dir"}));
}

// What an existing file keeps, held against what cp does when it copies
// onto that file, for the same user.
TEST(OutputFile, AnExistingFileKeepsWhatCpKeeps) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "files of other owners need root";
  }
  const std::string csv = example_csv();
  as_nobody nobody;
  enum user { root, ordinary };
  const struct {
    const char* name;
    user who;
    mode_t mode;
    bool owned_by_nobody;
    bool second_link;
    bool dir_writable;  // by the user who writes
    mode_t dir_mode;
  } cases[] = {
      {"mode 600 owned by nobody", root, 0600, true, false, true, 0755},
      {"two hard links", root, 0640, false, true, true, 0755},
      {"0444 as an ordinary user", ordinary, 0444, true, false, true, 0755},
      {"writable file in an unwritable directory", ordinary, 0644, true, false,
       false, 0755},
      {"set-user-ID bit", ordinary, 04755, true, false, true, 0755},
      // Writable, but only its owner may replace it: rewritten in place.
      {"another's file in a sticky directory", ordinary, 0666, false, false,
       false, 01777},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir dir;
    chmod(dir.path.c_str(), 0755);
    // The same file twice: one for the program, one for cp.
    std::string source = dir.file("source.csv");
    write_file(source, csv);
    chmod(source.c_str(), 0644);
    std::string target[2];
    for (int k = 0; k < 2; ++k) {
      std::string sub = dir.file(k == 0 ? "ours" : "cps");
      std::filesystem::create_directory(sub);
      target[k] = sub + "/table.csv";
      write_file(target[k], "an older table\n");
      if (c.second_link) {
        link(target[k].c_str(), (sub + "/other.csv").c_str());
      }
      if (c.owned_by_nobody) {
        chown(target[k].c_str(), nobody_uid(), nogroup_gid());
      }
      chmod(target[k].c_str(), c.mode);
      if (c.who == ordinary && c.dir_writable) {
        chown(sub.c_str(), nobody_uid(), nogroup_gid());
      }
      chmod(sub.c_str(), c.dir_mode);
    }
    program_options options =
        c.who == ordinary ? nobody.options : program_options{};
    program_run ours =
        run_with(with(example_options, {"--csv=" + target[0]}), options);
    std::string cp = "cp '" + source + "' '" + target[1] + "' 2>&1";
    if (c.who == ordinary) {
      for (auto word = nobody_wrapper.rbegin(); word != nobody_wrapper.rend();
           ++word) {
        cp = *word + " " + cp;
      }
    }
    // cp's words in English, whatever the locale, to be held against the
    // program's (which speaks English only).
    cp = "LC_ALL=C " + cp;
    int cp_status;
    std::string cp_said = output_of(cp, &cp_status);
    EXPECT_EQ(ours.status == 0, cp_status == 0) << ours.err << cp_said;
    if (cp_status != 0) {
      EXPECT_NE(cp_said.find("Permission denied"), std::string::npos);
      EXPECT_EQ(ours.err, "loancompare: cannot write '" + target[0] +
                              "': Permission denied\n");
    }
    struct stat mine = stat_of(target[0]), theirs = stat_of(target[1]);
    EXPECT_EQ(mine.st_mode, theirs.st_mode);
    EXPECT_EQ(mine.st_uid, theirs.st_uid);
    EXPECT_EQ(mine.st_gid, theirs.st_gid);
    EXPECT_EQ(mine.st_nlink, theirs.st_nlink);
    EXPECT_EQ(read_file(target[0]), read_file(target[1]));
    if (c.second_link) {
      EXPECT_EQ(read_file(dir.file("ours/other.csv")),
                read_file(dir.file("cps/other.csv")));
    }
    EXPECT_EQ(names_in(dir.file("ours")), names_in(dir.file("cps")));
  }
}

// Two outputs that would write one file are a usage error, and nothing is
// written.
TEST(OutputFile, OneFileNamedTwiceIsAUsageError) {
  temp_dir dir;
  std::filesystem::create_directory(dir.file("d"));
  write_file(dir.file("linked"), "old\n");
  link(dir.file("linked").c_str(), dir.file("other").c_str());
  symlink("x", dir.file("to_x").c_str());
  const std::string x = dir.file("x");
  const struct {
    strings outputs;
    std::string message;
  } cases[] = {
      {{"--csv=" + x, "--chart=" + x},
       "--csv '" + x + "' and --chart '" + x + "' name the same file"},
      {{"--csv=" + x, "--chart=" + dir.file("./x")},
       "--csv '" + x + "' and --chart '" + dir.file("./x") +
           "' name the same file"},
      {{"--chart=" + dir.file("d/../x"), "--printout=" + x},
       "--chart '" + dir.file("d/../x") + "' and --printout '" + x +
           "' name the same file"},
      {{"--csv=" + dir.file("linked"), "--printout=" + dir.file("other")},
       "--csv '" + dir.file("linked") + "' and --printout '" +
           dir.file("other") + "' name the same file"},
      {{"--chart=" + dir.file("to_x"), "-P" + x},
       "--chart '" + dir.file("to_x") + "' and --printout '" + x +
           "' name the same file"},
      {{"--csv=-", "--chart=-"},
       "--csv and --chart both write to standard output"},
      {{"-S", "--csv"}, "--summary and --csv both write to standard output"},
      {{"-S", "--printout=-"},
       "--summary and --printout both write to standard output"},
      // Named in the order the outputs are written, whatever the order
      // given: the chart before the JSON, the printout last.
      {{"--json", "--chart=-"},
       "--chart and --json both write to standard output"},
      {{"-P-", "-Jj", "-Gj"}, "--chart 'j' and --json 'j' name the same file"},
      {{"-P" + x, "-J" + x},
       "--json '" + x + "' and --printout '" + x + "' name the same file"},
  };
  std::set<std::string> before = names_in(dir.path);
  for (const auto& c : cases) {
    program_run run = run_with(with(example_options, c.outputs));
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "loancompare: " + c.message +
                  "\nTry 'loancompare --help' for more information.\n");
    EXPECT_EQ(names_in(dir.path), before) << c.message;
    EXPECT_EQ(read_file(dir.file("linked")), "old\n");
  }
  // Files of the same name in two directories are two files.
  program_run apart = run_with(
      with(example_options, {"--csv=" + x, "--printout=" + dir.file("d/x")}));
  EXPECT_EQ(apart.status, 0) << apart.err;
}

}  // namespace
