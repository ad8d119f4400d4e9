#include "core/transfer/favouritesimport.h"

#include "core/store/favouriterow.h"
#include "core/store/favouritesstore.h"
#include "core/store/storeattempt.h"
#include "core/text/ascii.h"
#include "core/text/printable.h"
#include "core/transfer/bookmarklinkreader.h"
#include "core/transfer/csvrecordreader.h"
#include "core/transfer/figurelink.h"
#include "core/transfer/importinput.h"
#include "core/transfer/importtransaction.h"
#include "core/transfer/transfercontrol.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaron {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"sv;
constexpr std::string_view kDoctype = "<!DOCTYPE NETSCAPE-Bookmark-file-1"sv;
// Enough of the file's beginning to tell a bookmarks file, blank lines before it
// included.
constexpr std::size_t kSniffBytes = 1024;

// Why the file stopped the import; its path is filled in by the caller.
Problem fileProblem(Cause cause, qint64 line = 0, qint64 limit = 0)
{
    return {.cause = cause, .line = line, .limit = limit};
}

Problem readFailure(int error)
{
    return {.cause = Cause::CannotRead,
            .detail = QString::fromLocal8Bit(std::strerror(error)),
            .error = error};
}

Problem stopped()
{
    return {.cause = Cause::Stopped};
}

QByteArray bytes(std::string_view view)
{
    return {view.data(), qsizetype(view.size())};
}

// One of the two readers of a file of favourites, seen the same way by the
// import loop: each next() gives a row to take, the end, or why it stops.
class RowSource {
public:
    virtual ~RowSource() = default;
    enum class Next { Row, Skip, End, Stop };
    // A row: its fields, or a fault found before the row rule (a CSV line with
    // the wrong number of fields, a link to some other page).
    virtual Next next(TransferControl &control) = 0;
    [[nodiscard]] virtual std::optional<Problem> stop() const = 0;
    // The row just read, in the file's own bytes.
    std::string_view address;
    std::string_view name;
    std::string_view family;
    LeftOutRow::From from = LeftOutRow::From::CsvLine;
    qint64 line = 0;
    // Set by a reader for a row that is not even a row; the import counts it.
    std::optional<LeftOutRow> notARow;
    bool otherLink = false;
};

// The reader's answer once a read broken off by a signal that did not ask the
// import to stop (a child's end, a resized terminal) has been tried again.
template <typename Reader>
auto nextOf(Reader &reader, TransferControl &control) -> decltype(reader.next())
{
    for (;;) {
        const auto next = reader.next();
        if (next != Reader::Next::Interrupted || control.stopRequested())
            return next;
    }
}

class CsvRows final : public RowSource {
public:
    CsvRows(CsvRecordReader &reader, ImportInput &input) : m_csv(reader), m_input(input) {}

    Next next(TransferControl &control) override
    {
        notARow.reset();
        otherLink = false;
        switch (nextOf(m_csv, control)) {
        case CsvRecordReader::Next::Record:
            break;
        case CsvRecordReader::Next::End:
            return Next::End;
        case CsvRecordReader::Next::TooLong:
            m_stop =
                fileProblem(Cause::LineTooLong, m_csv.line(), CsvRecordReader::kMaxRecordBytes);
            return Next::Stop;
        case CsvRecordReader::Next::Unclosed:
            m_stop = fileProblem(Cause::QuoteUnclosed, m_csv.line());
            return Next::Stop;
        case CsvRecordReader::Next::Failed:
            m_stop = readFailure(m_input.error());
            return Next::Stop;
        case CsvRecordReader::Next::Interrupted:
            m_stop = stopped();
            return Next::Stop;
        }
        line = m_csv.line();
        if (m_csv.fieldCount() != 3) {
            notARow = LeftOutRow{.from = LeftOutRow::From::CsvLine,
                                 .line = line,
                                 .fields = qint64(m_csv.fieldCount())};
            return Next::Skip;
        }
        address = m_csv.field(0);
        name = m_csv.field(1);
        family = m_csv.field(2);
        return Next::Row;
    }
    [[nodiscard]] std::optional<Problem> stop() const override { return m_stop; }

private:
    CsvRecordReader &m_csv;
    ImportInput &m_input;
    std::optional<Problem> m_stop;
};

class BookmarkRows final : public RowSource {
public:
    explicit BookmarkRows(ImportInput &input) : m_links(input), m_input(input)
    {
        from = LeftOutRow::From::Bookmark;
    }

    Next next(TransferControl &control) override
    {
        notARow.reset();
        otherLink = false;
        switch (nextOf(m_links, control)) {
        case BookmarkLinkReader::Next::Link:
            break;
        case BookmarkLinkReader::Next::End:
            return Next::End;
        case BookmarkLinkReader::Next::TooLong:
            m_stop =
                fileProblem(Cause::TagTooLong, m_links.line(), BookmarkLinkReader::kMaxTagBytes);
            return Next::Stop;
        case BookmarkLinkReader::Next::Failed:
            m_stop = readFailure(m_input.error());
            return Next::Stop;
        case BookmarkLinkReader::Next::Interrupted:
            m_stop = stopped();
            return Next::Stop;
        }
        line = m_links.line();
        m_link = readFigureLink(m_links.address());
        switch (m_link.kind) {
        case FigureLink::Kind::OtherPage:
            otherLink = true; // a browser's file holds many pages of every kind
            return Next::Skip;
        case FigureLink::Kind::WithoutWww:
        case FigureLink::Kind::MoreAfter:
            notARow =
                LeftOutRow{.from = from,
                           .line = line,
                           .link = m_link.kind == FigureLink::Kind::WithoutWww
                                       ? LeftOutRow::LinkFault::WithoutWww
                                       : LeftOutRow::LinkFault::MoreAfter,
                           .more = QByteArray(m_link.more.data(), qsizetype(m_link.more.size())),
                           .address = QByteArray(m_links.address().data(),
                                                 qsizetype(m_links.address().size()))};
            return Next::Skip;
        case FigureLink::Kind::Figure:
            break;
        }
        address = {m_link.address.constData(), std::size_t(m_link.address.size())};
        name = {m_link.name.constData(), std::size_t(m_link.name.size())};
        family = {m_link.family.constData(), std::size_t(m_link.family.size())};
        return Next::Row;
    }
    [[nodiscard]] std::optional<Problem> stop() const override { return m_stop; }

private:
    BookmarkLinkReader m_links;
    ImportInput &m_input;
    std::optional<Problem> m_stop;
    FigureLink m_link; // the row's fields, in the program's own form
};

class Importer {
public:
    Importer(ImportInput &input, TransferControl &control, qint64 size)
        : m_input(input), m_control(control), m_size(size)
    {
    }

    // What the file is, from its first bytes; a problem when it is none of the two.
    Expected<ImportReport::Format> recognise();
    // Every row of `rows` into `store`; the problem that stopped it, if any.
    std::optional<Problem> take(RowSource &rows, ImportTransaction &store);
    [[nodiscard]] ImportReport &report() { return m_report; }
    CsvRecordReader &csv() { return m_csv; }

private:
    // The file's first bytes, up to kSniffBytes of them; a problem when it is
    // empty or cannot be read.
    Expected<std::string_view> firstBytes();

    ImportInput &m_input;
    TransferControl &m_control;
    qint64 m_size;
    qint64 m_shown = -1;
    CsvRecordReader m_csv{m_input};
    ImportReport m_report;
};

Expected<std::string_view> Importer::firstBytes()
{
    ImportInput::Read read;
    while ((read = m_input.fill(kSniffBytes)) == ImportInput::Read::Interrupted) {
        if (m_control.stopRequested())
            return stopped();
    }
    if (read == ImportInput::Read::Failed)
        return readFailure(m_input.error());
    if (m_input.available().empty())
        return fileProblem(Cause::Empty);
    return m_input.available();
}

Expected<ImportReport::Format> Importer::recognise()
{
    Expected<std::string_view> sniffed = firstBytes();
    if (!sniffed)
        return sniffed.error();
    std::string_view start = *sniffed;
    if (start.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        m_input.take(kByteOrderMark.size());
        start = m_input.available();
    } else if (start.substr(0, 2) == "\xFF\xFE"sv || start.substr(0, 2) == "\xFE\xFF"sv) {
        // UTF-16, as some programs write bookmarks: read on as UTF-8.
        const bool bigEndian = start[0] == '\xFE';
        m_input.take(2);
        m_input.decodeFromUtf16(bigEndian);
        sniffed = firstBytes();
        if (!sniffed)
            return sniffed.error();
        start = *sniffed;
    }
    const std::size_t text = start.find_first_not_of(" \t\r\n"sv);
    if (text != start.npos && startsWithIgnoringAsciiCase(start.substr(text), kDoctype))
        return ImportReport::Format::Bookmarks;
    // The header says what parts the fields: a spreadsheet that writes decimal
    // commas writes "address;name;family".
    const std::string_view firstLine = start.substr(0, start.find_first_of("\r\n"sv));
    if (firstLine.find(';') != firstLine.npos && firstLine.find(',') == firstLine.npos)
        m_csv.setSeparator(';');
    const CsvRecordReader::Next first = nextOf(m_csv, m_control);
    if (m_control.stopRequested())
        return stopped();
    if (first == CsvRecordReader::Next::Failed)
        return readFailure(m_input.error());
    const bool header = first == CsvRecordReader::Next::Record && m_csv.fieldCount() == 3 &&
                        m_csv.field(0) == "address"sv && m_csv.field(1) == "name"sv &&
                        m_csv.field(2) == "family"sv;
    if (!header)
        return fileProblem(Cause::NotFavourites);
    return ImportReport::Format::Csv;
}

std::optional<Problem> Importer::take(RowSource &rows, ImportTransaction &store)
{
    for (;;) {
        const RowSource::Next next = rows.next(m_control);
        if (m_control.stopRequested())
            return stopped();
        if (m_input.bytesRead() != m_shown) {
            m_shown = m_input.bytesRead();
            m_control.progress(m_shown, m_size);
        }
        switch (next) {
        case RowSource::Next::End:
            return std::nullopt;
        case RowSource::Next::Stop:
            return rows.stop();
        case RowSource::Next::Skip:
            if (rows.notARow)
                m_report.leftOut.add(*rows.notARow);
            else
                ++m_report.otherLinks;
            continue;
        case RowSource::Next::Row:
            break;
        }
        if (const RowFault fault = rowFault(rows.name, rows.family, rows.address);
            fault != RowFault::None) {
            m_report.leftOut.add({.from = rows.from,
                                  .line = rows.line,
                                  .fault = fault,
                                  .name = bytes(rows.name),
                                  .family = bytes(rows.family),
                                  .address = bytes(rows.address)});
            continue;
        }
        if (store.add(rows.address, rows.name, rows.family))
            ++m_report.added;
        else
            ++m_report.present;
    }
}

// What a file read from outside is when its reading begins: a regular file's
// size, the place its reading starts from and when it was last written. The
// import ends by looking again, since a file cut short or added to while it is
// read (a download still going, a copy being made) would otherwise pass for a
// whole one of another length.
class FileAtStart {
public:
    explicit FileAtStart(int fd)
    {
        struct stat info = {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
            return;
        const off_t offset = ::lseek(fd, 0, SEEK_CUR);
        m_regular = true;
        m_size = qint64(info.st_size);
        m_offset = offset < 0 ? 0 : qint64(offset);
        m_written = info.st_mtim;
    }

    // The bytes there are to read, or 0 when that is not known (a pipe).
    [[nodiscard]] qint64 toRead() const { return m_regular ? m_size - m_offset : 0; }

    // Whether the file is as it was, all of it read.
    [[nodiscard]] bool unchanged(int fd, qint64 bytesRead) const
    {
        if (!m_regular)
            return true;
        struct stat info = {};
        return ::fstat(fd, &info) == 0 && qint64(info.st_size) == m_size &&
               info.st_mtim.tv_sec == m_written.tv_sec &&
               info.st_mtim.tv_nsec == m_written.tv_nsec && bytesRead == toRead();
    }

private:
    bool m_regular = false;
    qint64 m_size = 0;
    qint64 m_offset = 0;
    struct timespec m_written = {};
};

Expected<ImportReport> importFrom(int input, FavouritesStore &favourites, TransferControl &control)
{
    const FileAtStart atStart(input);
    ImportInput in(input, [&control] { return control.stopRequested(); });
    Importer importer(in, control, atStart.toRead());
    const Expected<ImportReport::Format> format = importer.recognise();
    if (!format)
        return format.error();
    importer.report().format = *format;
    const Expected<std::optional<Problem>> done = attempt([&]() -> std::optional<Problem> {
        ImportTransaction store(favourites.locateOrMakeFromTemplate().path,
                                [&control] { return control.stopRequested(); });
        CsvRows csv(importer.csv(), in);
        BookmarkRows bookmarks(in);
        RowSource &rows =
            *format == ImportReport::Format::Csv ? static_cast<RowSource &>(csv) : bookmarks;
        if (std::optional<Problem> stop = importer.take(rows, store))
            return stop; // the transaction is rolled back as it goes
        if (control.stopRequested())
            return stopped();
        if (!atStart.unchanged(input, in.bytesRead()))
            return fileProblem(Cause::ChangedWhileRead);
        store.commit();
        return std::nullopt;
    });
    if (!done && control.stopRequested()) // the wait for the store was broken off
        return stopped();
    if (!done)
        return favourites.problem(done.error());
    if (*done)
        return **done;
    return std::move(importer.report());
}

} // namespace

Expected<ImportReport> importFavourites(const QString &file, int input, FavouritesStore &store,
                                        TransferControl &control)
{
    const auto withPath = [&file](Expected<ImportReport> result) {
        if (result || isStoreCause(result.error().cause))
            return result;
        Problem problem = result.error();
        problem.path = file;
        return Expected<ImportReport>(problem);
    };
    if (file == u"-")
        return withPath(importFrom(input, store, control));
    // Without waiting: a named pipe with no writer yet would hold the open until
    // one comes. Its bytes are then waited for a while at a time (ImportInput).
    const int fd = ::open(encodeBytes(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return withPath(readFailure(errno));
    // Its reads wait again, once there is something to read.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return withPath(readFailure(error));
    }
    Expected<ImportReport> result = importFrom(fd, store, control);
    ::close(fd);
    return withPath(std::move(result));
}

} // namespace tessaron
