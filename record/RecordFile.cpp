#include "record/RecordFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "language/VisibleText.h"
#include "record/RecordFormat.h"

namespace wexo4 {

namespace {

constexpr const char* Context = "wexo4::Record";
constexpr mode_t PrivateFile = 0600;  // a child's record is for the adults of that computer

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// Why a file could not be opened or written, by the system's error.
QString Reason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            //: Why the record cannot be written: no room left for it.
            return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "the disk is full"));
        case EACCES:
        case EPERM:
        case EROFS:
            //: Why the record cannot be written: the system does not allow it.
            return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "you may not write to it"));
        case EISDIR:
            //: Why the record cannot be written: the name is that of a folder.
            return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "it is a folder"));
        case ENOENT:
        case ENOTDIR:
            //: Why the record cannot be written: a folder on its way is missing.
            return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "its folder does not exist"));
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString Refusal(const QString& path, const QString& reason) {
    //: Shown in the window and printed when the program cannot record;
    //: %1 is the record's file, %2 why, such as "the disk is full".
    return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "Not recording to %1: %2."))
        .arg(VisibleText(QDir::toNativeSeparators(path)), reason);
}

QString NotARecord() {
    //: Why the program will not record to a file: it holds something else.
    return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "it is not a record of this program"));
}

// Holds the advisory lock that every copy of the program takes around a write.
class Lock {
public:
    explicit Lock(int descriptor) : descriptor_(descriptor) {
        while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~Lock() { flock(descriptor_, LOCK_UN); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    Lock(Lock&&) = delete;
    Lock& operator=(Lock&&) = delete;

private:
    int descriptor_;
};

// Writes the bytes with one append at the end; a part written is taken back,
// so that the file ends as it did. Returns 0 or the error.
int AppendWhole(int descriptor, off_t size, const QByteArray& bytes) {
    for (;;) {
        const ssize_t written =
            write(descriptor, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (written == bytes.size()) {
            return 0;
        }
        const int error = written < 0 ? errno : ENOSPC;
        // Should even that fail, the opener of the file ends the torn row.
        if (written > 0 && ftruncate(descriptor, size) != 0) {
            return error;
        }
        if (error != EINTR) {
            return error;
        }
    }
}

bool ReadAt(int descriptor, off_t offset, QByteArray& into) {
    const ssize_t read =
        pread(descriptor, into.data(), static_cast<std::size_t>(into.size()), offset);
    if (read < 0) {
        return false;
    }
    into.truncate(read);
    return true;
}

// Where the last whole row ends: no field holds a line end, so a row ends at
// the first CR LF after its start. -1 if there is none or it cannot be read.
off_t WholeRowsEnd(int descriptor, off_t size) {
    constexpr off_t Chunk = 4096;
    for (off_t end = size; end >= 2;) {
        const off_t start = std::max<off_t>(0, end - Chunk);
        QByteArray bytes(static_cast<qsizetype>(end - start), '\0');
        if (!ReadAt(descriptor, start, bytes) || bytes.size() != end - start) {
            return -1;
        }
        const qsizetype at = bytes.lastIndexOf(RowEnd);
        if (at >= 0) {
            return start + at + 2;
        }
        // A CR LF across two chunks is found in the next one.
        end = start + 1;
        if (start == 0) {
            break;
        }
    }
    return -1;
}

// Whether the bytes after the last line end are a whole row that lacks
// only its line end, or the CR LF's LF, as a file saved by hand may end.
bool IsRowButItsEnd(QByteArray tail) {
    if (tail.endsWith('\r')) {
        tail.chop(1);
    }
    const QList<CsvRow> rows = ParseCsv(tail);
    return rows.size() == 1 && !rows.front().openQuote &&
           static_cast<std::size_t>(rows.front().fields.size()) == ColumnCount;
}

// A copy of the program killed inside its write can leave the start of a
// row that it never finished, and whose act it never went on from: that
// part is taken off, so that the record holds whole rows only. A whole row
// that lacks only its line end is ended instead, so that no row of it is
// lost. Returns the size after, or -1 with errno set.
off_t TakeOffTornRow(int descriptor, off_t size) {
    const off_t end = WholeRowsEnd(descriptor, size);
    if (end < 0) {
        errno = errno == 0 ? EIO : errno;
        return -1;
    }
    if (end == size) {
        return end;
    }
    QByteArray tail(static_cast<qsizetype>(size - end), '\0');
    if (!ReadAt(descriptor, end, tail) || tail.size() != size - end) {
        errno = errno == 0 ? EIO : errno;
        return -1;
    }
    if (IsRowButItsEnd(tail)) {
        const QByteArray ending = tail.endsWith('\r') ? QByteArray("\n") : QByteArray(RowEnd);
        const int error = AppendWhole(descriptor, size, ending);
        errno = error;
        return error == 0 ? size + ending.size() : -1;
    }
    if (ftruncate(descriptor, end) != 0) {
        return -1;
    }
    return end;
}

// A file holds a record of this program if it starts with the header row.
// Returns the reason for a refusal, or nothing.
QString CheckRecord(int descriptor, off_t size) {
    const QByteArray header = HeaderRow();
    QByteArray start(header.size(), '\0');
    if (size < header.size() || !ReadAt(descriptor, 0, start) || start != header) {
        return NotARecord();
    }
    return TakeOffTornRow(descriptor, size) < 0 ? Reason(errno) : QString();
}

}  // namespace

RecordFile::RecordFile(int descriptor, QString path)
    : descriptor_(descriptor), path_(std::move(path)) {}

RecordFile::~RecordFile() {
    close(descriptor_);
}

RecordFile::Opening RecordFile::Open(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Not blocking, so that a named pipe is refused instead of waited on.
    constexpr int Flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    bool made = false;
    // open(2) is the only way to these flags; its mode is its one variable argument.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-vararg)
    int descriptor = open(name.constData(), Flags);
    if (descriptor < 0 && errno == ENOENT) {
        descriptor = open(name.constData(), Flags | O_CREAT | O_EXCL, PrivateFile);
        made = descriptor >= 0;
        if (descriptor < 0 && errno == EEXIST) {
            descriptor = open(name.constData(), Flags);
        }
        // NOLINTEND(cppcoreguidelines-pro-type-vararg)
    }
    if (descriptor < 0) {
        return {nullptr, Refusal(path, Reason(errno))};
    }
    std::unique_ptr<RecordFile> file(new RecordFile(descriptor, path));
    QString failure;
    {
        const Lock lock(descriptor);
        struct stat status {};
        if (fstat(descriptor, &status) != 0) {
            failure = Reason(errno);
        } else if (!S_ISREG(status.st_mode)) {
            failure = NotARecord();
        } else if (status.st_size == 0) {
            const int error = AppendWhole(descriptor, 0, HeaderRow());
            failure = error == 0 ? QString() : Reason(error);
        } else {
            failure = CheckRecord(descriptor, status.st_size);
        }
    }
    if (failure.isEmpty()) {
        return {std::move(file), {}};
    }
    // A file this program made and could not start leaves nothing behind.
    if (made) {
        unlink(name.constData());
    }
    return {nullptr, Refusal(path, failure)};
}

QString RecordFile::Append(const QByteArray& row) {
    const Lock lock(descriptor_);
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) {
        return Refusal(path_, Reason(errno));
    }
    // Emptied since it was opened: it starts again with its header.
    const QByteArray bytes = status.st_size == 0 ? HeaderRow() + row : row;
    const off_t size = status.st_size == 0 ? 0 : TakeOffTornRow(descriptor_, status.st_size);
    if (size < 0) {
        return Refusal(path_, Reason(errno));
    }
    const int error = AppendWhole(descriptor_, size, bytes);
    return error == 0 ? QString() : Refusal(path_, Reason(error));
}

QString DefaultRecordPath() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data)) {
        data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return data + QStringLiteral("/wexo4/record.csv");
}

}  // namespace wexo4
