#include "core/accessibility/screenreaders.h"

#include <array>
#include <string_view>

namespace tessaron {

namespace {

// The screen readers of the free desktops: Orca, the one every desktop ships,
// and Odilia.
constexpr std::array<std::string_view, 2> kReaders{"orca", "odilia"};

bool isReaderName(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = slash < 0 ? path : path.mid(slash + 1);
    for (std::string_view reader : kReaders) {
        if (name == QByteArrayView(reader.data(), qsizetype(reader.size())))
            return true;
    }
    return false;
}

} // namespace

bool isScreenReaderProcess(const QByteArray &comm, const QByteArrayList &arguments)
{
    if (isReaderName(comm.trimmed()))
        return true;
    // The interpreter and the script it runs: "python3 /usr/bin/orca --replace".
    for (qsizetype i = 0; i < arguments.size() && i < 2; ++i) {
        if (isReaderName(arguments.at(i)))
            return true;
    }
    return false;
}

} // namespace tessaron
