#pragma once

#include <QString>

namespace wexo4 {

// Why the program does not record: the record's file and the reason, each
// its own text, so that each place names the file as its reader needs it.
// An adult at a terminal gets the whole path, to find the file; the window
// and a screen reader get the file's name alone, which says which record it
// is without a slash or a folder to spell out, and keep the whole path in
// the tooltip. Both are shown through VisibleText. It says nothing of what
// the program does next.
struct RecordRefusal {
    QString path;    // the record's file as named; empty when no file is known
    QString reason;  // in the learner's language, such as "the disk is full"

    [[nodiscard]] bool IsEmpty() const { return reason.isEmpty(); }
    // "Not recording to /home/ada/record.csv: the disk is full."
    [[nodiscard]] QString WithPath() const;
    // "Not recording to record.csv: the disk is full."
    [[nodiscard]] QString WithFileName() const;
    // The same with the file named as given, such as its name shortened to
    // fit; "Not recording: no home folder is known for the record." when
    // there is no file.
    [[nodiscard]] QString Naming(const QString& file) const;
};

// A record's file as an adult reads it on a terminal or in a tooltip: the
// whole path, in the system's separators.
[[nodiscard]] QString ShownPath(const QString& path);
// A record's file as the window shows it and a screen reader tells it: its
// name without its folders, or the folder's own name for a path that ends
// in a separator.
[[nodiscard]] QString ShownFileName(const QString& path);

}  // namespace wexo4
