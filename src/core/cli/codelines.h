#pragma once

#include "core/cli/quickcodes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace tessaron {

class OutputSink;

// `tessaron --codes`: the lines it writes for a name, and the words it refuses
// a name with.

// Why the name check would change `name`, or nothing when it keeps it as it is
// (capitals apart, which only become small letters).
[[nodiscard]] std::optional<QString> refusalReason(const QString &name);

// Appends the four lines of a name that the check keeps: "letter<TAB>code<TAB>
// figure address" for r, c, t and p, capitals coded as small letters.
void appendCodeLines(QByteArray &out, const QString &name);

// appendCodeLines() for a name of ASCII bytes that the name rule keeps (capitals
// allowed), straight from its bytes.
void appendCodeLinesAscii(QByteArray &out, std::string_view name);

// The line that tells why `name` is refused, its text shown safely.
[[nodiscard]] QString refusalLine(const QString &name, const QString &reason);

// Prints four lines per name, "letter<TAB>code<TAB>figure address", in the
// order r, c, t, p. When any name would be corrected nothing is printed on
// `out`, each refused name gets one line on `err`, and the result is 2. A
// failed write is said and gives 1.
[[nodiscard]] int printCodes(const QStringList &names, OutputSink &out, OutputSink &err);

} // namespace tessaron
