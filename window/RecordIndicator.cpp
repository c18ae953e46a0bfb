#include "window/RecordIndicator.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

#include "record/Recorder.h"

namespace wexo4 {

namespace {

// The menu's items as the bar lays them out when nothing else takes its room.
int ItemsWidth(const QMenuBar& bar) {
    QMenuBar probe;
    probe.setStyle(bar.style());
    probe.setFont(bar.font());
    for (QAction* action : bar.actions()) {
        probe.addAction(action->text());
    }
    return probe.sizeHint().width();
}

// What the label says in `width` pixels: that it records and the file,
// shortened in the middle, or why it does not, shortened so that its start
// and its reason stay.
QString ShortText(const Recorder& recorder, const QFontMetrics& metrics, int width) {
    if (!recorder.IsRecording()) {
        return metrics.elidedText(recorder.Failure(), Qt::ElideMiddle, width);
    }
    //: At the far end of the menu bar, before the record's file, while the
    //: program records what the learner does.
    const QString word = QCoreApplication::translate("wexo4::Record", "Recording");
    //: The menu bar's status while the program records: %1 is "Recording",
    //: %2 the record's file, shortened to the room there is.
    const QString pattern = QCoreApplication::translate("wexo4::Record", "%1: %2");
    const int left = width - metrics.horizontalAdvance(pattern.arg(word, QString()));
    const QString path = QDir::toNativeSeparators(recorder.Path());
    return left < metrics.horizontalAdvance(path.right(4))
               ? metrics.elidedText(word, Qt::ElideRight, width)
               : pattern.arg(word, metrics.elidedText(path, Qt::ElideMiddle, left));
}

// Takes the room the menu leaves in the bar and no more, so that the three
// items never go into the bar's overflow, whatever the zoom and the language.
class RecordStatus final : public QLabel {
public:
    RecordStatus(QMenuBar& bar, const Recorder& recorder)
        : QLabel(&bar), bar_(bar), recorder_(recorder) {
        setObjectName("RecordStatus");
        setTextFormat(Qt::PlainText);
        bar.installEventFilter(this);
        QObject::connect(&recorder, &Recorder::Stopped, this, [this] { Refresh(); });
        Refresh();
    }

    void Refresh() {
        const QString status = RecordingStatus(recorder_);
        setToolTip(status);
        setAccessibleName(status);
        const int room =
            bar_.width() - ItemsWidth(bar_) - Spacing * fontMetrics().averageCharWidth();
        const int width = std::max(0, room);
        setText(ShortText(recorder_, fontMetrics(), width));
        setFixedWidth(width);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &bar_ && (type == QEvent::Resize || type == QEvent::FontChange ||
                                 type == QEvent::StyleChange || type == QEvent::LanguageChange)) {
            Refresh();
        }
        return QLabel::eventFilter(watched, event);
    }

private:
    static constexpr int Spacing = 2;  // characters between the last item and the label
    QMenuBar& bar_;
    const Recorder& recorder_;
};

}  // namespace

namespace {

QString RecordingTo(const QString& file) {
    //: Told once at start, and in the tooltip of the menu bar's status, while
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
    return RecordingTo(QDir::toNativeSeparators(recorder.Path()));
}

// A screen reader would spell out every slash and dot of a path; the file's
// name says which record it is, and the tooltip holds the rest.
QString RecordingAnnouncement(const Recorder& recorder) {
    if (!recorder.IsRecording()) {
        return recorder.Failure();
    }
    return RecordingTo(QFileInfo(recorder.Path()).fileName());
}

QLabel* ShowRecordingStatus(QMenuBar& bar, const Recorder& recorder) {
    auto* label = new RecordStatus(bar, recorder);
    bar.setCornerWidget(label, Qt::TopRightCorner);
    return label;
}

}  // namespace wexo4
