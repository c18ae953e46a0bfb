/*
 * Plays random acts of a learner against the tutor and checks the rules after each one. Every data
 * row gives a first seed, a starting score, a kind of practice and a share of the acts, and the
 * test goes upward from that seed with a fresh session and monkey for each. The monkey picks an
 * act from the model learner's state, the session plays it, then judges the result. When a rule
 * breaks, the acts so far are replayed from the same seed and shrunk for the failure message.
 */
#include <QElapsedTimer>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Shrink.h"
#include "Storm.h"

using storm::Act;
using storm::ActKind;

// Lets a Practice travel through a QTest data column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(tutor::Practice)

namespace {

// Short runs from many seeds reach more kinds of trouble than a few long
// ones, and a failing run stays short enough to shrink quickly.
constexpr std::size_t ActsPerSeed = 2000;

// WEXO4_STORM_ACTS asks for more or fewer, e.g. fewer where sanitizers slow everything down.
std::size_t TotalActs() {
    bool ok = false;
    // Leaves ok false when the variable is unset or no int, so these fall back to a million, as do
    // zero and negative counts.
    const int acts = qEnvironmentVariableIntValue("WEXO4_STORM_ACTS", &ok);
    return ok && acts > 0 ? static_cast<std::size_t>(acts) : 1'000'000;
}

struct Failure {
    std::size_t acts;  // how many acts were played when the rule broke
    std::string rule;
};

// Builds a new session each time, so the outcome rests on the arguments alone; shrinking relies on
// that. Failure::acts is 0 when a rule is broken before the first act.
std::optional<Failure> Replay(std::uint32_t seed, int score, const tutor::Practice& practice,
                              const std::vector<Act>& acts) {
    storm::Session session(seed, score, practice);
    if (auto broken = session.Broken(false)) {
        return Failure{0, *broken};
    }
    for (std::size_t i = 0; i < acts.size(); ++i) {
        session.Play(acts[i]);
        // Broken also moves the model on: after New problem it poses the exercise now shown, and
        // it passes on reminders. So it follows each Play once, and is told true just for New
        // problem.
        if (auto broken = session.Broken(acts[i].kind == ActKind::NewProblem)) {
            return Failure{i + 1, *broken};
        }
    }
    return std::nullopt;
}

// Expects acts that fail in Replay. Shrinking accepts a break of whatever rule, so the rule
// reported can differ from the one first met.
std::string Report(std::uint32_t seed, int score, const tutor::Practice& practice,
                   std::vector<Act> acts) {
    acts = storm::Shrink(std::move(acts), [&](const std::vector<Act>& tried) {
        return Replay(seed, score, practice, tried).has_value();
    });
    // The dereference holds because Shrink keeps a shorter sequence only if it fails too.
    const Failure failure = *Replay(seed, score, practice, acts);
    std::string report = "seed " + std::to_string(seed) + ", starting score " +
                         std::to_string(score) + ": " + failure.rule + " after these " +
                         std::to_string(failure.acts) + " acts:";
    storm::Session session(seed, score, practice);
    for (std::size_t i = 0; i < failure.acts; ++i) {
        report +=
            "\n  " + std::to_string(i + 1) + ". " + storm::Describe(acts[i], session.DigitOfStep());
        session.Play(acts[i]);
    }
    return report;
}

}  // namespace

class TestLearnerStorm : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs this with the test by its _data suffix and runs the test once for each row.
    void everyActKeepsTheRules_data();
    void everyActKeepsTheRules();
    void shrinkingKeepsOnlyWhatFails();
};

void TestLearnerStorm::everyActKeepsTheRules_data() {
    QTest::addColumn<std::uint32_t>("firstSeed");
    QTest::addColumn<int>("score");
    QTest::addColumn<tutor::Practice>("practice");
    QTest::addColumn<std::size_t>("share");  // of the acts, in parts of 2 * 12

    const tutor::Practice specified;
    // The values are spelled with exact types because QTest compares each with its column's type;
    // a plain 1 would be an int, not a std::uint32_t.
    QTest::newRow("fresh run, the score held at 0")
        << std::uint32_t{1} << 0 << specified << std::size_t{12};
    QTest::newRow("long run, the score held at 32767")
        << std::uint32_t{1'000'001} << 32700 << specified << std::size_t{12};
    std::uint32_t firstSeed = 2'000'001;
    for (const tutor::Shape shape : tutor::AllShapes) {
        for (const tutor::Carries carries : tutor::AllCarries) {
            const std::string name =
                tutor::ShapeName(shape) + ", carries " + tutor::CarriesName(carries);
            QTest::newRow(name.c_str())
                << firstSeed << 0 << tutor::Practice::Fixed({shape, carries}) << std::size_t{1};
            // Keeps the rows' seeds apart: using up 100,000 seeds on one part in 24 would take 4.8
            // billion acts in all, more than TotalActs can read from its int.
            firstSeed += 100'000;
        }
    }
    QTest::newRow("the ladder from its first rung")
        << firstSeed << 0 << tutor::Practice::Ladder(1) << std::size_t{2};
}

void TestLearnerStorm::everyActKeepsTheRules() {
    QFETCH(std::uint32_t, firstSeed);
    QFETCH(int, score);
    QFETCH(tutor::Practice, practice);
    QFETCH(std::size_t, share);

    // With a million acts, 12 parts give 500,000 acts over 250 seeds, and one part gives 41,666
    // over 21 seeds, the last playing 1,666.
    const std::size_t acts = TotalActs() * share / 24;
    std::size_t played = 0;
    std::size_t finished = 0;
    bool boundReached = false;
    QElapsedTimer timer;
    timer.start();
    for (std::uint32_t seed = firstSeed; played < acts; ++seed) {
        storm::Session session(seed, score, practice);
        storm::Monkey monkey(seed);
        std::vector<Act> run;
        if (session.Broken(false)) {
            QFAIL(Report(seed, score, practice, run).c_str());
        }
        while (run.size() < ActsPerSeed && played < acts) {
            const bool wasFinished = session.Learner().CurrentPhase() == model::Phase::Finished;
            // Stored before it is played, so that a failing act is part of the run to be shrunk.
            run.push_back(monkey.Next(session.Learner()));
            session.Play(run.back());
            ++played;
            if (session.Broken(run.back().kind == ActKind::NewProblem)) {
                QFAIL(Report(seed, score, practice, run).c_str());
            }
            // Counts the step into Finished, not the acts made while the exercise stays finished.
            if (!wasFinished && session.Learner().CurrentPhase() == model::Phase::Finished) {
                ++finished;
            }
            // Each seed starts again from the row's score, so the row at 32700 has to gain 67
            // points within a single run.
            boundReached = boundReached || session.Learner().Score() == (score == 0 ? 0 : 32767);
        }
    }
    qInfo("%zu acts in %lld ms, %zu exercises finished", played, timer.elapsed(), finished);
    // Guards the monkey itself: a storm that never finishes an exercise or
    // never meets the score's bound would test far less than it claims.
    QVERIFY(finished > 0);
    QVERIFY(boundReached);
}

void TestLearnerStorm::shrinkingKeepsOnlyWhatFails() {
    // Fails while a 3 comes somewhere before a 7.
    const auto fails = [](const std::vector<int>& items) {
        bool three = false;
        for (const int item : items) {
            three = three || item == 3;
            if (three && item == 7) {
                return true;
            }
        }
        return false;
    };
    // Dropping the first five or the last four makes it pass; dropping 1, 7, 3 leaves 5, 3, 9, 7,
    // 2, 7, which still fails. Dropping 9, 7, then 5, then 2 leaves 3, 7, where neither can go.
    const std::vector<int> shrunk =
        storm::Shrink(std::vector<int>{1, 7, 3, 5, 3, 9, 7, 2, 7}, fails);
    QCOMPARE(shrunk, (std::vector<int>{3, 7}));
}

QTEST_GUILESS_MAIN(TestLearnerStorm)
#include "test_learner_storm.moc"
