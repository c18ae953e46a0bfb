#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <memory>

#include "record/ClassProgress.h"
#include "record/LearnerRecord.h"
#include "record/RecordFormat.h"
#include "record/RecordSummary.h"
#include "record/Recorder.h"
#include "record/Report.h"
#include "support/ClassRecord.h"
#include "support/ScriptedRandom.h"
#include "tutor/TutorState.h"
#include "window/Wexo4.h"

namespace {

// A year of daily use by a class: 100,000 rows, exercises of 25 acts with
// wrong boxes, wrong digits of two kinds and hints, one in five abandoned.
QByteArray YearOfRecord() {
    constexpr int Rows = 100000;
    constexpr int ActsPerExercise = 25;
    const QStringList learners{"Ada", "Ben", "Cleo", "Dev", ""};
    QDateTime time(QDate(2026, 1, 5), QTime(8, 0), QTimeZone(3600));
    QByteArray record = wexo4::HeaderRow();
    for (int row = 0; row < Rows; ++row) {
        const int exercise = row / ActsPerExercise;
        const int act = row % ActsPerExercise;
        time = time.addSecs(act == 0 && exercise % 40 == 0 ? 86400 - 3000 : 3);
        tutor::Act made;
        made.multiplicand = 100 + exercise % 900;
        made.multiplier = 10 + exercise % 90;
        made.multiplicandDigits = 3;
        made.multiplierDigits = 2;
        made.rung = 1 + exercise % 10;
        made.kind = act == 0       ? tutor::ActKind::NewProblem
                    : act % 7 == 3 ? tutor::ActKind::HintAsked
                    : act % 2 == 0 ? tutor::ActKind::BoxChosen
                                   : tutor::ActKind::DigitEntered;
        if (made.kind != tutor::ActKind::NewProblem) {
            made.step = 1 + act / 3;
            made.cell = tutor::Cell{1, act % 3};
            made.right = act % 5 != 1;
            made.hintLevel = act % 4;
        }
        if (made.kind == tutor::ActKind::DigitEntered) {
            made.entered = std::to_string(act % 10);
            made.mistake = *made.right ? "" : act % 3 == 0 ? "forgot-carry" : "times-table";
            made.finishes = act == ActsPerExercise - 2 && exercise % 5 != 0;
        }
        record += wexo4::RecordRow(time, learners[exercise % learners.size()], made);
    }
    return record;
}

void BM_SummaryOfAYear(benchmark::State& state) {
    const QByteArray record = YearOfRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(wexo4::Summarise(record, QLocale::c(), true));
    }
    // Must equal Rows for the rate to mean rows per second.
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_SummaryOfAYear)->Unit(benchmark::kMillisecond);

// The learner model made again from a year's record at start: every row read,
// one learner's acts heard.
void BM_ModelFromAYear(benchmark::State& state) {
    QByteArray record = YearOfRecord();
    for (auto _ : state) {
        QBuffer buffer(&record);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(wexo4::RebuildModel(buffer, QStringLiteral("Ada")));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ModelFromAYear)->Unit(benchmark::kMillisecond);

// The teacher's report of a class of 30 learners over 20 days, about 100,000
// rows: read as a stream, counted and written as the page; the page's size
// is the counter "bytes".
void BM_ReportOfAClass(benchmark::State& state) {
    const QDate firstDay(2027, 1, 4);
    const QByteArray record = fakes::ClassRecord(30, 20, firstDay);
    qsizetype bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(record);
        buffer.open(QIODevice::ReadOnly);
        const wexo4::ClassProgress progress =
            wexo4::ReadClassProgress({{"class.csv", &buffer}}, firstDay.addDays(27), Qt::Monday);
        const QString page = wexo4::ReportHtml(
            progress, {QLocale::c(), "en", QDateTime(firstDay.addDays(27), {}), {"class.csv"}});
        bytes = page.toUtf8().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["rows"] = static_cast<double>(record.count('\n') - 1);
}
BENCHMARK(BM_ReportOfAClass)->Unit(benchmark::kMillisecond);

// F1 in the real window, as the learner presses it, up to the window painted
// again: each press is a hint act, and with recording on, one row appended.
void KeyToRepaint(benchmark::State& state, bool recording) {
    // Locals are destroyed in reverse: the window goes before the recorder it refers to, and the
    // directory last.
    const QTemporaryDir dir;
    std::unique_ptr<wexo4::Recorder> recorder;
    if (recording) {
        recorder =
            std::make_unique<wexo4::Recorder>(dir.filePath("record.csv"), "Ada", wexo4::LocalNow);
    }
    fakes::ScriptedRandom random;
    random.Script(fakes::EarlyDraw(295, 23));
    tutor::TutorState tutorState;
    wexo4::Twexo4f1 window(tutorState, random);
    if (recorder) {
        window.AttachRecorder(*recorder);
    }
    window.show();
    window.activateWindow();
    // Handles the events of showing the window now, so the first timed press does not pay for
    // them.
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(&window, Qt::Key_F1);
        // Paints at once, where update() would only queue it.
        window.repaint();
    }
}

void BM_KeyToRepaintRecordingOff(benchmark::State& state) {
    KeyToRepaint(state, false);
}
void BM_KeyToRepaintRecordingOn(benchmark::State& state) {
    KeyToRepaint(state, true);
}
BENCHMARK(BM_KeyToRepaintRecordingOff)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_KeyToRepaintRecordingOn)->Unit(benchmark::kMicrosecond)->MinTime(2);

// One act heard by the recorder: the row made and appended under the lock.
void BM_RowAppended(benchmark::State& state) {
    const QTemporaryDir dir;
    wexo4::Recorder recorder(dir.filePath("record.csv"), "Ada", wexo4::LocalNow);
    tutor::Act act;
    act.kind = tutor::ActKind::HintAsked;
    act.multiplicand = 295;
    act.multiplier = 23;
    act.step = 1;
    act.cell = tutor::Cell{1, 0};
    for (auto _ : state) {
        recorder.Hear(act);
    }
}
BENCHMARK(BM_RowAppended)->Unit(benchmark::kMicrosecond);

void BM_LocalNow(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(wexo4::RecordTime(wexo4::LocalNow()));
    }
}
BENCHMARK(BM_LocalNow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this when the application is constructed, so it must come first. A platform already
    // set is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
