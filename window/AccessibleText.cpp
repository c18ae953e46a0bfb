#include "window/AccessibleText.h"

#include <algorithm>

namespace wexo4 {

namespace {

using Boundary = QAccessible::TextBoundaryType;

bool IsLineBoundary(Boundary type) {
    return type == QAccessible::SentenceBoundary || type == QAccessible::LineBoundary ||
           type == QAccessible::ParagraphBoundary;
}

// The piece of the boundary type that holds the character at `position`
// (0 <= position < length): a surrogate pair is one character.
TextRange PieceAt(const QString& text, int position, Boundary type) {
    const int length = static_cast<int>(text.size());
    if (type == QAccessible::NoBoundary) {
        return {0, length};
    }
    if (IsLineBoundary(type)) {
        // lastIndexOf would read a start of -1 as the text's end.
        const auto start =
            position == 0 ? 0 : static_cast<int>(text.lastIndexOf('\n', position - 1) + 1);
        const auto newline = static_cast<int>(text.indexOf('\n', position));
        return {start, newline < 0 ? length : newline + 1};
    }
    if (type == QAccessible::WordBoundary) {
        const bool space = text.at(position).isSpace();
        int start = position;
        while (start > 0 && text.at(start - 1).isSpace() == space) {
            --start;
        }
        int end = position + 1;
        while (end < length && text.at(end).isSpace() == space) {
            ++end;
        }
        return {start, end};
    }
    int start = position;
    if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate()) {
        --start;
    }
    int end = start + 1;
    if (end < length && text.at(start).isHighSurrogate() && text.at(end).isLowSurrogate()) {
        ++end;
    }
    return {start, end};
}

// The piece a query at `offset` starts from. Past the last character a
// character query finds nothing, where any longer piece is the last one, so
// that a screen reader at the end of a box still hears its word and line.
// An empty range at the text's end where there is no piece.
TextRange CurrentPiece(const QString& text, int offset, Boundary type) {
    const int length = static_cast<int>(text.size());
    const int position = ClampedOffset(offset, length);
    if (position < length) {
        return PieceAt(text, position, type);
    }
    if (length > 0 && type != QAccessible::CharBoundary) {
        return PieceAt(text, length - 1, type);
    }
    return {length, length};
}

QString Piece(const QString& text, TextRange range, int* start, int* end) {
    *start = range.start;
    *end = range.end;
    return text.mid(range.start, range.end - range.start);
}

}  // namespace

int ClampedOffset(int offset, int length) {
    if (offset == -1) {
        return length;
    }
    return std::clamp(offset, 0, length);
}

TextRange ClampedRange(int start, int end, int length) {
    const int first = ClampedOffset(start, length);
    return {first, std::max(first, ClampedOffset(end, length))};
}

QString TextAtOffset(const QString& text, int offset, Boundary type, int* start, int* end) {
    return Piece(text, CurrentPiece(text, offset, type), start, end);
}

QString TextBeforeOffset(const QString& text, int offset, Boundary type, int* start, int* end) {
    const TextRange current = CurrentPiece(text, offset, type);
    if (current.start == 0) {
        return Piece(text, {0, 0}, start, end);
    }
    return Piece(text, PieceAt(text, current.start - 1, type), start, end);
}

QString TextAfterOffset(const QString& text, int offset, Boundary type, int* start, int* end) {
    const TextRange current = CurrentPiece(text, offset, type);
    const auto length = static_cast<int>(text.size());
    if (current.end >= length) {
        return Piece(text, {length, length}, start, end);
    }
    return Piece(text, PieceAt(text, current.end, type), start, end);
}

}  // namespace wexo4
