#include <QApplication>

#include "tutor/ClockRandom.h"
#include "tutor/TutorState.h"
#include "window/Wexo4.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tutor::TutorState state;
    tutor::ClockRandom random;
    wexo4::Twexo4f1 wexo4f1(state, random);
    wexo4f1.show();
    return QApplication::exec();
}
