#include "window/AnswerEdit.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>

namespace wexo4 {

namespace {

// What a screen reader, a voice control or a switch access program sees of
// a box. Qt's own interface for a line edit reports every box editable and
// sets any text into it; this one tells a read-only box for what it is and
// lets only an editable box be edited, where the box judges the edit as the
// learner's.
class AccessibleAnswerEdit final : public QAccessibleWidget,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface {
public:
    explicit AccessibleAnswerEdit(AnswerEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return Edit()->text();
        }
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value) {
            Edit()->SetOutsideText(text);
        } else {
            QAccessibleWidget::setText(type, text);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = Edit()->selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override { Edit()->deselect(); }
    void setSelection(int /*index*/, int start, int end) override {
        Edit()->setSelection(start, end - start);
    }

    [[nodiscard]] int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    [[nodiscard]] QString text(int start, int end) const override {
        return Edit()->text().mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override {
        return static_cast<int>(Edit()->text().size());
    }

    // Measured from where the box draws its text, unscrolled: centred.
    [[nodiscard]] QRect characterRect(int offset) const override {
        const QFontMetrics metrics(Edit()->font());
        const QString text = Edit()->text();
        const int left = TextLeft(metrics) + metrics.horizontalAdvance(text.left(offset));
        const int width = metrics.horizontalAdvance(text.mid(offset, 1));
        const QRect local(left, TextArea().top(), width, TextArea().height());
        return {Edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    // One pass along the text, so that a full box answers at once.
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        const QFontMetrics metrics(Edit()->font());
        const QString text = Edit()->text();
        int right = TextLeft(metrics);
        const int x = Edit()->mapFromGlobal(point).x();
        for (int offset = 0; offset < text.size(); ++offset) {
            right += metrics.horizontalAdvance(text.at(offset));
            if (right > x) {
                return offset;
            }
        }
        return -1;
    }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    [[nodiscard]] QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        setText(QAccessible::Value, Edit()->text().replace(start, end - start, text));
    }

private:
    // Where the text starts, as the box's alignment places it in its area.
    [[nodiscard]] int TextLeft(const QFontMetrics& metrics) const {
        const QRect area = TextArea();
        const QSize text(metrics.horizontalAdvance(Edit()->text()), area.height());
        return QStyle::alignedRect(Edit()->layoutDirection(), Edit()->alignment(), text, area)
            .left();
    }
    [[nodiscard]] AnswerEdit* Edit() const {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): made for one
        return static_cast<AnswerEdit*>(widget());
    }

    [[nodiscard]] QRect TextArea() const {
        QStyleOptionFrame option;
        option.initFrom(Edit());
        return Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit());
    }
};

QAccessibleInterface* AccessibleOf(const QString& className, QObject* object) {
    if (className == QLatin1String(AnswerEdit::staticMetaObject.className())) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): named by its class
        return new AccessibleAnswerEdit(static_cast<AnswerEdit*>(object));
    }
    return nullptr;
}

}  // namespace

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(AccessibleOf);
        return true;
    }();
    Q_UNUSED(accessibleInstalled)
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

// A read-only box takes no change; one that comes all the same, by a way
// into the box that minds no state, is undone.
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
