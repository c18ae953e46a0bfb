/*
 * Checks that a learner's model can be rebuilt from the rows of a record, and that a model is put
 * into the right words for practice. Simulated children with chosen bugs work through fixed
 * exercises, and their acts feed a LearnerModel directly. In the rebuilding test the same acts are
 * also written as rows and read back, so the two models can be compared.
 */
#include <QBuffer>
#include <QDateTime>
#include <QTest>
#include <random>
#include <vector>

#include "record/LearnerRecord.h"
#include "record/RecordFormat.h"
#include "support/SimulatedChild.h"
#include "tutor/LearnerModel.h"
#include "tutor/Skills.h"

namespace {

// The acts of a child over a few exercises of 3 × 2 with carries.
std::vector<tutor::Act> ActsOf(const fakes::SimulatedChild& child, std::uint32_t seed) {
    // One generator runs on through all four exercises, so the same child and seed give the same
    // acts again.
    std::mt19937 random(seed);
    std::vector<tutor::Act> acts;
    for (const auto& [multiplicand, multiplier] :
         std::vector<std::pair<int, int>>{{478, 56}, {389, 77}, {667, 98}, {295, 23}}) {
        const tutor::Sheet sheet(multiplicand, multiplier);
        for (const tutor::Act& act : fakes::ExerciseActs(sheet, [&](std::size_t step) {
                 return fakes::FirstDigit(child, sheet, step, random);
             })) {
            acts.push_back(act);
        }
    }
    return acts;
}

// A failing QCOMPARE returns from this helper alone: the test is marked as failed, but its caller
// goes on.
void Compare(const tutor::LearnerModel& rebuilt, const tutor::LearnerModel& heard) {
    QCOMPARE(rebuilt.Exercises(), heard.Exercises());
    QCOMPARE(rebuilt.ReportedBugs(), heard.ReportedBugs());
    QCOMPARE(rebuilt.FactsDueNext(), heard.FactsDueNext());
    for (std::size_t skill = 0; skill < tutor::SkillCount; ++skill) {
        QCOMPARE(rebuilt.Mastery(tutor::SkillAt(skill)), heard.Mastery(tutor::SkillAt(skill)));
    }
}

}  // namespace

class TestLearnerRecord : public QObject {
    Q_OBJECT

private slots:
    // The learner's rows make the model the acts made, whoever else the
    // record holds between them, and the name matched as a person would.
    void theRowsRebuildTheModel() {
        const std::uint32_t seed = 29;
        qInfo("seed %u", seed);
        const std::vector<tutor::Act> ada =
            ActsOf({{{tutor::BugKind::ForgetsCarryMultiplying}}, 0.1}, seed);
        // Ben has no bug and draws from another seed, so his rows, if taken for Ada's, would pull
        // the rebuilt model away from hers.
        const std::vector<tutor::Act> ben = ActsOf({{}, 0.1}, seed + 1);
        QByteArray record = wexo4::HeaderRow();
        // A fixed offset of one hour keeps the rows the same whatever time zone the machine is set
        // to.
        QDateTime time(QDate(2027, 1, 2), QTime(9, 0), Qt::OffsetFromUTC, 3600);
        tutor::LearnerModel heard;
        // The two may make different numbers of acts; the longer list sets the end, and each is
        // asked for its length before it is read.
        for (std::size_t index = 0; index < std::max(ada.size(), ben.size()); ++index) {
            time = time.addSecs(2);
            if (index < ada.size()) {
                record += wexo4::RecordRow(time, QStringLiteral("Ada"), ada[index]);
                heard.Hear(ada[index]);
            }
            if (index < ben.size()) {
                record += wexo4::RecordRow(time, QStringLiteral("Ben"), ben[index]);
            }
        }
        // The heard model is not told of this row, so Compare also checks that quitting changes
        // none of the values it looks at.
        record += wexo4::QuitRow(time, QStringLiteral("Ada"), ada.back());
        // The buffer reads record in place, so record has to be complete here and outlive it.
        QBuffer buffer(&record);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const tutor::LearnerModel rebuilt = wexo4::RebuildModel(buffer, QStringLiteral(" ada"));
        Compare(rebuilt, heard);
        // Two models without bugs would compare equal as well; this shows there was a bug to
        // rebuild.
        QVERIFY(!rebuilt.ReportedBugs().empty());
    }

    // A path that cannot be opened still yields a usable model, one with no exercises and no bugs.
    void aRecordNotThereGivesAFreshModel() {
        const tutor::LearnerModel model =
            wexo4::RebuildModelFrom(QStringLiteral("/nonexistent/record.csv"), {});
        QCOMPARE(model.Exercises(), 0);
        QVERIFY(model.ReportedBugs().empty());
    }

    // What to practise names each bug believed in words, with its answers,
    // and the facts met but not mastered.
    void whatToPractiseIsInWords() {
        tutor::LearnerModel model;
        for (const tutor::Act& act :
             ActsOf({{{tutor::BugKind::ForgetsCarryMultiplying}}, 0.0}, 1)) {
            model.Hear(act);
        }
        const QStringList lines = wexo4::ToPractise(model);
        // Has to come before front() and back(), which need a list that is not empty; a failing
        // QVERIFY2 leaves the test here.
        QVERIFY2(!lines.isEmpty(), qPrintable(lines.join('|')));
        // Start and end are checked apart because the count between them depends on the acts. As
        // the last line has to start differently, at least two lines are needed.
        QVERIFY2(lines.front().startsWith("forgets to add the carry after multiplying ("),
                 qPrintable(lines.front()));
        QVERIFY2(lines.front().endsWith(" answers)"), qPrintable(lines.front()));
        QVERIFY2(lines.back().startsWith("Facts not yet mastered: "), qPrintable(lines.back()));
        QVERIFY(wexo4::ToPractise(tutor::LearnerModel{}).isEmpty());
    }

    // In brief, as the class table says it: the bugs' words without their
    // answers, a fact always wrong named with the facts, first, and each fact once.
    void whatToPractiseInBrief() {
        tutor::LearnerModel model;
        // 7 × 8 is 56, so the right ones digit is 6 and this child gives 4.
        const tutor::Bug wrongFact{tutor::BugKind::FactWrong, tutor::FactSkill(7, 8), 4};
        const fakes::SimulatedChild child{{{tutor::BugKind::ForgetsCarryInSum}, wrongFact}, 0.0};
        // One pass meets this fact three times, twice in 389 × 77 and once in 667 × 98; two passes
        // make six.
        for (std::uint32_t seed = 1; seed <= 2; ++seed) {
            for (const tutor::Act& act : ActsOf(child, seed)) {
                model.Hear(act);
            }
        }
        // Makes sure both bugs are believed, so that the single entry in brief.bugs below means
        // the wrong fact was moved to the facts, not missed.
        QCOMPARE(model.ReportedBugs().size(), std::size_t{2});
        const wexo4::BriefPractice brief = wexo4::BriefToPractise(model, 2, 3);
        QCOMPARE(brief.bugs, QStringList{"forgets the carry when adding the lines"});
        QVERIFY2(!brief.facts.isEmpty() && brief.facts.front() == "7 × 8",
                 qPrintable(brief.facts.join('|')));
        // The fact could be listed both as a bug and as one not yet mastered, and still has to
        // appear once.
        QCOMPARE(brief.facts.count("7 × 8"), 1);
        QVERIFY(brief.facts.size() <= 3);
        const wexo4::BriefPractice none = wexo4::BriefToPractise(tutor::LearnerModel{}, 2, 3);
        QVERIFY(none.bugs.isEmpty() && none.facts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLearnerRecord)
#include "test_learner_record.moc"
