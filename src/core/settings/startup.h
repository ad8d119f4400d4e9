#pragma once

#include "core/problem.h"
#include "core/wording/lang.h"

#include <QString>

#include <optional>

namespace tessaron {

// The language the program starts in: English only when section "Idioma", key
// "Inici" holds exactly "Angles"; Spanish otherwise, whatever the file holds or
// lacks.
[[nodiscard]] Lang startLanguage(const QString &settingsFile);

// The same, and why a settings file that stands there cannot be read; a file
// that does not exist is no problem: the program has never been told.
struct StartLanguage {
    Lang lang = Lang::Spanish;
    std::optional<Problem> problem;
};
[[nodiscard]] StartLanguage readStartLanguage(const QString &settingsFile);

// Writes the start-up language, keeping every other line of the settings file.
[[nodiscard]] Expected<void> writeStartLanguage(Lang lang, const QString &settingsFile);

} // namespace tessaron
