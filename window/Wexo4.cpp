#include "window/Wexo4.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <chrono>

#include "language/MenuWords.h"
#include "language/Translations.h"
#include "record/Recorder.h"
#include "window/Announcer.h"
#include "window/AnswerEdit.h"
#include "window/BoxMark.h"
#include "window/BoxStyle.h"
#include "window/FitWatch.h"
#include "window/MenuBarStyle.h"
#include "window/NoticeEdit.h"
#include "window/Palette.h"
#include "window/RecordIndicator.h"
#include "window/SheetView.h"
#include "window/Zoom.h"

namespace wexo4 {

namespace {

//: The window's title. Keep "wexo4-" and "ver 21Dec96" as they are; a
//: window manager's title bar shows about 45 characters of it.
constexpr auto Caption =
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "wexo4- Long Multiplication    ver 21Dec96");
// A window manager tells the frame within a few milliseconds of the map.
constexpr std::chrono::milliseconds FrameWait{250};

// The layout was drawn for a font whose text is 16 pixels high; it is
// scaled by the real text height of a 13-pixel font and by the zoom.
constexpr int FontPixelSize = 13;

struct TextLine {
    const char* name;
    const char* role;
};

// In the order of tutor::Label.
constexpr std::array<TextLine, 3> TextLines{{
    {"LabelMsgs1",
     //: One of the text lines at the top, as a screen reader describes it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "message line 1")},
    {"LabelMsgs2",
     //: One of the text lines at the top, as a screen reader describes it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "message line 2")},
    {"LabelScore",
     //: One of the text lines at the top, as a screen reader describes it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "score")},
}};

constexpr int NoticeMargin = 1;

// The notice, one text per line; the empty lines stay empty in every language.
// Each line is a whole sentence, so that a translation never has to carry one
// over into the next line.
constexpr std::array<const char*, 19> NoticeLines{
    //: The About notice's first line. The notice has 19 lines, each shown
    //: whole in a box about 50 characters wide: keep every line about as
    //: long as the English one, or the notice's font must shrink.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1",
                      "This program is a 'work in progress'...but it does work!! "),
    //: A line of the About notice, about 50 characters at most.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "(Please tell me if you disagree!)"),
    "",
    //: A line of the About notice, about 50 characters at most.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "wexo4 is free software under the MIT licence."),
    //: A line of the About notice, about 50 characters at most.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "You may use, copy, change and share it."),
    //: A line of the About notice. Keep the path as it is: it is where an
    //: installed system keeps the licence.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Full terms: /usr/share/doc/wexo4/copyright"),
    "",
    //: A line of the About notice; "funtionality" is misspelt on purpose,
    //: the translation needs no such slip.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "It may have limited funtionality and rough edges."),
    "",
    //: A line of the About notice, about 50 characters at most.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "The project's repository has the newest version."),
    //: A line of the About notice: "there" is the project's repository.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Its source code is there as well."),
    "",
    //: A line of the About notice, about 50 characters at most.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Found a problem, or want a change?"),
    //: A line of the About notice, about 50 characters at most.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Open an issue in the project's issue tracker."),
    "",
    //: A line of the About notice. Name the keys as the keyboards of your
    //: language label them (German: Strg).
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Zoom in and out with Ctrl+plus and Ctrl+minus."),
    //: A line of the About notice: Ctrl+0 sets the zoom back to 100 %; Ctrl
    //: and the mouse wheel zoom a step per notch.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Ctrl+0 goes back to 100%; Ctrl+wheel zooms too."),
    //: A line of the About notice: F1 shows a hint for the next step.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Stuck? Press F1 for a hint."),
    //: The About notice's last line, about 50 characters at most.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Copyright (c) the wexo4 developers."),
};

QFont WindowFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(FontPixelSize);
    return font;
}

bool IsReturnKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// An Alt+letter that is no menu mnemonic would otherwise type its letter.
bool IsAltText(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::AltModifier) && !event.text().isEmpty() &&
           event.text().front().isPrint();
}

}  // namespace

Twexo4f1::Twexo4f1(tutor::TutorState& state, tutor::SeededRandom& random, QWidget* parent)
    : QMainWindow(parent), random_(random), zoom_(new Zoom(*this)), frameWait_(new QTimer(this)) {
    setObjectName("wexo4f1");
    setWindowTitle(tr(Caption));
    // What a screen reader says as the window gets the focus: the caption
    // without the dash it would name, "wexo4 Long Multiplication"; the
    // level is told with the exercise, once, and is not added here.
    setAccessibleName(Spoken(tr(Caption)));
    // The controls are made in the window's font, so that the notice's text
    // is laid out once, in it, and not first in the desktop's font as well.
    setFont(WindowFont());

    CreateMenu();
    auto* area = new QWidget(this);
    setCentralWidget(area);
    std::unique_ptr<SheetView> view = CreateControls(area);
    // On the ladder the level stands under the grid, from the first sheet on.
    const bool onLadder = state.Practice.mode == tutor::Practice::Mode::Ladder;
    view->SetLinesBelow({onLadder, false});
    for (QWidget* part : std::initializer_list<QWidget*>{level_.level, level_.marks, level_.run}) {
        part->setVisible(onLadder);
    }
    acts_ = std::make_unique<TutorActs>(TheWorksheet(), std::move(view), state, random);
    connect(&acts_->View(), &SheetView::LearnerChanged, this, &Twexo4f1::Edit6Change);
    colours_ = new ReadableColours(
        *this, acts_->View().Signs(), [this] { return acts_->View().Rules(); },
        [this] { return acts_->View().Carries(); }, [this] { return LinesBelowGrid(); },
        [this] { return acts_->View().AnswerBoxes(); });
    // The grid is built once, for the first sheet, and placed with the rest.
    FormCreate();
    PlaceAroundSheet();
    move(Geometry().position);
    connect(zoom_, &Zoom::Changed, this, &Twexo4f1::Rescale);
    connect(zoom_, &Zoom::Stepped, announcer_,
            [this](int percent) { announcer_->Announce(Zoom::Spoken(percent)); });
    zoom_->SetFits([this](int percent) { return FitsScreen(percent); });
    connect(new FitWatch(*this), &FitWatch::Changed, this, &Twexo4f1::FitWindow);
    frameWait_->setSingleShot(true);
    frameWait_->setInterval(FrameWait);
    connect(frameWait_, &QTimer::timeout, this, [this] {
        if (!outerSizeFitted_ && isVisible()) {
            FitWindow();
        }
    });
    SetBaseFont(WindowFont());
}

void Twexo4f1::CreateMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    // Made after the menu bar, so that the window deletes it after the bar.
    menuBarStyle_ = new MenuBarStyle;
    menuBarStyle_->setParent(this);
    MainMenu1->setStyle(menuBarStyle_);
    setMenuBar(MainMenu1);
    Newproblem1 = MainMenu1->addAction(tr(NewProblemItem));
    N1 = MainMenu1->addAction(tr(QuitItem));
    About1 = MainMenu1->addAction(tr(AboutItem));
    Newproblem1->setObjectName("Newproblem1");
    N1->setObjectName("N1");
    About1->setObjectName("About1");
    connect(Newproblem1, &QAction::triggered, this, &Twexo4f1::Newproblem1Click);
    connect(N1, &QAction::triggered, this, &Twexo4f1::N1Click);
    connect(About1, &QAction::triggered, this, &Twexo4f1::About1Click);

    // A key of the whole window, not an item of the menu.
    auto* hintKey = new QAction(this);
    hintKey->setObjectName("HintKey1");
    hintKey->setShortcut(Qt::Key_F1);
    hintKey->setShortcutContext(Qt::WindowShortcut);
    addAction(hintKey);
    connect(hintKey, &QAction::triggered, this, &Twexo4f1::Hint1Click);
}

// Created in the order a screen reader lists them.
std::unique_ptr<SheetView> Twexo4f1::CreateControls(QWidget* area) {
    Memo1 = new NoticeEdit(area);
    Memo1->setObjectName("Memo1");
    //: The name of the About notice's text box, read out by a screen reader.
    Memo1->setAccessibleName(tr("notice"));
    Memo1->setPlainText(Notice());
    // The notice's font is fitted to its box, so its lines need neither
    // wrapping nor a horizontal scroll bar. Either could hold on to a
    // vertical scroll bar once shown: under it lines wrap, or the horizontal
    // one appears, and then they no longer fit the height.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Made after the central widget, so that the window deletes it after the boxes.
    boxStyle_ = new BoxStyle;
    boxStyle_->setParent(this);
    area_ = area;
    auto view =
        std::make_unique<SheetView>(SheetView::Frame{area, &places_, boxStyle_, this, Memo1});

    for (std::size_t index = 0; index < TextLines.size(); ++index) {
        auto* label = new QLabel(area);
        label->setObjectName(TextLines[index].name);
        label->setTextFormat(Qt::PlainText);
        label->setAccessibleDescription(tr(TextLines[index].role));
        textLines_[index] = label;
    }
    CreateLevelLine(area);

    // Out of the Tab chain, which runs through the answer boxes only; F1 does
    // the same from the keyboard.
    //: The button beside the grid that asks for a hint, shown once a step
    //: has gone wrong; about 12 characters fit at 100 %.
    Hint1 = new QPushButton(tr("Hint"), area);
    Hint1->setObjectName("Hint1");
    Hint1->setFocusPolicy(Qt::NoFocus);
    Hint1->hide();
    connect(Hint1, &QPushButton::clicked, this, &Twexo4f1::Hint1Click);
    mark_ = new BoxMark(area);

    // The notice lies over the three text lines when it is shown.
    Memo1->raise();
    announcer_ = Announcer::Create(area);
    return view;
}

// Under the grid, read after the exercise: the level, wrapped in its room,
// then the run's marks and words.
void Twexo4f1::CreateLevelLine(QWidget* area) {
    level_.level = new QLabel(area);
    level_.level->setObjectName("LabelLevel");
    level_.level->setTextFormat(Qt::PlainText);
    level_.level->setWordWrap(true);
    level_.level->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    //: The line under the exercise that tells the level, as a screen
    //: reader describes it.
    level_.level->setAccessibleDescription(tr("level"));
    level_.marks = new RunMarks(area);
    level_.run = new QLabel(area);
    level_.run->setObjectName("LabelRun");
    level_.run->setTextFormat(Qt::PlainText);
}

std::vector<QWidget*> Twexo4f1::LinesBelowGrid() const {
    std::vector<QWidget*> lines{level_.level, level_.marks, level_.run};
    if (recordLine_ != nullptr) {
        lines.push_back(recordLine_);
    }
    return lines;
}

// What stands where the design puts it whatever the sheet: the notice and
// the text lines; and what stands beside and under the grid.
void Twexo4f1::PlaceAroundSheet() {
    const SheetGeometry& geometry = Geometry();
    places_.Place(*Memo1, geometry.notice);
    for (std::size_t index = 0; index < textLines_.size(); ++index) {
        places_.PlaceLine(*textLines_[index], geometry.textLines[index], geometry.textLineHeight);
    }
    PlaceLinesBelow();
    // The window is fitted to the sheet once the font is known.
    fittedOuter_ = geometry.outerSize;
    static_cast<void>(acts_->TakeReshaped());
}

// The hint button beside the grid's first line of working, and the lines
// under the grid, where the sheet's geometry puts them.
void Twexo4f1::PlaceLinesBelow() {
    const SheetGeometry& geometry = Geometry();
    places_.Place(*Hint1, geometry.hintButton);
    places_.Place(*level_.level, geometry.levelText);
    places_.Place(*level_.marks, geometry.runMarks);
    places_.PlaceLine(*level_.run, geometry.runWords, geometry.textLineHeight);
    if (recordLine_ != nullptr) {
        places_.Place(*recordLine_, geometry.recordLine);
    }
}

// After a sheet of other rows, the hint button stands beside its first line
// of working, and a window of another size at design scale finds its home
// zoom again and fits itself; the grid itself is placed already.
void Twexo4f1::FollowSheet() {
    pressedBox_ = nullptr;
    PlaceLinesBelow();
    Memo1->raise();
    if (Geometry().outerSize == fittedOuter_) {
        return;
    }
    fittedOuter_ = Geometry().outerSize;
    const int before = zoom_->Percent();
    zoom_->Settle();
    if (zoom_->Percent() == before) {
        FitWindow();
    }
}

std::vector<const AnswerEdit*> Twexo4f1::SheetBoxes() const {
    return acts_->View().Boxes();
}

const SheetGeometry& Twexo4f1::Geometry() const {
    return acts_->View().Geometry();
}

Twexo4f1::~Twexo4f1() = default;

Worksheet Twexo4f1::TheWorksheet() {
    Worksheet sheet;
    sheet.lines = textLines_;
    sheet.places = &places_;
    sheet.announcer = announcer_;
    sheet.hintButton = Hint1;
    sheet.mark = mark_;
    sheet.level = level_;
    return sheet;
}

QString Twexo4f1::Notice() {
    QStringList lines;
    for (const char* line : NoticeLines) {
        lines << tr(line);
    }
    return lines.join('\n');
}

void Twexo4f1::FormCreate() {
    random_.Randomize();
    Memo1->hide();
    ShowGrid();
    acts_->Start();
}

// Coming back from the notice, the keyboard starts again where it starts
// in a new window: in the first answer box.
void Twexo4f1::Newproblem1Click() {
    const bool fromNotice = !Memo1->isHidden();
    ShowTextLines(true);
    acts_->NewProblem();
    if (acts_->TakeReshaped()) {
        FollowSheet();
    }
    Memo1->hide();
    ShowGrid();
    if (fromNotice) {
        acts_->View().AnswerBox(0).setFocus(Qt::OtherFocusReason);
    }
}

void Twexo4f1::AttachRecorder(Recorder& recorder) {
    acts_->ListenToActs([&recorder](const tutor::Act& act) { recorder.Hear(act); });
    connect(this, &Twexo4f1::Closing, &recorder, &Recorder::Quit);
    // A line of its own under the grid, so that the menu bar keeps its room
    // for the three items in every language and at every zoom.
    recordLine_ = MakeRecordLine(*area_, recorder);
    recordLine_->show();
    acts_->View().SetLinesBelow({Geometry().levelText.isValid(), true});
    PlaceLinesBelow();
    colours_->Apply();
    fittedOuter_ = Geometry().outerSize;
    zoom_->Settle();
    Rescale();
    announcer_->Announce(Spoken(RecordingAnnouncement(recorder)));
    connect(&recorder, &Recorder::Stopped, this,
            [this, &recorder] { acts_->Tell(RecordingAnnouncement(recorder)); });
}

void Twexo4f1::closeEvent(QCloseEvent* event) {
    emit Closing();
    QMainWindow::closeEvent(event);
}

void Twexo4f1::N1Click() {
    close();
}

// The notice takes the focus, so that it can be read and scrolled by keyboard.
void Twexo4f1::About1Click() {
    HideGrid();
    Memo1->show();
    ShowTextLines(false);
    Memo1->setFocus(Qt::OtherFocusReason);
}

// Hints belong to the exercise; the notice has none.
void Twexo4f1::Hint1Click() {
    if (Memo1->isHidden()) {
        acts_->Hint();
    }
}

void Twexo4f1::Edit8Click(tutor::Cell sender) {
    acts_->ChooseCell(sender);
}

void Twexo4f1::Edit6Change(tutor::Cell sender, const QString& text) {
    acts_->ChangeText(sender, text);
}

void Twexo4f1::ShowGrid() {
    acts_->View().SetShown(true);
    Hint1->setVisible(acts_->HintOffered());
}

void Twexo4f1::HideGrid() {
    acts_->View().SetShown(false);
    Hint1->hide();
    mark_->Clear();
}

// Beneath the notice the text lines are hidden: at a fractional scale the
// notice's edge falls inside a device pixel, and a sliver of each line would
// show beside it.
void Twexo4f1::ShowTextLines(bool shown) {
    for (QLabel* line : textLines_) {
        line->setVisible(shown);
    }
}

bool Twexo4f1::eventFilter(QObject* watched, QEvent* event) {
    // Every event of every box comes here, and most are none of these: the
    // box's cell is looked for only for the three that need it.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const std::optional<tutor::Cell> cell = acts_->View().CellOf(watched);
    auto* const box = qobject_cast<AnswerEdit*>(watched);
    if (!cell || box == nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    // The type tells the event's class, as Qt's own handlers rely on; a
    // checked cast would only add a path that throws.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-static-cast-downcast)
    if (type == QEvent::MouseButtonPress) {
        return OnAnswerPress(*box, static_cast<const QMouseEvent&>(*event));
    }
    if (type == QEvent::MouseButtonRelease) {
        return OnAnswerRelease(*box, *cell, static_cast<const QMouseEvent&>(*event));
    }
    return OnAnswerKeyPress(*cell, static_cast<const QKeyEvent&>(*event));
    // NOLINTEND(cppcoreguidelines-pro-type-static-cast-downcast)
}

// A disabled box still shows its presses to the filter; they are no click.
// The second press of a double click comes as MouseButtonDblClick, not as a
// press, so the release after it finds no press and is no click either.
bool Twexo4f1::OnAnswerPress(AnswerEdit& box, const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        pressedBox_ = box.isEnabled() ? &box : nullptr;
    }
    return false;
}

// The box may have been disabled while the button was held, by Enter on
// another box; a disabled box raises nothing.
bool Twexo4f1::OnAnswerRelease(AnswerEdit& box, tutor::Cell cell, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    const bool pressedHere = pressedBox_ == &box;
    pressedBox_ = nullptr;
    if (pressedHere && box.isEnabled() && box.rect().contains(event.position().toPoint())) {
        Edit8Click(cell);
    }
    return false;
}

bool Twexo4f1::OnAnswerKeyPress(tutor::Cell cell, const QKeyEvent& event) {
    if (IsAltText(event)) {
        return true;
    }
    const bool unmodified = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (IsReturnKey(event) && unmodified && !event.isAutoRepeat()) {
        Edit8Click(cell);
        return true;
    }
    return false;
}

// Without a window manager no frame ever comes: a window placed off the
// screen is brought onto it as it maps and wherever it is placed then
// (-geometry places it after it is shown), and one that reaches past an
// edge once a window manager would have told its frame. A sheet larger than
// the design's, laid out before the window first shows, is kept on the
// screen as it shows.
void Twexo4f1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (Geometry().outerSize != DesignOuterSize) {
        FitWindow();
    }
    FitOuterSize();
    BringOntoScreen();
    frameWait_->start();
}

void Twexo4f1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitOuterSize();
    BringOntoScreen();
}

// Until a frame is known, only a window whose corner lies off the screen is
// moved: a window manager places a window that is on it, frame and all.
void Twexo4f1::BringOntoScreen() {
    if (outerSizeFitted_ || !isVisible() || screen() == nullptr) {
        return;
    }
    const QRect available = screen()->availableGeometry();
    if (!available.contains(pos())) {
        move(KeptOnScreen({pos(), size()}, available));
    }
}

// The window manager tells the frame's size only after the window maps, so
// the size without the frame is set once the frame is known.
void Twexo4f1::FitOuterSize() {
    if (outerSizeFitted_) {
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) {
        return;
    }
    outerSizeFitted_ = true;
    frame_ = frame;
    // With its frame, the window may no longer fit where it started.
    zoom_->Settle();
    FitWindow();
}

void Twexo4f1::SetBaseFont(const QFont& font) {
    baseFont_ = font;
    textHeight_ = QFontMetrics(font).height();
    // The window is placed when it maps: until then it may start smaller,
    // where even 100 % would not fit the screen.
    if (!isVisible()) {
        zoom_->Settle();
    }
    Rescale();
}

// Everything scales together: the fonts, every control, the notice and the
// window around them.
void Twexo4f1::Rescale() {
    const int percent = zoom_->Percent();
    scale_ = DesignScale(textHeight_, percent);
    menuBarStyle_->SetPercent(percent);
    setFont(Resized(baseFont_, percent / 100.0));
    acts_->View().FollowFont();
    places_.Apply(scale_);
    Memo1->document()->setDocumentMargin(scale_.Scaled(NoticeMargin));
    Memo1->setFont(NoticeFont(*Memo1, font()));
    FitWindow();
}

// As large as the layout, and never smaller; a window that grows past the
// screen's edge is moved back only as far as it must. A maximised or full
// screen window keeps the size it has, and the layout grows within it.
void Twexo4f1::FitWindow() {
    const QSize client = scale_.Size(Geometry().outerSize - frame_);
    setMinimumSize(client);
    if (isMaximized() || isFullScreen()) {
        return;
    }
    resize(client);
    if (!isVisible()) {
        return;
    }
    const QPoint kept = KeptOnScreen({pos(), client + frame_}, screen()->availableGeometry());
    if (kept != pos()) {
        move(kept);
    }
}

bool Twexo4f1::FitsScreen(int percent) const {
    const QSize outer =
        DesignScale(textHeight_, percent).Size(Geometry().outerSize - frame_) + frame_;
    return FitsOn(outer, screen()->availableGeometry().size());
}

void ApplyScaleBelowOne(Twexo4f1& window, double factor) {
    if (factor >= 1) {
        return;
    }
    // The base font, not the window's: that one is zoomed already.
    QFont font = window.BaseFont();
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    window.SetBaseFont(font);
}

}  // namespace wexo4
