// The printer: a print job handed to the system's print spooler through the
// `lp` command, or kept in memory.
#ifndef LOANCOMPARE_CONSOLE_PRINTER_H_
#define LOANCOMPARE_CONSOLE_PRINTER_H_

#include <sys/types.h>

#include <cstddef>
#include <string>

// How the printer is reached. With `capture` set, a job is appended to that
// string and no process is started; otherwise `lp`, looked up on PATH, is
// started as a print job for `destination`, or for the default destination
// when that is empty.
// With `errors` set, what lp writes to its standard error is kept there
// (read back once it has ended) instead of going to the program's own.
struct printer_device {
  std::string* capture = nullptr;
  std::string destination;
  std::string* errors = nullptr;
};

// One print job, open from report_open() to report_close(). It is written
// two ways: as the report stream, in text mode ("\n" goes out as CR LF) and
// line-buffered, and as the standard printer stream, byte by byte and
// untranslated. Both reach the same job in the order written.
struct report_stream {
  bool open = false;
  int fd = -1;                     // the pipe into the spooler's job
  pid_t pid = -1;                  // the spooler command
  std::string* capture = nullptr;  // or the in-memory job
  bool failed = false;             // a write was refused; the job is lost
  int errors_fd = -1;              // the spooler's standard error, kept
  std::string* errors = nullptr;   // where it goes once the spooler ends
  int exit_status = -1;            // the spooler's, once closed; -1 if killed
  char line[512];                  // report-stream text not yet sent
  size_t used = 0;
};

// Starts a print job on `dev`. Returns false, with nothing started and
// nothing written, when the spooler command cannot be run. Gives SIGCHLD
// its default action first, so that the command's exit status is kept.
bool report_open(report_stream& prn, const printer_device& dev);

// Writes `text` to the report stream as it stands.
void report_write(report_stream& prn, const char* text);

// Sends `bytes` to the job as they stand, untranslated, after everything
// written before them: a job put together elsewhere.
void report_send(report_stream& prn, const std::string& bytes);

// Writes one byte to the standard printer stream, after all report-stream
// text written before it.
void printer_put(report_stream& prn, unsigned char byte);

// Sends the rest of the job and waits for the spooler command to finish.
// Returns 0 when the whole job was delivered and the command succeeded, and
// -1 otherwise: a write was refused, the command failed or was killed, or no
// job was open. The command's exit status is left in `exit_status`, and
// what it wrote to its standard error, when kept, in the device's `errors`.
int report_close(report_stream& prn);

// Makes a write to a reader that has gone away fail with an error instead
// of ending the program.
void ignore_broken_pipes();

#endif  // LOANCOMPARE_CONSOLE_PRINTER_H_
