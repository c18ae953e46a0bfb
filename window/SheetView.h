#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "tutor/CarryDigits.h"
#include "tutor/Sheet.h"
#include "tutor/Text.h"
#include "window/SheetGeometry.h"

class QFrame;
class QLabel;
class QStyle;
class QWidget;

namespace wexo4 {

class AnswerEdit;
class ControlPlaces;

// The grid that shows the sheet of the exercise on screen: a box for each
// digit of the factors and each answer cell, the rules, the signs and the
// empty label right of each row, placed at design scale, named for a screen
// reader by their line and column, and chained for Tab row by row, left to
// right. The factors' boxes take no typing.
//
// Its controls are made as the first sheet needs them and kept: a later
// sheet reuses the boxes there are and only adds, moves, renames or hides
// the difference, so that a New problem of the same shape changes no more
// than it must, and a screen reader is told only what changed. Those a
// sheet does not use stay hidden, with no name. The grid keeps room for the sheets it is
// given with each one, so that a box of a cell two sheets share stays
// where it was, and the window keeps its size. The boxes are numbered in the grid's
// order (tutor::BoxNumberOf), and their names say so: Edit1, Edit2, ...
//
// It knows nothing of the tutor's judging, the zoom or the window's size;
// the window sizes itself by Geometry().
class SheetView final : public QObject {
    Q_OBJECT

public:
    // Where the controls go: the area they are made in, the places that scale
    // them, the boxes' style, the object that watches the answer boxes'
    // presses and keys, and the control the Tab chain starts from.
    struct Frame {
        QWidget* area = nullptr;
        ControlPlaces* places = nullptr;
        QStyle* boxStyle = nullptr;
        QObject* boxEvents = nullptr;
        QWidget* tabStart = nullptr;
    };

    // Makes the rules and the signs; the boxes come with the first sheet,
    // listed to a screen reader where the rules are, before what follows them.
    explicit SheetView(const Frame& frame);

    // Shows the sheet's grid in the room for the other sheets, its boxes'
    // texts left to the tutor; returns whether the grid's rows or its room,
    // and with them perhaps the window's size at design scale, changed.
    bool Show(const tutor::Sheet& sheet, const std::vector<tutor::Sheet>& room);
    [[nodiscard]] const tutor::Sheet& Shown() const { return sheet_; }
    [[nodiscard]] const SheetGeometry& Geometry() const { return geometry_; }

    [[nodiscard]] AnswerEdit& FactorBox(tutor::FactorDigit digit) const;
    // The box of an answer cell by its place among the sheet's cells.
    [[nodiscard]] AnswerEdit& AnswerBox(std::size_t place) const;
    [[nodiscard]] std::size_t PlaceOf(tutor::Cell cell) const;
    [[nodiscard]] std::size_t AnswerCount() const { return sheet_.Cells().size(); }
    // What a screen reader calls the box of an answer cell, by its place.
    [[nodiscard]] const QString& AnswerName(std::size_t place) const;
    // The answer cell whose box the object is, if it is one on this sheet.
    [[nodiscard]] std::optional<tutor::Cell> CellOf(const QObject* object) const;

    // The boxes of the sheet, in the grid's order.
    [[nodiscard]] std::vector<const AnswerEdit*> Boxes() const;
    // Every rule and sign there is, shown or not.
    [[nodiscard]] std::vector<QWidget*> Rules() const;
    [[nodiscard]] std::vector<QWidget*> Signs() const;
    // The answer cells' boxes of the sheet, whose digits are the learner's.
    [[nodiscard]] std::vector<QWidget*> AnswerBoxes() const;

    // Shows the carries written small on the sheet, in the room their layout
    // gives its rows, and only these; returns whether the rows took or gave
    // up that room.
    bool ShowCarries(const tutor::CarrySheet& carries);
    // Every carry digit there is, shown or not.
    [[nodiscard]] std::vector<QWidget*> Carries() const;
    // The carries' small font follows the area's, which the zoom sets.
    void FollowFont();

    // Gives the window room under the grid for the lines the run has; the
    // geometry follows at once, and with every later sheet.
    void SetLinesBelow(LinesBelow below);

    // Shows what the sheet uses, or hides the whole grid.
    void SetShown(bool shown);

signals:
    // The learner changed the text of an answer cell's box; it now holds the text.
    void LearnerChanged(tutor::Cell cell, const QString& text);

private:
    // What a box stands for: a factor digit, an answer cell, or nothing.
    using BoxKey = std::variant<std::monostate, tutor::FactorDigit, tutor::Cell>;

    void AssignBoxes(const tutor::Sheet& sheet);
    void StackInGridOrder() const;
    // The place in the grid of the box with the keyboard focus, if one has it.
    [[nodiscard]] std::optional<std::size_t> FocusedBox() const;
    void KeepFocusAt(std::optional<std::size_t> place) const;
    [[nodiscard]] AnswerEdit* MakeBox();
    void GrowRowLabels(std::size_t count);
    void GrowCarryLabels(std::size_t count);
    void PlaceCarry(QLabel& label, const tutor::CarryMark& mark) const;
    void Name(const tutor::Sheet& sheet);
    [[nodiscard]] const QString& RenderedName(const tutor::Message& name);
    void Place();
    void ChainTabs() const;
    [[nodiscard]] std::size_t FactorBoxCount() const;
    [[nodiscard]] QLabel* SignLabel(Sign sign) const;
    [[nodiscard]] bool SignShown(Sign sign) const;

    Frame frame_;
    tutor::Sheet sheet_;
    std::vector<tutor::Sheet> room_;
    std::vector<GridRow> rows_;
    std::vector<std::vector<GridRow>> roomRows_;
    LinesBelow below_;
    SheetGeometry geometry_;
    bool shown_ = true;
    // Every control made so far; a sheet uses the first ones, in the grid's order.
    std::vector<AnswerEdit*> boxes_;
    std::vector<BoxKey> keys_;  // by box: what it stands for
    // By box: whether it has the colours of what it stands for.
    std::vector<bool> coloured_;
    std::array<QFrame*, 2> rules_{};  // no sheet has more
    std::vector<QLabel*> rowLabels_;
    std::vector<QLabel*> carryLabels_;  // the first carriesShown_ show the sheet's carries
    std::size_t carriesShown_ = 0;
    std::optional<tutor::CarryLayout> carryLayout_;  // gives the sheet's rows carry room
    std::array<QLabel*, 2> signs_{};                 // in the order of Sign, from Times
    QStringList boxNames_;
    QStringList boxObjectNames_;  // Edit1, Edit2, ... by the place in the grid
    std::vector<std::pair<tutor::Message, QString>> renderedNames_;
};

}  // namespace wexo4
