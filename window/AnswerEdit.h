#pragma once

#include <QLineEdit>
#include <QString>

namespace wexo4 {

// A box of the exercise: a question box, or an answer box the learner fills.
//
// It tells the text the program sets apart from every other change. The
// program's text starts a fresh undo history, so that undo and redo never
// bring back what was there before it, and it is never taken for the
// learner's. Any other change, from a key, a paste, a drop, an input method
// or the accessibility interface, is the learner's: LearnerChanged, once
// each. A disabled box, and so every question box, is read-only: it reports
// itself not editable and refuses a change from outside.
//
// A box keeps at most Capacity characters, so that it stays fast to lay out,
// draw and read whatever is pasted into it; what goes past that is dropped.
// The one right text is a single digit, so a box that is full is wrong
// either way, and an input it cannot take still counts as a change.
class AnswerEdit final : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int Capacity = 32'767;

    explicit AnswerEdit(QWidget* parent = nullptr);

    // The text, as the program's, with nothing to undo.
    void SetProgramText(const QString& text);
    // A text from outside, as the accessibility interface sets it; a
    // read-only box refuses it.
    void SetOutsideText(const QString& text);

signals:
    void LearnerChanged();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnTextChanged();
    void SettleInput();

    QString kept_;  // the text last set or taken
    bool programChange_ = false;
    int eventDepth_ = 0;
    // Since the input began: whether the capacity refused some of it, and
    // whether the text changed all the same.
    bool refused_ = false;
    bool changed_ = false;
};

}  // namespace wexo4
