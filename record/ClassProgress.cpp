#include "record/ClassProgress.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <utility>

#include "record/LearnerRecord.h"
#include "record/RecordReader.h"
#include "record/RecordRows.h"
#include "tutor/Act.h"

namespace wexo4 {

namespace {

constexpr int DaysInWeek = 7;
constexpr int UnreadableNamed = 20;
constexpr int Decimal = 10;
constexpr QLatin1String TimesTableKey("times-table");
constexpr QLatin1String UnclearKey("unclear");

int DigitAt(int number, int index) {
    for (int place = 0; place < index; ++place) {
        number /= Decimal;
    }
    return number % Decimal;
}

// The fact a step of a line of working multiplies: line 1 multiplies by the
// multiplier's ones digit, each line after it by the next digit, and the
// line's cells stand one column further left each.
std::optional<FactKey> FactOfCell(const RecordEntry& row) {
    const QStringList factors = row.exercise.split('x');
    if (factors.size() != 2 || !row.line || !row.column) {
        return std::nullopt;
    }
    bool topOk = false;
    bool byOk = false;
    const int top = factors[0].toInt(&topOk);
    const int by = factors[1].toInt(&byOk);
    const int line = *row.line;
    const int topIndex = *row.column - (line - 1);
    if (!topOk || !byOk || top <= 0 || by <= 0 || line < 1 || line > tutor::DigitCount(by) ||
        topIndex < 0 || topIndex >= tutor::DigitCount(top)) {
        return std::nullopt;
    }
    const int first = DigitAt(top, topIndex);
    const int second = DigitAt(by, line - 1);
    return FactKey{std::min(first, second), std::max(first, second)};
}

void Seen(Repeated& repeated, const QDate& date, bool recent) {
    ++repeated.answers;
    repeated.recentAnswers += recent ? 1 : 0;
    repeated.last = std::max(repeated.last, date);
}

// What is kept of a learner while the rows are read.
struct Learner {
    LearnerProgress progress;
    std::map<QDate, DayProgress> days;
};

// The exercise a learner is working in one record.
struct OpenExercise {
    ExerciseProgress progress;
    QDateTime lastAct;
    std::map<int, bool> stepWentWrong;  // by the steps judged
    std::set<int> stepsHelped;
};

class Reader {
public:
    Reader(const QDate& today, Qt::DayOfWeek firstDayOfWeek, const Period& period)
        : thisWeek_(
              today.addDays(-((today.dayOfWeek() - firstDayOfWeek + DaysInWeek) % DaysInWeek))),
          period_(period) {}

    void Read(const RecordText& record) {
        RecordReader rows(*record.device);
        while (const std::optional<RecordLine> line = rows.Next()) {
            if (line->entry) {
                Take(*line->entry);
                continue;
            }
            ++class_.unreadableCount;
            if (class_.unreadable.size() < UnreadableNamed) {
                class_.unreadable.append({record.name, line->number});
            }
        }
        // A record ends every exercise still open in it; the next record is another run.
        for (auto& [key, open] : open_) {
            Close(learners_[key], open, false);
        }
        open_.clear();
    }

    ClassProgress Finish() {
        class_.thisWeek = thisWeek_;
        class_.period = period_;
        for (auto& [key, learner] : learners_) {
            LearnerProgress& progress = learner.progress;
            for (const auto& [date, day] : learner.days) {
                progress.days.push_back(day);
            }
            std::stable_sort(progress.exercises.begin(), progress.exercises.end(),
                             [](const ExerciseProgress& one, const ExerciseProgress& other) {
                                 return one.start < other.start;
                             });
            class_.learners.push_back(std::move(progress));
        }
        std::stable_sort(class_.learners.begin(), class_.learners.end(), NeedsHelpFirst);
        return std::move(class_);
    }

private:
    static bool NeedsHelpFirst(const LearnerProgress& one, const LearnerProgress& other) {
        if (one.PractisedThisWeek() != other.PractisedThisWeek()) {
            return one.PractisedThisWeek();
        }
        if (one.PractisedThisWeek()) {
            const qint64 left = qint64{one.thisWeek.right} * other.thisWeek.steps;
            const qint64 right = qint64{other.thisWeek.right} * one.thisWeek.steps;
            if (left != right) {
                return left < right;
            }
        } else if (one.lastSeen != other.lastSeen) {
            return one.lastSeen < other.lastSeen;
        }
        return LearnerKey(one.name) < LearnerKey(other.name);
    }

    void Take(const RecordEntry& row) {
        const QDate date = row.time.date();
        if (period_.last.isValid() && date > period_.last) {
            return;
        }
        const QString key = LearnerKey(row.learner);
        Learner& learner = learners_[key];
        Note(learner.progress, row);
        if (const std::optional<tutor::Act> act = ActOfEntry(row)) {
            learner.progress.model.Hear(*act);
        }
        if (period_.first.isValid() && date < period_.first) {
            if (row.rung) {
                learner.progress.levelBefore =
                    std::max(learner.progress.levelBefore.value_or(*row.rung), *row.rung);
            }
            return;
        }
        NoteDay(date);
        auto open = open_.find(key);
        const bool poses = row.act == RecordAct::NewProblem;
        const bool quits = row.act == RecordAct::Quit;
        if (open != open_.end() &&
            (poses || quits || open->second.progress.exercise != row.exercise)) {
            Close(learner, open->second, false);
            open_.erase(open);
            open = open_.end();
        }
        if (quits) {
            return;
        }
        if (open == open_.end()) {
            OpenExercise started;
            started.progress.exercise = row.exercise;
            started.progress.start = row.time;
            started.progress.rung = row.rung;
            started.lastAct = row.time;
            open = open_.emplace(key, std::move(started)).first;
        }
        Count(learner.progress, open->second, row);
        if (row.finished) {
            Close(learner, open->second, true);
            open_.erase(open);
        }
    }

    static void Note(LearnerProgress& learner, const RecordEntry& row) {
        if (!learner.lastSeen.isValid() || row.time >= learner.lastSeen) {
            learner.lastSeen = row.time;
            learner.name = row.learner.trimmed();
        }
    }

    void NoteDay(const QDate& date) {
        class_.first = class_.first.isValid() ? std::min(class_.first, date) : date;
        class_.last = class_.last.isValid() ? std::max(class_.last, date) : date;
    }

    // Counts the slips, not the keys pressed: a correction (a wrong digit
    // taken out, a box emptied) puts a slip right and is none itself.
    void Count(LearnerProgress& learner, OpenExercise& open, const RecordEntry& row) const {
        const qint64 pause = open.lastAct.secsTo(row.time);
        if (pause > 0 && pause <= PauseLimitSeconds) {
            open.progress.seconds += pause;
        }
        open.lastAct = std::max(open.lastAct, row.time);
        const int step = row.step.value_or(0);
        if (row.act == RecordAct::Hint) {
            ++open.progress.hints;
            open.stepsHelped.insert(step);
            return;
        }
        const bool slip = row.right == false && !row.correction;
        if (step > 0) {
            open.stepWentWrong[step] |= slip;
        }
        if (!slip) {
            return;
        }
        if (row.act == RecordAct::Box) {
            ++open.progress.wrongBoxes;
            return;
        }
        ++open.progress.wrongDigits;
        if (row.mistake.isEmpty() || row.mistake == UnclearKey) {
            return;
        }
        const QDate date = row.time.date();
        const bool recent = date >= thisWeek_.addDays(-DaysInWeek);
        ++open.progress.mistakes[row.mistake];
        Seen(learner.mistakes[row.mistake], date, recent);
        if (row.mistake == TimesTableKey) {
            if (const std::optional<FactKey> fact = FactOfCell(row)) {
                Seen(learner.facts[*fact], date, recent);
            }
        }
    }

    void Close(Learner& learner, OpenExercise& open, bool finished) const {
        ExerciseProgress& exercise = open.progress;
        exercise.finished = finished;
        for (const auto& [step, wentWrong] : open.stepWentWrong) {
            ++exercise.firstTries.steps;
            exercise.firstTries.right += wentWrong || open.stepsHelped.contains(step) ? 0 : 1;
        }
        const QDate date = exercise.start.date();
        DayProgress& day = learner.days[date];
        day.date = date;
        (finished ? day.finished : day.abandoned) += 1;
        day.seconds += exercise.seconds;
        if (exercise.rung) {
            day.rung = std::max(day.rung.value_or(*exercise.rung), *exercise.rung);
        }
        day.firstTries.Add(exercise.firstTries);
        const qint64 sinceWeek = thisWeek_.daysTo(date);
        if (sinceWeek >= 0 && sinceWeek < DaysInWeek) {
            learner.progress.thisWeek.Add(exercise.firstTries);
        } else if (sinceWeek >= -DaysInWeek && sinceWeek < 0) {
            learner.progress.lastWeek.Add(exercise.firstTries);
        }
        learner.progress.exercises.push_back(std::move(exercise));
    }

    QDate thisWeek_;
    Period period_;
    ClassProgress class_;
    std::map<QString, Learner> learners_;
    std::map<QString, OpenExercise> open_;
};

}  // namespace

int LearnerProgress::Finished() const {
    int finished = 0;
    for (const DayProgress& day : days) {
        finished += day.finished;
    }
    return finished;
}

qint64 LearnerProgress::Seconds() const {
    qint64 seconds = 0;
    for (const DayProgress& day : days) {
        seconds += day.seconds;
    }
    return seconds;
}

std::optional<int> LearnerProgress::FirstRung() const {
    for (const ExerciseProgress& exercise : exercises) {
        if (exercise.rung) {
            return exercise.rung;
        }
    }
    return std::nullopt;
}

std::optional<int> LearnerProgress::StartRung() const {
    return levelBefore ? levelBefore : FirstRung();
}

std::optional<int> LearnerProgress::TopRung() const {
    std::optional<int> top = levelBefore;
    for (const DayProgress& day : days) {
        if (day.rung) {
            top = std::max(top.value_or(*day.rung), *day.rung);
        }
    }
    return top;
}

ClassProgress ReadClassProgress(const QList<RecordText>& records, const QDate& today,
                                Qt::DayOfWeek firstDayOfWeek, const Period& period) {
    Reader reader(today, firstDayOfWeek, period);
    for (const RecordText& record : records) {
        reader.Read(record);
    }
    return reader.Finish();
}

}  // namespace wexo4
