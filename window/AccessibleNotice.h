#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace wexo4 {

// The accessibility interface of the notice (NoticeEdit), for QAccessible::installFactory;
// none for an object of any other class.
[[nodiscard]] QAccessibleInterface* AccessibleNoticeOf(const QString& className, QObject* object);

}  // namespace wexo4
