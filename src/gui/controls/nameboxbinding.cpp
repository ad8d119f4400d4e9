/*
 * Wires a line edit and a name entry to each other, with one signal going each way.
 */
#include "gui/controls/nameboxbinding.h"

#include "core/models/nameentry.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

namespace tessaron {

void bindNameBox(QLineEdit *box, NameEntry *entry)
{
    box->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(box, &QLineEdit::textChanged, entry, &NameEntry::check);
    QObject::connect(entry, &NameEntry::boxTextChanged, box, [box](const QString &text) {
        if (box->text() != text) {
            // Blocked so that writing the check's result back raises no textChanged, which would
            // run the check again on its own output.
            const QSignalBlocker blocker(box);
            box->setText(text);
        }
    });
}

} // namespace tessaron
