#pragma once

#include "core/store/storeconnection.h"

#include <QString>

#include <functional>
#include <string_view>

namespace tessaron {

// Reads the whole store in store order at the engine's own speed, for the
// exports: the file opened read-only through SQLite itself, each row's three
// fields handed on as the UTF-8 the engine holds, with nothing kept. Failures
// are thrown as StoreError, with the causes the cursor gives.
class StoreReader {
public:
    explicit StoreReader(const QString &path);
    ~StoreReader();
    StoreReader(const StoreReader &) = delete;
    StoreReader &operator=(const StoreReader &) = delete;

    // Says whether to go on: false stops the read.
    using RowVisitor = std::function<bool(std::string_view name, std::string_view family,
                                          std::string_view address)>;
    // Every row, ordered by name, then family, then address, until `visit`
    // says to stop; false when it did.
    bool forEachRow(const RowVisitor &visit);
    // How many rows the store holds now.
    [[nodiscard]] qint64 rowCount();

private:
    StoreConnection m_db;
};

} // namespace tessaron
