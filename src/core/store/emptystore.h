#pragma once

#include "core/problem.h"

#include <QString>

namespace tessaron {

// Creates an empty store with its table and index: the build and the
// installation use it; the program itself never does.
[[nodiscard]] Expected<void> createEmptyStore(const QString &path);

} // namespace tessaron
