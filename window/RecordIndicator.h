#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace wexo4 {

class Recorder;

// What the window says about the record, in the learner's language: that it
// records and to which file, or why it does not, with the file's whole path.
[[nodiscard]] QString RecordingStatus(const Recorder& recorder);
// The same as it is told, at start and when recording stops: the record by
// its file's name alone.
[[nodiscard]] QString RecordingAnnouncement(const Recorder& recorder);

// A line of the window's own, apart from the menu bar, that says the program
// records and names the file by its name, shortened in its middle only if
// even that is too long, or says why it does not record. Its accessible name
// is the status as told; its tooltip and accessible description hold the
// whole status, with the path. It follows the recorder when recording stops.
// Names from outside show their control and reordering characters as
// visible escapes.
QLabel* MakeRecordLine(QWidget& parent, const Recorder& recorder);

}  // namespace wexo4
