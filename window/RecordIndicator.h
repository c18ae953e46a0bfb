#pragma once

#include <QString>

class QLabel;
class QMenuBar;

namespace wexo4 {

class Recorder;

// What the window says about the record, in the learner's language: that it
// records and to which file, or why it does not.
[[nodiscard]] QString RecordingStatus(const Recorder& recorder);
// The same as it is told at start: the record by its file's name alone.
[[nodiscard]] QString RecordingAnnouncement(const Recorder& recorder);

// A label at the menu bar's far end that shows the status, the whole of it
// in its tooltip and accessible name, and follows it when recording stops.
QLabel* ShowRecordingStatus(QMenuBar& bar, const Recorder& recorder);

}  // namespace wexo4
