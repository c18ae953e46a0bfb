/*
 * Appends a row to the record file for each act heard and for quitting, until a failure to open or
 * append ends recording for good, its reason then kept, printed and signalled.
 */
#include "window/Recorder.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <utility>

#include "window/RecordFile.h"
#include "window/RecordFormat.h"

namespace wexo4 {

Recorder::Recorder(const QString& path, QString learner, Clock clock, QObject* parent)
    : QObject(parent), path_(path), learner_(std::move(learner)), clock_(std::move(clock)) {
    RecordFile::Opening opening = RecordFile::Open(path);
    file_ = std::move(opening.file);
    if (!file_) {
        // Stopped reaches no slot from here, as nothing can be connected yet; the kept reason has
        // to be asked for.
        Fail(opening.failure);
    }
}

Recorder::~Recorder() = default;

void Recorder::Hear(const tutor::Act& act) {
    last_ = act;
    Write(RecordRow(clock_(), learner_, act));
}

void Recorder::Quit() {
    Write(QuitRow(clock_(), learner_, last_));
}

void Recorder::Write(const QByteArray& row) {
    if (!file_) {
        return;
    }
    const QString failure = file_->Append(row);
    if (!failure.isEmpty()) {
        // Let go before Fail, so that slots of Stopped already find no file; later rows are
        // dropped.
        file_.reset();
        Fail(failure);
    }
}

void Recorder::Fail(const QString& reason) {
    failure_ = reason;
    QTextStream(stderr) << "wexo4: " << reason << '\n';
    emit Stopped(reason);
}

QDateTime LocalNow() {
    QDateTime now = QDateTime::currentDateTime();
    // Cuts the milliseconds: 10:15:30.999 becomes 10:15:30.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

QString RecordPathFor(const QString& named) {
    if (!named.isEmpty()) {
        return named;
    }
    const QString path = DefaultRecordPath();
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

}  // namespace wexo4
