// Records acts as fast as it can, as a learner in a storm would make them,
// and tells on standard output the number of each act once its row is
// written: record_writer FILE LEARNER ACTS. Ends with 0 once all are
// written, 1 if recording fails.
#include <unistd.h>
#include <QCoreApplication>
#include <QString>
#include <string>

#include "WrongDigitAct.h"
#include "record/Recorder.h"
#include "tutor/Act.h"

namespace {

void Tell(int number) {
    const std::string line = std::to_string(number) + '\n';
    if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        _exit(1);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        return 2;
    }
    wexo4::Recorder recorder(arguments[1], arguments[2], wexo4::LocalNow);
    const int acts = arguments[3].toInt();
    tutor::Act act = fakes::WrongDigitAct("");
    for (int number = 0; number < acts && recorder.IsRecording(); ++number) {
        // Rows of many lengths, some quoted over several lines.
        act.entered = std::string(static_cast<std::size_t>(number % 13), 'x') +
                      (number % 3 == 0 ? "\",\n" : "");
        act.scoreAfter = number;
        recorder.Hear(act);
        if (recorder.IsRecording()) {
            Tell(number);
        }
    }
    return recorder.IsRecording() ? 0 : 1;
}
