"""The README's first example, the borrower's question, run as written:
the output it shows is the program's, byte for byte (less the indent).

    readme_example_test.py README [EMULATOR...] PROGRAM
"""
import shlex
import subprocess
import sys


def first_example(readme):
    """The words of the README's first `$ loancompare` command and the
    indented lines after it, up to the first line that is not indented."""
    lines = open(readme, encoding="utf-8").read().split("\n")
    for k, line in enumerate(lines):
        if line.startswith("    $ loancompare "):
            words = shlex.split(line[len("    $ loancompare "):])
            shown = []
            for after in lines[k + 1:]:
                if after and not after.startswith("    "):
                    break
                shown.append(after[4:])
            while shown and shown[-1] == "":
                shown.pop()
            return words, "\n".join(shown) + "\n"
    return None, None


def main():
    readme, program = sys.argv[1], sys.argv[2:]
    words, shown = first_example(readme)
    if words is None:
        print("the README has no `$ loancompare` example")
        return 1
    run = subprocess.run(program + words, capture_output=True, text=True,
                         env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"})
    # The README strips the blanks at the ends of lines, as editors do.
    written = "\n".join(l.rstrip() for l in run.stdout.split("\n"))
    if run.returncode != 0 or written != shown:
        print("the README's first example is not what the program writes:")
        print(run.stderr)
        sys.stdout.writelines(
            __import__("difflib").unified_diff(
                shown.splitlines(True), written.splitlines(True),
                "README", "program"))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
