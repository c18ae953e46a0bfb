#include "window/ReportOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QTextStream>
#include <QUrl>

#include "language/VisibleText.h"
#include "platform/WriteSignals.h"
#include "record/Report.h"
#include "window/MessageBox.h"

namespace wexo4 {

namespace {

int Refuse(const QString& why) {
    QTextStream(stderr) << why << '\n';
    MessageBox::Show(why);
    return 1;
}

}  // namespace

int OpenReport(const ReportOptions& report, const QString& language) {
    const WrittenReport written =
        WriteReport(report.inputs, report.output, language, {report.since, report.until});
    if (!written.failure.isEmpty()) {
        return Refuse(written.failure);
    }
    QTextStream(stdout) << VisibleText(QDir::toNativeSeparators(written.path)) << '\n';
    const auto opened = [&] {
        const DefaultWriteSignals forTheBrowser;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(written.path));
    }();
    if (!opened) {
        //: Shown in a window when the report is written but no web browser
        //: could be started to show it; %1 is the report's file.
        return Refuse(
            QCoreApplication::translate(
                "wexo4::Report", "The report is written to %1, but no web browser could open it.")
                .arg(VisibleText(QDir::toNativeSeparators(written.path))));
    }
    return 0;
}

}  // namespace wexo4
