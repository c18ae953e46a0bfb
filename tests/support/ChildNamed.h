#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace fakes {

// The window's child of type T with the objectName, or a fatal message that
// names what is missing; tests find every control this way.
template <typename T>
T* ChildNamed(const QObject& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (child == nullptr) {
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    }
    return child;
}

// The box EditN: 1..5 show the exercise, 6..15 take the answer.
inline QLineEdit* BoxNamed(const QObject& window, int number) {
    return ChildNamed<QLineEdit>(window, QString("Edit%1").arg(number));
}

}  // namespace fakes
