#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace wexo4 {

// The accessibility interface of a box (AnswerEdit), for QAccessible::installFactory;
// none for an object of any other class.
[[nodiscard]] QAccessibleInterface* AccessibleAnswerEditOf(const QString& className,
                                                           QObject* object);

}  // namespace wexo4
