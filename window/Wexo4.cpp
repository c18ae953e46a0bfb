#include "window/Wexo4.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>

#include "window/Announcer.h"
#include "window/AnswerEdit.h"
#include "window/FitWatch.h"
#include "window/MenuBarStyle.h"
#include "window/MessageBox.h"
#include "window/NoticeEdit.h"
#include "window/Translations.h"
#include "window/Zoom.h"

namespace wexo4 {

namespace {

using tutor::AnswerBox;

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
// columns are 48 pixels apart: thousands, hundreds, tens, units.
constexpr std::array<BoxLayout, 15> Boxes{{
    {"Edit1", {152, 96}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "multiplicand, hundreds")},
    {"Edit2", {200, 96}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "multiplicand, tens")},
    {"Edit3", {248, 96}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "multiplicand, units")},
    {"Edit4", {200, 136}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "multiplier, tens")},
    {"Edit5", {248, 136}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "multiplier, units")},
    {"Edit6", {152, 192}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "first partial product, hundreds")},
    {"Edit7", {200, 192}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "first partial product, tens")},
    {"Edit8", {248, 192}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "first partial product, units")},
    {"Edit9",
     {104, 232},
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "second partial product, thousands column")},
    {"Edit10",
     {152, 232},
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "second partial product, hundreds column")},
    {"Edit11",
     {200, 232},
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "second partial product, tens column")},
    {"Edit12", {104, 288}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "product, thousands")},
    {"Edit13", {152, 288}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "product, hundreds")},
    {"Edit14", {200, 288}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "product, tens")},
    {"Edit15", {248, 288}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "product, units")},
}};

constexpr QSize PanelSize{185, 9};
constexpr std::array<BoxLayout, 2> Panels{{
    {"Panel1", {104, 176}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "rule under the multiplier")},
    {"Panel2",
     {104, 272},
     QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "rule under the second partial product")},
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
    {"LabelMsgs1", {16, 8}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "message line 1")},
    {"LabelMsgs2", {16, 40}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "message line 2")},
    {"LabelScore", {16, 72}, QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "score")},
    {"Label1", {328, 104}, ""},
    {"Label2", {328, 144}, ""},
    {"Label3", {328, 200}, ""},
    {"Label4", {328, 240}, ""},
    {"Label5", {328, 296}, ""},
}};
constexpr std::size_t TextLineCount = 3;

constexpr QRect MemoDesignRect{16, 336, 401, 49};
constexpr int NoticeTop = 0;
constexpr int NoticeHeight = 330;
// Narrower than the text box's default of 4, so that the notice's 19 lines
// keep whole in the system font.
constexpr int NoticeMargin = 1;

// The notice, one text per line; the empty lines stay empty in every language.
constexpr std::array<const char*, 19> NoticeLines{
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1",
                      "This program is a 'work in progress'...but it does work!! "),
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "(Please tell me if you disagree!)"),
    "",
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "wexo4 is free software under the MIT licence:"),
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "you may use, copy, change and share it. The"),
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "full terms are in the LICENSE file beside it."),
    "",
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "It may have limited funtionality and rough edges."),
    "",
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "The program and its source, newest version"),
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "first, are in the project's repository."),
    "",
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "To report a problem or ask for a change,"),
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "open an issue in the project's issue tracker."),
    "",
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "To zoom in, press Ctrl+plus (or Ctrl+=); to zoom"),
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "out, Ctrl+minus; Ctrl+0 goes back to 100%."),
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Ctrl and the mouse wheel zoom as well."),
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Copyright (c) the wexo4 developers."),
};

QFont WindowFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(FontPixelSize);
    return font;
}

// The question boxes are disabled but carry the exercise: their grey must
// stay readable, as dark as the classic grey text of disabled controls.
QPalette WindowPalette(QPalette palette) {
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return palette;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
    : QMainWindow(parent), random_(random), tutor_(state, *this, random), zoom_(new Zoom(*this)) {
    setObjectName("wexo4f1");
    setWindowTitle(tr(Caption));
    setPalette(WindowPalette(palette()));
    move(WindowPosition);

    CreateMenu();
    auto* area = new QWidget(this);
    setCentralWidget(area);
    CreateControls(area);
    ConnectAnswerBoxes();
    SetTabOrder();
    FormCreate();
    connect(zoom_, &Zoom::Changed, this, &Twexo4f1::LayOut);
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
    Newproblem1 = MainMenu1->addAction(tr("&New problem"));
    N1 = MainMenu1->addAction(tr("&Quit"));
    About1 = MainMenu1->addAction(tr("&About"));
    Newproblem1->setObjectName("Newproblem1");
    N1->setObjectName("N1");
    About1->setObjectName("About1");
    connect(Newproblem1, &QAction::triggered, this, &Twexo4f1::Newproblem1Click);
    connect(N1, &QAction::triggered, this, &Twexo4f1::N1Click);
    connect(About1, &QAction::triggered, this, &Twexo4f1::About1Click);
}

// Created in tab order, so the keyboard's way through the window follows it.
void Twexo4f1::CreateControls(QWidget* area) {
    Memo1 = new NoticeEdit(area);
    Memo1->setObjectName("Memo1");
    Memo1->setAccessibleName(tr("notice"));
    Memo1->setPlainText(Notice());
    // The notice's font is fitted to its box, so its lines need neither
    // wrapping nor a horizontal scroll bar. Either could hold on to a
    // vertical scroll bar once shown: under it lines wrap, or the horizontal
    // one appears, and then they no longer fit the height.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    places_.Place(*Memo1, MemoDesignRect);

    for (std::size_t index = 0; index < Boxes.size(); ++index) {
        const BoxLayout& layout = Boxes[index];
        auto* edit = new AnswerEdit(area);
        edit->setObjectName(layout.name);
        edit->setAccessibleName(tr(layout.accessibleName));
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

    // The notice lies over the three text lines when it is shown.
    Memo1->raise();
    announcer_ = Announcer::Create(area);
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
    tutor_.ForgetLastExercise();
    Memo1->hide();
    places_.Place(*Memo1, {MemoDesignRect.left(), NoticeTop, MemoDesignRect.width(), NoticeHeight});
    ShowGrid();
    RunAct([this] {
        tutor_.MakeProblem();
        tutor_.BeginRun();
    });
}

// Coming back from the notice, the keyboard starts again where it starts
// in a new window: in the first answer box.
void Twexo4f1::Newproblem1Click() {
    const bool fromNotice = !Memo1->isHidden();
    ShowTextLines(true);
    RunAct([this] { tutor_.MakeProblem(); });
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

void Twexo4f1::Edit8Click(AnswerBox sender) {
    RunAct([this, sender] { tutor_.Edit8Click(sender); });
}

void Twexo4f1::Edit6Change(AnswerBox sender) {
    RunAct([this, sender] { tutor_.Edit6Change(sender); });
}

// An act that starts while one is open (from within a modal message) is
// part of it.
void Twexo4f1::RunAct(const std::function<void()>& tutorCall) {
    if (act_) {
        tutorCall();
        return;
    }
    act_.emplace();
    tutorCall();
    const ActRecord act = *act_;
    act_.reset();
    SettleAnswerBoxes(act);
    Announce(act);
}

// The box that is to have the focus takes it before any other box is
// disabled: a disabled box passes the focus on to the next, and the focus
// would run through every box on its way.
void Twexo4f1::SettleAnswerBoxes(const ActRecord& act) {
    const auto enabledOf = [&act](AnswerBox box) {
        return act.answerEnabled[ActRecord::PlaceOf(box)];
    };
    if (act.focus) {
        if (const std::optional<bool> enabled = enabledOf(*act.focus)) {
            SetAnswerEnabled(*act.focus, *enabled);
        }
        FocusAnswer(*act.focus);
    }
    for (const AnswerBox box : tutor::AnswerBoxes) {
        if (const std::optional<bool> enabled = enabledOf(box)) {
            SetAnswerEnabled(box, *enabled);
        }
    }
}

// Told from the texts the window shows, in the order of the lines.
void Twexo4f1::Announce(const ActRecord& act) {
    QStringList lines;
    for (std::size_t index = 0; index < TextLineCount; ++index) {
        if (act.linesGivenText[index]) {
            lines << textLines_[index]->text();
        }
    }
    if (act.exercisePosed) {
        lines << ExerciseSentence();
    }
    announcer_->Announce(AsSentences(lines));
}

// The exercise is laid out digit by digit, which a screen reader would read
// box by box; it is told as two numbers.
QString Twexo4f1::ExerciseSentence() const {
    const auto number = [this](int firstBox, int lastBox) {
        QString digits;
        for (int box = firstBox; box <= lastBox; ++box) {
            digits += Edit(box)->text();
        }
        return digits;
    };
    return tr("Exercise: %1 times %2.").arg(number(1, 3), number(4, 5));
}

void Twexo4f1::ShowGrid() {
    for (AnswerEdit* edit : edits_) {
        edit->show();
    }
    for (QFrame* panel : panels_) {
        panel->show();
    }
}

void Twexo4f1::HideGrid() {
    for (AnswerEdit* edit : edits_) {
        edit->hide();
    }
    for (QFrame* panel : panels_) {
        panel->hide();
    }
}

// Beneath the notice the text lines are hidden: at a fractional scale the
// notice's edge falls inside a device pixel, and a sliver of each line would
// show beside it.
void Twexo4f1::ShowTextLines(bool shown) {
    for (QLabel* line : textLines_) {
        line->setVisible(shown);
    }
}

void Twexo4f1::SetCaption(tutor::Label label, std::string_view text) {
    QLabel* line = textLines_[static_cast<std::size_t>(label)];
    const QString caption = TutorText(text);
    if (line->text() == caption) {
        return;
    }
    line->setText(caption);
    if (act_ && !caption.isEmpty()) {
        act_->linesGivenText[static_cast<std::size_t>(label)] = true;
    }
    // A screen reader reads the name: it must be the message itself.
    line->setAccessibleName(caption);
    places_.Refit(*line);
}

void Twexo4f1::SetQuestionText(tutor::QuestionBox box, std::string_view text) {
    Edit(static_cast<int>(box))->SetProgramText(FromUtf8(text));
    if (act_) {
        act_->exercisePosed = true;
    }
}

std::string Twexo4f1::AnswerText(AnswerBox box) const {
    return Edit(box)->text().toStdString();
}

void Twexo4f1::ClearAnswer(AnswerBox box) {
    Edit(box)->SetProgramText({});
}

// Within an act, the boxes take their states when it is over.
void Twexo4f1::SetAnswerEnabled(AnswerBox box, bool enabled) {
    if (act_) {
        act_->answerEnabled[ActRecord::PlaceOf(box)] = enabled;
        return;
    }
    Edit(box)->setEnabled(enabled);
}

// setFocus() alone selects nothing; the next keystroke must replace the text.
void Twexo4f1::FocusAnswer(AnswerBox box) {
    if (act_) {
        act_->focus = box;
        return;
    }
    AnswerEdit* edit = Edit(box);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void Twexo4f1::ShowMessage(std::string_view text) {
    MessageBox::Show(TutorText(text));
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
    FitWindow();
}

void Twexo4f1::SetBaseFont(const QFont& font) {
    baseFont_ = font;
    textHeight_ = QFontMetrics(font).height();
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
