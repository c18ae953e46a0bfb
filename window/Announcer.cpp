#include "window/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

namespace wexo4 {

namespace {

class AnnouncerInterface final : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification), announcer_(announcer) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_->Text() : QAccessibleWidget::text(kind);
    }

private:
    Announcer* announcer_;
};

QAccessibleInterface* AnnouncerInterfaceFor(const QString& className, QObject* object) {
    auto* announcer = qobject_cast<Announcer*>(object);
    if (announcer == nullptr || className != Announcer::staticMetaObject.className()) {
        return nullptr;
    }
    return new AnnouncerInterface(announcer);
}

bool EndsAsSentence(const QString& line) {
    return line.endsWith('.') || line.endsWith('!') || line.endsWith('?');
}

constexpr QChar Ellipsis(0x2026);

// Where a run of dots and ellipses that starts at the index ends.
qsizetype EndOfTrailingOff(const QString& line, qsizetype index) {
    while (index < line.size() && (line[index] == '.' || line[index] == Ellipsis)) {
        ++index;
    }
    return index;
}

// A pause or a stop goes right after the word before it.
void AppendStop(QString& words, QChar stop) {
    while (words.endsWith(' ')) {
        words.chop(1);
    }
    words += stop;
}

// Marks a screen reader names aloud instead of hearing them: colons,
// brackets and quotation marks of every language's kind.
bool IsNamedMark(QChar mark) {
    static const QString Marks =
        QStringLiteral(":()[]{}<>\"\u201C\u201D\u201E\u00AB\u00BB\u2039\u203A\u201A\u2018");
    return Marks.contains(mark);
}

// An apostrophe between two letters is part of a word, as in "don't";
// anywhere else it quotes.
bool IsQuotingApostrophe(const QString& line, qsizetype index) {
    const QChar mark = line[index];
    if (mark != '\'' && mark != QChar(0x2019)) {
        return false;
    }
    const bool letterBefore = index > 0 && line[index - 1].isLetter();
    const bool letterAfter = index + 1 < line.size() && line[index + 1].isLetter();
    return !(letterBefore && letterAfter);
}

// A hyphen after a word joins it to the next, as in "celui-ci", "Recopie-le"
// and "2-digit", or leaves it on its own, as the title's "wexo4-" does; a
// screen reader names it aloud ("dash") either way. One between spaces is a
// minus or a dash of the sentence, and stays.
bool IsJoiningHyphen(const QString& line, qsizetype index) {
    if (line[index] != '-' || index == 0 || !line[index - 1].isLetterOrNumber()) {
        return false;
    }
    return index + 1 == line.size() || line[index + 1].isLetter() || line[index + 1] == ' ';
}

}  // namespace

QString Spoken(const QString& line) {
    // Any space, a no-break one before a French colon too, as one plain space.
    const QString spaced = line.simplified();
    QString words;
    for (qsizetype index = 0; index < spaced.size(); ++index) {
        const QChar mark = spaced[index];
        if (mark == ':') {
            // Between two clauses a colon is a pause, as a comma is.
            if (index + 1 < spaced.size() && spaced[index + 1] == ' ') {
                AppendStop(words, ',');
            }
        } else if (mark == '.' || mark == Ellipsis) {
            const qsizetype end = EndOfTrailingOff(spaced, index);
            // A trailing-off is a pause where words go on; a lone dot a stop.
            AppendStop(words, end - index > 1 || mark == Ellipsis ? QChar(',') : mark);
            index = end - 1;
        } else if (mark == ',' || mark == '!' || mark == '?') {
            AppendStop(words, mark);
        } else if (IsJoiningHyphen(spaced, index)) {
            // Heard as two words, "celui ci", not "celui dash ci".
            words += ' ';
        } else if (!IsNamedMark(mark) && !IsQuotingApostrophe(spaced, index)) {
            words += mark;
        }
    }
    words = words.simplified();
    if (words.endsWith(',')) {
        words.back() = '.';
    }
    return words;
}

namespace {}  // namespace

Announcer* Announcer::Create(QWidget* parent) {
    // Installing the same factory again keeps one copy of it.
    QAccessible::installFactory(AnnouncerInterfaceFor);
    return new Announcer(parent);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("Announcer");
    resize(0, 0);
    show();
}

void Announcer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    held_ = held_.isEmpty() ? text : held_ + ' ' + text;
    if (isActiveWindow()) {
        Send();
    }
}

void Announcer::Send() {
    text_ = held_;
    held_.clear();
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(text_);
}

bool Announcer::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !held_.isEmpty()) {
        Send();
    }
    return handled;
}

QString AsSentences(const QStringList& lines) {
    QStringList sentences;
    for (const QString& line : lines) {
        const QString sentence = Spoken(line);
        if (!sentence.isEmpty()) {
            sentences << (EndsAsSentence(sentence) ? sentence : sentence + '.');
        }
    }
    return sentences.join(' ');
}

}  // namespace wexo4
