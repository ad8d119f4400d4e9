#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tessaron {

// The quick way of `tessaron --codes -`, which needs no Qt: the program runs it
// before it loads any library of its own, so that coding a stream of names costs
// what reading and writing the lines costs. It codes every line that is a plain
// name; at the first line that is anything else (a refusal to word, a line too
// long), or when a write fails, it stops and hands what it holds to the full way
// (streamCodes()), which goes on from there as if it had read everything itself.

// The room writeKeptNameLines() needs: the four lines of the longest name, and
// the slack it writes past them.
inline constexpr std::size_t kCodeLinesRoom = 512;

// When `name` is one the name rule keeps (capitals allowed, coded as small
// letters): writes its four lines, "letter<TAB>code<TAB>figure address" for r, c,
// t and p, at `to`, which has kCodeLinesRoom bytes of room, and gives their end.
// Otherwise gives nothing (and may have written in that room).
[[nodiscard]] char *writeKeptNameLines(char *to, std::string_view name);

// What the quick way leaves to the full way when it stops early.
struct CodesHandover {
    std::vector<char> output; // coded lines not yet written, to go out first
    std::vector<char> input;  // bytes read and not yet taken, from the start of a line
    std::int64_t linesTaken = 0;
    bool inputEnded = false; // the input gave its end (or failed) after `input`
};

enum class QuickCodes {
    Done,      // every line was coded and written
    HandedOver // `rest` holds what the full way is to go on with
};

// Codes the names read one a line from `input` to `output` until the input ends,
// flushing whenever the input has nothing more ready.
[[nodiscard]] QuickCodes codeQuickly(int input, int output, CodesHandover &rest);

// Whether the program's words (argv[0] its name) ask for the names of
// standard input to be coded: "--codes -", or "--codes" alone with names piped in.
[[nodiscard]] bool asksForStreamedCodes(int argc, const char *const *argv, bool inputIsTerminal);

} // namespace tessaron
