#pragma once

#include "core/store/favouriterow.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace tessaron {

// How many left-out rows a report names one by one; the rest are counted.
inline constexpr int kLeftOutNamed = 10;

// A row that an import or an export left out, as it stood: its fields are the
// bytes of the file or the store, not yet escaped for showing.
struct LeftOutRow {
    enum class From {
        Store,    // a row of the store that this program did not write
        CsvLine,  // a line of a CSV file
        Bookmark, // a link of a bookmarks file
    };
    From from = From::Store;
    qint64 line = 0; // in the file; 0 for a row of the store
    // For a CSV line that does not hold the three fields, how many it holds;
    // the row's fault is then not known.
    qint64 fields = 3;
    RowFault fault = RowFault::None;
    // For a link that names a figure address in another way than the program
    // writes it: which way (the row's fields are then empty, its address the
    // link), and for MoreAfter what stands after the address.
    enum class LinkFault { None, WithoutWww, MoreAfter };
    LinkFault link = LinkFault::None;
    QByteArray more;
    QByteArray name;
    QByteArray family;
    QByteArray address;
};

// The rows left out: the first kLeftOutNamed as they were, and how many in all.
class LeftOutRows {
public:
    void add(LeftOutRow row)
    {
        if (++m_count <= kLeftOutNamed)
            m_named.push_back(std::move(row));
    }
    [[nodiscard]] qint64 count() const { return m_count; }
    [[nodiscard]] const std::vector<LeftOutRow> &named() const { return m_named; }
    // Left out beyond those named.
    [[nodiscard]] qint64 unnamed() const { return m_count - qint64(m_named.size()); }

private:
    std::vector<LeftOutRow> m_named;
    qint64 m_count = 0;
};

// What an import did.
struct ImportReport {
    enum class Format { Csv, Bookmarks };
    Format format = Format::Csv;
    qint64 added = 0;
    qint64 present = 0;    // rows the store held already
    qint64 otherLinks = 0; // a bookmarks file's links to other pages
    LeftOutRows leftOut;
};

// What an export did.
struct ExportReport {
    qint64 written = 0;
    LeftOutRows leftOut;
};

} // namespace tessaron
