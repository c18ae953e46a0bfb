#include "window/RecordIndicator.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "language/VisibleText.h"
#include "record/Recorder.h"

namespace wexo4 {

namespace {

//: On a line of its own under the exercise while the program records what
//: the learner does; %1 is the record's file name, without its folders.
constexpr auto RecordingLine = QT_TRANSLATE_NOOP("wexo4::Record", "Recording: %1");

QString Translated(const char* text) {
    return QCoreApplication::translate("wexo4::Record", text);
}

QString FileName(const Recorder& recorder) {
    return VisibleText(QFileInfo(recorder.Path()).fileName());
}

// What the line says in `width` pixels: that it records and the file's name,
// or why it does not, each shortened in the middle, so that the reason stays.
QString ShortText(const Recorder& recorder, const QFontMetrics& metrics, int width) {
    if (!recorder.IsRecording()) {
        return metrics.elidedText(recorder.Failure(), Qt::ElideMiddle, width);
    }
    const QString line = Translated(RecordingLine);
    const int room = width - metrics.horizontalAdvance(line.arg(QString()));
    return line.arg(metrics.elidedText(FileName(recorder), Qt::ElideMiddle, std::max(0, room)));
}

class RecordLine final : public QLabel {
public:
    RecordLine(QWidget& parent, const Recorder& recorder) : QLabel(&parent), recorder_(recorder) {
        setObjectName("RecordStatus");
        setTextFormat(Qt::PlainText);
        QObject::connect(&recorder, &Recorder::Stopped, this, [this] { Refresh(); });
        Refresh();
    }

    void Refresh() {
        const QString status = RecordingStatus(recorder_);
        setToolTip(status);
        setAccessibleName(status);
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
        return recorder.Failure();
    }
    return RecordingTo(VisibleText(QDir::toNativeSeparators(recorder.Path())));
}

// A screen reader would spell out every slash and dot of a path; the file's
// name says which record it is, and the tooltip holds the rest.
QString RecordingAnnouncement(const Recorder& recorder) {
    if (!recorder.IsRecording()) {
        return recorder.Failure();
    }
    return RecordingTo(FileName(recorder));
}

QLabel* MakeRecordLine(QWidget& parent, const Recorder& recorder) {
    return new RecordLine(parent, recorder);
}

}  // namespace wexo4
