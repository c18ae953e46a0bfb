#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <string>

#include "record/RecordFormat.h"
#include "tutor/Act.h"

namespace fakes {

// A class's record as a teacher would report on it: `learners` children,
// each practising on `days` school days for about 170 acts a day, in
// exercises of 25 acts with wrong boxes, wrong digits of three kinds (a
// times-table slip names its fact's cell) and hints, one in five abandoned;
// each child climbs a level every other day. 30 learners for 20 days make
// 102,000 rows.
inline QByteArray ClassRecord(int learners, int days, const QDate& firstDay) {
    constexpr int ExercisesPerDay = 7;
    constexpr int ActsPerExercise = 25;
    constexpr int TopRung = 10;
    QByteArray record = wexo4::HeaderRow();
    for (int child = 0; child < learners; ++child) {
        const QString name = QStringLiteral("Learner %1").arg(child + 1);
        for (int day = 0; day < days; ++day) {
            QDateTime time(firstDay.addDays(day), QTime(9, child % 60), QTimeZone(3600));
            for (int exercise = 0; exercise < ExercisesPerDay; ++exercise) {
                const int drawn = (child * 31 + day * 7 + exercise) % 900;
                for (int act = 0; act < ActsPerExercise; ++act) {
                    time = time.addSecs(4 + (child + act) % 5);
                    tutor::Act made;
                    made.multiplicand = 100 + drawn;
                    made.multiplier = 12 + drawn % 87;
                    made.multiplicandDigits = 3;
                    made.multiplierDigits = 2;
                    made.rung = std::min(TopRung, 1 + day / 2);
                    made.kind = act == 0       ? tutor::ActKind::NewProblem
                                : act % 7 == 3 ? tutor::ActKind::HintAsked
                                : act % 2 == 0 ? tutor::ActKind::BoxChosen
                                               : tutor::ActKind::DigitEntered;
                    if (made.kind != tutor::ActKind::NewProblem) {
                        made.step = 1 + act / 3;
                        made.cell = tutor::Cell{1 + act % 2, act % 3};
                        made.right = (act + child + day) % (3 + child % 4) != 1;
                        made.hintLevel = act % 4;
                    }
                    if (made.kind == tutor::ActKind::DigitEntered) {
                        made.entered = std::to_string(act % 10);
                        const int kind = (act + child) % 3;
                        made.mistake = *made.right ? ""
                                       : kind == 0 ? "forgot-carry"
                                       : kind == 1 ? "times-table"
                                                   : "wrote-carry";
                        made.finishes = act == ActsPerExercise - 2 && exercise % 5 != 4;
                    }
                    record += wexo4::RecordRow(time, name, made);
                }
            }
        }
    }
    return record;
}

}  // namespace fakes
