#pragma once

#include <QObject>

class QScreen;
class QWidget;

namespace wexo4 {

// Tells a window when it must fit its size and place again, besides at a
// zoom step: the available area of its screen has changed, or it has gone
// to another screen (as when its own is removed).
class FitWatch final : public QObject {
    Q_OBJECT

public:
    explicit FitWatch(QWidget& window);

signals:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchScreen(QScreen* screen);

    QWidget& window_;
    bool windowWatched_ = false;
    QMetaObject::Connection screenArea_;
};

}  // namespace wexo4
