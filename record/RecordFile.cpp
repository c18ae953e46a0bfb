#include "record/RecordFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "record/RecordReader.h"

namespace wexo4 {

namespace {

constexpr const char* Context = "wexo4::Record";
constexpr mode_t PrivateFile = 0600;  // a child's record is for the adults of that computer
// How often a path replaced while it is followed is opened again before
// recording stops.
constexpr int FollowAttempts = 3;

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

bool IsDanglingLink(const QByteArray& name) {
    struct stat status {};
    return lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QString DanglingLink() {
    //: Why the record cannot be written or read: its name is a symbolic
    //: link, and the file it names does not exist.
    return Translated(
        QT_TRANSLATE_NOOP("wexo4::Record", "it is a link to a file that does not exist"));
}

QString NotAFile() {
    //: Why the record cannot be written or read: the name is that of a
    //: named pipe, a device or a socket.
    return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "it is not a file"));
}

// Why a file could not be opened or written, by the system's error.
QString Reason(int error, const QByteArray& name) {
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
            if (IsDanglingLink(name)) {
                return DanglingLink();
            }
            //: Why the record cannot be written: a folder on its way is missing.
            return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "its folder does not exist"));
        case ENXIO:
            return NotAFile();
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString NotARecord() {
    //: Why the program will not record to a file: it holds something else.
    return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "it is not a record of this program"));
}

QString NotARow(qint64 line) {
    //: Why the program will not record to a file: a line of it holds
    //: something other than one of the program's rows, such as a note.
    return Translated(
               QT_TRANSLATE_NOOP("wexo4::Record", "its line %1 is not a row of this program"))
        .arg(line);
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
        // Should even that fail, the next check of the file ends the torn row.
        if (written > 0 && ftruncate(descriptor, size) != 0) {
            return error;
        }
        if (error != EINTR) {
            return error;
        }
    }
}

// open(2) is the only way to these flags; its mode is its one variable argument.
// NOLINTBEGIN(cppcoreguidelines-pro-type-vararg)
int OpenToAppend(const QByteArray& name, bool& made) {
    // Not blocking, so that a named pipe is refused instead of waited on.
    constexpr int Flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    made = false;
    int descriptor = open(name.constData(), Flags);
    if (descriptor < 0 && errno == ENOENT && !IsDanglingLink(name)) {
        descriptor = open(name.constData(), Flags | O_CREAT | O_EXCL, PrivateFile);
        made = descriptor >= 0;
        if (descriptor < 0 && errno == EEXIST) {
            descriptor = open(name.constData(), Flags);
        }
    }
    return descriptor;
}

int OpenToRead(const QByteArray& name) {
    return open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}
// NOLINTEND(cppcoreguidelines-pro-type-vararg)

// Why an open file is no file to read or write a record in, or nothing.
QString NotAFileReason(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return Reason(EISDIR, {});
    }
    return S_ISREG(status.st_mode) ? QString() : NotAFile();
}

QString HomeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home)) {
        return QDir::cleanPath(home);
    }
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    constexpr long Fallback = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(suggested > 0 ? suggested : Fallback));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    const QString folder = QFile::decodeName(found->pw_dir);
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

}  // namespace

RecordFile::RecordFile(QString path) : path_(std::move(path)) {}

RecordFile::~RecordFile() {
    Detach();
}

void RecordFile::Detach() {
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
}

RecordFile::Opening RecordFile::Open(const QString& path) {
    if (path.isEmpty()) {
        return {nullptr, NoHomeFolder()};
    }
    std::unique_ptr<RecordFile> file(new RecordFile(path));
    QString failure = file->Attach();
    if (!failure.isEmpty()) {
        return {nullptr, std::move(failure)};
    }
    return {std::move(file), {}};
}

QString RecordFile::Attach() {
    Detach();
    const QByteArray name = QFile::encodeName(path_);
    descriptor_ = OpenToAppend(name, made_);
    if (descriptor_ < 0) {
        return Reason(errno, name);
    }
    QString failure;
    {
        const Lock lock(descriptor_);
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) {
            failure = Reason(errno, name);
        } else {
            device_ = status.st_dev;
            inode_ = status.st_ino;
            failure = NotAFileReason(status);
        }
        checked_ = 0;
        checkedLine_ = 1;
        if (failure.isEmpty() && status.st_size == 0) {
            version_ = NewestVersion;
            const QByteArray header = HeaderRow();
            const int error = AppendWhole(descriptor_, 0, header);
            failure = error == 0 ? QString() : Reason(error, name);
            checked_ = header.size();
            checkedLine_ = 2;
        } else if (failure.isEmpty()) {
            off_t size = status.st_size;
            failure = CheckNewRows(size, size);
        }
    }
    if (!failure.isEmpty()) {
        Detach();
        // A file this program made and could not start leaves nothing behind.
        if (made_) {
            unlink(name.constData());
        }
    }
    return failure;
}

bool RecordFile::IsAtPath() const {
    struct stat status {};
    return stat(QFile::encodeName(path_).constData(), &status) == 0 && status.st_dev == device_ &&
           status.st_ino == inode_;
}

// Reads the rows from where the last check ended to `size`, the file's
// end, which moves to where whole rows end: a torn row of this program at
// the end is taken off, and a whole one that lacks only its line end is
// ended. Anything else that is not one of its rows refuses the file.
QString RecordFile::CheckNewRows(off_t size, off_t& checkedSize) {
    QFile file;
    if (!file.open(descriptor_, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle) ||
        !file.seek(checked_)) {
        return Reason(EIO, {});
    }
    std::unique_ptr<RecordReader> reader;
    if (checked_ == 0) {
        reader = std::make_unique<RecordReader>(file);
        if (reader->Version() == 0) {
            return NotARecord();
        }
        version_ = reader->Version();
        checked_ = static_cast<off_t>(reader->Position());
        checkedLine_ = reader->LineNumber();
    } else {
        reader = std::make_unique<RecordReader>(file, version_, checked_, checkedLine_);
    }
    checkedSize = size;
    while (const std::optional<RecordLine> line = reader->Next()) {
        QString failure = CheckLine(*line, checkedSize);
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return {};
}

QString RecordFile::CheckLine(const RecordLine& line, off_t& checkedSize) {
    if (line.ended && line.entry) {
        checked_ = static_cast<off_t>(line.end);
        checkedLine_ = line.number + 1;
        return {};
    }
    if (!line.ended && line.entry) {
        char last = 0;
        const bool read = pread(descriptor_, &last, 1, static_cast<off_t>(line.end) - 1) == 1;
        const QByteArray ending = read && last == '\r' ? QByteArray("\n") : QByteArray(RowEnd);
        const int error = AppendWhole(descriptor_, checkedSize, ending);
        if (error != 0) {
            return Reason(error, {});
        }
        checkedSize += static_cast<off_t>(ending.size());
        checked_ = checkedSize;
        checkedLine_ = line.number + 1;
        return {};
    }
    if (!line.ended && line.torn) {
        if (ftruncate(descriptor_, static_cast<off_t>(line.start)) != 0) {
            return Reason(errno, {});
        }
        checkedSize = static_cast<off_t>(line.start);
        checked_ = checkedSize;
        return {};
    }
    return NotARow(line.number);
}

QString RecordFile::Append(const RowFields& row) {
    const QByteArray name = QFile::encodeName(path_);
    for (int attempt = 0; attempt < FollowAttempts; ++attempt) {
        if (descriptor_ < 0 || (attempt > 0 && !IsAtPath())) {
            // Renamed, deleted or replaced: what the path names now is
            // opened and checked, or made afresh.
            QString failure = Attach();
            if (!failure.isEmpty()) {
                return failure;
            }
        }
        const Lock lock(descriptor_);
        if (!IsAtPath()) {
            continue;
        }
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) {
            return Reason(errno, name);
        }
        QByteArray bytes = RowOf(row, version_);
        off_t size = status.st_size;
        QString failure;
        if (size == 0) {
            // Emptied since it was opened: it starts again with its header.
            version_ = NewestVersion;
            bytes = HeaderRow() + RowOf(row, version_);
        } else if (size != checked_) {
            if (size < checked_) {
                checked_ = 0;
                checkedLine_ = 1;
            }
            failure = CheckNewRows(size, size);
            bytes = RowOf(row, version_);
        }
        if (!failure.isEmpty()) {
            return failure;
        }
        const int error = AppendWhole(descriptor_, size, bytes);
        if (error != 0) {
            return Reason(error, name);
        }
        checked_ = size + static_cast<off_t>(bytes.size());
        checkedLine_ = (size == 0 ? 2 : checkedLine_) + 1;
        return {};
    }
    return Reason(EBUSY, name);
}

RecordSource OpenRecordToRead(const QString& path) {
    if (path.isEmpty()) {
        return {nullptr, NoHomeFolder()};
    }
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = OpenToRead(name);
    if (descriptor < 0) {
        const int error = errno;
        return {nullptr, error == ENOENT && IsDanglingLink(name)
                             ? DanglingLink()
                             : QString::fromLocal8Bit(std::strerror(error))};
    }
    struct stat status {};
    QString failure = fstat(descriptor, &status) == 0
                          ? NotAFileReason(status)
                          : QString::fromLocal8Bit(std::strerror(errno));
    auto file = std::make_unique<QFile>();
    if (failure.isEmpty() &&
        !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        failure = file->errorString();
    }
    if (!failure.isEmpty()) {
        if (!file->isOpen()) {
            close(descriptor);
        }
        return {nullptr, failure};
    }
    return {std::move(file), {}};
}

QString DefaultRecordPath() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data)) {
        const QString home = HomeFolder();
        // Never the root's own folders, for want of a home.
        if (home.isEmpty() || home == QDir::rootPath()) {
            return {};
        }
        data = home + QStringLiteral("/.local/share");
    }
    return data + QStringLiteral("/wexo4/record.csv");
}

QString NoHomeFolder() {
    //: Why there is no default record: neither HOME nor the user database
    //: names a home folder to keep it in.
    return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "no home folder is known for the record"));
}

}  // namespace wexo4
