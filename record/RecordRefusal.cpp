#include "record/RecordRefusal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "language/VisibleText.h"

namespace wexo4 {

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("wexo4::Record", text);
}

}  // namespace

QString RecordRefusal::WithPath() const {
    return Naming(ShownPath(path));
}

QString RecordRefusal::WithFileName() const {
    return Naming(ShownFileName(path));
}

QString RecordRefusal::Naming(const QString& file) const {
    if (path.isEmpty()) {
        //: Shown in the window and printed when the program cannot record
        //: and has no file to name; %1 is why.
        return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "Not recording: %1.")).arg(reason);
    }
    //: Shown in the window, told and printed when the program cannot record;
    //: %1 is the record's file (printed and in the tooltip its whole path,
    //: shown and told its name alone, as "record.csv"), %2 why, such as
    //: "the disk is full".
    return Translated(QT_TRANSLATE_NOOP("wexo4::Record", "Not recording to %1: %2."))
        .arg(file, reason);
}

QString ShownPath(const QString& path) {
    return VisibleText(QDir::toNativeSeparators(path));
}

QString ShownFileName(const QString& path) {
    const QString name = QFileInfo(QDir::cleanPath(path)).fileName();
    // Only the root itself has no name of its own.
    return name.isEmpty() ? ShownPath(path) : VisibleText(name);
}

}  // namespace wexo4
