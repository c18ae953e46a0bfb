#include "window/RecordIndicator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>

#include "window/Recorder.h"

namespace wexo4 {

namespace {

// About a third of the window at 100 %; a longer path is shortened in its middle.
constexpr int ShownWidth = 200;

// The file while it records, or why it does not: shortened in the middle,
// where the path is, so that the start and the reason stay.
QString ShortText(const Recorder& recorder, const QLabel& label) {
    if (!recorder.IsRecording()) {
        return label.fontMetrics().elidedText(recorder.Failure(), Qt::ElideMiddle, ShownWidth);
    }
    //: At the far end of the menu bar, before the record's file, while the
    //: program records what the learner does.
    return QCoreApplication::translate("wexo4::Record", "Recording") + QStringLiteral(": ") +
           label.fontMetrics().elidedText(QDir::toNativeSeparators(recorder.Path()),
                                          Qt::ElideMiddle, ShownWidth);
}

void Refresh(QLabel& label, const Recorder& recorder) {
    const QString status = RecordingStatus(recorder);
    label.setText(ShortText(recorder, label));
    label.setToolTip(status);
    label.setAccessibleName(status);
}

}  // namespace

QString RecordingStatus(const Recorder& recorder) {
    if (!recorder.IsRecording()) {
        return recorder.Failure();
    }
    //: Told once at start, and in the tooltip of the menu bar's status, while
    //: the program records; %1 is the record's file.
    return QCoreApplication::translate("wexo4::Record", "Recording what is done here to %1.")
        .arg(QDir::toNativeSeparators(recorder.Path()));
}

QLabel* ShowRecordingStatus(QMenuBar& bar, const Recorder& recorder) {
    auto* label = new QLabel(&bar);
    label->setObjectName("RecordStatus");
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(0, 0, label->fontMetrics().averageCharWidth(), 0);
    Refresh(*label, recorder);
    bar.setCornerWidget(label, Qt::TopRightCorner);
    QObject::connect(&recorder, &Recorder::Stopped, label,
                     [label, &recorder] { Refresh(*label, recorder); });
    return label;
}

}  // namespace wexo4
