#include "record/LearnerRecord.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

#include "record/RecordFile.h"
#include "record/RecordRows.h"
#include "record/SummaryWords.h"

namespace wexo4 {

namespace {

constexpr const char* Context = "wexo4::Summary";
// The facts the summary names at most, the weakest first.

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

std::optional<tutor::ActKind> KindOf(RecordAct act) {
    switch (act) {
        case RecordAct::NewProblem:
            return tutor::ActKind::NewProblem;
        case RecordAct::Box:
            return tutor::ActKind::BoxChosen;
        case RecordAct::Digit:
            return tutor::ActKind::DigitEntered;
        case RecordAct::Hint:
            return tutor::ActKind::HintAsked;
        case RecordAct::Quit:
            break;
    }
    return std::nullopt;
}

// "295x23" as its two factors.
std::optional<std::pair<int, int>> FactorsOf(const QString& exercise) {
    const qsizetype times = exercise.indexOf(QLatin1Char('x'));
    bool multiplicandRead = false;
    bool multiplierRead = false;
    const int multiplicand = exercise.left(times).toInt(&multiplicandRead);
    const int multiplier = exercise.mid(times + 1).toInt(&multiplierRead);
    if (times < 0 || !multiplicandRead || !multiplierRead) {
        return std::nullopt;
    }
    return std::pair{multiplicand, multiplier};
}

// Each bug in the words a teacher would use.
QString BugInWords(const tutor::Bug& bug) {
    static constexpr std::array<const char*, 7> Words{
        //: What a learner should practise, in the summary: a mistake the
        //: learner makes again and again, told from their answers. Here the
        //: carry is not added after multiplying.
        QT_TRANSLATE_NOOP("wexo4::Summary", "forgets to add the carry after multiplying"),
        //: The same: the carry is not added in the sum of the lines.
        QT_TRANSLATE_NOOP("wexo4::Summary", "forgets the carry when adding the lines"),
        //: The same: the carry is added to the top digit before multiplying.
        QT_TRANSLATE_NOOP("wexo4::Summary", "adds the carry before multiplying"),
        //: The same: the tens (the digit to carry) written in the box.
        QT_TRANSLATE_NOOP("wexo4::Summary", "writes the tens instead of the ones"),
        //: The same: the lines of working added as if each stood under the first.
        QT_TRANSLATE_NOOP("wexo4::Summary", "adds the lines without shifting them"),
        //: The same: the two digits added where the line multiplies them.
        QT_TRANSLATE_NOOP("wexo4::Summary", "adds where the line multiplies"),
        //: The same: the learner takes 0 times a digit to be the digit.
        QT_TRANSLATE_NOOP("wexo4::Summary", "takes 0 × n to be n"),
    };
    if (bug.kind == tutor::BugKind::FactWrong) {
        const tutor::Fact fact = *tutor::FactOf(bug.fact);
        //: The same, for one times-table fact always wrong: %1 × %2 given a
        //: wrong ones digit, %3, where it is %4.
        return Translated(
                   QT_TRANSLATE_NOOP("wexo4::Summary", "wrong at %1 × %2: ones digit %3, not %4"))
            .arg(fact.low)
            .arg(fact.high)
            .arg(bug.wrongUnits)
            .arg(fact.low * fact.high % 10);
    }
    return Translated(Words[tutor::IndexOf(bug.kind)]);
}

QString FactInWords(tutor::Skill skill) {
    if (const std::optional<tutor::Fact> fact = tutor::FactOf(skill)) {
        return QStringLiteral("%1 × %2").arg(fact->low).arg(fact->high);
    }
    //: A rule of multiplying not yet mastered, in the summary's list of facts.
    static constexpr std::array<const char*, 2> Rules{
        //: A rule of multiplying not yet mastered, in the summary's list of
        //: facts: 0 times any digit.
        QT_TRANSLATE_NOOP("wexo4::Summary", "0 × n"),
        //: The same: 1 times any digit.
        QT_TRANSLATE_NOOP("wexo4::Summary", "1 × n"),
    };
    return Translated(Rules[skill == tutor::Skill::ZeroRule ? 0 : 1]);
}

}  // namespace

std::optional<tutor::Act> ActOfEntry(const RecordEntry& entry) {
    const std::optional<tutor::ActKind> kind = KindOf(entry.act);
    const std::optional<std::pair<int, int>> factors = FactorsOf(entry.exercise);
    if (!kind || !factors) {
        return std::nullopt;
    }
    tutor::Act act;
    act.kind = *kind;
    act.multiplicand = factors->first;
    act.multiplier = factors->second;
    act.multiplicandDigits = tutor::DigitCount(act.multiplicand);
    act.multiplierDigits = tutor::DigitCount(act.multiplier);
    act.rung = entry.rung;
    act.step = entry.step;
    if (entry.line && entry.column) {
        act.cell = tutor::Cell{*entry.line, *entry.column};
    }
    act.entered = entry.entered.toStdString();
    act.right = entry.right;
    act.finishes = entry.finished;
    act.mistake = entry.mistake.toStdString();
    act.hintLevel = entry.hint;
    act.correction = entry.correction;
    return act;
}

tutor::LearnerModel RebuildModel(QIODevice& record, const QString& learner) {
    tutor::LearnerModel model;
    RecordReader rows(record);
    const QString key = LearnerKey(learner);
    // Rows come in runs of one learner: each name is keyed once a run.
    std::optional<QString> name;
    bool named = false;
    while (const std::optional<RecordLine> line = rows.Next()) {
        if (!line->entry) {
            continue;
        }
        if (line->entry->learner != name) {
            name = line->entry->learner;
            named = LearnerKey(*name) == key;
        }
        if (named) {
            if (const std::optional<tutor::Act> act = ActOfEntry(*line->entry)) {
                model.Hear(*act);
            }
        }
    }
    return model;
}

tutor::LearnerModel RebuildModelFrom(const QString& path, const QString& learner) {
    const RecordSource record = OpenRecordToRead(path);
    return record.file ? RebuildModel(*record.file, learner) : tutor::LearnerModel{};
}

QStringList ToPractise(const tutor::LearnerModel& model, std::size_t bugsNamed,
                       qsizetype factsNamed) {
    QStringList lines;
    const std::vector<tutor::ReportedBug> bugs = model.ReportedBugs();
    for (std::size_t index = 0; index < bugs.size() && index < bugsNamed; ++index) {
        const tutor::ReportedBug& reported = bugs[index];
        //: A line of what to practise: %1 a mistake that repeats, such as
        //: "forgets the carry when adding the lines"; %n the answers that show it.
        lines << Counted(QT_TRANSLATE_N_NOOP("wexo4::Summary", "%1 (%n answers)"), reported.answers)
                     .arg(BugInWords(reported.bug));
    }
    QStringList facts;
    for (const tutor::Skill fact : model.FactsNotMastered()) {
        if (facts.size() < factsNamed) {
            facts << FactInWords(fact);
        }
    }
    if (!facts.isEmpty()) {
        //: A line of what to practise: the times-table facts the learner has
        //: met but not yet mastered, the weakest first, such as "7 × 8, 6 × 9".
        lines << Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "Facts not yet mastered: %1"))
                     .arg(facts.join(QStringLiteral(", ")));
    }
    return lines;
}

BriefPractice BriefToPractise(const tutor::LearnerModel& model, std::size_t bugsNamed,
                              qsizetype factsNamed) {
    BriefPractice brief;
    std::vector<tutor::Skill> facts;
    for (const tutor::ReportedBug& reported : model.ReportedBugs()) {
        if (reported.bug.kind == tutor::BugKind::FactWrong) {
            facts.push_back(reported.bug.fact);
        } else if (brief.bugs.size() < static_cast<qsizetype>(bugsNamed)) {
            brief.bugs << BugInWords(reported.bug);
        }
    }
    for (const tutor::Skill fact : model.FactsNotMastered()) {
        if (std::find(facts.begin(), facts.end(), fact) == facts.end()) {
            facts.push_back(fact);
        }
    }
    for (const tutor::Skill fact : facts) {
        if (brief.facts.size() < factsNamed) {
            brief.facts << FactInWords(fact);
        }
    }
    return brief;
}

QString ToPractisePart(const tutor::LearnerModel& model) {
    const QStringList lines = ToPractise(model);
    if (lines.isEmpty()) {
        return {};
    }
    //: The heading of what a learner should practise, after the learner's
    //: last day in the summary; the lines under it follow.
    QString part = QStringLiteral("  ") +
                   Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "To practise:")) + '\n';
    for (const QString& line : lines) {
        part += QStringLiteral("    ") + line + '\n';
    }
    return part;
}

}  // namespace wexo4
