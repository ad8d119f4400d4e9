#include "core/transfer/favouritesexport.h"

#include "core/coding/family.h"
#include "core/store/favouriterow.h"
#include "core/store/favouritesstore.h"
#include "core/store/storeattempt.h"
#include "core/store/storereader.h"
#include "core/text/ioblock.h"
#include "core/transfer/outputsink.h"
#include "core/transfer/transfercontrol.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaron {

namespace {

using namespace std::string_view_literals;

// The bookmarks of one family, kept in a temporary file while the store is read
// in name order, so that the families come out one folder after another from a
// single read and nothing grows in memory.
class SpillFile {
public:
    SpillFile &operator<<(std::string_view bytes)
    {
        m_pending.append(bytes.data(), qsizetype(bytes.size()));
        if (m_pending.size() >= kBlock)
            spill();
        return *this;
    }
    [[nodiscard]] bool empty() const { return !m_file && m_pending.isEmpty(); }
    // Appends what it holds to `out`; false, with `why`, when the file failed.
    bool copyTo(OutputSink &out, Problem *why)
    {
        if (!m_file) {
            out << m_pending;
            return true;
        }
        if (!spill() || !m_file->seek(0)) {
            *why = failure();
            return false;
        }
        QByteArray block(kBlock, Qt::Uninitialized);
        for (;;) {
            const qint64 got = m_file->read(block.data(), kBlock);
            if (got < 0) {
                m_errno = errno;
                *why = failure();
                return false;
            }
            if (got == 0)
                return true;
            out << std::string_view(block.constData(), std::size_t(got));
        }
    }

private:
    static constexpr qsizetype kBlock = qsizetype(kIoBlock);
    bool spill()
    {
        if (!m_file) {
            m_file = std::make_unique<QTemporaryFile>();
            m_failed = !m_file->open();
            m_errno = m_failed ? errno : 0;
        }
        if (!m_failed && !m_pending.isEmpty()) {
            m_failed = m_file->write(m_pending) != m_pending.size();
            m_errno = m_failed ? errno : 0;
        }
        m_pending.resize(0);
        return !m_failed;
    }
    QByteArray m_pending;
    std::unique_ptr<QTemporaryFile> m_file;
    // A file of its own, which the user never sees: it has no path to show, and
    // the system's words and error say why it failed.
    [[nodiscard]] Problem failure() const
    {
        return Problem{.cause = Cause::CannotWrite,
                       .path = {},
                       .detail = m_file->errorString(),
                       .error = m_errno};
    }

    bool m_failed = false;
    int m_errno = 0;
};

// Only well-formed rows are written: a name and an address of small letters,
// digits, hyphens and the address's ":/.", which neither CSV nor HTML needs to
// quote or escape.
template <typename Sink>
void writeBookmark(Sink &out, std::string_view name, std::string_view address, std::size_t family)
{
    out << "        <DT><A HREF=\""sv << address << "\">"sv << name << " ("sv
        << kFamilyTable[family].englishWords << ")</A>\n"sv;
}

void openFolder(OutputSink &out, std::size_t family)
{
    out << "    <DT><H3>Tessaron: "sv << kFamilyTable[family].englishWords
        << "</H3>\n    <DL><p>\n"sv;
}

// Whether the row may be written; a row that may not is told in the report.
bool written(ExportReport &report, std::string_view name, std::string_view family,
             std::string_view address)
{
    if (const RowFault fault = rowFault(name, family, address); fault != RowFault::None) {
        report.leftOut.add({.from = LeftOutRow::From::Store,
                            .fault = fault,
                            .name = QByteArray(name.data(), qsizetype(name.size())),
                            .family = QByteArray(family.data(), qsizetype(family.size())),
                            .address = QByteArray(address.data(), qsizetype(address.size()))});
        return false;
    }
    ++report.written;
    return true;
}

// The rows of the store, each handed to `write`, with the control asked
// between blocks of rows; false when it stopped the read.
class RowWalk {
public:
    RowWalk(StoreReader &store, TransferControl &control) : m_store(store), m_control(control)
    {
        if (control.showsProgress())
            m_total = store.rowCount();
    }

    template <typename Write> bool run(Write &&write)
    {
        return m_store.forEachRow(
            [&](std::string_view name, std::string_view family, std::string_view address) {
                if ((++m_seen % kRowsABlock) == 0) {
                    if (m_control.stopRequested())
                        return false;
                    // Another copy of the program may have added rows since the count.
                    m_control.progress(std::min(m_seen, m_total), m_total);
                }
                write(name, family, address);
                return true;
            });
    }

private:
    static constexpr qint64 kRowsABlock = 4096;
    StoreReader &m_store;
    TransferControl &m_control;
    qint64 m_total = 0;
    qint64 m_seen = 0;
};

bool writeCsv(RowWalk &rows, OutputSink &out, ExportReport &report)
{
    out << "address,name,family\r\n"sv;
    return rows.run([&](std::string_view name, std::string_view family, std::string_view address) {
        if (written(report, name, family, address))
            out << address << ',' << name << ',' << family << "\r\n"sv;
    });
}

enum class WriteEnd { Written, Stopped, SpillFailed };

WriteEnd writeHtml(RowWalk &rows, OutputSink &out, ExportReport &report, Problem *why)
{
    out << "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
           "<!-- Tessaron's favourites, one folder for each figure family. -->\n"
           "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
           "<TITLE>Tessaron</TITLE>\n"
           "<H1>Tessaron</H1>\n"
           "<DL><p>\n"sv;
    // The first folder goes straight out; the others wait in files of their own.
    bool firstOpened = false;
    std::array<SpillFile, 3> later;
    const bool read =
        rows.run([&](std::string_view name, std::string_view family, std::string_view address) {
            if (!written(report, name, family, address))
                return;
            // A well-formed row's family is known.
            const auto index = static_cast<std::size_t>(familyOfLetter(family).value_or(Family::R));
            if (index > 0) {
                writeBookmark(later[index - 1], name, address, index);
                return;
            }
            if (!firstOpened) {
                openFolder(out, 0);
                firstOpened = true;
            }
            writeBookmark(out, name, address, 0);
        });
    if (!read)
        return WriteEnd::Stopped;
    if (firstOpened)
        out << "    </DL><p>\n"sv;
    for (std::size_t i = 0; i < later.size(); ++i) {
        if (later[i].empty())
            continue;
        openFolder(out, i + 1);
        if (!later[i].copyTo(out, why))
            return WriteEnd::SpillFailed;
        out << "    </DL><p>\n"sv;
    }
    out << "</DL><p>\n"sv;
    return WriteEnd::Written;
}

// The export's temporary file, beside the file it is to become.
class TemporaryBeside {
public:
    explicit TemporaryBeside(const QString &path)
        : m_path(path), m_file(QFileInfo(path).absolutePath() + QStringLiteral("/.") +
                               QFileInfo(path).fileName() + QStringLiteral(".XXXXXX"))
    {
    }

    [[nodiscard]] Expected<int> open()
    {
        if (!m_file.open())
            return Problem{.cause = Cause::CannotWrite,
                           .path = m_path,
                           .detail = m_file.errorString(),
                           .error = errno};
        struct stat info = {};
        const QByteArray target = QFile::encodeName(m_path);
        mode_t mode = 0;
        if (::stat(target.constData(), &info) == 0) {
            mode = info.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(m_file.handle(), mode) != 0)
            return failure(errno);
        // The sink closes its own descriptor, whose close may report a late failure.
        const int fd = ::fcntl(m_file.handle(), F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            return failure(errno);
        return fd;
    }

    // Puts the written file in the place of `path`.
    [[nodiscard]] Expected<void> replace()
    {
        if (::fsync(m_file.handle()) != 0)
            return failure(errno);
        const QByteArray from = QFile::encodeName(m_file.fileName());
        if (::rename(from.constData(), QFile::encodeName(m_path).constData()) != 0)
            return failure(errno);
        m_file.setAutoRemove(false);
        return {};
    }

    [[nodiscard]] Problem failure(int error) const
    {
        return Problem{.cause = Cause::CannotWrite,
                       .path = m_path,
                       .detail = QString::fromLocal8Bit(std::strerror(error)),
                       .error = error};
    }

private:
    QString m_path;
    QTemporaryFile m_file;
};

} // namespace

Expected<ExportReport> exportFavourites(ExportFormat format, FavouritesStore &favourites,
                                        OutputSink &out, TransferControl &control)
{
    ExportReport report;
    Problem spillProblem;
    const Expected<WriteEnd> written = attempt([&] {
        StoreReader store(favourites.locateOrMakeFromTemplate().path);
        RowWalk rows(store, control);
        if (format == ExportFormat::Csv)
            return writeCsv(rows, out, report) ? WriteEnd::Written : WriteEnd::Stopped;
        return writeHtml(rows, out, report, &spillProblem);
    });
    if (!written)
        return favourites.problem(written.error());
    if (*written == WriteEnd::Stopped)
        return Problem{.cause = Cause::Stopped};
    if (*written == WriteEnd::SpillFailed)
        return spillProblem;
    return report;
}

Expected<ExportReport> exportToFile(ExportFormat format, FavouritesStore &store,
                                    const QString &path, TransferControl &control)
{
    TemporaryBeside temporary(path);
    const Expected<int> fd = temporary.open();
    if (!fd)
        return fd.error();
    OutputSink out(*fd, path);
    Expected<ExportReport> report = exportFavourites(format, store, out, control);
    const bool finished = out.finish();
    if (!report)
        return report;
    if (!finished)
        return temporary.failure(out.error());
    if (const Expected<void> replaced = temporary.replace(); !replaced)
        return replaced.error();
    return report;
}

} // namespace tessaron
