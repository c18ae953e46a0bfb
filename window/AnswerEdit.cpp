#include "window/AnswerEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QScopedValueRollback>

namespace wexo4 {

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(Capacity);
    setReadOnly(!isEnabled());
    connect(this, &QLineEdit::textChanged, this, &AnswerEdit::OnTextChanged);
    connect(this, &QLineEdit::inputRejected, this, [this] { refused_ = true; });
}

// QLineEdit::setText starts the undo history afresh, where clear() would
// add the clearing to it.
void AnswerEdit::SetProgramText(const QString& text) {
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

void AnswerEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        setReadOnly(!isEnabled());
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

// A read-only box changes only from outside, as the accessibility interface
// sets a text with no regard to it: the change is undone.
void AnswerEdit::OnTextChanged() {
    if (programChange_) {
        return;
    }
    if (isReadOnly()) {
        SetProgramText(kept_);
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
