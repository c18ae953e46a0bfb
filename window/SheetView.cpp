#include "window/SheetView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <variant>

#include "language/Translations.h"
#include "tutor/Hints.h"
#include "tutor/Verify.h"
#include "tutor/WindowOps.h"
#include "window/AnswerEdit.h"
#include "window/DesignScale.h"
#include "window/Palette.h"

namespace wexo4 {

namespace {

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

struct SignLook {
    const char* name;
    const char* sign;
};

// The signs of the sum stand in the empty cells left of their rows, as on
// paper; they are the layout's, the same in every language. In the order of
// Sign, from Times.
constexpr std::array<SignLook, 2> SignLooks{{
    {"TimesSign", "\u00d7"},
    {"PlusSign", "+"},
}};

// The small carry digits' font, against the boxes' digits.
constexpr double CarryFontFactor = 0.8;

QString Translated(const char* text) {
    return QCoreApplication::translate("wexo4::Twexo4f1", text);
}

// What a screen reader calls each box, in the grid's order, and each rule,
// top to bottom.
std::vector<tutor::Message> BoxNamesOf(const tutor::Sheet& sheet) {
    std::vector<tutor::Message> names;
    const std::size_t factorDigits = sheet.FactorDigitCount();
    for (std::size_t digit = 0; digit < factorDigits; ++digit) {
        names.push_back(tutor::Hints::FactorCellName(sheet, digit));
    }
    for (std::size_t cell = 0; cell < sheet.Cells().size(); ++cell) {
        names.push_back(tutor::Hints::CellName(sheet, cell));
    }
    return names;
}

// Two messages made of the same literals and numbers read the same.
bool SameLiterals(const tutor::Message& one, const tutor::Message& other) {
    return one.source == other.source && one.words == other.words && one.numbers == other.numbers;
}

QStringList RuleNamesOf(const tutor::Sheet& sheet) {
    QStringList names{Translated(FactorsRuleName)};
    if (sheet.HasSum()) {
        names << Translated(SumRuleNames.at(static_cast<std::size_t>(sheet.WorkingLines() - 2)));
    }
    return names;
}

// Which of the values are those of a longest rising run among those below
// the limit, found as the patience sort finds it.
std::vector<bool> LongestRising(const std::vector<qsizetype>& values, qsizetype limit) {
    std::vector<std::size_t> tails;  // by run length - 1: where the lowest end of such a run is
    std::vector<std::optional<std::size_t>> before(values.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (values[index] < 0 || values[index] >= limit) {
            continue;
        }
        const auto longer = std::lower_bound(
            tails.begin(), tails.end(), values[index],
            [&values](std::size_t tail, qsizetype value) { return values[tail] < value; });
        if (longer != tails.begin()) {
            before[index] = *(longer - 1);
        }
        if (longer == tails.end()) {
            tails.push_back(index);
        } else {
            *longer = index;
        }
    }
    std::vector<bool> inRun(values.size(), false);
    for (std::optional<std::size_t> at = tails.empty() ? std::nullopt : std::optional(tails.back());
         at; at = before[*at]) {
        inRun[*at] = true;
    }
    return inRun;
}

// Shown or hidden as asked, where it is not so already: most of a grid stays
// as it was from one sheet to the next, and even a show or a hide that
// changes nothing costs Qt some work.
void ShowIf(QWidget& control, bool shown) {
    if (control.isHidden() == shown) {
        control.setVisible(shown);
    }
}

// A name set to what it is already would still be told to a screen reader.
void Rename(QWidget& control, const QString& name) {
    if (control.accessibleName() != name) {
        control.setAccessibleName(name);
    }
}

}  // namespace

SheetView::SheetView(const Frame& frame) : frame_(frame) {
    for (std::size_t index = 0; index < rules_.size(); ++index) {
        auto* rule = new QFrame(frame_.area);
        rule->setObjectName(QString("Panel%1").arg(index + 1));
        rule->setFrameStyle(QFrame::Panel | QFrame::Raised);
        rule->setLineWidth(1);
        rule->hide();
        rules_[index] = rule;
    }
    for (std::size_t index = 0; index < SignLooks.size(); ++index) {
        auto* sign = new QLabel(QString::fromUtf8(SignLooks[index].sign), frame_.area);
        sign->setObjectName(SignLooks[index].name);
        sign->setAlignment(Qt::AlignCenter);
        sign->hide();
        signs_[index] = sign;
    }
}

bool SheetView::Show(const tutor::Sheet& sheet, const std::vector<tutor::Sheet>& room) {
    const bool carryRoom = carryLayout_.has_value();
    std::vector<GridRow> rows = RowsOf(sheet, carryRoom);
    std::vector<std::vector<GridRow>> roomRows;
    roomRows.reserve(room.size());
    for (const tutor::Sheet& other : room) {
        roomRows.push_back(RowsOf(other, carryRoom));
    }
    const bool reshaped = rows != rows_ || roomRows != roomRows_;
    sheet_ = sheet;
    room_ = room;
    if (!reshaped) {
        Name(sheet);
        return false;
    }
    const std::optional<std::size_t> focused = FocusedBox();
    carriesShown_ = 0;
    rows_ = std::move(rows);
    roomRows_ = std::move(roomRows);
    geometry_ = GeometryOf(rows_, below_, roomRows_);
    AssignBoxes(sheet);
    GrowRowLabels(geometry_.rowLabels.size());
    Name(sheet);
    Place();
    ChainTabs();
    SetShown(shown_);
    KeepFocusAt(focused);
    return true;
}

std::optional<std::size_t> SheetView::FocusedBox() const {
    const auto box = std::find_if(boxes_.begin(), boxes_.end(),
                                  [](const AnswerEdit* each) { return each->hasFocus(); });
    if (box == boxes_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(box - boxes_.begin());
}

// The keyboard stays where it was in the grid, as in a grid built again: on
// the box now at the place of the one that had it, or on the first answer
// box if that is none.
void SheetView::KeepFocusAt(std::optional<std::size_t> place) const {
    if (!place || !shown_ || boxes_[*place]->hasFocus()) {
        return;
    }
    const bool answer = *place >= FactorBoxCount() && *place < geometry_.boxes.size();
    boxes_[answer ? *place : FactorBoxCount()]->setFocus(Qt::OtherFocusReason);
}

// Each box of the sheet is the one that stood for the same factor digit or
// answer cell before, if there was one, so that it keeps its name and its
// place; the others take the boxes left over, and only then are new ones
// made. The sheet's boxes come first, in the grid's order, and every box is
// named by its place in it.
void SheetView::AssignBoxes(const tutor::Sheet& sheet) {
    std::vector<BoxKey> wanted;
    for (const tutor::FactorDigit digit : sheet.FactorDigits()) {
        wanted.emplace_back(digit);
    }
    for (const tutor::Cell& cell : sheet.Cells()) {
        wanted.emplace_back(cell);
    }
    std::vector<AnswerEdit*> assigned(wanted.size(), nullptr);
    // By the new place: where the box stood before, if it is not a new one.
    std::vector<std::optional<std::size_t>> from(wanted.size());
    std::vector<bool> taken(boxes_.size(), false);
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        const auto held = std::find(keys_.begin(), keys_.end(), wanted[index]);
        if (held != keys_.end()) {
            const auto box = static_cast<std::size_t>(held - keys_.begin());
            assigned[index] = boxes_[box];
            from[index] = box;
            taken[box] = true;
        }
    }
    std::size_t spare = 0;
    for (std::size_t index = 0; index < assigned.size(); ++index) {
        while (spare < boxes_.size() && taken[spare]) {
            ++spare;
        }
        if (assigned[index] != nullptr) {
            continue;
        }
        if (spare < boxes_.size()) {
            assigned[index] = boxes_[spare];
            from[index] = spare;
            taken[spare] = true;
        } else {
            assigned[index] = MakeBox();
        }
    }
    // A box that stood for a digit of the same kind on the sheet before has
    // that kind's colours: the window's palette reaches the sheet's boxes
    // whenever it changes, but not the spare ones.
    std::vector<bool> coloured;
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        coloured.push_back(from[index] && keys_[*from[index]].index() == wanted[index].index() &&
                           coloured_[*from[index]]);
    }
    std::vector<BoxKey> keys = wanted;
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        if (!taken[index]) {
            assigned.push_back(boxes_[index]);
            keys.emplace_back(std::monostate{});
            coloured.push_back(false);
        }
    }
    boxes_ = std::move(assigned);
    keys_ = std::move(keys);
    coloured_ = std::move(coloured);
    // Made once: a number put into a name costs more than the name's setting.
    while (boxObjectNames_.size() < static_cast<qsizetype>(boxes_.size())) {
        boxObjectNames_ << QString("Edit%1").arg(boxObjectNames_.size() + 1);
    }
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        boxes_[index]->setObjectName(boxObjectNames_[static_cast<qsizetype>(index)]);
    }
    StackInGridOrder();
}

// Listed to a screen reader in the grid's order, before the rules. A box
// restacked is drawn again, so the longest run of boxes already in that
// order stays where it is, and only the others go under the box after them.
void SheetView::StackInGridOrder() const {
    const QObjectList& children = frame_.area->children();
    const qsizetype rule = children.indexOf(rules_.front());
    std::vector<qsizetype> places;
    for (const AnswerEdit* box : boxes_) {
        places.push_back(children.indexOf(box));
    }
    const std::vector<bool> stays = LongestRising(places, rule);
    QWidget* next = rules_.front();
    for (std::size_t index = boxes_.size(); index-- > 0;) {
        if (!stays[index]) {
            boxes_[index]->stackUnder(next);
        }
        next = boxes_[index];
    }
}

AnswerEdit* SheetView::MakeBox() {
    auto* box = new AnswerEdit(frame_.area);
    box->setStyle(frame_.boxStyle);
    // As on squared paper; a text too long for the box shows from its start.
    box->setAlignment(Qt::AlignCenter);
    box->hide();
    box->installEventFilter(frame_.boxEvents);
    connect(box, &AnswerEdit::LearnerChanged, this, [this, box] {
        if (const std::optional<tutor::Cell> cell = CellOf(box)) {
            emit LearnerChanged(*cell, box->text());
        }
    });
    return box;
}

void SheetView::GrowRowLabels(std::size_t count) {
    while (rowLabels_.size() < count) {
        auto* label = new QLabel(frame_.area);
        label->setObjectName(QString("Label%1").arg(rowLabels_.size() + 1));
        label->setTextFormat(Qt::PlainText);
        label->hide();
        rowLabels_.push_back(label);
    }
}

void SheetView::SetLinesBelow(LinesBelow below) {
    below_ = below;
    if (!rows_.empty()) {
        geometry_ = GeometryOf(rows_, below_, roomRows_);
        Place();
    }
}

// Over the boxes, in the carry room; as many as a sheet has carries shown,
// coloured as the rest of the carries are.
void SheetView::GrowCarryLabels(std::size_t count) {
    while (carryLabels_.size() < count) {
        auto* label = new QLabel(frame_.area);
        label->setObjectName(QString("Carry%1").arg(carryLabels_.size() + 1));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Resized(frame_.area->font(), CarryFontFactor));
        label->setPalette(CarryPalette(frame_.area->palette()));
        label->hide();
        carryLabels_.push_back(label);
    }
}

bool SheetView::ShowCarries(const tutor::CarrySheet& carries) {
    bool reshaped = false;
    if (carries.layout != carryLayout_) {
        carryLayout_ = carries.layout;
        reshaped = Show(tutor::Sheet(sheet_), std::vector<tutor::Sheet>(room_));
    }
    GrowCarryLabels(carries.marks.size());
    carriesShown_ = carries.marks.size();
    for (std::size_t index = 0; index < carries.marks.size(); ++index) {
        PlaceCarry(*carryLabels_[index], carries.marks[index]);
    }
    SetShown(shown_);
    return reshaped;
}

// In the slot over the column of the cell that takes it, on its line's row.
void SheetView::PlaceCarry(QLabel& label, const tutor::CarryMark& mark) const {
    const tutor::Cell& cell = mark.cell;
    const std::size_t row = FactorRows + static_cast<std::size_t>(cell.line - 1);
    const auto slot = std::find_if(
        geometry_.carrySlots.begin(), geometry_.carrySlots.end(),
        [&](const CarrySlot& each) { return each.row == row && each.column == cell.column; });
    VERIFY(slot != geometry_.carrySlots.end());
    label.setText(QString::number(mark.digit));
    Rename(label, Rendered(mark.name));
    label.setEnabled(!mark.used);
    frame_.places->Place(label, slot->rect);
}

std::vector<QWidget*> SheetView::Carries() const {
    return {carryLabels_.begin(), carryLabels_.end()};
}

void SheetView::FollowFont() {
    for (QLabel* carry : carryLabels_) {
        carry->setFont(Resized(frame_.area->font(), CarryFontFactor));
    }
}

// Every sheet's boxes are named by their line and column, in the words of
// the hints; only a name that differs from the one before is set. A spare
// box has no name: it would be the name of a cell some other box may stand
// for now, and a client of the accessibility tree sees hidden boxes too.
void SheetView::Name(const tutor::Sheet& sheet) {
    boxNames_.clear();
    for (const tutor::Message& name : BoxNamesOf(sheet)) {
        boxNames_ << RenderedName(name);
    }
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        Rename(*boxes_[index], index < geometry_.boxes.size()
                                   ? boxNames_.value(static_cast<qsizetype>(index))
                                   : QString());
    }
    const QStringList ruleNames = RuleNamesOf(sheet);
    for (std::size_t index = 0; index < geometry_.rules.size(); ++index) {
        Rename(*rules_.at(index), ruleNames.value(static_cast<qsizetype>(index)));
    }
}

// A sheet's names come back with every sheet of its shape, and rendering
// one looks three texts up in the catalogue; there are a few dozen of them,
// in the language the run has throughout.
const QString& SheetView::RenderedName(const tutor::Message& name) {
    const auto known =
        std::find_if(renderedNames_.begin(), renderedNames_.end(),
                     [&name](const auto& rendered) { return SameLiterals(rendered.first, name); });
    if (known != renderedNames_.end()) {
        return known->second;
    }
    return renderedNames_.emplace_back(name, Rendered(name)).second;
}

// Places every control of the grid and what stands right of it; the boxes
// of the two factors take no typing and keep no digit of an answer.
void SheetView::Place() {
    ControlPlaces& places = *frame_.places;
    const std::size_t factorBoxes = FactorBoxCount();
    // Made once for all the boxes: a readable colour takes some arithmetic.
    std::optional<QPalette> learners;
    for (std::size_t index = 0; index < geometry_.boxes.size(); ++index) {
        AnswerEdit* box = boxes_[index];
        const bool answer = index >= factorBoxes;
        if (box->isEnabled() != answer) {
            box->setEnabled(answer);
        }
        if (!answer) {
            box->SetKept(false);
        }
        // The learner's digits have a colour of their own, the factors' the
        // window's, whichever a box showed for the sheet before. Setting a
        // palette works out the inherited one again, some thousands of
        // instructions a box, so a box keeps the one it has.
        if (!coloured_[index]) {
            if (answer && !learners) {
                learners = LearnerDigitPalette(frame_.area->palette());
            }
            box->setPalette(answer ? *learners : QPalette());
            coloured_[index] = true;
        }
        places.Place(*box, geometry_.boxes[index]);
    }
    for (std::size_t index = 0; index < geometry_.rules.size(); ++index) {
        places.Place(*rules_.at(index), geometry_.rules[index]);
    }
    for (std::size_t index = 0; index < geometry_.rowLabels.size(); ++index) {
        places.PlaceLine(*rowLabels_[index], geometry_.rowLabels[index], geometry_.textLineHeight);
    }
    for (const SignPlace& place : geometry_.signs) {
        places.Place(*SignLabel(place.sign), place.rect);
    }
}

void SheetView::ChainTabs() const {
    QWidget* previous = frame_.tabStart;
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (std::size_t index = 0; index < geometry_.boxes.size(); ++index) {
        chain(boxes_[index]);
    }
    for (std::size_t index = 0; index < geometry_.rules.size(); ++index) {
        chain(rules_.at(index));
    }
}

std::size_t SheetView::FactorBoxCount() const {
    return sheet_.FactorDigitCount();
}

QLabel* SheetView::SignLabel(Sign sign) const {
    return signs_.at(static_cast<std::size_t>(sign) - 1);
}

bool SheetView::SignShown(Sign sign) const {
    return std::any_of(geometry_.signs.begin(), geometry_.signs.end(),
                       [sign](const SignPlace& place) { return place.sign == sign; });
}

void SheetView::SetShown(bool shown) {
    shown_ = shown;
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        ShowIf(*boxes_[index], shown && index < geometry_.boxes.size());
    }
    for (std::size_t index = 0; index < rules_.size(); ++index) {
        ShowIf(*rules_.at(index), shown && index < geometry_.rules.size());
    }
    for (std::size_t index = 0; index < rowLabels_.size(); ++index) {
        ShowIf(*rowLabels_[index], shown && index < geometry_.rowLabels.size());
    }
    for (const Sign sign : {Sign::Times, Sign::Plus}) {
        ShowIf(*SignLabel(sign), shown && SignShown(sign));
    }
    for (std::size_t index = 0; index < carryLabels_.size(); ++index) {
        ShowIf(*carryLabels_[index], shown && index < carriesShown_);
    }
}

AnswerEdit& SheetView::FactorBox(tutor::FactorDigit digit) const {
    const auto index = static_cast<std::size_t>(tutor::BoxNumberOf(sheet_, digit) - 1);
    VERIFY(index < FactorBoxCount());
    return *boxes_[index];
}

AnswerEdit& SheetView::AnswerBox(std::size_t place) const {
    VERIFY(place < AnswerCount());
    return *boxes_[FactorBoxCount() + place];
}

std::size_t SheetView::PlaceOf(tutor::Cell cell) const {
    const std::optional<std::size_t> place = sheet_.IndexOf(cell);
    VERIFY(place.has_value());
    return *place;
}

const QString& SheetView::AnswerName(std::size_t place) const {
    VERIFY(place < AnswerCount());
    const std::size_t index = FactorBoxCount() + place;
    return boxNames_[static_cast<qsizetype>(index)];
}

std::optional<tutor::Cell> SheetView::CellOf(const QObject* object) const {
    const std::size_t factorBoxes = FactorBoxCount();
    // While the grid grows for another sheet, the cells may run ahead of the boxes.
    const std::size_t end = std::min(boxes_.size(), factorBoxes + AnswerCount());
    for (std::size_t index = factorBoxes; index < end; ++index) {
        if (boxes_[index] == object) {
            return sheet_.Cells()[index - factorBoxes];
        }
    }
    return std::nullopt;
}

std::vector<const AnswerEdit*> SheetView::Boxes() const {
    return {boxes_.begin(), boxes_.begin() + static_cast<std::ptrdiff_t>(geometry_.boxes.size())};
}

std::vector<QWidget*> SheetView::Rules() const {
    return {rules_.begin(), rules_.end()};
}

std::vector<QWidget*> SheetView::Signs() const {
    return {signs_.begin(), signs_.end()};
}

std::vector<QWidget*> SheetView::AnswerBoxes() const {
    return {boxes_.begin() + static_cast<std::ptrdiff_t>(FactorBoxCount()),
            boxes_.begin() + static_cast<std::ptrdiff_t>(geometry_.boxes.size())};
}

}  // namespace wexo4
