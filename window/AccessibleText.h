#pragma once

#include <QAccessible>
#include <QString>

namespace wexo4 {

// What a screen reader asks of a text, answered for any offset and range it
// sends, sane or not, in time bounded by the text's length.
//
// Offsets are clamped into the text; -1 stands for its end, as the
// accessibility interface has it. A range that ends before it starts is
// empty. A word is a run of characters that are not space, or a run of
// space between them; a sentence, a line and a paragraph run to the end of
// a line, so that a one-line box is one of each.

struct TextRange {
    int start = 0;
    int end = 0;
};

[[nodiscard]] int ClampedOffset(int offset, int length);
[[nodiscard]] TextRange ClampedRange(int start, int end, int length);

// The piece of `text` of the boundary type at, before or after `offset`,
// its range in *start and *end; an empty piece where there is none.
[[nodiscard]] QString TextAtOffset(const QString& text, int offset,
                                   QAccessible::TextBoundaryType type, int* start, int* end);
[[nodiscard]] QString TextBeforeOffset(const QString& text, int offset,
                                       QAccessible::TextBoundaryType type, int* start, int* end);
[[nodiscard]] QString TextAfterOffset(const QString& text, int offset,
                                      QAccessible::TextBoundaryType type, int* start, int* end);

// The queries of a plain text that a box and the notice answer alike, from
// the whole text the widget holds; what each widget does with a selection,
// the cursor, extents and edits is its own.
class PlainTextQueries : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    [[nodiscard]] QString text(int start, int end) const override {
        const TextRange range = ClampedRange(start, end, characterCount());
        return PlainText().mid(range.start, range.end - range.start);
    }
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                       int* end) const override {
        return TextAtOffset(PlainText(), offset, type, start, end);
    }
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                           int* start, int* end) const override {
        return TextBeforeOffset(PlainText(), offset, type, start, end);
    }
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                          int* start, int* end) const override {
        return TextAfterOffset(PlainText(), offset, type, start, end);
    }
    [[nodiscard]] QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // Only characters of the text are ever removed or replaced.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

protected:
    [[nodiscard]] virtual QString PlainText() const = 0;
    // The text interfaces these are, or null for another interface.
    void* TextInterfaceCast(QAccessible::InterfaceType type) {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return nullptr;
    }
};

}  // namespace wexo4
