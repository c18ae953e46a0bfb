#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace wexo4 {

// The notice's text box. The learner may edit the notice, to no effect; it
// takes text from a paste or a drop only as plain text, only what there is
// (a middle click with nothing selected on the display brings no data at
// all), and never holds more than Capacity characters, however often its
// text is copied and pasted back into it.
class NoticeEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int Capacity = 1 << 16;

    explicit NoticeEdit(QWidget* parent = nullptr);

    // Where the lines lie in the viewport: line n's text starts at origin
    // plus n times the height; it costs the same however long the text is.
    struct Lines {
        QPointF origin;
        qreal height = 0;
    };
    [[nodiscard]] Lines LineGrid() const;

protected:
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    [[nodiscard]] int Length() const;
    void KeepCapacity();
};

}  // namespace wexo4
