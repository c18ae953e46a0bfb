#include "window/NoticeEdit.h"

#include <QAccessible>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "window/AccessibleNotice.h"

namespace wexo4 {

NoticeEdit::NoticeEdit(QWidget* parent) : QPlainTextEdit(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(AccessibleNoticeOf);
        return true;
    }();
    Q_UNUSED(accessibleInstalled)
    // Queued, so that the document is not changed again while it tells of
    // a change; typing and the accessibility interface come this way.
    connect(document(), &QTextDocument::contentsChanged, this, &NoticeEdit::KeepCapacity,
            Qt::QueuedConnection);
}

bool NoticeEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && source->hasText();
}

// A page is cut before it goes in, so that the box never lays it out whole.
void NoticeEdit::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) {
        return;
    }
    const QTextCursor cursor = textCursor();
    const int room = Capacity - Length() + (cursor.selectionEnd() - cursor.selectionStart());
    insertPlainText(source->text().left(std::max(room, 0)));
}

// The lines do not wrap and share one font, so every line is as high as
// the first one shown, and its place follows from its number alone.
NoticeEdit::Lines NoticeEdit::LineGrid() const {
    const QTextBlock shown = firstVisibleBlock();
    const QRectF shownBox = blockBoundingGeometry(shown).translated(contentOffset());
    const qreal height = blockBoundingRect(shown).height();
    const QTextLayout* layout = shown.layout();
    const QPointF linePlace =
        layout != nullptr && layout->lineCount() > 0 ? layout->lineAt(0).position() : QPointF();
    return {{shownBox.left() + linePlace.x(),
             shownBox.top() + linePlace.y() - shown.blockNumber() * height},
            height};
}

// Without the paragraph end that every document has.
int NoticeEdit::Length() const {
    return document()->characterCount() - 1;
}

void NoticeEdit::KeepCapacity() {
    if (Length() <= Capacity) {
        return;
    }
    QTextCursor cut(document());
    cut.setPosition(Capacity);
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

}  // namespace wexo4
