#include "core/store/storefile.h"

#include "core/locations/missingentry.h"
#include "core/store/storeerror.h"

#include <QFile>
#include <QFileInfo>

namespace tessaron {

void requireStoreFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        const Cause why = whyMissing(path);
        // A broken link's words are where it leads; the others have none of their own.
        throw StoreError(StoreError::Kind::CannotOpen, why, path,
                         why == Cause::BrokenLink ? info.symLinkTarget() : QString());
    }
    if (!info.isFile())
        throw StoreError(StoreError::Kind::CannotOpen, StoreError::Cause::NotAFile, path,
                         QStringLiteral("it is not a file"));
}

} // namespace tessaron
