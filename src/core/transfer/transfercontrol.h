#pragma once

#include <QtGlobal>

namespace tessaron {

// What an import or an export asks, between rows, of whoever started it: the
// command line answers from the signals it caught, a window from its Cancel
// button and the program's end.
class TransferControl {
public:
    virtual ~TransferControl() = default;
    // True once the work is to stop, undoing what it began. It is asked often,
    // so it must be cheap.
    [[nodiscard]] virtual bool stopRequested() = 0;
    // How far the work is: `done` of `total` (bytes of the file read, or rows of
    // the store written); a `total` of 0 when it is not known. Said at most once
    // for each block of work, not for each row.
    virtual void progress(qint64 done, qint64 total)
    {
        (void)done;
        (void)total;
    }
    // Whether progress is shown: an export then counts the store's rows first,
    // which nobody needs when nobody watches.
    [[nodiscard]] virtual bool showsProgress() const { return false; }
};

// Work that nothing stops and nobody watches.
class UnwatchedTransfer final : public TransferControl {
public:
    [[nodiscard]] bool stopRequested() override { return false; }
};

} // namespace tessaron
