#include "record/RecordSummary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "language/VisibleText.h"
#include "record/LearnerRecord.h"
#include "record/MemoryBudget.h"
#include "record/RecordFile.h"
#include "record/RecordFormat.h"
#include "record/RecordReader.h"
#include "record/RecordRows.h"
#include "record/SummaryWords.h"
#include "tutor/Hints.h"

namespace wexo4 {

namespace {

constexpr const char* Context = "wexo4::Summary";
constexpr int MostCommonShown = 3;
constexpr int LinesNamed = 20;

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// What the summary may keep of a record's rows. A class's record of years
// takes a part of it: the record of 1 GB in docs/performance.md (30
// learners, 46,770 days, 467,700 exercises) 24 MiB with its detail, 13.5
// MiB without. Beyond it, the rows of further learners, days, exercises and
// steps are counted and the summary says how many, so that memory stays
// bounded whatever the file.
constexpr qint64 SummaryBytes = qint64{32} * 1024 * 1024;
// The characters of the text held before they are given on: a day's part,
// or as much of a day's detail.
constexpr qsizetype PartHeld = qsizetype{64} * 1024;

// The kinds a day counts mistakes of: each the tutor names, a wrong digit it
// names none for, one several kinds fit, a kind it does not know, a wrong box.
constexpr std::size_t KindsCounted = tutor::MistakeKindCount + 4;

// What one learner did on one day.
struct Day {
    int finished = 0;
    int abandoned = 0;
    int steps = 0;
    int stepsAtFirstTry = 0;
    std::array<int, KindsCounted> wrongByKind{};  // by the kind's place in the reader's names
    std::array<int, HintLevels> hintsByLevel{};
    std::optional<int> rung;
    qint32 id = 0;  // the order it was first met in, which its exercises name
};

// The exercise a learner is working, from the row that posed it.
struct OpenExercise {
    QString name;
    QDateTime start;
    std::map<int, bool> stepWentWrong;  // by the steps judged
    std::set<int> stepsHelped;
    int wrong = 0;
    int hints = 0;
    qint64 charged = 0;  // what it holds of the budget while it is open
};

// An exercise finished, for the median of its day, when there is no detail.
struct Timed {
    qint64 seconds = 0;
    qint32 day = 0;
};

// An exercise once it ended, for the detail, as small as it can be kept
// until the summary is written: its line and its day's median are made
// from it then.
struct Ended {
    static constexpr qsizetype NameHeld = 10;  // "9999x999" and more, in place
    static constexpr quint8 InPool = 0xff;     // the name's length for one in the pool

    qint64 third = 0;  // the seconds it took, or the steps worked if left unfinished
    qint32 day = 0;
    qint32 order = 0;  // among every exercise ended
    qint32 wrong = 0;
    qint32 hints = 0;
    qint32 startMsecs = 0;  // the time of day it started
    // The name in place, or the place in the reader's pool of one too long.
    std::array<char, NameHeld> name{};
    quint8 nameLength = 0;
    bool finished = false;

    [[nodiscard]] static bool HeldInPlace(const QString& text) {
        return text.size() <= NameHeld && std::all_of(text.begin(), text.end(), [](QChar each) {
                   return each.unicode() < 0x80;
               });
    }
};

// What is kept of a learner while the rows are read.
struct Learner {
    std::map<QDate, Day> days;
    std::optional<OpenExercise> open;
    tutor::LearnerModel model;
};

class Reader {
public:
    Reader(const QLocale& locale, bool detail) : locale_(locale), detail_(detail) {}

    // Takes the row into the summary, or counts it among those left out.
    void Take(const RecordEntry& row) {
        if (!TakeRow(row)) {
            ++leftOut_;
        }
    }

    void Finish() {
        for (auto& [learnerName, learner] : learners_) {
            if (learner.open) {
                Close(learner, *learner.open, learner.open->start, false);
                learner.open.reset();
            }
        }
        std::sort(ended_.begin(), ended_.end(), [](const Ended& one, const Ended& other) {
            return std::pair{one.day, one.order} < std::pair{other.day, other.order};
        });
        std::sort(timed_.begin(), timed_.end(), [](const Timed& one, const Timed& other) {
            return std::pair{one.day, one.seconds} < std::pair{other.day, other.seconds};
        });
    }

    // The rows that found no room in the summary.
    [[nodiscard]] qint64 LeftOut() const { return leftOut_; }

    // Gives the text a learner's day at a time, the detail's lines of a
    // long day a part at a time, and the learner's part on what to practise
    // after their last day; false once `put` fails.
    [[nodiscard]] bool Write(const SummaryOutput& put) const {
        for (const auto& [learnerName, learner] : learners_) {
            for (auto each = learner.days.begin(); each != learner.days.end(); ++each) {
                const auto& [date, day] = *each;
                const auto ended = KeptOn(ended_, day);
                QString part = Heading(learnerName, date) + Lines(day);
                for (auto exercise = ended.first; detail_ && exercise != ended.second; ++exercise) {
                    part += QStringLiteral("  ") + DetailLine(*exercise) + '\n';
                    if (part.size() >= PartHeld && !put(std::exchange(part, QString()))) {
                        return false;
                    }
                }
                if (std::next(each) == learner.days.end()) {
                    part += ToPractisePart(learner.model);
                }
                if (!put(part)) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    bool TakeRow(const RecordEntry& row) {
        Learner* learner = LearnerNamed(row.learner);
        if (learner == nullptr) {
            return false;
        }
        if (const std::optional<tutor::Act> act = ActOfEntry(row)) {
            learner->model.Hear(*act);
        }
        std::optional<OpenExercise>& open = learner->open;
        const bool poses = row.act == RecordAct::NewProblem;
        if (open && (poses || row.act == RecordAct::Quit || open->name != row.exercise)) {
            Close(*learner, *open, row.time, false);
            open.reset();
        }
        if (row.act == RecordAct::Quit) {
            return true;
        }
        Day* day = DayOf(*learner, row.time.date());
        if (day == nullptr || (!open && !Open(open, row))) {
            return false;
        }
        if (row.rung) {
            day->rung = std::max(day->rung.value_or(*row.rung), *row.rung);
        }
        if (!Count(*day, *open, row)) {
            return false;
        }
        if (row.finished) {
            Close(*learner, *open, row.time, true);
            open.reset();
        }
        return true;
    }

    Learner* LearnerNamed(const QString& name) {
        const auto found = learners_.find(name);
        if (found != learners_.end()) {
            return &found->second;
        }
        if (!budget_.Take(static_cast<qint64>(sizeof(Learner)) + BlockBytes + StringBytes(name))) {
            return nullptr;
        }
        return &learners_.try_emplace(name).first->second;
    }

    Day* DayOf(Learner& learner, const QDate& date) {
        const auto found = learner.days.find(date);
        if (found != learner.days.end()) {
            return &found->second;
        }
        if (!budget_.Take(static_cast<qint64>(sizeof(Day)) + BlockBytes)) {
            return nullptr;
        }
        Day& day = learner.days[date];
        day.id = days_++;
        return &day;
    }

    // Opens the exercise the row is of, with room for it once it has ended.
    bool Open(std::optional<OpenExercise>& open, const RecordEntry& row) {
        const qint64 charged =
            static_cast<qint64>(sizeof(OpenExercise)) + StringBytes(row.exercise);
        const qint64 ended = detail_ ? static_cast<qint64>(sizeof(Ended)) +
                                           (Pooled(row.exercise) ? StringBytes(row.exercise) : 0)
                                     : static_cast<qint64>(sizeof(Timed));
        if (!budget_.Take(charged + ended)) {
            return false;
        }
        open = OpenExercise{row.exercise, row.time, {}, {}, 0, 0, charged};
        return true;
    }

    // Whether the detail keeps the exercise's name in the pool, not in place.
    [[nodiscard]] bool Pooled(const QString& name) const {
        return detail_ && !Ended::HeldInPlace(name);
    }

    // Room for a step's node, if the step is new to the exercise.
    bool RoomForStep(OpenExercise& exercise, bool known) {
        if (known) {
            return true;
        }
        if (!budget_.Take(BlockBytes + static_cast<qint64>(sizeof(std::pair<int, bool>)))) {
            return false;
        }
        exercise.charged += BlockBytes + static_cast<qint64>(sizeof(std::pair<int, bool>));
        return true;
    }

    // Counts slips, not keystrokes: putting a slip right is none. False
    // where the row's step finds no room.
    bool Count(Day& day, OpenExercise& exercise, const RecordEntry& row) {
        const int step = row.step.value_or(0);
        if (row.act == RecordAct::Hint) {
            if (!RoomForStep(exercise, exercise.stepsHelped.contains(step))) {
                return false;
            }
            ++day.hintsByLevel[static_cast<std::size_t>(row.hint)];
            ++exercise.hints;
            exercise.stepsHelped.insert(step);
            return true;
        }
        const bool slip = row.right == false && !row.correction;
        if (step > 0) {
            if (!RoomForStep(exercise, exercise.stepWentWrong.contains(step))) {
                return false;
            }
            exercise.stepWentWrong[step] |= slip;
        }
        if (!slip) {
            return true;
        }
        ++exercise.wrong;
        //: A kind of mistake in the summary: the learner chose a box
        //: that was not the next one.
        const QString kind = row.act == RecordAct::Box
                                 ? Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "wrong box"))
                                 : MistakeKindName(row.mistake);
        ++day.wrongByKind[KindIndex(kind)];
        return true;
    }

    // The place of a kind's name among those counted: they are few.
    std::size_t KindIndex(const QString& kind) {
        const qsizetype known = kinds_.indexOf(kind);
        if (known >= 0) {
            return static_cast<std::size_t>(known);
        }
        kinds_ << kind;
        return static_cast<std::size_t>(kinds_.size() - 1);
    }

    void Close(Learner& learner, const OpenExercise& exercise, const QDateTime& end,
               bool finished) {
        Day& day = learner.days.find(exercise.start.date())->second;
        const qint64 seconds = exercise.start.secsTo(end);
        (finished ? day.finished : day.abandoned) += 1;
        for (const auto& [step, wentWrong] : exercise.stepWentWrong) {
            ++day.steps;
            day.stepsAtFirstTry += wentWrong || exercise.stepsHelped.contains(step) ? 0 : 1;
        }
        if (!detail_) {
            if (finished) {
                timed_.push_back({seconds, day.id});
            } else {
                budget_.Give(static_cast<qint64>(sizeof(Timed)));
            }
            budget_.Give(exercise.charged);
            return;
        }
        Ended ended;
        ended.third = finished ? seconds : static_cast<qint64>(exercise.stepWentWrong.size());
        ended.day = day.id;
        ended.order = static_cast<qint32>(ended_.size());
        ended.wrong = exercise.wrong;
        ended.hints = exercise.hints;
        ended.startMsecs = exercise.start.time().msecsSinceStartOfDay();
        ended.finished = finished;
        if (Pooled(exercise.name)) {
            const auto pooled = static_cast<qint32>(pooled_.size());
            std::memcpy(ended.name.data(), &pooled, sizeof(pooled));
            ended.nameLength = Ended::InPool;
            pooled_.push_back(exercise.name);
        } else {
            const QByteArray name = exercise.name.toLatin1();
            std::copy(name.begin(), name.end(), ended.name.begin());
            ended.nameLength = static_cast<quint8>(name.size());
        }
        ended_.push_back(ended);
        budget_.Give(exercise.charged);
    }

    // The exercises kept of the day, in the order they are kept.
    template <typename Kept>
    [[nodiscard]] static std::pair<typename std::deque<Kept>::const_iterator,
                                   typename std::deque<Kept>::const_iterator>
    KeptOn(const std::deque<Kept>& kept, const Day& day) {
        struct ByDay {
            bool operator()(const Kept& each, qint32 id) const { return each.day < id; }
            bool operator()(qint32 id, const Kept& each) const { return id < each.day; }
        };
        return std::equal_range(kept.begin(), kept.end(), day.id, ByDay{});
    }

    [[nodiscard]] QString ExerciseName(const Ended& ended) const {
        if (ended.nameLength == Ended::InPool) {
            qint32 pooled = 0;
            std::memcpy(&pooled, ended.name.data(), sizeof(pooled));
            return pooled_[static_cast<std::size_t>(pooled)];
        }
        return QString::fromLatin1(ended.name.data(), ended.nameLength);
    }

    // A line of the detail.
    [[nodiscard]] QString DetailLine(const Ended& exercise) const {
        //: A line of the summary's detail for a finished exercise: %1 the
        //: time it started, %2 the exercise such as 295x23, %3 how long it
        //: took, such as "12 min 40 s", %4 its mistakes, such as "3 mistakes",
        //: %5 its hints, such as "1 hint".
        const char* finishedLine =
            QT_TRANSLATE_NOOP("wexo4::Summary", "%1 %2: finished in %3, %4, %5");
        //: A line of the summary's detail for an exercise left unfinished:
        //: %1 the time it started, %2 the exercise, %3 the steps worked, such
        //: as "4 steps", %4 its mistakes, %5 its hints.
        const char* unfinishedLine =
            QT_TRANSLATE_NOOP("wexo4::Summary", "%1 %2: left unfinished after %3, %4, %5");
        //: How many steps of an exercise left unfinished were worked, in its
        //: line of the summary's detail.
        const char* steps = QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n steps");
        const QString third =
            exercise.finished ? Duration(exercise.third) : Counted(steps, exercise.third);
        //: How many mistakes an exercise had, in its line of the summary's detail.
        const char* mistakes = QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n mistakes");
        //: How many hints were asked in an exercise, in its line of the
        //: summary's detail.
        const char* hints = QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n hints");
        return Translated(exercise.finished ? finishedLine : unfinishedLine)
            .arg(locale_.toString(QTime::fromMSecsSinceStartOfDay(exercise.startMsecs),
                                  QLocale::ShortFormat),
                 VisibleText(ExerciseName(exercise)), third, Counted(mistakes, exercise.wrong),
                 Counted(hints, exercise.hints));
    }

    [[nodiscard]] QString Heading(const QString& learner, const QDate& date) const {
        //: The summary's heading for a learner recorded without a name.
        const QString name = learner.isEmpty()
                                 ? Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "(no name)"))
                                 : VisibleText(learner);
        return name + QStringLiteral(", ") + locale_.toString(date, QLocale::LongFormat) + '\n';
    }

    // "forgot the carry: 2"
    [[nodiscard]] static QString KindCount(const QString& kind, int count) {
        //: A kind of mistake and how many there were of it, in the brackets
        //: of the summary's line of mistakes: %1 the kind, such as "forgot
        //: the carry", %2 the number.
        return Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "%1: %2")).arg(kind).arg(count);
    }

    // The kinds by their names' order, then the most common first.
    [[nodiscard]] QString Mistakes(const Day& day) const {
        std::map<QString, int> byName;
        for (qsizetype index = 0; index < kinds_.size(); ++index) {
            if (const int count = day.wrongByKind[static_cast<std::size_t>(index)]; count > 0) {
                byName[kinds_[index]] = count;
            }
        }
        std::vector<std::pair<QString, int>> kinds(byName.begin(), byName.end());
        std::stable_sort(kinds.begin(), kinds.end(), [](const auto& one, const auto& other) {
            return one.second > other.second;
        });
        int total = 0;
        int others = 0;
        QStringList parts;
        for (std::size_t index = 0; index < kinds.size(); ++index) {
            total += kinds[index].second;
            if (index < MostCommonShown) {
                parts << KindCount(kinds[index].first, kinds[index].second);
            } else {
                others += kinds[index].second;
            }
        }
        if (others > 0) {
            //: The mistakes of every kind after the three most common, as a
            //: kind of its own.
            parts << KindCount(Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "other kinds")),
                               others);
        }
        return parts.isEmpty() ? QString::number(total)
                               : QStringLiteral("%1 (%2)").arg(total).arg(parts.join(", "));
    }

    // "1 at level 2"
    [[nodiscard]] static QString HintsAtLevel(const Day& day, int level) {
        //: Hints asked at a level of help, in the summary's line of hints: %n
        //: how many, %1 the level, 1, 2 or 3.
        return Counted(QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n at level %1"),
                       day.hintsByLevel[static_cast<std::size_t>(level)])
            .arg(level);
    }

    // The median of the durations known of the day's exercises finished;
    // "-" when none was.
    [[nodiscard]] QString Median(const Day& day) const {
        std::vector<qint64> seconds;
        bool finished = false;
        const auto time = [&seconds, &finished](qint64 duration) {
            finished = true;
            if (duration >= 0) {
                seconds.push_back(duration);
            }
        };
        const auto ended = KeptOn(ended_, day);
        for (auto exercise = ended.first; exercise != ended.second; ++exercise) {
            if (exercise->finished) {
                time(exercise->third);
            }
        }
        const auto timed = KeptOn(timed_, day);
        for (auto exercise = timed.first; exercise != timed.second; ++exercise) {
            time(exercise->seconds);
        }
        if (seconds.empty()) {
            return finished ? Duration(-1) : QStringLiteral("-");
        }
        std::sort(seconds.begin(), seconds.end());  // those timed are, those ended not
        const std::size_t middle = seconds.size() / 2;
        const qint64 median =
            seconds.size() % 2 == 1 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
        return Duration(median);
    }

    [[nodiscard]] QString Lines(const Day& day) const {
        QStringList lines;
        //: Exercises finished, in the summary's line of exercises.
        const char* finished = QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n finished");
        //: Exercises left unfinished, in the summary's line of exercises.
        const char* unfinished = QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n left unfinished");
        //: The summary's line of exercises: %1 those finished, such as
        //: "3 finished", %2 those left unfinished, such as "1 left unfinished".
        lines << Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "Exercises: %1, %2"))
                     .arg(Counted(finished, day.finished), Counted(unfinished, day.abandoned));
        //: %n of the %1 steps worked had no wrong box or digit, and no hint.
        lines << Counted(QT_TRANSLATE_N_NOOP("wexo4::Summary", "Steps right first time: %n of %1"),
                         day.stepsAtFirstTry)
                     .arg(day.steps);
        //: %1 is the number of wrong boxes and digits and, in brackets, how
        //: many were of each kind, the most common first.
        lines << Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "Mistakes: %1")).arg(Mistakes(day));
        //: The first hints asked after a mistake, which named it, in the
        //: summary's line of hints.
        const char* naming = QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n naming the mistake");
        //: The summary's line of hints asked: %1 those that named a mistake,
        //: such as "2 naming the mistake", %2 to %4 those of the three levels
        //: of help, such as "1 at level 2".
        lines << Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "Hints: %1, %2, %3, %4"))
                     .arg(Counted(naming, day.hintsByLevel[0]), HintsAtLevel(day, 1),
                          HintsAtLevel(day, 2), HintsAtLevel(day, 3));
        //: The median time a finished exercise took, such as "1 min 53 s".
        lines << Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "Median time per exercise: %1"))
                     .arg(Median(day));
        //: The highest level of the ladder worked that day; "-" without a ladder.
        lines << Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "Highest level reached: %1"))
                     .arg(day.rung ? QString::number(*day.rung) : QStringLiteral("-"));
        QString text;
        for (const QString& line : lines) {
            text += QStringLiteral("  ") + line + '\n';
        }
        return text;
    }

    QLocale locale_;
    bool detail_;
    MemoryBudget budget_{SummaryBytes};
    std::map<QString, Learner> learners_;
    std::deque<Timed> timed_;     // without the detail
    std::deque<Ended> ended_;     // with it
    std::deque<QString> pooled_;  // the detail's exercise names too long to hold in place
    QStringList kinds_;           // the names of the kinds of mistake met, which days count by
    qint32 days_ = 0;
    qint64 leftOut_ = 0;
};

QString LeftOut(qint64 rows) {
    //: After the summary: %n rows of the record, all readable, found no
    //: room in the summary, which holds a large school's record of years:
    //: those of the learners, days and exercises after it was full.
    return Counted(QT_TRANSLATE_N_NOOP("wexo4::Summary",
                                       "Rows not summarised, as the summary was full: %n"),
                   rows) +
           '\n';
}

QString Unreadable(const QList<qint64>& lines, qint64 count) {
    QStringList named;
    for (const qint64 line : lines) {
        named << QString::number(line);
    }
    if (count > lines.size()) {
        named << QStringLiteral("...");
    }
    //: After the summary: %n rows of the record could not be read and were
    //: left out; %1 lists the lines they start on, the first 20 of them.
    return Counted(
               QT_TRANSLATE_N_NOOP("wexo4::Summary", "Rows that could not be read: %n (lines %1)"),
               count)
               .arg(named.join(", ")) +
           '\n';
}

// What the list of learners may keep: a school's learners many times
// over. A learner met after it is full is left out of the list, and can
// still type their name.
constexpr qint64 LearnersListed = qint64{4} * 1024 * 1024;

}  // namespace

QLocale LocaleForLanguage(const QString& language) {
    // English takes the dates of the system's locale if that is English too.
    const QLocale system = QLocale::system();
    return !language.isEmpty()                     ? QLocale(language)
           : system.language() == QLocale::English ? system
                                                   : QLocale(QLocale::English);
}

Summarised Summarise(QIODevice& record, const QLocale& locale, bool detail,
                     const SummaryOutput& put) {
    RecordReader rows(record);
    if (rows.Version() == 0) {
        return Summarised::NotARecord;
    }
    Reader reader(locale, detail);
    QList<qint64> unreadable;
    qint64 unreadableCount = 0;
    while (const std::optional<RecordLine> line = rows.Next()) {
        if (line->entry) {
            reader.Take(*line->entry);
            continue;
        }
        ++unreadableCount;
        if (unreadable.size() < LinesNamed) {
            unreadable << line->number;
        }
    }
    reader.Finish();
    const bool written = reader.Write(put) &&
                         (reader.LeftOut() == 0 || put(LeftOut(reader.LeftOut()))) &&
                         (unreadableCount == 0 || put(Unreadable(unreadable, unreadableCount)));
    return written ? Summarised::Whole : Summarised::Stopped;
}

Summary Summarise(QIODevice& record, const QLocale& locale, bool detail) {
    QString text;
    const Summarised summarised = Summarise(record, locale, detail, [&text](const QString& part) {
        text += part;
        return true;
    });
    return {text, summarised == Summarised::Whole};
}

Summary Summarise(QByteArrayView record, const QLocale& locale, bool detail) {
    QByteArray bytes = record.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return Summarise(buffer, locale, detail);
}

namespace {

// The summary of the record in the file (the default one for an empty
// name), given to `put` a part at a time; or why there is none, to be
// printed on standard error with exit code 1.
std::optional<CommandLineAnswer> SummariseFile(const QString& file, bool detail,
                                               const QString& language, const SummaryOutput& put) {
    const QString path = file.isEmpty() ? DefaultRecordPath() : file;
    if (path.isEmpty()) {
        //: Printed for --summary when no record can be named; %1 is why.
        return CommandLineAnswer{
            Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "wexo4: %1")).arg(NoHomeFolder()) + '\n',
            true, 1};
    }
    const RecordSource record = OpenRecordToRead(path);
    if (!record.file) {
        //: Printed for --summary when the record cannot be read; %1 is its
        //: file, %2 the system's reason.
        return CommandLineAnswer{
            Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "wexo4: cannot read %1: %2"))
                    .arg(VisibleText(QDir::toNativeSeparators(path)), record.failure) +
                '\n',
            true, 1};
    }
    if (Summarise(*record.file, LocaleForLanguage(language), detail, put) ==
        Summarised::NotARecord) {
        //: Printed for --summary when the file holds something else; %1 is the file.
        return CommandLineAnswer{
            Translated(
                QT_TRANSLATE_NOOP("wexo4::Summary", "wexo4: %1 is not a record of this program"))
                    .arg(VisibleText(QDir::toNativeSeparators(path))) +
                '\n',
            true, 1};
    }
    return std::nullopt;
}

}  // namespace

CommandLineAnswer AnswerSummary(const QString& file, bool detail, const QString& language) {
    QString text;
    const std::optional<CommandLineAnswer> failure =
        SummariseFile(file, detail, language, [&text](const QString& part) {
            text += part;
            return true;
        });
    return failure ? *failure : CommandLineAnswer{text, false, 0};
}

int PrintSummary(const QString& file, bool detail, const QString& language, std::FILE* out,
                 std::FILE* err) {
    int code = 0;
    const std::optional<CommandLineAnswer> failure =
        SummariseFile(file, detail, language, [&](const QString& part) {
            code = WriteAnswer({part, false, 0}, out, err);
            return code == 0;
        });
    return failure ? WriteAnswer(*failure, out, err) : code;
}

std::optional<int> LastRungReached(QIODevice& record, const QString& learner) {
    RecordReader rows(record);
    const QString key = LearnerKey(learner);
    // Rows come in runs of one learner: each name is keyed once a run.
    QString name;
    bool same = false;
    std::optional<int> rung;
    while (const std::optional<RecordLine> line = rows.Next()) {
        if (!line->entry || !line->entry->rung) {
            continue;
        }
        if (line->entry->learner != name) {
            name = line->entry->learner;
            same = LearnerKey(name) == key;
        }
        rung = same ? line->entry->rung : rung;
    }
    return rung;
}

std::optional<int> LastRungReached(QByteArrayView record, const QString& learner) {
    QByteArray bytes = record.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return LastRungReached(buffer, learner);
}

RungFound LastRungReachedIn(const QString& path, const QString& learner) {
    const QFileInfo found(path);
    if (!path.isEmpty() && !found.exists() && !found.isSymLink()) {
        return {};
    }
    const RecordSource record = OpenRecordToRead(path);
    if (!record.file || RecordReader(*record.file).Version() == 0 || !record.file->seek(0)) {
        return {.refused = true, .rung = std::nullopt};
    }
    return {.refused = false, .rung = LastRungReached(*record.file, learner)};
}

QStringList LearnersNamed(QIODevice& record) {
    RecordReader rows(record);
    MemoryBudget budget(LearnersListed);
    std::map<QString, QString> named;  // by key, as last written
    while (const std::optional<RecordLine> line = rows.Next()) {
        const QString name = line->entry ? line->entry->learner.trimmed() : QString();
        if (name.isEmpty()) {
            continue;
        }
        const QString key = LearnerKey(name);
        const QString spelled = name.normalized(QString::NormalizationForm_C);
        const auto found = named.find(key);
        if (found != named.end()) {
            // Spelled otherwise, a name of the same key is about as long.
            if (spelled.size() <= found->second.size() ||
                budget.Take(2 * (spelled.size() - found->second.size()))) {
                found->second = spelled;
            }
        } else if (budget.Take(2 * BlockBytes + StringBytes(key) + StringBytes(spelled))) {
            named.emplace(key, spelled);
        }
    }
    QStringList learners;
    for (const auto& [key, name] : named) {
        learners << name;
    }
    std::sort(learners.begin(), learners.end(), [](const QString& one, const QString& other) {
        return QString::localeAwareCompare(one, other) < 0;
    });
    return learners;
}

QStringList LearnersNamedIn(const QString& path) {
    const RecordSource record = OpenRecordToRead(path);
    return record.file ? LearnersNamed(*record.file) : QStringList();
}

}  // namespace wexo4
