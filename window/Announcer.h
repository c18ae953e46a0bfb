#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace wexo4 {

// What a screen reader says for the window: a zero-size child whose
// accessible role is notification and whose name is the last announcement.
// Each announcement shows it anew, and a notification that shows is what
// screen readers speak; a label whose text changes is not spoken.
//
// While its window is not the active one, an announcement is held and sent
// once the window becomes active, so that nothing said before the learner
// arrives at the window is lost.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    // Qt keeps the accessible interface it first finds for an object, so the
    // notification's interface is made known before the announcer exists.
    static Announcer* Create(QWidget* parent);

    // An empty text announces nothing.
    void Announce(const QString& text);
    // The last announcement sent.
    [[nodiscard]] const QString& Text() const { return text_; }

signals:
    // Sent together with the accessibility event, once per announcement.
    void Announced(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    explicit Announcer(QWidget* parent);
    void Send();

    QString text_;
    QString held_;
};

// The words of a line as a screen reader should hear them: without the
// colons, brackets, quotation marks, trailing dots and hyphens between
// letters it would name aloud.
[[nodiscard]] QString Spoken(const QString& line);

// The lines as one announcement: spoken, empty ones left out, each ending as
// a sentence does, with a full stop where it has no closing punctuation.
[[nodiscard]] QString AsSentences(const QStringList& lines);

}  // namespace wexo4
