#include "window/AnswerEdit.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QScopedValueRollback>

#include "window/AccessibleAnswerEdit.h"

namespace wexo4 {

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(AccessibleAnswerEditOf);
        return true;
    }();
    Q_UNUSED(accessibleInstalled)
    setMaxLength(Capacity);
    FollowState();
    connect(this, &QLineEdit::textChanged, this, &AnswerEdit::OnTextChanged);
    connect(this, &QLineEdit::inputRejected, this, [this] { refused_ = true; });
}

// QLineEdit::setText starts the undo history afresh, where clear() would
// add the clearing to it. A text the box already holds as the program's is
// not set again: a screen reader would be told of a change that is none.
void AnswerEdit::SetProgramText(const QString& text) {
    if (text == this->text() && !isUndoAvailable() && !isRedoAvailable()) {
        kept_ = text;
        return;
    }
    const QScopedValueRollback program(programChange_, true);
    setText(text);
    kept_ = text;
}

// Every input the learner gives the box by keyboard, mouse, drop or input
// method arrives as an event; once it is handled, it is known whether the
// capacity refused it whole.
bool AnswerEdit::event(QEvent* event) {
    bool handled = false;
    {
        const QScopedValueRollback depth(eventDepth_, eventDepth_ + 1);
        handled = QLineEdit::event(event);
    }
    if (eventDepth_ == 0) {
        SettleInput();
    }
    return handled;
}

// Cut to the capacity, a text may leave the box as it was: a change all
// the same, as for an input the box cannot take.
void AnswerEdit::SetOutsideText(const QString& text) {
    if (isReadOnly()) {
        return;
    }
    const QString before = this->text();
    setText(text);
    if (text.size() > Capacity && this->text() == before) {
        emit LearnerChanged();
    }
}

void AnswerEdit::SetKept(bool kept) {
    keepsText_ = kept;
    FollowState();
}

void AnswerEdit::FollowState() {
    setReadOnly(!isEnabled() || keepsText_);
}

void AnswerEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        FollowState();
    }
    QLineEdit::changeEvent(event);
}

// The menu's Paste comes after the event that opened the menu is over.
void AnswerEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = menu->findChild<QAction*>("edit-paste")) {
        connect(paste, &QAction::triggered, this, &AnswerEdit::SettleInput);
    }
    menu->popup(event->globalPos());
}

// A read-only box takes no change; one that comes all the same, by a way
// into the box that minds no state, is undone. Typing a digit over itself,
// or an undo that shows nothing new, changes no text.
void AnswerEdit::OnTextChanged() {
    if (programChange_) {
        return;
    }
    if (isReadOnly()) {
        SetProgramText(kept_);
        return;
    }
    if (text() == kept_) {
        return;
    }
    changed_ = true;
    kept_ = text();
    emit LearnerChanged();
}

// Past the capacity the box stays as it is, and the text it would have
// held, longer still, is as wrong: that is a change all the same.
void AnswerEdit::SettleInput() {
    const bool unchangedByRefusal = refused_ && !changed_;
    refused_ = false;
    changed_ = false;
    if (unchangedByRefusal) {
        emit LearnerChanged();
    }
}

}  // namespace wexo4
