// The keyboard: formatted reads of numbers and single characters, and the
// discarding of pending input, over a terminal, a pipe, a file or a block of
// memory.
#ifndef LOANCOMPARE_CONSOLE_KEYBOARD_H_
#define LOANCOMPARE_CONSOLE_KEYBOARD_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Where the keyboard's bytes come from and what has been read of them.
// Bytes are taken from `mem` when it is set, otherwise from the descriptor
// `fd`. Everything read but not yet consumed waits in `buf`.
struct keyboard {
  int fd = 0;
  const unsigned char* mem = nullptr;  // in-memory input, `mem_len` bytes
  size_t mem_len = 0;
  bool tty = false;         // `fd` is a terminal: input comes a line at a time
  FILE* output = nullptr;   // console output, flushed before every read
  unsigned char buf[4096];  // bytes read ahead, buf[pos] to buf[len - 1]
  size_t pos = 0;
  size_t len = 0;
  bool eof = false;        // the source has reported its end; never read again
  bool line_start = true;  // nothing consumed yet, or the last byte was '\n'
};

// Sets `kb` up to read the descriptor `fd`, flushing `output` before each
// read so that every prompt is shown before the program waits.
void keyboard_on_fd(keyboard& kb, int fd, FILE* output);

// Sets `kb` up to read `len` bytes at `data`, which must outlive it.
void keyboard_on_memory(keyboard& kb, const void* data, size_t len);

// Reads a real number as "%lf" does: skips white space (line ends included,
// waiting for further lines), then takes the longest text of the form
// [sign] digits-with-at-most-one-point [e [sign] digits]. Returns false and
// leaves `*out` alone when no number is there or the input has ended; a sign
// or point taken before the failing character stays consumed. The character
// that ends the number is left pending.
bool scan_double(keyboard& kb, double* out);

// Reads a whole number as "%d" does: white space, an optional sign, decimal
// digits. Stores the low 16 bits of the number, in two's complement. Returns
// false and leaves `*out` alone when there is no number.
bool scan_int16(keyboard& kb, int16_t* out);

// Reads the next character as "%c" does, white space and line ends included.
// Returns false and leaves `*out` alone at the end of input.
bool scan_char(keyboard& kb, char* out);

// Drops pending input. On a terminal: everything read ahead and anything
// typed ahead, so the next read waits for a new line. Elsewhere: what is left
// of the current input line, up to and including its line end.
void discard_input(keyboard& kb);

#endif  // LOANCOMPARE_CONSOLE_KEYBOARD_H_
