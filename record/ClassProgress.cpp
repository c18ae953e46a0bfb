#include "record/ClassProgress.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "record/LearnerRecord.h"
#include "record/MemoryBudget.h"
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

// What the report may keep of the records' rows, besides the page it
// makes of them: a class's records of years take a part of it (the record
// of 1 GB in docs/performance.md, 30 learners over 46,770 days, about
// 5 MiB), and past it the rows of further learners, days and exercises are
// counted, not read in.
constexpr qint64 ReportBytes = qint64{8} * 1024 * 1024;
// The facts a learner may have slipped in, each kept once.
constexpr qint64 FactsKept = 55;
// A node of a map or a set, beside what it holds.
constexpr qint64 NodeBytes = BlockBytes + 32;

// An exercise, by when it started and, among those that started at once,
// the order they ended in.
using ExerciseOrder = std::pair<QDateTime, qint64>;

// What is kept of a learner while the rows are read.
struct Learner {
    LearnerProgress progress;
    std::map<QDate, DayProgress> days;
    // The last ExercisesKept exercises, each with what it holds of the budget.
    std::vector<std::tuple<ExerciseOrder, ExerciseProgress, qint64>> last;
    std::optional<ExerciseOrder> firstRungAt;  // of progress.firstRung
};

// The exercise a learner is working in one record.
struct OpenExercise {
    ExerciseProgress progress;
    QDateTime lastAct;
    std::map<int, bool> stepWentWrong;  // by the steps judged
    std::set<int> stepsHelped;
    qint64 charged = 0;  // what it holds of the budget while it is open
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
            Close(learners_.find(key)->second, open, false);
        }
        open_.clear();
    }

    ClassProgress Finish() {
        class_.thisWeek = thisWeek_;
        class_.period = period_;
        for (auto& [key, learner] : learners_) {
            LearnerProgress& progress = learner.progress;
            // Each day leaves the map as it goes into the list, so that it is held once.
            progress.days.reserve(learner.days.size());
            while (!learner.days.empty()) {
                progress.days.push_back(learner.days.extract(learner.days.begin()).mapped());
            }
            for (auto& [order, exercise, charged] : learner.last) {
                progress.exercises.push_back(std::move(exercise));
            }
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

    // Takes the row into the report, or counts it among those left out.
    void Take(const RecordEntry& row) {
        if (!TakeRow(row)) {
            ++class_.leftOut;
        }
    }

    bool TakeRow(const RecordEntry& row) {
        const QDate date = row.time.date();
        if (period_.last.isValid() && date > period_.last) {
            return true;
        }
        const QString key = LearnerKey(row.learner);
        const bool known = learners_.contains(key);
        Learner* held = LearnerKeyed(key, row.learner);
        if (held == nullptr) {
            return false;
        }
        if (!TakeInto(*held, key, row)) {
            // A learner whose first row found no room is no learner of the
            // report: listed, they would show as one who did not practise.
            if (!known) {
                open_.erase(key);
                learners_.erase(key);
            }
            return false;
        }
        return true;
    }

    bool TakeInto(Learner& learner, const QString& key, const RecordEntry& row) {
        const QDate date = row.time.date();
        Note(learner.progress, row);
        if (const std::optional<tutor::Act> act = ActOfEntry(row)) {
            learner.progress.model.Hear(*act);
        }
        if (period_.first.isValid() && date < period_.first) {
            if (row.rung) {
                learner.progress.levelBefore =
                    std::max(learner.progress.levelBefore.value_or(*row.rung), *row.rung);
            }
            return true;
        }
        class_.first = class_.first.isValid() ? std::min(class_.first, date) : date;
        class_.last = class_.last.isValid() ? std::max(class_.last, date) : date;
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
            return true;
        }
        if (open == open_.end()) {
            // The day the exercise starts on is the one it counts for.
            if (!learner.days.contains(date) &&
                !budget_.Take(static_cast<qint64>(sizeof(DayProgress)) + NodeBytes)) {
                return false;
            }
            learner.days.try_emplace(date);
            const qint64 charged = static_cast<qint64>(sizeof(OpenExercise)) + NodeBytes +
                                   StringBytes(key) + StringBytes(row.exercise);
            if (!budget_.Take(charged)) {
                return false;
            }
            OpenExercise started;
            started.progress.exercise = row.exercise;
            started.progress.start = row.time;
            started.progress.rung = row.rung;
            started.lastAct = row.time;
            started.charged = charged;
            open = open_.emplace(key, std::move(started)).first;
        }
        if (!Count(learner.progress, open->second, row)) {
            return false;
        }
        if (row.finished) {
            Close(learner, open->second, true);
            open_.erase(open);
        }
        return true;
    }

    // The learner, kept from their first row while there is room.
    Learner* LearnerKeyed(const QString& key, const QString& name) {
        const auto found = learners_.find(key);
        if (found != learners_.end()) {
            return &found->second;
        }
        const qint64 kept = static_cast<qint64>(sizeof(Learner)) + NodeBytes + StringBytes(key) +
                            StringBytes(name) +
                            FactsKept * (NodeBytes + static_cast<qint64>(sizeof(Repeated))) +
                            static_cast<qint64>(ExercisesKept * sizeof(ExerciseProgress));
        if (!budget_.Take(kept)) {
            return nullptr;
        }
        return &learners_.try_emplace(key).first->second;
    }

    // Room for a node of a step or a mistake's key, if it is new: charged
    // to the open exercise, or to the learner where `exercise` is none.
    bool RoomFor(OpenExercise* exercise, bool known, qint64 bytes) {
        if (known) {
            return true;
        }
        if (!budget_.Take(NodeBytes + bytes)) {
            return false;
        }
        if (exercise != nullptr) {
            exercise->charged += NodeBytes + bytes;
        }
        return true;
    }

    // The learner's name as last written: one of the same key, which takes
    // as much again at most, kept while there is room for it.
    void Note(LearnerProgress& learner, const RecordEntry& row) {
        if (!learner.lastSeen.isValid() || row.time >= learner.lastSeen) {
            learner.lastSeen = row.time;
            const QString name = row.learner.trimmed();
            if (name.size() <= learner.name.size() ||
                budget_.Take(2 * (name.size() - learner.name.size()))) {
                budget_.Give(2 * std::max<qint64>(learner.name.size() - name.size(), 0));
                learner.name = name;
            }
        }
    }

    // Counts the slips, not the keys pressed: a correction (a wrong digit
    // taken out, a box emptied) puts a slip right and is none itself. False
    // where the row's step or mistake finds no room.
    bool Count(LearnerProgress& learner, OpenExercise& open, const RecordEntry& row) {
        const int step = row.step.value_or(0);
        const bool hint = row.act == RecordAct::Hint;
        const bool slip = !hint && row.right == false && !row.correction;
        const bool named = slip && row.act != RecordAct::Box && !row.mistake.isEmpty() &&
                           row.mistake != UnclearKey;
        if (!RoomFor(&open, !hint || open.stepsHelped.contains(step), 0) ||
            !RoomFor(&open, hint || step <= 0 || open.stepWentWrong.contains(step), 0) ||
            !RoomFor(&open, !named || open.progress.mistakes.contains(row.mistake),
                     StringBytes(row.mistake)) ||
            !RoomFor(nullptr, !named || learner.mistakes.contains(row.mistake),
                     StringBytes(row.mistake))) {
            return false;
        }
        const qint64 pause = open.lastAct.secsTo(row.time);
        if (pause > 0 && pause <= PauseLimitSeconds) {
            open.progress.seconds += pause;
        }
        open.lastAct = std::max(open.lastAct, row.time);
        if (hint) {
            ++open.progress.hints;
            open.stepsHelped.insert(step);
            return true;
        }
        if (step > 0) {
            open.stepWentWrong[step] |= slip;
        }
        if (!slip) {
            return true;
        }
        if (row.act == RecordAct::Box) {
            ++open.progress.wrongBoxes;
            return true;
        }
        ++open.progress.wrongDigits;
        if (!named) {
            return true;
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
        return true;
    }

    void Close(Learner& learner, OpenExercise& open, bool finished) {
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
        const ExerciseOrder order{exercise.start, ended_++};
        if (exercise.rung && (!learner.firstRungAt || order < *learner.firstRungAt)) {
            learner.firstRungAt = order;
            learner.progress.firstRung = exercise.rung;
        }
        Keep(learner.last, order, std::move(exercise), open.charged);
    }

    // Keeps the exercise if it is among the last ExercisesKept by start,
    // and gives back what one no longer kept held.
    void Keep(std::vector<std::tuple<ExerciseOrder, ExerciseProgress, qint64>>& last,
              const ExerciseOrder& order, ExerciseProgress&& exercise, qint64 charged) {
        const auto later = [](const auto& kept, const ExerciseOrder& other) {
            return std::get<0>(kept) < other;
        };
        if (last.size() == ExercisesKept) {
            if (order < std::get<0>(last.front())) {
                budget_.Give(charged);
                return;
            }
            budget_.Give(std::get<2>(last.front()));
            last.erase(last.begin());
        }
        last.emplace(std::lower_bound(last.begin(), last.end(), order, later), order,
                     std::move(exercise), charged);
    }

    QDate thisWeek_;
    Period period_;
    MemoryBudget budget_{ReportBytes};
    qint64 ended_ = 0;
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
