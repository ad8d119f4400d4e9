#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace tessaron {

// Why something the program was asked to do did not happen, as a fact: each
// front end puts it into words of its own language (the windows) or of the
// terminal (the command line), and only the command line turns it into an exit
// status.
enum class Cause {
    // The favourites store.
    Missing,
    NotAFile,
    NotADatabase,
    NoTable,
    ReadOnly,
    Locked,
    DiskFull,
    NotMade,    // the user's own could not be made from the installed empty one
    BrokenLink, // a link to a file that is not there; `detail` names the target
    LinkLoop,   // a link that leads back to itself
    StoreOther, // anything else the engine refused, in its own words
    // A file read from outside.
    CannotRead,       // the system's words in `detail`
    Empty,            // not one byte
    NotFavourites,    // neither this program's CSV nor a bookmarks file
    LineTooLong,      // the line or record at `line` is longer than `limit` bytes
    QuoteUnclosed,    // the quoted field begun on `line` is never closed
    TagTooLong,       // the tag begun on `line` is longer than `limit` bytes
    ChangedWhileRead, // cut short, added to or rewritten while it was read
    NotAHelpFile,     // larger than `limit` bytes, more than any help file
    // A settings file.
    IsFolder,         // a folder stands where the file should
    NotRegular,       // something else than a file (a device, a pipe)
    TooLarge,         // more than `limit` bytes, more than such a file holds
    Utf16WithoutMark, // UTF-16 without the byte-order mark that says so
    WouldBreakLines,  // a section, key or value that would change the file's lines
    Latin1CannotHold, // a Latin-1 file, which cannot hold the new line
    FolderNotMade,    // the folder `detail` that would hold it cannot be made
    // A file written.
    CannotWrite, // the system's words in `detail`
    SystemWords, // only the system's words, in `detail`
    // Work broken off before it was done, by the user or by the system.
    Stopped,
};

// Whether the cause is one of the favourites store's.
[[nodiscard]] constexpr bool isStoreCause(Cause cause)
{
    return cause <= Cause::StoreOther;
}

struct Problem {
    Cause cause = Cause::StoreOther;
    // The file it concerns, as the system names it: not yet escaped for showing.
    QString path;
    // The system's or the engine's own words, where the cause has them.
    QString detail;
    // The system's error number behind them, when there is one: a window says
    // the common ones in its own language.
    int error = 0;
    qint64 line = 0;
    qint64 limit = 0;
    // For a store that could not be opened: the installed empty store, when it
    // is missing too, so that a message can name both.
    QString missingTemplate;
};

// A value, or the problem that kept it from being made.
template <class T> class [[nodiscard]] Expected {
public:
    Expected(T value) : m_value(std::move(value)) {}
    Expected(Problem problem) : m_value(std::move(problem)) {}

    [[nodiscard]] bool has_value() const { return m_value.index() == 0; }
    explicit operator bool() const { return has_value(); }
    [[nodiscard]] T &value() { return std::get<0>(m_value); }
    [[nodiscard]] const T &value() const { return std::get<0>(m_value); }
    T &operator*() { return value(); }
    const T &operator*() const { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    [[nodiscard]] const Problem &error() const { return std::get<1>(m_value); }

private:
    std::variant<T, Problem> m_value;
};

// Done, or the problem that kept it from being done.
template <> class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Problem problem) : m_problem(std::move(problem)) {}

    [[nodiscard]] bool has_value() const { return !m_problem; }
    explicit operator bool() const { return has_value(); }
    [[nodiscard]] const Problem &error() const { return *m_problem; }

private:
    std::optional<Problem> m_problem;
};

} // namespace tessaron
