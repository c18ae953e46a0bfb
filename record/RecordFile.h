#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace wexo4 {

// The file a record goes to, kept open for appending. Every write is one
// whole row in one append, under an advisory lock that other copies of the
// program take too, so that rows from several copies interleave whole. A
// file that is not a record of this program is never written to, and one
// that the program cannot write is left as it was.
class RecordFile {
public:
    // Opens the file, making it with its header row if it does not exist.
    // On failure the reason, in the learner's language, and no file.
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

    // Appends the row, which ends with its line end. On failure the reason;
    // the file is then as it was before.
    [[nodiscard]] QString Append(const QByteArray& row);

    [[nodiscard]] const QString& Path() const { return path_; }

private:
    RecordFile(int descriptor, QString path);

    int descriptor_;
    QString path_;
};

// Where --record writes without a file named: $XDG_DATA_HOME/wexo4/record.csv,
// with ~/.local/share for an unset or relative XDG_DATA_HOME.
[[nodiscard]] QString DefaultRecordPath();

}  // namespace wexo4
