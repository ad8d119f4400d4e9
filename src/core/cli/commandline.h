#pragma once

#include <QString>
#include <QStringList>

namespace tessaron {

// What the user asked for on the command line.
struct CommandLineRequest {
    enum class Action {
        StartDesktop,
        Codes,
        SetLanguage,
        ExportFavourites,
        ImportFavourites,
        Help,
        Version,
        Refused
    };
    Action action = Action::StartDesktop;
    QStringList names;           // Codes
    bool namesFromInput = false; // Codes: the names come one a line from standard input
    QString language;            // SetLanguage: "english" or "spanish"
    QString format;              // ExportFavourites: "csv" or "html"
    QString file;                // ImportFavourites: the file, "-" for standard input
    QString message;             // Help, Version: the text to print; Refused: why
};

// Reads the program's arguments (the program name first, as in argv). `--codes`
// with no name reads the names from standard input unless that is a terminal.
[[nodiscard]] CommandLineRequest parseCommandLine(const QStringList &arguments,
                                                  bool inputIsTerminal = true);

inline constexpr int kExitUsage = 2;

} // namespace tessaron
