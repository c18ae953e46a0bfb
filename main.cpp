#include <QApplication>
#include <QIcon>
#include <QProcessEnvironment>

#include "tutor/ClockRandom.h"
#include "tutor/TutorState.h"
#include "window/ScaleBelowOne.h"
#include "window/Translations.h"
#include "window/Wexo4.h"

int main(int argc, char* argv[]) {
    const double scaleBelowOne = wexo4::TakeScaleBelowOne();
    QApplication application(argc, argv);
    // Lets a Wayland compositor or a task bar match the window to its
    // installed desktop entry and icon.
    QGuiApplication::setDesktopFileName("org.wexo4.wexo4");
    // The desktop entry names the installed icon; a window started from the
    // build tree or a terminal carries its own copy.
    QApplication::setWindowIcon(QIcon(":/icons/wexo4.png"));
    const wexo4::Translations translations(QProcessEnvironment::systemEnvironment());
    tutor::TutorState state;
    tutor::ClockRandom random;
    wexo4::Twexo4f1 wexo4f1(state, random);
    wexo4::ApplyScaleBelowOne(wexo4f1, scaleBelowOne);
    wexo4f1.show();
    return QApplication::exec();
}
