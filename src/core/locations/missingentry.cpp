/*
 * Sorts an unreadable path into missing, broken link or looping link.
 */
#include "core/locations/missingentry.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace tessaron {

Cause whyMissing(const QString &path)
{
    if (!QFileInfo(path).isSymLink())
        return Cause::Missing;
    struct stat followed {};
    // stat follows the link; only ELOOP means a loop, else broken.
    if (::stat(QFile::encodeName(path).constData(), &followed) != 0 && errno == ELOOP)
        return Cause::LinkLoop;
    return Cause::BrokenLink;
}

} // namespace tessaron
