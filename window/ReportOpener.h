#pragma once

#include "cli/CommandLine.h"

namespace wexo4 {

// What `wexo4 --report --open` does, as the desktop's "Progress report"
// starts it: writes the report and opens it with the desktop's handler of
// web pages (QDesktopServices, xdg-open on most desktops), printing its
// path; where there is no record yet, or the report cannot be written or
// opened, it says why in a window and on standard error. Needs a running
// QApplication. The exit code: 0 opened, 1 not.
[[nodiscard]] int OpenReport(const ReportOptions& report, const QString& language);

}  // namespace wexo4
