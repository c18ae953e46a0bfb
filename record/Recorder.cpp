#include "record/Recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <ctime>
#include <utility>

#include "record/RecordFile.h"
#include "record/RecordFormat.h"

namespace wexo4 {

Recorder::Recorder(const QString& path, QString learner, Clock clock, QObject* parent)
    : QObject(parent), path_(path), learner_(std::move(learner)), clock_(std::move(clock)) {
    RecordFile::Opening opening = RecordFile::Open(path);
    file_ = std::move(opening.file);
    if (!file_) {
        Fail(opening.failure);
    }
}

Recorder::~Recorder() = default;

void Recorder::Hear(const tutor::Act& act) {
    last_ = act;
    Write(ActFields(clock_(), learner_, act));
}

void Recorder::Quit() {
    Write(QuitFields(clock_(), learner_, last_));
}

void Recorder::Write(const RowFields& row) {
    if (!file_) {
        return;
    }
    const QString failure = file_->Append(row);
    if (!failure.isEmpty()) {
        file_.reset();
        Fail(failure);
    }
}

void Recorder::Fail(const QString& reason) {
    failure_ = {path_, reason};
    //: Printed to the terminal when the program stops recording or cannot
    //: record; %1 is why, naming the record by its whole path.
    QTextStream(stderr)
        << QCoreApplication::translate("wexo4::Record", "wexo4: %1").arg(failure_.WithPath())
        << '\n';
    emit Stopped();
}

// From the C library's local time, which costs a fraction of Qt's time zone
// lookup; the offset is the one in force at that moment.
QDateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    constexpr int FirstYear = 1900;
    return {QDate(local.tm_year + FirstYear, local.tm_mon + 1, local.tm_mday),
            QTime(local.tm_hour, local.tm_min, local.tm_sec), Qt::OffsetFromUTC,
            static_cast<int>(local.tm_gmtoff)};
}

QString RecordPathFor(const QString& named) {
    if (!named.isEmpty()) {
        return named;
    }
    QString path = DefaultRecordPath();
    if (!path.isEmpty()) {
        QDir().mkpath(QFileInfo(path).path());
    }
    return path;
}

}  // namespace wexo4
