#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A copy of the built program at `path` (a folder of its own, beside a store of
// its own), which only its owner may run, with the modules it loads linked beside
// it as in a build. False when any step fails.
[[nodiscard]] inline bool copyProgramTo(const QString &path)
{
    const QString built = qEnvironmentVariable("TESSARON_BINARY");
    if (!QFile::copy(built, path) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner))
        return false;
    const QDir from = QFileInfo(built).absoluteDir();
    const QDir to = QFileInfo(path).absoluteDir();
    for (const char *module : {"tessaron-commands.so", "tessaron-windows.so"}) {
        if (!QFile::link(from.absoluteFilePath(module), to.absoluteFilePath(module)))
            return false;
    }
    return true;
}
