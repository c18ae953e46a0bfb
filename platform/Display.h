#pragma once

#include <QString>
#include <optional>

namespace wexo4 {

// Why the window could not be drawn on the display the application opened,
// or nothing if it can. Qt opens an 8-bit X display all the same, but has no
// image format for it: every paint then finds no paint engine, and a line
// edit's cursor is drawn through a painter that is not there. The test is
// Qt's own: a backing store of one pixel on the primary screen, and whether
// its paint device has an engine.
[[nodiscard]] std::optional<QString> DisplayProblem();

}  // namespace wexo4
