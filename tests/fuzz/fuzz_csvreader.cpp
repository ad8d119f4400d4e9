// The CSV reader on any bytes: it ends, no record is longer than its bound, the
// lines only go forward, and every record has a field.
#include "core/transfer/csvrecordreader.h"
#include "core/transfer/importinput.h"
#include "memoryfile.h"
#include "require.h"

#include <cstdint>

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte says which separator, so both are tried on every file.
    const char separator = size > 0 && (data[0] & 1) ? ';' : ',';
    const int fd = memoryFile(data, size);
    if (fd < 0)
        return 0;
    ImportInput input(fd);
    CsvRecordReader reader(input);
    reader.setSeparator(separator);
    qint64 lastLine = 0;
    for (std::size_t records = 0;; ++records) {
        // Each record holds at least one byte of the file, or ends a line.
        require(records <= size + 1);
        const CsvRecordReader::Next next = reader.next();
        if (next != CsvRecordReader::Next::Record)
            break;
        require(reader.fieldCount() >= 1);
        require(reader.line() >= 1 && reader.line() >= lastLine);
        lastLine = reader.line();
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < reader.fieldCount(); ++i)
            bytes += reader.field(i).size();
        require(bytes <= CsvRecordReader::kMaxRecordBytes);
    }
    ::close(fd);
    return 0;
}
