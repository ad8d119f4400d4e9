#pragma once

#include <QString>

namespace tessaron {

// Fails, as StoreError, as the cursor's open does when nothing usable stands at
// `path`: no file, a link that leads nowhere or back to itself, or something
// else than a file (the SQLite engine would make a missing file).
void requireStoreFile(const QString &path);

} // namespace tessaron
