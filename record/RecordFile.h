#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "record/RecordFormat.h"

namespace wexo4 {

struct RecordLine;

// The file a record goes to, kept open for appending. Every write is one
// whole row in one append, under an advisory lock that other copies of the
// program take too, so that rows from several copies interleave whole.
// Before each append the rows added since are read, and the file at the
// path is checked to be still the one open: one renamed, deleted or
// replaced is followed to what the path now names. A file that is not a
// record of this program, whatever part of it is foreign, is never written
// to, and one that the program cannot write is left as it was.
class RecordFile {
public:
    // Opens the file, making it with its header row if it does not exist.
    // On failure the reason, in the learner's language, such as "it is a
    // folder", and no file.
    struct Opening {
        std::unique_ptr<RecordFile> file;
        QString failure;
    };
    [[nodiscard]] static Opening Open(const QString& path);

    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&&) = delete;
    RecordFile& operator=(RecordFile&&) = delete;

    // Appends the row as the file's version writes it. On failure the
    // reason, as Open gives it; the file is then as it was before.
    [[nodiscard]] QString Append(const RowFields& row);

    [[nodiscard]] const QString& Path() const { return path_; }
    // The version of the record in the file, which its rows are written in.
    [[nodiscard]] int Version() const { return version_; }

private:
    explicit RecordFile(QString path);

    // Opens the path, made if it is missing, and checks what it holds; the
    // reason for a failure, or nothing.
    QString Attach();
    [[nodiscard]] bool IsAtPath() const;
    // With the lock held: reads the rows added since the last check.
    QString CheckNewRows(off_t size, off_t& checkedSize);
    QString CheckLine(const RecordLine& line, off_t& checkedSize);
    void Detach();

    int descriptor_ = -1;
    QString path_;
    bool made_ = false;  // this copy made the file, and has written only its header
    int version_ = NewestVersion;
    off_t checked_ = 0;       // where the rows read so far end
    qint64 checkedLine_ = 1;  // the line that starts there
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// A record opened to be read: refused before any byte is read if it is no
// file (a folder, a named pipe, a device), and never waited on.
struct RecordSource {
    std::unique_ptr<QFile> file;
    QString failure;  // why it cannot be read, such as "it is a folder"
};
[[nodiscard]] RecordSource OpenRecordToRead(const QString& path);

// Where --record writes without a file named: $XDG_DATA_HOME/wexo4/record.csv,
// with ~/.local/share for an unset or relative XDG_DATA_HOME, the home
// folder from HOME or else from the user database. Empty when no home
// folder is known: the record is then never made at the root instead.
[[nodiscard]] QString DefaultRecordPath();

// Why there is no default record, when no home folder is known.
[[nodiscard]] QString NoHomeFolder();

}  // namespace wexo4
