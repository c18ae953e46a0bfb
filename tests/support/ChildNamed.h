#pragma once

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

}  // namespace fakes
