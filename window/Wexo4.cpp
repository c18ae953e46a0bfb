#include "window/Wexo4.h"

#include <QAction>
#include <QCloseEvent>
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
#include <QTimer>
#include <chrono>

#include "language/MenuWords.h"
#include "language/Translations.h"
#include "record/Recorder.h"
#include "tutor/Hints.h"
#include "tutor/Verify.h"
#include "window/Announcer.h"
#include "window/AnswerEdit.h"
#include "window/BoxMark.h"
#include "window/BoxStyle.h"
#include "window/FitWatch.h"
#include "window/MenuBarStyle.h"
#include "window/NoticeEdit.h"
#include "window/Palette.h"
#include "window/RecordIndicator.h"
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

//: A rule across the exercise, as a screen reader names it: the one under
//: the two factors.
constexpr auto FactorsRuleName =
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "rule under the bottom number");

// The rule over the sum, under the last line of working, by the number of
// lines of working.
constexpr std::array<const char*, 2> SumRuleNames{
    //: A rule across the exercise, as a screen reader names it: the one over
    //: the sum, under the second line of working (a partial product).
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "rule under the second line"),
    //: The same under the third line of working.
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "rule under the third line"),
};

// The rows of the sheet as the grid draws them: the factors, the times sign
// before the multiplier, each line of working one column further left under
// a rule, the plus sign before the last of them, and the sum under a rule;
// with a layout of carries, room for them over each line of working and the sum.
std::vector<GridRow> RowsOf(const tutor::Sheet& sheet,
                            const std::optional<tutor::CarryLayout>& carries) {
    std::vector<GridRow> rows{
        {static_cast<int>(sheet.MultiplicandDigits().size()), 0, Sign::None, false},
        {static_cast<int>(sheet.MultiplierDigits().size()), 0, Sign::Times, false},
    };
    for (const tutor::Line& line : sheet.Lines()) {
        const bool sum = rows.size() - 2 == static_cast<std::size_t>(sheet.WorkingLines());
        const bool lastWorking = sheet.HasSum() && line.shift + 1 == sheet.WorkingLines() && !sum;
        rows.push_back({static_cast<int>(line.digits.size()), line.shift,
                        lastWorking ? Sign::Plus : Sign::None, line.shift == 0,
                        carries.has_value()});
    }
    return rows;
}

bool SameRows(const std::vector<GridRow>& one, const std::vector<GridRow>& other) {
    return std::equal(
        one.begin(), one.end(), other.begin(), other.end(), [](const GridRow& a, const GridRow& b) {
            return a.boxes == b.boxes && a.rightColumn == b.rightColumn && a.sign == b.sign &&
                   a.ruleAbove == b.ruleAbove && a.carryRoom == b.carryRoom;
        });
}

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

struct SignLook {
    const char* name;
    const char* sign;
};

// The signs of the sum stand in the empty cells left of their rows, as on
// paper; they are the layout's, the same in every language. In the order of
// Sign, from Times.
constexpr std::array<SignLook, 2> Signs{{
    {"TimesSign", "\u00d7"},
    {"PlusSign", "+"},
}};

constexpr int NoticeMargin = 1;

// The small carry digits' font, against the boxes' digits.
constexpr double CarryFontFactor = 0.8;
// The rows above the lines of working: the two factors.
constexpr std::size_t FactorRows = 2;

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
    : QMainWindow(parent),
      random_(random),
      zoom_(new Zoom(*this)),
      below_{state.Practice.mode == tutor::Practice::Mode::Ladder, false},
      rows_(DefaultRows()),
      geometry_(GeometryOf(rows_, below_)),
      frameWait_(new QTimer(this)) {
    setObjectName("wexo4f1");
    setWindowTitle(tr(Caption));
    // What a screen reader says as the window gets the focus: the caption
    // without the dash it would name, "wexo4 Long Multiplication"; the
    // level is told with the exercise, once, and is not added here.
    setAccessibleName(Spoken(tr(Caption)));
    move(geometry_.position);

    CreateMenu();
    auto* area = new QWidget(this);
    setCentralWidget(area);
    CreateControls(area);
    acts_ = std::make_unique<TutorActs>(
        TheWorksheet(),
        [this](const tutor::Sheet& sheet, Worksheet& worksheet) {
            if (BuildGrid(sheet)) {
                worksheet = TheWorksheet();
            }
        },
        state, random);
    // The question boxes are disabled but carry the exercise.
    colours_ = new ReadableColours(
        *this, {signs_.begin(), signs_.end()},
        [this] { return std::vector<QWidget*>(panels_.begin(), panels_.end()); },
        [this] { return std::vector<QWidget*>(carryLabels_.begin(), carryLabels_.end()); },
        [this] { return LinesBelowGrid(); });
    FormCreate();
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
void Twexo4f1::CreateControls(QWidget* area) {
    area_ = area;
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
    places_.Place(*Memo1, geometry_.notice);

    // Made after the central widget, so that the window deletes it after the boxes.
    boxStyle_ = new BoxStyle;
    boxStyle_->setParent(this);
    GrowBoxes(geometry_.boxes.size());
    GrowRules(geometry_.rules.size());

    for (std::size_t index = 0; index < TextLines.size(); ++index) {
        auto* label = new QLabel(area);
        label->setObjectName(TextLines[index].name);
        label->setTextFormat(Qt::PlainText);
        label->setAccessibleDescription(tr(TextLines[index].role));
        places_.PlaceLine(*label, geometry_.textLines[index], geometry_.textLineHeight);
        textLines_[index] = label;
    }
    GrowRowLabels(geometry_.rowLabels.size());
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
    for (std::size_t index = 0; index < Signs.size(); ++index) {
        auto* sign = new QLabel(QString::fromUtf8(Signs[index].sign), area);
        sign->setObjectName(Signs[index].name);
        sign->setAlignment(Qt::AlignCenter);
        signs_[index] = sign;
    }
    PlaceSheet();

    // The notice lies over the three text lines when it is shown.
    Memo1->raise();
    announcer_ = Announcer::Create(area);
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
    for (QWidget* part : std::initializer_list<QWidget*>{level_.level, level_.marks, level_.run}) {
        part->setVisible(below_.level);
    }
}

std::vector<QWidget*> Twexo4f1::LinesBelowGrid() const {
    std::vector<QWidget*> lines{level_.level, level_.marks, level_.run};
    if (recordLine_ != nullptr) {
        lines.push_back(recordLine_);
    }
    return lines;
}

// Boxes, rules and row labels are made as a sheet first needs them and kept
// for later sheets; those a sheet does not use stay hidden, so that the
// tutor's hold on a box never outlives it.
// Which answer box a box is, and so whether it is one, depends on the sheet
// shown when the learner acts on it.
void Twexo4f1::GrowBoxes(std::size_t count) {
    while (edits_.size() < count) {
        auto* edit = new AnswerEdit(area_);
        edit->setObjectName(QString("Edit%1").arg(edits_.size() + 1));
        edit->setStyle(boxStyle_);
        // As on squared paper; a text too long for the box shows from its start.
        edit->setAlignment(Qt::AlignCenter);
        edit->hide();
        edit->installEventFilter(this);
        connect(edit, &AnswerEdit::LearnerChanged, this, [this, edit] {
            if (AnswerBoxOf(edit) != nullptr) {
                Edit6Change(CellOf(*edit), edit->text());
            }
        });
        edits_.push_back(edit);
    }
}

void Twexo4f1::GrowRules(std::size_t count) {
    while (panels_.size() < count) {
        auto* panel = new QFrame(area_);
        panel->setObjectName(QString("Panel%1").arg(panels_.size() + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        panel->hide();
        panels_.push_back(panel);
    }
}

// Over the boxes, in the carry room; as many as a sheet has carries shown.
void Twexo4f1::GrowCarryLabels(std::size_t count) {
    bool grown = false;
    while (carryLabels_.size() < count) {
        auto* label = new QLabel(area_);
        label->setObjectName(QString("Carry%1").arg(carryLabels_.size() + 1));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Resized(font(), CarryFontFactor));
        label->hide();
        carryLabels_.push_back(label);
        grown = true;
    }
    if (grown && colours_ != nullptr) {
        colours_->Apply();
    }
}

void Twexo4f1::ShowCarries(const tutor::CarrySheet& carries) {
    if (carries.layout != carryLayout_) {
        carryLayout_ = carries.layout;
        BuildGrid(shownSheet_);
    }
    GrowCarryLabels(carries.marks.size());
    carriesShown_ = carries.marks.size();
    for (std::size_t index = 0; index < carries.marks.size(); ++index) {
        PlaceCarry(*carryLabels_[index], carries.marks[index]);
    }
    if (Memo1->isHidden()) {
        ShowGrid();
    }
}

// In the slot over the column of the cell that takes it, on its line's row.
void Twexo4f1::PlaceCarry(QLabel& label, const tutor::CarryMark& mark) {
    const tutor::Cell& cell = mark.cell;
    const std::size_t row = FactorRows + static_cast<std::size_t>(cell.line - 1);
    const auto slot = std::find_if(
        geometry_.carrySlots.begin(), geometry_.carrySlots.end(),
        [&](const CarrySlot& each) { return each.row == row && each.column == cell.column; });
    VERIFY(slot != geometry_.carrySlots.end());
    label.setText(QString::number(mark.digit));
    label.setAccessibleName(Rendered(mark.name));
    label.setEnabled(!mark.used);
    places_.Place(label, slot->rect);
}

// Beside the rows of boxes; they stay empty.
void Twexo4f1::GrowRowLabels(std::size_t count) {
    while (rowLabels_.size() < count) {
        auto* label = new QLabel(area_);
        label->setObjectName(QString("Label%1").arg(rowLabels_.size() + 1));
        label->setTextFormat(Qt::PlainText);
        label->hide();
        rowLabels_.push_back(label);
    }
}

void Twexo4f1::NameSheet() {
    for (std::size_t index = 0; index < geometry_.boxes.size(); ++index) {
        edits_[index]->setAccessibleName(boxNames_.value(static_cast<qsizetype>(index)));
    }
    for (std::size_t index = 0; index < geometry_.rules.size(); ++index) {
        panels_[index]->setAccessibleName(ruleNames_.value(static_cast<qsizetype>(index)));
    }
}

// Places every control of the grid and what stands right of it, and names
// the boxes and rules of the sheet; the boxes of the two factors take no typing.
void Twexo4f1::PlaceSheet() {
    NameSheet();
    const std::size_t factorBoxes = FactorBoxCount();
    for (std::size_t index = 0; index < geometry_.boxes.size(); ++index) {
        AnswerEdit* edit = edits_[index];
        edit->setEnabled(index >= factorBoxes);
        places_.Place(*edit, geometry_.boxes[index]);
    }
    for (std::size_t index = 0; index < geometry_.rules.size(); ++index) {
        places_.Place(*panels_[index], geometry_.rules[index]);
    }
    for (std::size_t index = 0; index < geometry_.rowLabels.size(); ++index) {
        places_.PlaceLine(*rowLabels_[index], geometry_.rowLabels[index], geometry_.textLineHeight);
    }
    places_.Place(*Hint1, geometry_.hintButton);
    places_.Place(*level_.level, geometry_.levelText);
    places_.Place(*level_.marks, geometry_.runMarks);
    places_.PlaceLine(*level_.run, geometry_.runWords, geometry_.textLineHeight);
    if (recordLine_ != nullptr) {
        places_.Place(*recordLine_, geometry_.recordLine);
    }
    for (const SignPlace& place : geometry_.signs) {
        places_.Place(*SignLabel(place.sign), place.rect);
    }
    SetTabOrder();
}

std::size_t Twexo4f1::FactorBoxCount() const {
    std::size_t count = 0;
    for (std::size_t row = 0; row < std::min<std::size_t>(2, rows_.size()); ++row) {
        count += static_cast<std::size_t>(rows_[row].boxes);
    }
    return count;
}

QLabel* Twexo4f1::SignLabel(Sign sign) const {
    return signs_[static_cast<std::size_t>(sign) - 1];
}

bool Twexo4f1::SignShown(Sign sign) const {
    return std::any_of(geometry_.signs.begin(), geometry_.signs.end(),
                       [sign](const SignPlace& place) { return place.sign == sign; });
}

void Twexo4f1::SetSheet(const std::vector<GridRow>& rows, const QStringList& boxNames,
                        const QStringList& ruleNames) {
    rows_ = rows;
    geometry_ = GeometryOf(rows_, below_);
    boxNames_ = boxNames;
    ruleNames_ = ruleNames;
    pressedBox_ = nullptr;
    mark_->Clear();
    carriesShown_ = 0;
    GrowBoxes(geometry_.boxes.size());
    GrowRules(geometry_.rules.size());
    if (colours_ != nullptr) {
        colours_->Apply();  // the rules just made
    }
    GrowRowLabels(geometry_.rowLabels.size());
    for (AnswerEdit* edit : edits_) {
        edit->SetProgramText(QString());
    }
    PlaceSheet();
    Memo1->raise();
    if (Memo1->isHidden()) {
        ShowGrid();
    }
    // The home zoom and the window's size follow the new sheet.
    zoom_->Settle();
    Rescale();
}

// Every sheet's boxes are named by their line and column, in the words of
// the hints, as the sheet is first posed; the grid is built again only when
// its rows change.
bool Twexo4f1::BuildGrid(const tutor::Sheet& sheet) {
    shownSheet_ = sheet;
    cells_ = sheet.Cells();
    const std::vector<GridRow> rows = RowsOf(sheet, carryLayout_);
    QStringList boxNames;
    const std::size_t factorDigits =
        sheet.MultiplicandDigits().size() + sheet.MultiplierDigits().size();
    for (std::size_t digit = 0; digit < factorDigits; ++digit) {
        boxNames << Rendered(tutor::Hints::FactorCellName(sheet, digit));
    }
    for (std::size_t cell = 0; cell < sheet.Cells().size(); ++cell) {
        boxNames << Rendered(tutor::Hints::CellName(sheet, cell));
    }
    QStringList ruleNames{tr(FactorsRuleName)};
    if (sheet.HasSum()) {
        ruleNames << tr(SumRuleNames.at(static_cast<std::size_t>(sheet.WorkingLines() - 2)));
    }
    if (!SameRows(rows, rows_)) {
        SetSheet(rows, boxNames, ruleNames);
        return true;
    }
    if (boxNames == boxNames_ && ruleNames == ruleNames_) {
        return false;
    }
    boxNames_ = boxNames;
    ruleNames_ = ruleNames;
    NameSheet();
    return true;
}

std::vector<const AnswerEdit*> Twexo4f1::SheetBoxes() const {
    return {edits_.begin(), edits_.begin() + static_cast<std::ptrdiff_t>(geometry_.boxes.size())};
}

Twexo4f1::~Twexo4f1() = default;

Worksheet Twexo4f1::TheWorksheet() {
    Worksheet sheet;
    sheet.lines = textLines_;
    const std::size_t factorBoxes = FactorBoxCount();
    for (std::size_t index = 0; index < geometry_.boxes.size(); ++index) {
        if (index < factorBoxes) {
            sheet.questions.push_back(edits_[index]);
        } else {
            sheet.answers.push_back(edits_[index]);
            sheet.answerNames.push_back(boxNames_.value(static_cast<qsizetype>(index)));
        }
    }
    sheet.places = &places_;
    sheet.announcer = announcer_;
    sheet.hintButton = Hint1;
    sheet.mark = mark_;
    sheet.window = this;
    sheet.caption = tr(Caption);
    sheet.level = level_;
    sheet.showCarries = [this](const tutor::CarrySheet& carries) { ShowCarries(carries); };
    return sheet;
}

QString Twexo4f1::Notice() {
    QStringList lines;
    for (const char* line : NoticeLines) {
        lines << tr(line);
    }
    return lines.join('\n');
}

void Twexo4f1::SetTabOrder() {
    QWidget* previous = Memo1;
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (std::size_t index = 0; index < geometry_.boxes.size(); ++index) {
        chain(edits_[index]);
    }
    for (std::size_t index = 0; index < geometry_.rules.size(); ++index) {
        chain(panels_[index]);
    }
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
    Memo1->hide();
    ShowGrid();
    if (fromNotice) {
        edits_[FactorBoxCount()]->setFocus(Qt::OtherFocusReason);
    }
}

void Twexo4f1::AttachRecorder(Recorder& recorder) {
    acts_->ListenToActs([&recorder](const tutor::Act& act) { recorder.Hear(act); });
    connect(this, &Twexo4f1::Closing, &recorder, &Recorder::Quit);
    // A line of its own under the grid, so that the menu bar keeps its room
    // for the three items in every language and at every zoom.
    recordLine_ = MakeRecordLine(*area_, recorder);
    recordLine_->show();
    below_.record = true;
    geometry_ = GeometryOf(rows_, below_);
    PlaceSheet();
    colours_->Apply();
    zoom_->Settle();
    Rescale();
    announcer_->Announce(RecordingAnnouncement(recorder));
    connect(&recorder, &Recorder::Stopped, this,
            [this](const QString& reason) { acts_->Tell(reason); });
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

// Only what the sheet uses; the rest of what earlier sheets needed stays hidden.
void Twexo4f1::ShowGrid() {
    for (std::size_t index = 0; index < edits_.size(); ++index) {
        edits_[index]->setVisible(index < geometry_.boxes.size());
    }
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        panels_[index]->setVisible(index < geometry_.rules.size());
    }
    for (std::size_t index = 0; index < rowLabels_.size(); ++index) {
        rowLabels_[index]->setVisible(index < geometry_.rowLabels.size());
    }
    for (const Sign sign : {Sign::Times, Sign::Plus}) {
        SignLabel(sign)->setVisible(SignShown(sign));
    }
    for (std::size_t index = 0; index < carryLabels_.size(); ++index) {
        carryLabels_[index]->setVisible(index < carriesShown_);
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
    for (QLabel* carry : carryLabels_) {
        carry->hide();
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
    AnswerEdit* const box = AnswerBoxOf(watched);
    if (box == nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    const tutor::Cell cell = CellOf(*box);
    // The type tells the event's class, as Qt's own handlers rely on; a
    // checked cast would only add a path that throws.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-static-cast-downcast)
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return OnAnswerPress(*box, static_cast<const QMouseEvent&>(*event));
        case QEvent::MouseButtonRelease:
            return OnAnswerRelease(*box, cell, static_cast<const QMouseEvent&>(*event));
        case QEvent::KeyPress:
            return OnAnswerKeyPress(cell, static_cast<const QKeyEvent&>(*event));
        default:
            return false;
    }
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
    if (!SameRows(rows_, DefaultRows())) {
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
    for (QLabel* carry : carryLabels_) {
        carry->setFont(Resized(font(), CarryFontFactor));
    }
    places_.Apply(scale_);
    Memo1->document()->setDocumentMargin(scale_.Scaled(NoticeMargin));
    Memo1->setFont(NoticeFont(*Memo1, font()));
    FitWindow();
}

// As large as the layout, and never smaller; a window that grows past the
// screen's edge is moved back only as far as it must. A maximised or full
// screen window keeps the size it has, and the layout grows within it.
void Twexo4f1::FitWindow() {
    const QSize client = scale_.Size(geometry_.outerSize - frame_);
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
        DesignScale(textHeight_, percent).Size(geometry_.outerSize - frame_) + frame_;
    return FitsOn(outer, screen()->availableGeometry().size());
}

AnswerEdit* Twexo4f1::AnswerBoxOf(const QObject* object) const {
    const std::size_t factorBoxes = FactorBoxCount();
    // While a grid is built for another sheet, the cells may run ahead of the boxes.
    const std::size_t end = std::min(edits_.size(), factorBoxes + cells_.size());
    for (std::size_t index = factorBoxes; index < end; ++index) {
        if (edits_[index] == object) {
            return edits_[index];
        }
    }
    return nullptr;
}

tutor::Cell Twexo4f1::CellOf(const AnswerEdit& box) const {
    const auto found = std::find(edits_.begin(), edits_.end(), &box);
    return cells_[static_cast<std::size_t>(found - edits_.begin()) - FactorBoxCount()];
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
