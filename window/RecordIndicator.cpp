#include "window/RecordIndicator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "record/RecordRefusal.h"
#include "record/Recorder.h"

namespace wexo4 {

namespace {

//: On a line of its own under the exercise while the program records what
//: the learner does; %1 is the record's file name, without its folders.
constexpr auto RecordingLine = QT_TRANSLATE_NOOP("wexo4::Record", "Recording: %1");

QString Translated(const char* text) {
    return QCoreApplication::translate("wexo4::Record", text);
}

// The file's name shortened in its middle to what `room` leaves, or
// nothing when not even a letter and the ellipsis fit.
QString NameIn(const QString& name, const QFontMetrics& metrics, int room) {
    const QString shortest = QStringLiteral("x\u2026");
    if (room < metrics.horizontalAdvance(shortest)) {
        return {};
    }
    return metrics.elidedText(name, Qt::ElideMiddle, room);
}

// Why it does not record in `width` pixels: the file's name is shortened
// first, then left out, so that the reason stays whole as long as it can.
QString ShortRefusal(const RecordRefusal& failure, const QFontMetrics& metrics, int width) {
    const QString whole = failure.WithFileName();
    if (metrics.horizontalAdvance(whole) <= width || failure.path.isEmpty()) {
        return metrics.elidedText(whole, Qt::ElideMiddle, width);
    }
    const int room = width - metrics.horizontalAdvance(failure.Naming(QString()));
    const QString name = NameIn(ShownFileName(failure.path), metrics, room);
    if (!name.isEmpty()) {
        return failure.Naming(name);
    }
    const QString unnamed = RecordRefusal{{}, failure.reason}.WithFileName();
    return metrics.elidedText(unnamed, Qt::ElideMiddle, width);
}

// What the line says in `width` pixels: that it records and the file's name,
// shortened in its middle, or why it does not.
QString ShortText(const Recorder& recorder, const QFontMetrics& metrics, int width) {
    if (!recorder.IsRecording()) {
        return ShortRefusal(recorder.Failure(), metrics, width);
    }
    const QString line = Translated(RecordingLine);
    const int room = width - metrics.horizontalAdvance(line.arg(QString()));
    const QString name = ShownFileName(recorder.Path());
    return line.arg(metrics.elidedText(name, Qt::ElideMiddle, std::max(0, room)));
}

class RecordLine final : public QLabel {
public:
    RecordLine(QWidget& parent, const Recorder& recorder) : QLabel(&parent), recorder_(recorder) {
        setObjectName("RecordStatus");
        setTextFormat(Qt::PlainText);
        QObject::connect(&recorder, &Recorder::Stopped, this, &RecordLine::Refresh);
        Refresh();
    }

    // Its name is what the line says, unshortened; the whole path is in
    // the description, which a screen reader tells only when asked.
    void Refresh() {
        const QString status = RecordingStatus(recorder_);
        setToolTip(status);
        setAccessibleName(RecordingAnnouncement(recorder_));
        setAccessibleDescription(status);
        setText(ShortText(recorder_, fontMetrics(), width()));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        Refresh();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) {
            Refresh();
        }
    }

private:
    const Recorder& recorder_;
};

QString RecordingTo(const QString& file) {
    //: Told once at start, and in the tooltip of the record's line, while
    //: the program records; %1 is the record's file: told, its name alone, as
    //: "record.csv", and in the tooltip the whole path.
    return QCoreApplication::translate("wexo4::Record", "Recording what is done here to %1.")
        .arg(file);
}

}  // namespace

QString RecordingStatus(const Recorder& recorder) {
    if (!recorder.IsRecording()) {
        return recorder.Failure().WithPath();
    }
    return RecordingTo(ShownPath(recorder.Path()));
}

// A screen reader would spell out every slash and dot of a path; the file's
// name says which record it is, and the tooltip holds the rest.
QString RecordingAnnouncement(const Recorder& recorder) {
    if (!recorder.IsRecording()) {
        return recorder.Failure().WithFileName();
    }
    return RecordingTo(ShownFileName(recorder.Path()));
}

QLabel* MakeRecordLine(QWidget& parent, const Recorder& recorder) {
    return new RecordLine(parent, recorder);
}

}  // namespace wexo4
