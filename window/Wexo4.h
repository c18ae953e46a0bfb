#pragma once

#include <QFont>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "tutor/SeededRandom.h"
#include "tutor/TutorState.h"
#include "tutor/WindowOps.h"
#include "window/DesignScale.h"
#include "window/LevelLine.h"
#include "window/SheetGeometry.h"
#include "window/TutorActs.h"

class QAction;
class QLabel;
class QMenuBar;
class QMouseEvent;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace wexo4 {

class AnswerEdit;
class Announcer;
class BoxMark;
class BoxStyle;
class MenuBarStyle;
class ReadableColours;
class Recorder;
class SheetView;
class Zoom;

// The program's one window: the exercise laid out as on paper, the three
// text lines the tutor speaks through, the notice, and the menu.
//
// It owns every control and the acts that carry the learner's events to the
// tutor, but not the tutor's state nor the random source: those are handed in
// and outlive it. All learner events on the answer boxes pass through
// eventFilter and the boxes' LearnerChanged funnel, which turn them into the tutor's
// click and change acts; the start and each New problem are acts too.
class Twexo4f1 final : public QMainWindow {
    Q_OBJECT

public:
    Twexo4f1(tutor::TutorState& state, tutor::SeededRandom& random, QWidget* parent = nullptr);
    ~Twexo4f1() override;
    Twexo4f1(const Twexo4f1&) = delete;
    Twexo4f1& operator=(const Twexo4f1&) = delete;
    Twexo4f1(Twexo4f1&&) = delete;
    Twexo4f1& operator=(Twexo4f1&&) = delete;

    // What the tutor acts on; tests use it to set a line as the tutor would.
    [[nodiscard]] tutor::WindowOps& TutorWindow() { return *acts_; }

    // The font the layout is measured by and scaled from; the window starts
    // with the system font at 13 pixels.
    void SetBaseFont(const QFont& font);
    [[nodiscard]] const QFont& BaseFont() const { return baseFont_; }

    // The boxes of the sheet, in the order of its rows.
    [[nodiscard]] std::vector<const AnswerEdit*> SheetBoxes() const;

    // Records the learner's acts with the recorder, which outlives the
    // window, and shows and tells once whether it records, and where.
    void AttachRecorder(Recorder& recorder);

signals:
    // The window is closing, by Quit or by the window manager.
    void Closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void N1Click();
    void FormCreate();
    void About1Click();
    void Newproblem1Click();
    void Edit8Click(tutor::Cell sender);
    void Edit6Change(tutor::Cell sender, const QString& text);
    void Hint1Click();

    void CreateMenu();
    // Makes every control but the grid's, and the view that makes those.
    [[nodiscard]] std::unique_ptr<SheetView> CreateControls(QWidget* area);
    void CreateLevelLine(QWidget* area);
    // The level's and the record's lines, those the run has.
    [[nodiscard]] std::vector<QWidget*> LinesBelowGrid() const;
    void PlaceAroundSheet();
    void PlaceLinesBelow();
    void FollowSheet();
    [[nodiscard]] const SheetGeometry& Geometry() const;
    [[nodiscard]] static QString Notice();
    void ShowGrid();
    void HideGrid();
    void ShowTextLines(bool shown);
    void FitOuterSize();
    void Rescale();
    void FitWindow();
    void BringOntoScreen();
    [[nodiscard]] bool FitsScreen(int percent) const;

    [[nodiscard]] Worksheet TheWorksheet();
    bool OnAnswerPress(AnswerEdit& box, const QMouseEvent& event);
    bool OnAnswerRelease(AnswerEdit& box, tutor::Cell cell, const QMouseEvent& event);
    bool OnAnswerKeyPress(tutor::Cell cell, const QKeyEvent& event);

    tutor::SeededRandom& random_;
    QFont baseFont_;
    int textHeight_ = 0;
    Zoom* zoom_ = nullptr;
    MenuBarStyle* menuBarStyle_ = nullptr;
    BoxStyle* boxStyle_ = nullptr;
    ReadableColours* colours_ = nullptr;
    DesignScale scale_{DesignScale::DesignTextHeight, 100};
    ControlPlaces places_;
    QSize frame_{0, 0};  // drawn by the window manager, once known

    QMenuBar* MainMenu1 = nullptr;
    QAction* Newproblem1 = nullptr;
    QAction* N1 = nullptr;
    QAction* About1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Hint1 = nullptr;  // shown once the open step has gone wrong
    BoxMark* mark_ = nullptr;
    std::array<QLabel*, 3> textLines_{};  // in the order of tutor::Label
    QSize fittedOuter_;                   // the design's size of the window the sheet was fitted to
    QWidget* area_ = nullptr;
    LevelLine level_;               // shown on the ladder only
    QLabel* recordLine_ = nullptr;  // made once the window records

    // The answer box under a left press that may still become a click.
    const AnswerEdit* pressedBox_ = nullptr;
    bool outerSizeFitted_ = false;
    QTimer* frameWait_ = nullptr;  // till a window manager would have told the frame

    Announcer* announcer_ = nullptr;
    std::unique_ptr<TutorActs> acts_;
};

// Draws the window smaller by a factor below one (from TakeScaleBelowOne); a factor of one
// or more leaves it as it is.
void ApplyScaleBelowOne(Twexo4f1& window, double factor);

}  // namespace wexo4
