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

}  // namespace wexo4
