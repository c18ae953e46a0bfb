/*
 * Lays out the window for a row's language and record name, once per practice, and measures the
 * menu bar and the lines under the grid at the zoom steps. A row is a locale paired with an index
 * into RecordNames; the test slot loads its translations, then walks through Practices(), and
 * CheckAtEveryZoom measures whichever window is currently shown. The window is ended before the
 * recorder attached to it is destroyed, both between practices and in cleanup, where the
 * translations go last.
 */
#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "language/Translations.h"
#include "language/VisibleText.h"
#include "record/Recorder.h"
#include "support/WindowFixture.h"
#include "tutor/Ladder.h"
#include "window/LevelLine.h"
#include "window/Wexo4.h"
#include "window/Zoom.h"

namespace {

// Every way the practice is posed: the specified exercise, each shape on its
// own, and each rung of the ladder.
std::vector<std::pair<std::string, tutor::Practice>> Practices() {
    std::vector<std::pair<std::string, tutor::Practice>> practices{{"default", {}}};
    for (const tutor::Shape shape : tutor::AllShapes) {
        practices.emplace_back("size " + std::to_string(shape.multiplicandDigits) + "x" +
                                   std::to_string(shape.multiplierDigits),
                               tutor::Practice::Fixed({shape, tutor::Carries::Any}));
    }
    // Both ends are rungs of the ladder, hence the <= here.
    for (int rung = tutor::FirstRung; rung <= tutor::LastRung; ++rung) {
        practices.emplace_back("level " + std::to_string(rung), tutor::Practice::Ladder(rung));
    }
    return practices;
}

// No record, a short name, a long one, and one with a control character and
// a mark that would turn the text around.
constexpr std::array<const char16_t*, 4> RecordNames{
    u"", u"r.csv", u"the record of class 4b, every exercise of the whole school year.csv",
    u"ana\u202e\x1b[31mvsc.csv"};

}  // namespace

// Whatever the mode, shape, zoom, language and record, the menu bar shows its
// three items whole and no overflow button, and the lines under the grid
// (the level's, the record's) stand whole in the window, the level's words
// wrapped in their room and the record's file by its name, escaped.
class PracticeLinesTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void cleanup();
    void menuAndLinesStayWhole_data();
    void menuAndLinesStayWhole();

private:  // NOLINT(readability-redundant-access-specifiers)
    void CheckAtEveryZoom(const QString& recordName);
    std::unique_ptr<wexo4::Translations> translations_;
    std::unique_ptr<wexo4::Recorder> recorder_;
};

// Qt Test calls this after each row, including one that returned early on a failed check with its
// window and recorder still in place.
void PracticeLinesTest::cleanup() {
    EndWindow();
    recorder_.reset();
    translations_.reset();
}

void PracticeLinesTest::menuAndLinesStayWhole_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("record");
    QStringList locales{"C.UTF-8"};
    for (const QString& language : QString(WEXO4_LANGUAGES).split(' ', Qt::SkipEmptyParts)) {
        // A bare language gets its own code as territory: "de" becomes "de_DE.UTF-8", while
        // "pt_BR" already has one and becomes "pt_BR.UTF-8".
        locales << (language.contains('_') ? language : language + '_' + language.toUpper()) +
                       ".UTF-8";
    }
    for (const QString& locale : locales) {
        for (std::size_t record = 0; record < RecordNames.size(); ++record) {
            QTest::newRow(qPrintable(locale + " record " + QString::number(record)))
                << locale << static_cast<int>(record);
        }
    }
}

void PracticeLinesTest::menuAndLinesStayWhole() {
    QFETCH(QString, locale);
    QFETCH(int, record);
    // Starts empty, so LANG alone decides the language and the tester's own LC_ALL or LANGUAGE has
    // no say.
    QProcessEnvironment environment;
    environment.insert("LANG", locale);
    translations_ = std::make_unique<wexo4::Translations>(environment);
    const QString name = QString::fromUtf16(RecordNames.at(static_cast<std::size_t>(record)));
    // One folder serves the whole row, so the recorders of successive practices are given the same
    // path.
    const QTemporaryDir folder;
    for (const auto& [mode, practice] : Practices()) {
        wexo4::Twexo4f1& window = MakeHiddenWindow(nullptr, practice);
        if (!name.isEmpty()) {
            recorder_ = std::make_unique<wexo4::Recorder>(
                folder.filePath(name), "", [] { return QDateTime::currentDateTime(); });
            window.AttachRecorder(*recorder_);
        }
        QVERIFY(fakes::ShowActive(window));
        CheckAtEveryZoom(name);
        // A failed check in CheckAtEveryZoom returns only from that method, so without this test
        // the loop would go on to the next practice. The warning adds the practice, which the
        // row's name leaves out.
        if (QTest::currentTestFailed()) {
            qWarning("in %s", mode.c_str());
            return;
        }
        EndWindow();
        recorder_.reset();
    }
}

// Needs the window shown, since a child of a hidden window is never visible and the level's check
// would fail on the ladder. An empty recordName means that no record line may exist.
void PracticeLinesTest::CheckAtEveryZoom(const QString& recordName) {
    auto* bar = Child<QMenuBar>("MainMenu1");
    const bool ladder = state_->Practice.mode == tutor::Practice::Mode::Ladder;
    for (const int percent : wexo4::Zoom::Steps) {
        Child<wexo4::Zoom>("zoom")->SetPercent(percent);
        const QString where = QString("at %1 %").arg(percent);
        QCOMPARE(bar->actions().size(), 3);
        for (QAction* item : bar->actions()) {
            const QRect place = bar->actionGeometry(item);
            QVERIFY2(!place.isEmpty() && bar->rect().contains(place),
                     qPrintable(where + ": " + item->text()));
        }
        // Qt's own name for the overflow button, which can exist while hidden, so its visibility
        // is what counts.
        const auto* overflow = bar->findChild<QWidget*>("qt_menubar_ext_button");
        QVERIFY2(overflow == nullptr || !overflow->isVisible(), qPrintable(where));
        QVERIFY(bar->cornerWidget(Qt::TopRightCorner) == nullptr);
        const QRect inside = window_->centralWidget()->rect();
        auto* level = Child<QLabel>("LabelLevel");
        auto* run = Child<QLabel>("LabelRun");
        QCOMPARE(level->isVisible(), ladder);
        if (ladder) {
            // The height the wrapped text needs at the label's present width; more than the label
            // has would cut off a line.
            QVERIFY2(level->heightForWidth(level->width()) <= level->height(),
                     qPrintable(where + ": " + level->text()));
            QVERIFY2(inside.contains(level->geometry()), qPrintable(where + ": " + level->text()));
            // Keeps the level's left margin free on the right too: with the level at 12 in a room
            // 400 wide, the run must end by 388.
            QVERIFY2(run->x() + run->width() <= inside.width() - level->x(),
                     qPrintable(where + ": " + run->text()));
            QVERIFY(!run->geometry().intersects(level->geometry()));
        }
        auto* status = window_->findChild<QLabel*>("RecordStatus");
        QCOMPARE(status != nullptr, !recordName.isEmpty());
        if (status != nullptr) {
            QVERIFY2(inside.contains(status->geometry()), qPrintable(where));
            // A label can lie inside the window and still clip its text, so the text's own width
            // is measured as well.
            QVERIFY2(status->fontMetrics().horizontalAdvance(status->text()) <= status->width(),
                     qPrintable(where + ": " + status->text()));
            // Off the ladder the level is hidden, and overlapping its leftover geometry does no
            // harm.
            QVERIFY(!status->geometry().intersects(level->geometry()) || !ladder);
            const QString shown = wexo4::VisibleText(QFileInfo(recordName).fileName());
            const bool whole = status->text().endsWith(shown);
            const bool shortened = status->text().contains(QChar(0x2026));
            // A name too long for the line may be shortened, but then an ellipsis (U+2026) must
            // show it.
            QVERIFY2(whole || shortened, qPrintable(where + ": " + status->text()));
            QVERIFY(!status->text().contains(QChar(0x202e)) && !status->text().contains('\x1b'));
        }
    }
}

QTEST_MAIN(PracticeLinesTest)
#include "test_practice_lines.moc"
