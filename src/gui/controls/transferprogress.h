#pragma once

#include <QProgressDialog>

namespace tessaron {

// The progress of an import or an export. Work that ends within half a second
// shows nothing; longer work shows this dialog, titled by what it does, with
// how far it is as a percentage and a button that stops it. From the start,
// and not only once it shows, no window takes input but this dialog, as a
// modal dialog would have it, while the windows go on repainting and answering
// screen readers. A screen reader hears its title and its button as it shows,
// and its text, which the dialog tells it too.
class TransferProgress : public QProgressDialog {
    Q_OBJECT
public:
    // After this long the dialog shows.
    static constexpr int kShowAfterMs = 500;

    TransferProgress(QWidget *window, const QString &title, const QString &text,
                     const QString &cancel);
    ~TransferProgress() override;

    // Escape stops the work, as Cancel does.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace tessaron
