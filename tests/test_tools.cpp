// Tools run beside the program, and the pictures they make.
#include "test_tools.h"

#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

// Starts outside tools with their output captured, and decodes PNG files into pixels that tests
// can probe. run_tool spawns the tool with its own environment and process group, drains both
// pipes until they close or the deadline passes, then collects the exit status. read_png fills a
// picture or gives the reason it could not. The probes read pixels through the integer at(), which
// bounds every access. POSIX leaves it to the program to declare environ.
extern char** environ;

namespace {

long long now_ms() {
  timespec t;
  // The monotonic clock keeps a deadline right when the system's time of day is changed.
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

// The tests' environment for a tool: the same, but in the C locale with
// UTF-8, so that what the tests read of a tool (its messages, its numbers)
// is in English with a decimal point whatever the user's locale.
std::vector<char*> tool_environment() {
  // Static, because the returned vector holds a bare pointer into this string after the function
  // has ended.
  static std::string c_locale = "LC_ALL=C.UTF-8";
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view entry(*e);
    // LANGUAGE goes too: GNU gettext lets it outrank LC_ALL in choosing the language of messages.
    if (!entry.starts_with("LC_ALL=") && !entry.starts_with("LANGUAGE=")) {
      env.push_back(*e);
    }
  }
  env.push_back(c_locale.data());
  env.push_back(nullptr);
  return env;
}

}  // namespace

tool_run run_tool(const std::vector<std::string>& argv, int timeout_ms) {
  tool_run result;
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  // A group of its own, so that a browser's helper processes end with it.
  posix_spawnattr_t attrs;
  posix_spawnattr_init(&attrs);
  posix_spawnattr_setflags(&attrs, POSIX_SPAWN_SETPGROUP);
  // Group 0 makes the child's own pid the group's number, which the kill(-pid) below relies on.
  posix_spawnattr_setpgroup(&attrs, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) {
    args.push_back(const_cast<char*>(a.c_str()));
  }
  args.push_back(nullptr);
  pid_t pid = -1;
  std::vector<char*> env = tool_environment();
  int spawned =
      posix_spawnp(&pid, args[0], &actions, &attrs, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attrs);
  // The parent must give up its write ends, or the reads below would never see the end of the
  // output. After a failed spawn this also ends the loop at once.
  close(out[1]);
  close(err[1]);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&result.out, &result.err};
  int open_ends = 2;
  long long deadline = now_ms() + timeout_ms;
  bool killed = false;
  while (open_ends > 0) {
    long long left = deadline - now_ms();
    // The time left is tested first because poll takes a negative timeout as no limit at all.
    if (left <= 0 || poll(fds, 2, static_cast<int>(left)) <= 0) {
      if (spawned == 0) {
        kill(-pid, SIGKILL);
      }
      killed = true;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // A closed pipe has fd -1, which poll skips. Any event counts, since a hang-up without data
      // must still reach read to be seen as the end.
      if (fds[i].fd < 0 || fds[i].revents == 0) {
        continue;
      }
      char buf[65536];
      ssize_t got = read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        into[i]->append(buf, static_cast<size_t>(got));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_ends;
      }
    }
  }
  for (pollfd& f : fds) {
    if (f.fd >= 0) {
      close(f.fd);
    }
  }
  if (spawned == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A tool that exits with 3 gives 3; one ended by a signal, or past the deadline, gives -1.
    result.status = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  } else {
    result.err = "cannot start " + argv[0];
  }
  return result;
}

rgb picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return {255, 255, 255};
  }
  // Three bytes a pixel: in a picture 100 wide, (2, 1) starts at byte 3 * (1 * 100 + 2) = 306.
  const unsigned char* p = &px[3 * (static_cast<size_t>(y) * width + x)];
  return {p[0], p[1], p[2]};
}

picture read_png(const std::string& path, long long max_pixels) {
  picture pic;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    pic.error = path + ": " + image.message;
    return pic;
  }
  // Only the header has been read so far, so an oversized picture is turned away before its pixels
  // are allocated.
  if (static_cast<long long>(image.width) * image.height > max_pixels) {
    pic.error = path + ": " + std::to_string(image.width) + "x" +
                std::to_string(image.height) + " pixels, more than " +
                std::to_string(max_pixels);
    png_image_free(&image);
    return pic;
  }
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) {
    pic.error = path + ": " + image.message;
    return pic;
  }
  pic.width = static_cast<int>(image.width);
  pic.height = static_cast<int>(image.height);
  pic.px = std::move(px);
  return pic;
}

// Each channel is compared on its own: at a tolerance of 40, 255 matches 215 but not 214.
bool like(rgb a, rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Expects `#` and six hex digits: #1a2b3c gives 26, 43, 60.
rgb colour_of(const char* hex) {
  unsigned value = 0;
  std::from_chars(hex + 1, hex + 7, value, 16);
  return {static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 255),
          static_cast<int>(value & 255)};
}

rgb picture::at(double x, double y) const {
  // floor rather than a plain cast: -0.5 must become -1, outside the picture, where a cast would
  // give pixel 0.
  return at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

bool picture::near(double x, double y, rgb c, int rx, int ry) const {
  int cx = static_cast<int>(std::floor(x));
  int cy = static_cast<int>(std::floor(y));
  for (int yy = cy - ry; yy <= cy + ry; ++yy) {
    for (int xx = cx - rx; xx <= cx + rx; ++xx) {
      if (like(at(xx, yy), c)) {
        return true;
      }
    }
  }
  return false;
}

// Right and bottom are exclusive: from 10 to 12 takes columns 10 and 11. The darkest channel
// decides, so pure red (255, 0, 0) is ink and a grey of 200 is not.
int picture::ink(double left, double top, double right, double bottom) const {
  int n = 0;
  for (int y = static_cast<int>(top); y < bottom; ++y) {
    for (int x = static_cast<int>(left); x < right; ++x) {
      rgb p = at(x, y);
      n += std::min({p.r, p.g, p.b}) < 160;
    }
  }
  return n;
}

int picture::count(rgb c) const {
  int n = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      n += like(at(x, y), c);
    }
  }
  return n;
}
