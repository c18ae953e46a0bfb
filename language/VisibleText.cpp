#include "language/VisibleText.h"

#include <QStringView>

namespace wexo4 {

namespace {

// Embeddings, overrides and isolates: they reorder the text after them.
bool ReordersText(char16_t unit) {
    constexpr char16_t FirstEmbedding = 0x202a;  // left-to-right embedding
    constexpr char16_t LastOverride = 0x202e;    // right-to-left override
    constexpr char16_t FirstIsolate = 0x2066;    // left-to-right isolate
    constexpr char16_t LastIsolate = 0x2069;     // pop directional isolate
    return (unit >= FirstEmbedding && unit <= LastOverride) ||
           (unit >= FirstIsolate && unit <= LastIsolate);
}

bool NeedsEscape(QChar character) {
    switch (character.category()) {
        case QChar::Other_Control:  // C0, DEL and C1
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return ReordersText(character.unicode());
    }
}

// Whether the character at `at` is shown as an escape: one that drives or
// reorders, or a half of a surrogate pair left alone.
bool EscapedAt(const QString& text, qsizetype at) {
    const QChar character = text[at];
    if (character.isHighSurrogate()) {
        return at + 1 == text.size() || !text[at + 1].isLowSurrogate();
    }
    if (character.isLowSurrogate()) {
        return at == 0 || !text[at - 1].isHighSurrogate();
    }
    return NeedsEscape(character);
}

QString Escape(char16_t unit) {
    constexpr char16_t LastByte = 0xff;
    const bool byte = unit <= LastByte;
    return (byte ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
           QString::number(unit, 16).rightJustified(byte ? 2 : 4, '0');
}

bool IsHexDigit(QChar character) {
    return QStringView(u"0123456789abcdefABCDEF").contains(character);
}

// Whether what is shown from `at` on would be read, after a backslash, as an
// escape or a doubled backslash: it starts with a backslash of its own or an
// escape, or with x and two hexadecimal digits or u and four as typed.
bool ReadsAsEscapeAfterBackslash(const QString& text, qsizetype at) {
    if (at >= text.size()) {
        return false;
    }
    const QChar character = text[at];
    if (character == '\\' || EscapedAt(text, at)) {
        return true;
    }
    const qsizetype digits = character == 'x' ? 2 : character == 'u' ? 4 : 0;
    if (digits == 0 || at + digits >= text.size()) {
        return false;
    }
    for (qsizetype digit = at + 1; digit <= at + digits; ++digit) {
        if (!IsHexDigit(text[digit])) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString VisibleText(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (EscapedAt(text, at)) {
            visible += Escape(character.unicode());
        } else if (character == '\\' && ReadsAsEscapeAfterBackslash(text, at + 1)) {
            // Doubled only where it would start what reads as an escape.
            visible += QStringLiteral("\\\\");
        } else {
            visible += character;
        }
    }
    return visible;
}

}  // namespace wexo4
