#pragma once

#include "core/problem.h"

#include <QString>

namespace tessaron {

// Why nothing can be read at `path`, where no file or folder stands: a link
// whose end is missing (BrokenLink; a file kept on a stick that is not mounted),
// a link that leads back to itself (LinkLoop), or nothing at all (Missing). A
// link is said to be one, so that no one looks for the link itself.
[[nodiscard]] Cause whyMissing(const QString &path);

} // namespace tessaron
