#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tutor/Act.h"

namespace wexo4 {

// The record's columns, in the order of the newest version's rows.
enum class Column : std::uint8_t {
    Time,
    LocalTime,
    Learner,
    Exercise,
    Shape,
    Rung,
    Step,
    Line,
    CellColumn,
    Act,
    Entered,
    Result,
    Correction,
    Finished,
    Mistake,
    Hint,
    Points,
    Score,
};

// The one table of the columns: each one's name in the header row, and the
// version of the record that brought it in. A version's rows hold the
// columns that it has, in the table's order. A change of the columns is a
// new version, which the header's first name carries: "time (wexo4 record 2)".
struct ColumnName {
    Column column;
    const char* name;
    int since;
};
inline constexpr int FirstVersion = 1;
inline constexpr int NewestVersion = 2;
inline constexpr std::array Columns{
    ColumnName{Column::Time, "time", 1},
    ColumnName{Column::LocalTime, "local time", 2},
    ColumnName{Column::Learner, "learner", 1},
    ColumnName{Column::Exercise, "exercise", 1},
    ColumnName{Column::Shape, "shape", 1},
    ColumnName{Column::Rung, "rung", 1},
    ColumnName{Column::Step, "step", 1},
    ColumnName{Column::Line, "line", 1},
    ColumnName{Column::CellColumn, "column", 1},
    ColumnName{Column::Act, "act", 1},
    ColumnName{Column::Entered, "entered", 1},
    ColumnName{Column::Result, "result", 1},
    ColumnName{Column::Correction, "correction", 2},
    ColumnName{Column::Finished, "finished", 1},
    ColumnName{Column::Mistake, "mistake", 1},
    ColumnName{Column::Hint, "hint", 1},
    ColumnName{Column::Points, "points", 1},
    ColumnName{Column::Score, "score", 1},
};
inline constexpr std::size_t ColumnCount = Columns.size();

// How many fields a row of the version has; 0 for a version this program
// does not know.
[[nodiscard]] std::size_t ColumnCountOf(int version);

// Where the column's field stands in a row of the version, if it has one.
[[nodiscard]] std::optional<std::size_t> FieldIndex(Column column, int version);

// The names of the version's header row, in their order.
[[nodiscard]] QStringList HeaderNames(int version);

// A record begins with the byte-order mark of UTF-8, so that spreadsheets
// take it as UTF-8 without asking; a record saved without it is read too.
inline constexpr QByteArrayView ByteOrderMark("\xef\xbb\xbf");

// Every row ends so, as RFC 4180 has it. A reader takes a line feed alone
// too, as a spreadsheet saves the record.
inline constexpr const char* RowEnd = "\r\n";

// How a record of the version starts: the mark, its header row and its end.
[[nodiscard]] QByteArray HeaderRow(int version = NewestVersion);

// No row this program writes is longer; a longer line is no row of its own.
inline constexpr qsizetype MaxRowBytes = qsizetype{1} << 20;

// What the learner typed is kept up to this many characters.
inline constexpr int EnteredLimit = 16;

// The name of each act in the record's act column, and the act of a name.
inline constexpr const char* QuitName = "quit";
[[nodiscard]] const char* ActName(tutor::ActKind kind);

// The time as ISO 8601 local time with its offset in full, such as
// 2026-03-05T08:30:00+01:00 or 2026-03-05T08:30:00-05:30:45.
[[nodiscard]] QString RecordTime(const QDateTime& time);
// The local date and time alone, as a spreadsheet reads a date: 2026-03-05T08:30:00.
[[nodiscard]] QString LocalRecordTime(const QDateTime& time);
// A time as RecordTime writes it, with any offset it can write; none for
// anything else.
[[nodiscard]] std::optional<QDateTime> ReadRecordTime(QByteArrayView text);

// One field as CSV writes it (RFC 4180): quoted when it holds a comma, a
// semicolon, a tab or a quote, as a spreadsheet may part fields at any of
// them. A text that a spreadsheet would take for a formula (starting with
// =, +, -, @, a tab or a carriage return) gets an apostrophe in front,
// which spreadsheets show as text; so does one that starts with a
// space or an apostrophe, so that Unguarded gives back what was written. A
// line end in a text becomes a space first: a row ends at the first line end
// after its start, so that a row cut short can be told from a whole one.
[[nodiscard]] QByteArray CsvField(const QString& text);

// The field as its writer meant it: the apostrophe that guards a formula taken off.
[[nodiscard]] QString Unguarded(const QString& field);

// The text cut to its first `limit` characters, never inside one.
[[nodiscard]] QString FirstCharacters(const QString& text, int limit);

// The fields of one row, by column, before they are written.
using RowFields = std::array<QString, ColumnCount>;

// The fields of a row for the act with the time and the learner, and of a
// quit row, made from the last act heard, if any.
[[nodiscard]] RowFields ActFields(const QDateTime& time, const QString& learner,
                                  const tutor::Act& act);
[[nodiscard]] RowFields QuitFields(const QDateTime& time, const QString& learner,
                                   const std::optional<tutor::Act>& last);

// The row as a record of the version holds it, its line end included; a
// column the version lacks is left out.
[[nodiscard]] QByteArray RowOf(const RowFields& fields, int version = NewestVersion);

// The rows of the newest version, as a new record holds them.
[[nodiscard]] QByteArray RecordRow(const QDateTime& time, const QString& learner,
                                   const tutor::Act& act);
[[nodiscard]] QByteArray QuitRow(const QDateTime& time, const QString& learner,
                                 const std::optional<tutor::Act>& last);

// Splits one line, its line end taken off, into its fields by the record's
// one rule: fields are parted by commas, and a quote opens a quoted field
// only at the start of a field; in it two quotes stand for one, and its
// closing quote is followed by a comma or the end of the line. A line that
// breaks the rule is not a row, and gives false. The fields may point into
// the line, which must outlive them.
[[nodiscard]] bool SplitFields(QByteArrayView line, std::vector<QByteArray>& fields);

}  // namespace wexo4
