#pragma once

#include <QLineEdit>
#include <QString>

namespace wexo4 {

// A box of the exercise: a question box, or an answer box the learner fills.
//
// It tells the text the program sets apart from every other change. The
// program's text starts a fresh undo history, so that undo and redo never
// bring back what was there before it, and it is never taken for the
// learner's. Any other change of the text, from a key, a paste, a drop, an
// input method, an undo or the accessibility interface, is the learner's:
// LearnerChanged, once each; an edit that leaves the text as it was is none.
// A disabled box, and so every question box, is read-only, and so is a box
// whose text is kept (a digit judged right): it reports itself not editable
// and refuses a change from outside. A kept box stays enabled, to be chosen.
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
    // Whether the box keeps its text, taking no more, while enabled.
    void SetKept(bool kept);

signals:
    void LearnerChanged();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnTextChanged();
    void SettleInput();
    void FollowState();

    QString kept_;  // the text last set or taken
    bool programChange_ = false;
    bool keepsText_ = false;
    int eventDepth_ = 0;
    // Since the input began: whether the capacity refused some of it, and
    // whether the text changed all the same.
    bool refused_ = false;
    bool changed_ = false;
};

}  // namespace wexo4
