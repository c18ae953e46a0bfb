// Writes the record of a class as the report's print check needs one: each
// child has the two bugs with the longest words of the library, slips at
// random, and practises on eight days of the three weeks from FIRST_DAY, six
// exercises a day, the last of each day abandoned, climbing a level every
// other day; so that every line of the class table says the most it can.
// class_record_writer FILE NAMES FIRST_DAY, NAMES a file of one name a line,
// FIRST_DAY as 2027-01-31. Ends with 0 once written, 1 if it cannot be.
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <random>
#include <string>

#include "record/RecordFormat.h"
#include "support/SimulatedChild.h"
#include "support/TestSeed.h"
#include "tutor/Hints.h"
#include "tutor/Skills.h"

namespace {

constexpr int DaysPractised = 8;
constexpr int DaysApart = 3;
constexpr int ExercisesPerDay = 6;
constexpr int FirstRung = 2;
constexpr int TopRung = 10;
constexpr unsigned Seed = 30;

// The child's bugs: forgetting the carry in the sum, the longest words in
// most languages, and one fact always given a wrong ones digit, which names
// its fact and both digits; the fact differs from child to child.
fakes::SimulatedChild ChildOf(int number) {
    const int low = 6 + number % 4;
    const int high = 7 + number % 3;
    const int right = low * high % 10;
    return {{{tutor::BugKind::ForgetsCarryInSum},
             {tutor::BugKind::FactWrong, tutor::FactSkill(low, high), (right + 3) % 10}},
            0.08};
}

// The kind the tutor would name for the wrong digit, as far as the fixture knows it.
std::string MistakeOf(const tutor::Sheet& sheet, std::size_t step, int digit,
                      const fakes::SimulatedChild& child) {
    using tutor::MistakeKind;
    for (const tutor::Bug& bug : child.bugs) {
        if (tutor::BugDigit(bug, sheet, step) == digit) {
            return std::string(tutor::Hints::KeyOf(bug.kind == tutor::BugKind::FactWrong
                                                       ? MistakeKind::TimesTable
                                                       : MistakeKind::ForgotCarry));
        }
    }
    return "unclear";
}

QByteArray ChildRows(const QString& name, int number, const QDate& firstDay, std::mt19937& random) {
    const fakes::SimulatedChild child = ChildOf(number);
    QByteArray rows;
    for (int day = 0; day < DaysPractised; ++day) {
        QDateTime time(firstDay.addDays(day * DaysApart + number % 2), QTime(9, number % 60),
                       QTimeZone(3600));
        const int rung = std::min(TopRung, FirstRung + day / 2 + number % 3);
        for (int exercise = 0; exercise < ExercisesPerDay; ++exercise) {
            const int multiplicand = std::uniform_int_distribution<int>(123, 987)(random);
            const int multiplier = std::uniform_int_distribution<int>(2, 9)(random) * 10 +
                                   std::uniform_int_distribution<int>(1, 9)(random);
            const tutor::Sheet sheet(multiplicand, multiplier);
            std::vector<tutor::Act> acts = fakes::ExerciseActs(sheet, [&](std::size_t step) {
                return fakes::FirstDigit(child, sheet, step, random);
            });
            const bool abandoned = exercise == ExercisesPerDay - 1;
            if (abandoned) {
                acts.resize(acts.size() / 2);
            } else {
                acts.back().finishes = true;
            }
            for (tutor::Act& act : acts) {
                time = time.addSecs(6);
                act.rung = rung;
                if (act.kind == tutor::ActKind::DigitEntered && act.right == false) {
                    act.mistake = MistakeOf(sheet, static_cast<std::size_t>(*act.step),
                                            std::stoi(act.entered), child);
                }
                rows += wexo4::RecordRow(time, name, act);
            }
        }
    }
    return rows;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QFile names(arguments.value(2));
    const QDate firstDay = QDate::fromString(arguments.value(3), Qt::ISODate);
    if (arguments.size() != 4 || !firstDay.isValid() || !names.open(QIODevice::ReadOnly)) {
        qCritical("usage: class_record_writer FILE NAMES FIRST_DAY");
        return 1;
    }
    std::mt19937 random(fakes::TestSeed(Seed));
    QByteArray record = wexo4::HeaderRow();
    const QStringList learners = QString::fromUtf8(names.readAll()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype number = 0; number < learners.size(); ++number) {
        record += ChildRows(learners[number], static_cast<int>(number), firstDay, random);
    }
    QFile file(arguments[1]);
    return file.open(QIODevice::WriteOnly) && file.write(record) == record.size() ? 0 : 1;
}
