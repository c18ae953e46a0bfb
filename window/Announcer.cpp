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
    return line.endsWith('.') || line.endsWith('!') || line.endsWith('?') ||
           line.endsWith(QChar(0x2026));
}

}  // namespace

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
        const QString sentence = line.trimmed();
        if (!sentence.isEmpty()) {
            sentences << (EndsAsSentence(sentence) ? sentence : sentence + '.');
        }
    }
    return sentences.join(' ');
}

}  // namespace wexo4
