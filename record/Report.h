#pragma once

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "cli/CommandLine.h"
#include "record/ClassProgress.h"

namespace wexo4 {

// The teacher's report as one HTML page that holds everything it shows: its
// style and its charts (inline SVG) are in the page, and it has no script,
// loads nothing and links only within itself. The class comes first, one
// row per learner, those who need help first and the rule said on the page;
// then each learner on a page of their own. Printed, the class and each
// learner start a page. Every text that comes from a record is escaped, and
// its control characters made visible, so that it shows as text.
struct ReportPage {
    QLocale locale;       // the numbers' and dates' forms
    QString language;     // the page's language tag: "en", "de", "pt-BR"
    QDateTime made;       // when the report was made, shown on it
    QStringList records;  // the names of the records read, shown on it
};
[[nodiscard]] QString ReportHtml(const ClassProgress& progress, const ReportPage& page);

// The records a report reads: each file named, every record (*.csv holding
// this program's header) in each folder named, and the default record when
// none is named. A file named that cannot be read, or is not a record, and
// no record at all, are failures, told in the language the program speaks.
struct ReportRecords {
    QStringList names;                          // as shown: the file names
    std::vector<std::unique_ptr<QFile>> files;  // open, at their start
    QString failure;
};
[[nodiscard]] ReportRecords ReadReportRecords(const QStringList& inputs);

// Where a report goes without --output: $XDG_CACHE_HOME/wexo4/report.html,
// with ~/.cache for an unset or relative XDG_CACHE_HOME.
[[nodiscard]] QString DefaultReportPath();

// Reads the records and writes their report, whole, to `output` (the default
// path when empty), with the locale's forms in the language the program
// speaks ("" for English), counting the days of the period; one that ends
// after today ends today. The path written, or why there is none.
struct WrittenReport {
    QString path;
    QString failure;
};
[[nodiscard]] WrittenReport WriteReport(const QStringList& inputs, const QString& output,
                                        const QString& language, const Period& period = {});

// What `wexo4 --report` prints: the path of the report written, or on
// standard error with exit code 1 why there is none.
[[nodiscard]] CommandLineAnswer AnswerReport(const QStringList& inputs, const QString& output,
                                             const QString& language, const Period& period = {});

}  // namespace wexo4
