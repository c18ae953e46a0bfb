#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "record/RecordFormat.h"
#include "record/RecordRefusal.h"
#include "tutor/Act.h"

namespace wexo4 {

class RecordFile;

// Writes the learner's acts, as the tutor reports them, to the record: one
// row per act, the time from the clock it is given. When the file cannot be
// opened or written it prints why on standard error, with the whole path,
// keeps why for the window, and records nothing more; the program goes on
// without it.
class Recorder final : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    Recorder(const QString& path, QString learner, Clock clock, QObject* parent = nullptr);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    Recorder(Recorder&&) = delete;
    Recorder& operator=(Recorder&&) = delete;

    [[nodiscard]] bool IsRecording() const { return file_ != nullptr; }
    [[nodiscard]] const QString& Path() const { return path_; }
    // Why it does not record, in the learner's language; empty while it does.
    [[nodiscard]] const RecordRefusal& Failure() const { return failure_; }

    void Hear(const tutor::Act& act);
    // The learner ends the program.
    void Quit();

signals:
    // Recording has stopped, for the reason Failure() gives.
    void Stopped();

private:
    void Write(const RowFields& row);
    void Fail(const QString& reason);

    QString path_;
    QString learner_;
    Clock clock_;
    std::unique_ptr<RecordFile> file_;
    RecordRefusal failure_;
    std::optional<tutor::Act> last_;
};

// The local time now, to the second.
[[nodiscard]] QDateTime LocalNow();

// The file --record writes to: the one named, or the default, whose folder
// is made when missing; empty when there is no default, for want of a home.
[[nodiscard]] QString RecordPathFor(const QString& named);

}  // namespace wexo4
