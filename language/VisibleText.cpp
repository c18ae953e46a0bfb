#include "language/VisibleText.h"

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
        case QChar::Other_Surrogate:  // only a half of a pair left alone
            return true;
        default:
            return ReordersText(character.unicode());
    }
}

QString Escape(char16_t unit) {
    constexpr char16_t LastByte = 0xff;
    const bool byte = unit <= LastByte;
    return (byte ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
           QString::number(unit, 16).rightJustified(byte ? 2 : 4, '0');
}

}  // namespace

QString VisibleText(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        const bool pair =
            character.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        if (pair) {
            visible += character;
            visible += text[++at];
        } else if (NeedsEscape(character)) {
            visible += Escape(character.unicode());
        } else {
            visible += character;
        }
    }
    return visible;
}

}  // namespace wexo4
