#pragma once

#include "core/wording/lang.h"

#include <QString>

#include <optional>

class QObject;

namespace tessaron {

// Each window says the language it speaks in this property, as an int of
// `Lang`: a twin from its first moment, before it shows and before anything it
// does at load can open a box; the help window, which serves both, the one it
// speaks now.
inline constexpr char kLanguageProperty[] = "tessaronLanguage";

// Marks `window` as speaking `lang`.
void markLanguage(QObject *window, Lang lang);

// The language of the window that `object` belongs to (a window, one of its
// controls, or a box whose parent is one); none for an object outside the
// program's windows.
[[nodiscard]] std::optional<Lang> windowLanguage(const QObject *object);

// The language whose help file `helpFile` is ("ayuda.hlp" or "help.hlp").
[[nodiscard]] std::optional<Lang> helpFileLanguage(const QString &helpFile);

} // namespace tessaron
