#include "window/NoticeEdit.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace wexo4 {

NoticeEdit::NoticeEdit(QWidget* parent) : QPlainTextEdit(parent) {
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
