// Writing the bash completion script from the option rows.
#include "command_line/completion_script.h"

#include <cstring>
#include <vector>

namespace {

// What completion needs of one option, whichever table its row is in.
struct completed_option {
  std::string name;     // the long option with its dashes: "--csv"
  char letter;          // the short option, or 0 for none
  file_argument value;  // whether it takes no value, one joined on, or one
  bool files;           // whether its value is a file's name
  // Points at the row's own list, which ends with a null pointer; nothing is copied, so the rows
  // have to outlive these records.
  const char* const* choices;  // its fixed list of values, or null
};

// Flattens the three tables into one list, terms first, then outputs, then the others; the script
// names the options in this order.
std::vector<completed_option> completed_options(
    std::span<const term_option> terms, std::span<const output_option> outputs,
    std::span<const other_option> others) {
  std::vector<completed_option> all;
  // A row without a value may have a null value name, which strcmp must not be given.
  auto is_file = [](const char* value_name) {
    return value_name != nullptr && std::strcmp(value_name, "FILE") == 0;
  };
  for (const term_option& t : terms) {
    all.push_back({std::string("--") + t.name, t.letter,
                   file_argument::required, is_file(t.value_name), t.choices});
  }
  for (const output_option& o : outputs) {
    // An output's value is a file by its nature, so whether it has one decides this, not the name
    // of the value.
    all.push_back({std::string("--") + o.name, o.letter, o.file,
                   o.file != file_argument::none, nullptr});
  }
  for (const other_option& o : others) {
    all.push_back({std::string("--") + o.name, o.letter,
                   o.value_name != nullptr ? file_argument::required
                                           : file_argument::none,
                   is_file(o.value_name), o.choices});
  }
  return all;
}

// `word` as one word of the shell, quoted: 'it'\''s'.
std::string quoted(const std::string& word) {
  std::string q = "'";
  for (char c : word) {
    // Nothing can be escaped inside single quotes, so a quote in the word closes them, adds \'
    // outside and opens them again.
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return q + "'";
}

// The short option `letter` with its dash: "-a".
std::string short_form(char letter) {
  // The std::string comes first because a literal plus a char would move a pointer instead of
  // joining text.
  return std::string("-") + letter;
}

// The case pattern of an option's names, the long one and the short one:
// "--csv|-C".
std::string names_pattern(const completed_option& o) {
  return o.name + (o.letter != 0 ? "|" + short_form(o.letter) : "");
}

// The lines of a shell "case" branch for each option that `wanted` picks:
// its names, then `body` and ";;".
template <typename Pick>
std::string case_branch(const std::vector<completed_option>& all, Pick wanted,
                        const std::string& body) {
  std::string pattern;
  for (const completed_option& o : all) {
    if (wanted(o)) {
      pattern += (pattern.empty() ? "" : "|") + names_pattern(o);
    }
  }
  // With no option picked there is no branch at all, since a branch without a pattern is a syntax
  // error in bash. `body` comes without a final newline, so that ";;" ends its last line.
  return pattern.empty() ? "" : "    " + pattern + ")\n" + body + " ;;\n";
}

}  // namespace

std::string bash_completion_script(std::span<const term_option> terms,
                                   std::span<const output_option> outputs,
                                   std::span<const other_option> others) {
  std::vector<completed_option> all = completed_options(terms, outputs, others);
  std::string long_names;      // --amount --fixed-rate ...
  std::string long_offered;    // --amount= ... --csv --csv= ...
  std::string short_offered;   // -a -f ...
  std::string joined_letters;  // the short options that take a value
  for (const completed_option& o : all) {
    long_names += " " + o.name;
    // The two tests are not exclusive: an optional value passes both, which offers "--csv" and
    // "--csv=", while a required one is offered with "=" alone.
    if (o.value != file_argument::required) {
      long_offered += " " + o.name;
    }
    if (o.value != file_argument::none) {
      long_offered += " " + o.name + "=";
    }
    if (o.letter != 0) {
      short_offered += " " + short_form(o.letter);
      // Optional values count here as well, since getopt takes them joined to the letter.
      if (o.value != file_argument::none) {
        joined_letters += o.letter;
      }
    }
  }

  // The names go into the loop unquoted, each led by its blank, so they have to be plain shell
  // words. An exact match returns at once, so that a full name which also begins a longer one is
  // not taken as ambiguous.
  std::string text =
      R"(# Completion of loancompare's options and their values in bash, written
# from the program's option rows when it was built.

# The long option that the option word $1 names, in REPLY: itself, or the
# one long option it begins; empty when there is none.
_loancompare_name()
{
    local name found=()
    REPLY=
    for name in)" +
      long_names + R"(; do
        if [[ $name == "$1" ]]; then
            REPLY=$name
            return
        fi
        [[ $name == "$1"* ]] && found+=("$name")
    done
    if (( ${#found[@]} == 1 )); then
        REPLY=${found[0]}
    fi
}

# Whether the option word $1 takes the next word as its value.
_loancompare_next_is_value()
{
    case $1 in
    --?*) _loancompare_name "$1" ;;
    *) REPLY=$1 ;;
    esac
    case $REPLY in
)";
  // Optional values are left out: getopt takes them only when joined on, so the word after such an
  // option is a word of its own.
  text += case_branch(
      all,
      [](const completed_option& o) {
        return o.value == file_argument::required;
      },
      "        return 0");
  text += R"(    esac
    return 1
}

# The words after $1 that begin with $1, in COMPREPLY.
_loancompare_words()
{
    local prefix=$1 word
    shift
    COMPREPLY=()
    for word; do
        [[ $word == "$prefix"* ]] && COMPREPLY+=("$word")
    done
}

# The values of the option $1 (a long option in full, or a short one) that
# begin with $2, in COMPREPLY: file names, the option's own list, or none.
_loancompare_values()
{
    COMPREPLY=()
    case $1 in
)";
  // mapfile takes one name a line, which keeps names with blanks whole, and "--" stops a value
  // that begins with a dash from being read as an option of compgen. This branch precedes those of
  // the choices, and bash runs the first that matches.
  text += case_branch(
      all, [](const completed_option& o) { return o.files; },
      "        compopt -o filenames 2>/dev/null\n"
      "        mapfile -t COMPREPLY < <(compgen -f -- \"$2\")");
  for (const completed_option& o : all) {
    if (o.choices != nullptr) {
      std::string words;
      for (const char* const* c = o.choices; *c != nullptr; ++c) {
        words += " " + quoted(*c);
      }
      // Picks this one option by its address, so `all` must not change meanwhile and the picker
      // has to take its argument by reference: a copy would never match.
      text += case_branch(
          all, [&o](const completed_option& p) { return &p == &o; },
          "        _loancompare_words \"$2\"" + words);
    }
  }
  // REPLY is local here, and the helpers called set this one through bash's dynamic scoping,
  // leaving the user's own alone. _loancompare_next_is_value leaves the full name in it for the
  // line that follows. Its test comes before those for words with a dash, because a required value
  // may itself begin with one.
  text += R"(    esac
}

_loancompare()
{
    local cur=${COMP_WORDS[COMP_CWORD]} before= before2= prefix= REPLY k
    (( COMP_CWORD >= 1 )) && before=${COMP_WORDS[COMP_CWORD-1]}
    (( COMP_CWORD >= 2 )) && before2=${COMP_WORDS[COMP_CWORD-2]}
    # Where "=" breaks words, as it does by default, "--csv=t.csv" comes as
    # "--csv", "=" and "t.csv"; where it does not, as one word.
    if [[ $cur == = && $before == --?* ]]; then
        _loancompare_name "$before"
        _loancompare_values "$REPLY" ""
    elif [[ $before == = && $before2 == --?* ]]; then
        _loancompare_name "$before2"
        _loancompare_values "$REPLY" "$cur"
    elif [[ $cur == --?*=* ]]; then
        prefix=${cur%%=*}=
        _loancompare_name "${cur%%=*}"
        _loancompare_values "$REPLY" "${cur#*=}"
    elif _loancompare_next_is_value "$before"; then
        _loancompare_values "$REPLY" "$cur"
)";
  // Without letters the bracket pattern would be empty and malformed, so the branch is left out.
  // With C among them, "-Cta" splits into the prefix "-C" and the value "ta".
  if (!joined_letters.empty()) {
    text += "    elif [[ $cur == -[" + joined_letters + R"(]?* ]]; then
        prefix=${cur:0:2}
        _loancompare_values "$prefix" "${cur:2}"
)";
  }
  // A lone dash offers the short options; anything else that reaches the end is matched against
  // the long ones. Bash replaces the whole word, so a prefix cut off above is put back on each
  // candidate: "table.csv" becomes "-Ctable.csv".
  text += R"(    elif [[ $cur == - ]]; then
        _loancompare_words -)" +
          short_offered + R"(
    else
        _loancompare_words "$cur")" +
          long_offered + R"(
        # After "--name=" comes its value, not a blank.
        [[ ${COMPREPLY[*]} == *=* ]] && compopt -o nospace 2>/dev/null
    fi
    if [[ -n $prefix ]]; then
        for k in "${!COMPREPLY[@]}"; do
            COMPREPLY[k]=$prefix${COMPREPLY[k]}
        done
    fi
    return 0
}
complete -F _loancompare loancompare
)";
  return text;
}
