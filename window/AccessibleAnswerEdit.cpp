#include "window/AccessibleAnswerEdit.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <vector>

#include "window/AccessibleText.h"
#include "window/AnswerEdit.h"

namespace wexo4 {

namespace {

// What a screen reader, a voice control or a switch access program sees of
// a box. Qt's own interface for a line edit reports every box editable and
// sets any text into it; this one tells a read-only box for what it is and
// lets only an editable box be edited, where the box judges the edit as the
// learner's.
class AccessibleAnswerEdit final : public QAccessibleWidget, public PlainTextQueries {
public:
    using PlainTextQueries::text;
    explicit AccessibleAnswerEdit(AnswerEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText),
          length_(static_cast<int>(edit->text().size())) {
        // The text itself, not the signal's: a change may be undone while
        // it is told.
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [this, edit] { length_ = static_cast<int>(edit->text().size()); });
    }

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
        void* text = TextInterfaceCast(type);
        return text != nullptr ? text : QAccessibleWidget::interface_cast(type);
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
        const TextRange range = ClampedRange(start, end, characterCount());
        Edit()->setSelection(range.start, range.end - range.start);
    }

    [[nodiscard]] int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override {
        Edit()->setCursorPosition(ClampedOffset(position, characterCount()));
    }

    [[nodiscard]] int characterCount() const override {
        return static_cast<int>(Edit()->text().size());
    }

    // Measured from where the box draws its text, unscrolled: centred. A
    // screen reader asks for the extents of a range one offset at a time,
    // so an offset outside the text costs nothing and one inside it only a
    // look-up.
    [[nodiscard]] QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= length_) {
            return {};
        }
        const Advances& advances = Measured();
        const auto at = static_cast<std::size_t>(offset);
        if (at + 1 >= advances.lefts.size()) {
            return {};
        }
        const QRect area = TextArea();
        const int left = TextLeft(area, advances.lefts.back()) + advances.lefts[at];
        const QRect local(left, area.top(), advances.lefts[at + 1] - advances.lefts[at],
                          area.height());
        return {Edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        // Compared before it is mapped, which could overflow far outside.
        if (!QRect(Edit()->mapToGlobal(QPoint(0, 0)), Edit()->size()).contains(point)) {
            return -1;
        }
        const Advances& advances = Measured();
        const int x =
            Edit()->mapFromGlobal(point).x() - TextLeft(TextArea(), advances.lefts.back());
        const auto right = std::upper_bound(advances.lefts.begin() + 1, advances.lefts.end(), x);
        if (x < 0 || right == advances.lefts.end()) {
            return -1;
        }
        return static_cast<int>(right - advances.lefts.begin()) - 1;
    }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}

    void replaceText(int start, int end, const QString& text) override {
        const TextRange range = ClampedRange(start, end, characterCount());
        setText(QAccessible::Value,
                Edit()->text().replace(range.start, range.end - range.start, text));
    }

private:
    [[nodiscard]] QString PlainText() const override { return Edit()->text(); }

    // Where each character of the text starts, and its end, measured once
    // for each text and font.
    struct Advances {
        QString text;
        QFont font;
        std::vector<int> lefts;
    };

    [[nodiscard]] const Advances& Measured() const {
        const QString text = Edit()->text();
        if (advances_.lefts.empty() || !text.isSharedWith(advances_.text) ||
            advances_.font != Edit()->font()) {
            const QFontMetrics metrics(Edit()->font());
            advances_ = {text, Edit()->font(), {0}};
            advances_.lefts.reserve(static_cast<std::size_t>(text.size()) + 1);
            int left = 0;
            for (const QChar character : text) {
                left += metrics.horizontalAdvance(character);
                advances_.lefts.push_back(left);
            }
        }
        return advances_;
    }

    // Where the text starts, as the box's alignment places it in its area.
    [[nodiscard]] int TextLeft(const QRect& area, int textWidth) const {
        const QSize text(textWidth, area.height());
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

    mutable Advances advances_;
    int length_;  // followed as the text changes, so that it costs no copy
};

}  // namespace

QAccessibleInterface* AccessibleAnswerEditOf(const QString& className, QObject* object) {
    if (className == QLatin1String(AnswerEdit::staticMetaObject.className())) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): named by its class
        return new AccessibleAnswerEdit(static_cast<AnswerEdit*>(object));
    }
    return nullptr;
}

}  // namespace wexo4
