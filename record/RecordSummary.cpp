#include "record/RecordSummary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "language/VisibleText.h"
#include "record/LearnerRecord.h"
#include "record/RecordFile.h"
#include "record/RecordFormat.h"
#include "record/RecordReader.h"
#include "record/RecordRows.h"
#include "record/SummaryWords.h"

namespace wexo4 {

namespace {

constexpr const char* Context = "wexo4::Summary";
constexpr int MostCommonShown = 3;
constexpr int LinesNamed = 20;

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// What one learner did on one day.
struct Day {
    int finished = 0;
    int abandoned = 0;
    int steps = 0;
    int stepsAtFirstTry = 0;
    std::map<QString, int> wrongByKind;
    std::array<int, HintLevels> hintsByLevel{};
    std::vector<qint64> finishSeconds;
    std::optional<int> rung;
    QStringList exercises;  // a line each, for the detail
};

// The exercise a learner is working, from the row that posed it.
struct OpenExercise {
    QString name;
    QDateTime start;
    std::map<int, bool> stepWentWrong;  // by the steps judged
    std::set<int> stepsHelped;
    int wrong = 0;
    int hints = 0;
};

class Reader {
public:
    Reader(const QLocale& locale, bool detail) : locale_(locale), detail_(detail) {}

    void Take(const RecordEntry& row) {
        models_.Take(row);
        auto open = open_.find(row.learner);
        const bool poses = row.act == RecordAct::NewProblem;
        if (open != open_.end() &&
            (poses || row.act == RecordAct::Quit || open->second.name != row.exercise)) {
            Close(row.learner, open->second, row.time, false);
            open_.erase(open);
            open = open_.end();
        }
        if (row.act == RecordAct::Quit) {
            return;
        }
        Day& day = days_[{row.learner, row.time.date()}];
        if (row.rung) {
            day.rung = std::max(day.rung.value_or(*row.rung), *row.rung);
        }
        if (open == open_.end()) {
            open = open_.emplace(row.learner, OpenExercise{row.exercise, row.time, {}, {}, 0, 0})
                       .first;
        }
        Count(day, open->second, row);
        if (row.finished) {
            Close(row.learner, open->second, row.time, true);
            open_.erase(open);
        }
    }

    void Finish() {
        for (auto& [learner, exercise] : open_) {
            Close(learner, exercise, exercise.start, false);
        }
        open_.clear();
    }

    // Gives the text a learner's day at a time, the learner's part on what
    // to practise after their last day; false once `put` fails.
    [[nodiscard]] bool Write(const SummaryOutput& put) const {
        for (auto each = days_.begin(); each != days_.end(); ++each) {
            const auto& [key, day] = *each;
            QString part = Heading(key.first, key.second) + Lines(day, detail_);
            const auto next = std::next(each);
            if (next == days_.end() || next->first.first != key.first) {
                part += models_.PartFor(key.first);
            }
            if (!put(part)) {
                return false;
            }
        }
        return true;
    }

private:
    // Counts slips, not keystrokes: putting a slip right is none.
    static void Count(Day& day, OpenExercise& exercise, const RecordEntry& row) {
        const int step = row.step.value_or(0);
        if (row.act == RecordAct::Hint) {
            ++day.hintsByLevel[static_cast<std::size_t>(row.hint)];
            ++exercise.hints;
            exercise.stepsHelped.insert(step);
            return;
        }
        const bool slip = row.right == false && !row.correction;
        if (step > 0) {
            exercise.stepWentWrong[step] |= slip;
        }
        if (!slip) {
            return;
        }
        ++exercise.wrong;
        if (row.act == RecordAct::Box) {
            //: A kind of mistake in the summary: the learner chose a box
            //: that was not the next one.
            ++day.wrongByKind[Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "wrong box"))];
        } else {
            ++day.wrongByKind[MistakeKindName(row.mistake)];
        }
    }

    void Close(const QString& learner, const OpenExercise& exercise, const QDateTime& end,
               bool finished) {
        Day& day = days_[{learner, exercise.start.date()}];
        const qint64 seconds = exercise.start.secsTo(end);
        (finished ? day.finished : day.abandoned) += 1;
        for (const auto& [step, wentWrong] : exercise.stepWentWrong) {
            ++day.steps;
            day.stepsAtFirstTry += wentWrong || exercise.stepsHelped.contains(step) ? 0 : 1;
        }
        if (finished) {
            day.finishSeconds.push_back(seconds);
        }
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
            finished ? Duration(seconds)
                     : Counted(steps, static_cast<qint64>(exercise.stepWentWrong.size()));
        //: How many mistakes an exercise had, in its line of the summary's detail.
        const char* mistakes = QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n mistakes");
        //: How many hints were asked in an exercise, in its line of the
        //: summary's detail.
        const char* hints = QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n hints");
        if (!detail_) {
            return;
        }
        day.exercises << Translated(finished ? finishedLine : unfinishedLine)
                             .arg(locale_.toString(exercise.start.time(), QLocale::ShortFormat),
                                  VisibleText(exercise.name), third,
                                  Counted(mistakes, exercise.wrong),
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

    [[nodiscard]] static QString Mistakes(const Day& day) {
        std::vector<std::pair<QString, int>> kinds(day.wrongByKind.begin(), day.wrongByKind.end());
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

    // The median of the durations known; "-" when none was finished.
    [[nodiscard]] static QString Median(std::vector<qint64> seconds) {
        if (seconds.empty()) {
            return QStringLiteral("-");
        }
        std::erase_if(seconds, [](qint64 duration) { return duration < 0; });
        if (seconds.empty()) {
            return Duration(-1);
        }
        std::sort(seconds.begin(), seconds.end());
        const std::size_t middle = seconds.size() / 2;
        const qint64 median =
            seconds.size() % 2 == 1 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
        return Duration(median);
    }

    [[nodiscard]] static QString Lines(const Day& day, bool detail) {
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
                     .arg(Median(day.finishSeconds));
        //: The highest level of the ladder worked that day; "-" without a ladder.
        lines << Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "Highest level reached: %1"))
                     .arg(day.rung ? QString::number(*day.rung) : QStringLiteral("-"));
        if (detail) {
            lines << day.exercises;
        }
        QString text;
        for (const QString& line : lines) {
            text += QStringLiteral("  ") + line + '\n';
        }
        return text;
    }

    QLocale locale_;
    bool detail_;
    std::map<std::pair<QString, QDate>, Day> days_;
    std::map<QString, OpenExercise> open_;
    LearnerModels models_;
};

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
    const bool written =
        reader.Write(put) && (unreadableCount == 0 || put(Unreadable(unreadable, unreadableCount)));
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

std::optional<int> LastRungReachedIn(const QString& path, const QString& learner) {
    const RecordSource record = OpenRecordToRead(path);
    return record.file ? LastRungReached(*record.file, learner) : std::nullopt;
}

QStringList LearnersNamed(QIODevice& record) {
    RecordReader rows(record);
    std::map<QString, QString> named;  // by key, as last written
    while (const std::optional<RecordLine> line = rows.Next()) {
        const QString name = line->entry ? line->entry->learner.trimmed() : QString();
        if (!name.isEmpty()) {
            named[LearnerKey(name)] = name.normalized(QString::NormalizationForm_C);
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
