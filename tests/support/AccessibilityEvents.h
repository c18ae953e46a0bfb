#pragma once

#include <QtTest/qtestaccessible.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace fakes {

// What the window sends a screen reader, caught in the test's process as
// Qt's own accessibility tests catch it (QTestAccessibility): every
// accessibility event, with accessibility switched on as a screen reader's
// arrival switches it on. One per test binary: the events of the whole
// process are caught from its making.
class AccessibilityEvents {
public:
    AccessibilityEvents() {
        QTestAccessibility::initialize();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~AccessibilityEvents() {
        qDeleteAll(QTestAccessibility::events());
        QTestAccessibility::clearEvents();
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;
    AccessibilityEvents(AccessibilityEvents&&) = delete;
    AccessibilityEvents& operator=(AccessibilityEvents&&) = delete;

    // Passes over the events caught so far. They are kept until the end:
    // QTestAccessibility looks its events up by address when their objects
    // go, which an event made later at a freed one's address would confuse.
    void Clear() { seen_ = QTestAccessibility::events().size(); }

    // The announcements since the last Clear, as a screen reader is told of
    // them: each showing of an accessible whose role is notification, with
    // the name it has now; then passes over them.
    [[nodiscard]] QStringList Announcements() {
        const EventList events = QTestAccessibility::events();
        QStringList heard;
        for (qsizetype index = seen_; index < events.size(); ++index) {
            const QAccessibleEvent* event = events[index];
            if (event->type() != QAccessible::ObjectShow || event->object() == nullptr) {
                continue;
            }
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(event->object());
            if (shown != nullptr && shown->role() == QAccessible::Notification) {
                heard << shown->text(QAccessible::Name);
            }
        }
        seen_ = events.size();
        return heard;
    }

private:
    qsizetype seen_ = 0;
};

}  // namespace fakes
