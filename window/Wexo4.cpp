#include "window/Wexo4.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include "window/Announcer.h"
#include "window/AnswerEdit.h"
#include "window/BoxMark.h"
#include "window/BoxStyle.h"
#include "window/FitWatch.h"
#include "window/MenuBarStyle.h"
#include "window/MenuWords.h"
#include "window/NoticeEdit.h"
#include "window/Palette.h"
#include "window/Zoom.h"

namespace wexo4 {

namespace {

using tutor::AnswerBox;

//: The window's title. Keep "wexo4-" and "ver 21Dec96" as they are; a
//: window manager's title bar shows about 45 characters of it.
constexpr auto Caption =
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "wexo4- Long Multiplication    ver 21Dec96");
constexpr QPoint WindowPosition{272, 98};
constexpr QSize OuterSize{435, 436};

// The layout below was drawn for a font whose text is 16 pixels high; it is
// scaled by the real text height of a 13-pixel font and by the zoom.
constexpr int FontPixelSize = 13;

struct Place {
    int left;
    int top;
};

struct BoxLayout {
    const char* name;
    Place place;
    const char* accessibleName;
};

constexpr QSize BoxSize{38, 35};
constexpr int QuestionBoxCount = 5;

// Edit1..Edit5 show the exercise; Edit6..Edit15 take the answer. The grid's
// columns are 48 pixels apart: thousands, hundreds, tens, ones.
constexpr std::array<BoxLayout, 15> Boxes{{
    {"Edit1",
     {152, 96},
     //: A box of the exercise, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "top number, hundreds")},
    {"Edit2",
     {200, 96},
     //: A box of the exercise, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "top number, tens")},
    {"Edit3",
     {248, 96},
     //: A box of the exercise, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "top number, ones")},
    {"Edit4",
     {200, 136},
     //: A box of the exercise, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "bottom number, tens")},
    {"Edit5",
     {248, 136},
     //: A box of the exercise, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "bottom number, ones")},
    {"Edit6",
     {152, 192},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "first line, hundreds")},
    {"Edit7",
     {200, 192},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "first line, tens")},
    {"Edit8",
     {248, 192},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "first line, ones")},
    {"Edit9",
     {104, 232},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "second line, thousands")},
    {"Edit10",
     {152, 232},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "second line, hundreds")},
    {"Edit11",
     {200, 232},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "second line, tens")},
    {"Edit12",
     {104, 288},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "answer line, thousands")},
    {"Edit13",
     {152, 288},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "answer line, hundreds")},
    {"Edit14",
     {200, 288},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "answer line, tens")},
    {"Edit15",
     {248, 288},
     //: An answer box, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "answer line, ones")},
}};

constexpr QSize PanelSize{185, 9};
constexpr std::array<BoxLayout, 2> Panels{{
    {"Panel1",
     {104, 176},
     //: A rule across the exercise, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "rule under the bottom number")},
    {"Panel2",
     {104, 272},
     //: A rule across the exercise, as a screen reader names it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "rule under the second line")},
}};

struct LabelLayout {
    const char* name;
    Place place;
    const char* role;
};

constexpr int LabelHeight = 16;
// The three text lines come first, in the order of tutor::Label; the five
// labels beside the rows of boxes stay empty.
constexpr std::array<LabelLayout, 8> Labels{{
    {"LabelMsgs1",
     {16, 8},
     //: One of the text lines at the top, as a screen reader describes it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "message line 1")},
    {"LabelMsgs2",
     {16, 40},
     //: One of the text lines at the top, as a screen reader describes it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "message line 2")},
    {"LabelScore",
     {16, 72},
     //: One of the text lines at the top, as a screen reader describes it.
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "score")},
    {"Label1", {328, 104}, ""},
    {"Label2", {328, 144}, ""},
    {"Label3", {328, 200}, ""},
    {"Label4", {328, 240}, ""},
    {"Label5", {328, 296}, ""},
}};
constexpr std::size_t TextLineCount = 3;

// In the room right of the rows, beside the first line of working.
constexpr QRect HintButtonDesignRect{312, 192, 96, 35};
struct SignLayout {
    const char* name;
    Place place;
    const char* sign;
};

// The signs of the sum stand in the empty cells left of their rows, as on
// paper; they are the layout's, the same in every language.
constexpr std::array<SignLayout, 2> Signs{{
    {"TimesSign", {152, 136}, "\u00d7"},
    {"PlusSign", {56, 232}, "+"},
}};

constexpr QRect MemoDesignRect{16, 336, 401, 49};
constexpr int NoticeTop = 0;
constexpr int NoticeHeight = 330;
// Narrower than the text box's default of 4, so that the notice's 19 lines
// keep whole in the system font.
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
    : QMainWindow(parent), random_(random), zoom_(new Zoom(*this)) {
    setObjectName("wexo4f1");
    setWindowTitle(tr(Caption));
    move(WindowPosition);

    CreateMenu();
    auto* area = new QWidget(this);
    setCentralWidget(area);
    CreateControls(area);
    acts_ = std::make_unique<TutorActs>(TheWorksheet(), state, random);
    // The question boxes are disabled but carry the exercise.
    new ReadableColours(*this, {signs_.begin(), signs_.end()}, {panels_.begin(), panels_.end()});
    ConnectAnswerBoxes();
    SetTabOrder();
    FormCreate();
    connect(zoom_, &Zoom::Changed, this, &Twexo4f1::LayOut);
    connect(zoom_, &Zoom::Stepped, announcer_,
            [this](int percent) { announcer_->Announce(Zoom::Spoken(percent)); });
    zoom_->SetFits([this](int percent) { return FitsScreen(percent); });
    connect(new FitWatch(*this), &FitWatch::Changed, this, &Twexo4f1::FitWindow);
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

// Created in tab order, so the keyboard's way through the window follows it.
void Twexo4f1::CreateControls(QWidget* area) {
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
    places_.Place(*Memo1, MemoDesignRect);

    // Made after the central widget, so that the window deletes it after the boxes.
    boxStyle_ = new BoxStyle;
    boxStyle_->setParent(this);
    for (std::size_t index = 0; index < Boxes.size(); ++index) {
        const BoxLayout& layout = Boxes[index];
        auto* edit = new AnswerEdit(area);
        edit->setObjectName(layout.name);
        edit->setAccessibleName(tr(layout.accessibleName));
        edit->setStyle(boxStyle_);
        // As on squared paper; a text too long for the box shows from its start.
        edit->setAlignment(Qt::AlignCenter);
        places_.Place(*edit, {{layout.place.left, layout.place.top}, BoxSize});
        edit->setEnabled(index >= QuestionBoxCount);
        edits_[index] = edit;
    }

    for (std::size_t index = 0; index < Panels.size(); ++index) {
        const BoxLayout& layout = Panels[index];
        auto* panel = new QFrame(area);
        panel->setObjectName(layout.name);
        panel->setAccessibleName(tr(layout.accessibleName));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        places_.Place(*panel, {{layout.place.left, layout.place.top}, PanelSize});
        panels_[index] = panel;
    }

    for (std::size_t index = 0; index < Labels.size(); ++index) {
        const LabelLayout& layout = Labels[index];
        auto* label = new QLabel(area);
        label->setObjectName(layout.name);
        label->setTextFormat(Qt::PlainText);
        label->setAccessibleDescription(tr(layout.role));
        places_.PlaceLine(*label, {layout.place.left, layout.place.top}, LabelHeight);
        if (index < TextLineCount) {
            textLines_[index] = label;
        }
    }

    // Out of the Tab chain, which runs through the answer boxes only; F1 does
    // the same from the keyboard.
    //: The button beside the grid that asks for a hint, shown once a step
    //: has gone wrong; about 12 characters fit at 100 %.
    Hint1 = new QPushButton(tr("Hint"), area);
    Hint1->setObjectName("Hint1");
    Hint1->setFocusPolicy(Qt::NoFocus);
    Hint1->hide();
    places_.Place(*Hint1, HintButtonDesignRect);
    connect(Hint1, &QPushButton::clicked, this, &Twexo4f1::Hint1Click);
    mark_ = new BoxMark(area);
    for (std::size_t index = 0; index < Signs.size(); ++index) {
        const SignLayout& layout = Signs[index];
        auto* sign = new QLabel(QString::fromUtf8(layout.sign), area);
        sign->setObjectName(layout.name);
        sign->setAlignment(Qt::AlignCenter);
        places_.Place(*sign, {{layout.place.left, layout.place.top}, BoxSize});
        signs_[index] = sign;
    }

    // The notice lies over the three text lines when it is shown.
    Memo1->raise();
    announcer_ = Announcer::Create(area);
}

Twexo4f1::~Twexo4f1() = default;

Worksheet Twexo4f1::TheWorksheet() const {
    Worksheet sheet;
    sheet.lines = textLines_;
    for (std::size_t index = 0; index < sheet.questions.size(); ++index) {
        sheet.questions[index] = edits_[index];
    }
    for (std::size_t index = 0; index < sheet.answers.size(); ++index) {
        sheet.answers[index] = edits_[QuestionBoxCount + index];
        sheet.answerNames[index] = tr(Boxes[QuestionBoxCount + index].accessibleName);
    }
    sheet.places = &places_;
    sheet.announcer = announcer_;
    sheet.hintButton = Hint1;
    sheet.mark = mark_;
    return sheet;
}

QString Twexo4f1::Notice() {
    QStringList lines;
    for (const char* line : NoticeLines) {
        lines << tr(line);
    }
    return lines.join('\n');
}

void Twexo4f1::ConnectAnswerBoxes() {
    for (const AnswerBox box : tutor::AnswerBoxes) {
        AnswerEdit* edit = Edit(box);
        edit->installEventFilter(this);
        connect(edit, &AnswerEdit::LearnerChanged, this, [this, box] { Edit6Change(box); });
    }
}

void Twexo4f1::SetTabOrder() {
    QWidget* previous = Memo1;
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (AnswerEdit* edit : edits_) {
        chain(edit);
    }
    for (QFrame* panel : panels_) {
        chain(panel);
    }
}

void Twexo4f1::FormCreate() {
    random_.Randomize();
    Memo1->hide();
    places_.Place(*Memo1, {MemoDesignRect.left(), NoticeTop, MemoDesignRect.width(), NoticeHeight});
    ShowGrid();
    acts_->Start();
}

// Coming back from the notice, the keyboard starts again where it starts
// in a new window: in the first answer box.
void Twexo4f1::Newproblem1Click() {
    const bool fromNotice = !Memo1->isHidden();
    ShowTextLines(true);
    acts_->NewProblem();
    Memo1->hide();
    ShowGrid();
    if (fromNotice) {
        Edit(AnswerBox::Edit6)->setFocus(Qt::OtherFocusReason);
    }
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

void Twexo4f1::Edit8Click(AnswerBox sender) {
    acts_->Click(sender);
}

void Twexo4f1::Edit6Change(AnswerBox sender) {
    acts_->Change(sender);
}

void Twexo4f1::ShowGrid() {
    for (AnswerEdit* edit : edits_) {
        edit->show();
    }
    for (QLabel* sign : signs_) {
        sign->show();
    }
    for (QFrame* panel : panels_) {
        panel->show();
    }
    Hint1->setVisible(acts_->HintOffered());
}

void Twexo4f1::HideGrid() {
    for (AnswerEdit* edit : edits_) {
        edit->hide();
    }
    for (QLabel* sign : signs_) {
        sign->hide();
    }
    for (QFrame* panel : panels_) {
        panel->hide();
    }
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
    const std::optional<AnswerBox> box = AnswerBoxOf(watched);
    if (!box) {
        return QMainWindow::eventFilter(watched, event);
    }
    // The type tells the event's class, as Qt's own handlers rely on; a
    // checked cast would only add a path that throws.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-static-cast-downcast)
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return OnAnswerPress(*box, static_cast<const QMouseEvent&>(*event));
        case QEvent::MouseButtonRelease:
            return OnAnswerRelease(*box, static_cast<const QMouseEvent&>(*event));
        case QEvent::KeyPress:
            return OnAnswerKeyPress(*box, static_cast<const QKeyEvent&>(*event));
        default:
            return false;
    }
    // NOLINTEND(cppcoreguidelines-pro-type-static-cast-downcast)
}

// A disabled box still shows its presses to the filter; they are no click.
// The second press of a double click comes as MouseButtonDblClick, not as a
// press, so the release after it finds no press and is no click either.
bool Twexo4f1::OnAnswerPress(AnswerBox box, const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        pressedBox_.reset();
        if (Edit(box)->isEnabled()) {
            pressedBox_ = box;
        }
    }
    return false;
}

// The box may have been disabled while the button was held, by Enter on
// another box; a disabled box raises nothing.
bool Twexo4f1::OnAnswerRelease(AnswerBox box, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    const bool pressedHere = pressedBox_ == box;
    pressedBox_.reset();
    if (pressedHere && Edit(box)->isEnabled() &&
        Edit(box)->rect().contains(event.position().toPoint())) {
        Edit8Click(box);
    }
    return false;
}

bool Twexo4f1::OnAnswerKeyPress(AnswerBox box, const QKeyEvent& event) {
    if (IsAltText(event)) {
        return true;
    }
    const bool unmodified = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (IsReturnKey(event) && unmodified && !event.isAutoRepeat()) {
        Edit8Click(box);
        return true;
    }
    return false;
}

void Twexo4f1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitOuterSize();
}

void Twexo4f1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitOuterSize();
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
    LayOut();
}

// Everything scales together: the fonts, every control, the notice and the
// window around them.
void Twexo4f1::LayOut() {
    const int percent = zoom_->Percent();
    scale_ = LayoutScale(textHeight_, percent);
    menuBarStyle_->SetPercent(percent);
    setFont(Resized(baseFont_, percent / 100.0));
    places_.Apply(scale_);
    Memo1->document()->setDocumentMargin(scale_.Scaled(NoticeMargin));
    Memo1->setFont(NoticeFont(*Memo1, font()));
    FitWindow();
}

// As large as the layout, and never smaller; a window that grows past the
// screen's edge is moved back only as far as it must. A maximised or full
// screen window keeps the size it has, and the layout grows within it.
void Twexo4f1::FitWindow() {
    const QSize client = scale_.Size(OuterSize - frame_);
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
    const QSize outer = LayoutScale(textHeight_, percent).Size(OuterSize - frame_) + frame_;
    return FitsOn(outer, screen()->availableGeometry().size());
}

AnswerEdit* Twexo4f1::Edit(int number) const {
    return edits_[static_cast<std::size_t>(number - 1)];
}

AnswerEdit* Twexo4f1::Edit(AnswerBox box) const {
    return Edit(static_cast<int>(box));
}

std::optional<AnswerBox> Twexo4f1::AnswerBoxOf(const QObject* object) const {
    for (const AnswerBox box : tutor::AnswerBoxes) {
        if (Edit(box) == object) {
            return box;
        }
    }
    return std::nullopt;
}

}  // namespace wexo4
