// The bookmarks reader on any bytes: it ends, no address is longer than its
// bound, and the lines only go forward.
#include "core/transfer/bookmarklinkreader.h"
#include "core/transfer/importinput.h"
#include "memoryfile.h"
#include "require.h"

#include <cstdint>

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int fd = memoryFile(data, size);
    if (fd < 0)
        return 0;
    ImportInput input(fd);
    BookmarkLinkReader reader(input);
    qint64 lastLine = 0;
    for (std::size_t links = 0;; ++links) {
        require(links <= size);
        const BookmarkLinkReader::Next next = reader.next();
        if (next != BookmarkLinkReader::Next::Link)
            break;
        require(reader.line() >= 1 && reader.line() >= lastLine);
        lastLine = reader.line();
        require(reader.address().size() <= BookmarkLinkReader::kMaxAddressBytes);
    }
    ::close(fd);
    return 0;
}
