#include "window/AccessibleNotice.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "window/AccessibleText.h"
#include "window/NoticeEdit.h"

namespace wexo4 {

namespace {

// What a screen reader sees of the notice, in place of Qt's own interface
// for a text box. Every offset and range it sends is clamped into the text,
// every query answers in time bounded by the notice's capacity, and a text
// it sets or inserts is cut to what the notice keeps before it goes in, so
// that a page of several MiB is never laid out whole.
class AccessibleNotice final : public QAccessibleWidget, public PlainTextQueries {
    struct Measured {
        struct Key {
            int revision = -1;
            int horizontalScroll = 0;
            int verticalScroll = 0;
            QSize viewport;
            bool operator==(const Key&) const = default;
        };
        Key key;
        QFont font;
        NoticeEdit::Lines grid;
        std::vector<int> lefts;
        std::vector<int> lines;
    };

public:
    using PlainTextQueries::text;
    explicit AccessibleNotice(NoticeEdit* notice)
        : QAccessibleWidget(notice, QAccessible::EditableText), length_(characterCount()) {
        QObject::connect(notice->document(), &QTextDocument::contentsChanged, notice,
                         [this] { length_ = characterCount(); });
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Notice()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return Notice()->toPlainText();
        }
        return QAccessibleWidget::text(type);
    }
    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value) {
            replaceText(0, characterCount(), text);
        } else {
            QAccessibleWidget::setText(type, text);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        void* text = TextInterfaceCast(type);
        return text != nullptr ? text : QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = Notice()->textCursor();
        *start = 0;
        *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override {
        return Notice()->textCursor().hasSelection() ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override {
        QTextCursor cursor = Notice()->textCursor();
        cursor.clearSelection();
        Notice()->setTextCursor(cursor);
    }
    void setSelection(int /*index*/, int start, int end) override {
        const TextRange range = ClampedRange(start, end, characterCount());
        Notice()->setTextCursor(Cursor(range));
    }
    [[nodiscard]] int cursorPosition() const override { return Notice()->textCursor().position(); }
    void setCursorPosition(int position) override {
        const int at = ClampedOffset(position, characterCount());
        Notice()->setTextCursor(Cursor({at, at}));
    }

    [[nodiscard]] int characterCount() const override {
        return Notice()->document()->characterCount() - 1;
    }

    // A screen reader asks for a range's extents one offset at a time: an
    // offset outside the text costs nothing, and one inside it a look-up
    // along its line, measured once for each line and text.
    [[nodiscard]] QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= length_) {
            return {};
        }
        const Measured& measured = Measure();
        const auto at = static_cast<std::size_t>(offset);
        if (at + 1 >= measured.lefts.size()) {
            return {};
        }
        const int left = measured.lefts[at];
        const int right = std::max(measured.lefts[at + 1], left + 1);
        const NoticeEdit::Lines& grid = measured.grid;
        const QPointF topLeft(grid.origin.x() + left,
                              grid.origin.y() + measured.lines[at] * grid.height);
        const QRect local = QRectF(topLeft, QSizeF(right - left, grid.height)).toRect();
        return {Notice()->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        // Compared before it is mapped, which could overflow far outside.
        const QWidget& page = *Notice()->viewport();
        if (!QRect(page.mapToGlobal(QPoint(0, 0)), page.size()).contains(point)) {
            return -1;
        }
        return Notice()->cursorForPosition(page.mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int end) override {
        const TextRange range = ClampedRange(start, end, characterCount());
        Notice()->setTextCursor(Cursor(range));
        Notice()->ensureCursorVisible();
    }

    // Only characters of the text are replaced, and only as much goes in
    // as the notice keeps.
    void replaceText(int start, int end, const QString& text) override {
        if (Notice()->isReadOnly()) {
            return;
        }
        const TextRange range = ClampedRange(start, end, characterCount());
        const int room = NoticeEdit::Capacity - characterCount() + (range.end - range.start);
        const QString kept = text.left(std::max(room, 0));
        // The whole text replaced is laid out once, not line by line.
        if (range.start == 0 && range.end == characterCount()) {
            Notice()->setPlainText(kept);
            return;
        }
        QTextCursor cursor = Cursor(range);
        cursor.insertText(kept);
    }

private:
    [[nodiscard]] QString PlainText() const override { return Notice()->toPlainText(); }
    [[nodiscard]] NoticeEdit* Notice() const {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): made for one
        return static_cast<NoticeEdit*>(widget());
    }
    // Where each character starts along its line and on which line, and
    // where the text ends, for the whole text at once; measured again only
    // when the text, the font or the scrolling changes.
    [[nodiscard]] const Measured& Measure() const {
        const NoticeEdit& notice = *Notice();
        const Measured::Key key{notice.document()->revision(),
                                notice.horizontalScrollBar()->value(),
                                notice.verticalScrollBar()->value(), notice.viewport()->size()};
        if (measured_.key == key && measured_.font == notice.font()) {
            return measured_;
        }
        const QFontMetrics metrics(notice.font());
        const QString text = notice.toPlainText();
        measured_ = {key, notice.font(), notice.LineGrid(), {}, {}};
        measured_.lefts.reserve(static_cast<std::size_t>(text.size()) + 1);
        measured_.lines.reserve(static_cast<std::size_t>(text.size()) + 1);
        int left = 0;
        int line = 0;
        for (const QChar character : text) {
            measured_.lefts.push_back(left);
            measured_.lines.push_back(line);
            if (character == '\n') {
                left = 0;
                ++line;
            } else {
                left += metrics.horizontalAdvance(character);
            }
        }
        measured_.lefts.push_back(left);
        measured_.lines.push_back(line);
        return measured_;
    }

    [[nodiscard]] QTextCursor Cursor(TextRange range) const {
        QTextCursor cursor(Notice()->document());
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        return cursor;
    }

    mutable Measured measured_;
    // Followed as the text changes: the document's own count walks its tree
    // of fragments, too slow for a query of every offset of a long range.
    int length_;
};

}  // namespace

QAccessibleInterface* AccessibleNoticeOf(const QString& className, QObject* object) {
    if (className == QLatin1String(NoticeEdit::staticMetaObject.className())) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): named by its class
        return new AccessibleNotice(static_cast<NoticeEdit*>(object));
    }
    return nullptr;
}

}  // namespace wexo4
