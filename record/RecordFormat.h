#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "tutor/Act.h"

namespace wexo4 {

// The record's columns, in their order; a change of them is a new version,
// which the first column's name carries.
enum class Column {
    Time,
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
    Finished,
    Mistake,
    Hint,
    Points,
    Score,
};
inline constexpr std::size_t ColumnCount = 16;

// The header row, without its line end.
inline constexpr const char* RecordHeader =
    "time (wexo4 record 1),learner,exercise,shape,rung,step,line,column,act,entered,result,"
    "finished,mistake,hint,points,score";

// Every row ends so, as RFC 4180 has it.
inline constexpr const char* RowEnd = "\r\n";

// The header row with its end.
[[nodiscard]] QByteArray HeaderRow();

// What the learner typed is kept up to this many characters.
inline constexpr int EnteredLimit = 16;

// The name of each act in the record's act column.
inline constexpr const char* QuitName = "quit";
[[nodiscard]] const char* ActName(tutor::ActKind kind);

// The time as ISO 8601 local time with its offset, such as 2026-03-05T08:30:00+01:00.
[[nodiscard]] QString RecordTime(const QDateTime& time);

// One field as CSV writes it (RFC 4180): quoted when it holds a comma, a
// quote or a tab. A text that a spreadsheet would take for a formula
// (starting with =, +, -, @, a tab or a carriage return) gets an apostrophe
// in front, which spreadsheets show as text; so does one that starts with a
// space or an apostrophe, so that Unguarded gives back what was written. A
// line end in a text becomes a space first: a row ends at the first line end
// after its start, so that a row cut short can be told from a whole one.
[[nodiscard]] QByteArray CsvField(const QString& text);

// The text cut to its first `limit` characters, never inside one.
[[nodiscard]] QString FirstCharacters(const QString& text, int limit);

// One row of the record, its line end included: the act with the time and
// the learner. A quit row is made from the last act heard, if any.
[[nodiscard]] QByteArray RecordRow(const QDateTime& time, const QString& learner,
                                   const tutor::Act& act);
[[nodiscard]] QByteArray QuitRow(const QDateTime& time, const QString& learner,
                                 const std::optional<tutor::Act>& last);

// The fields of each row of a CSV text, in order; a row's number is the line
// it starts on, counted from 1. A quote left open swallows the rest.
struct CsvRow {
    int line = 0;
    QList<QString> fields;
    bool openQuote = false;
};
[[nodiscard]] QList<CsvRow> ParseCsv(QByteArrayView text);

// The field as its writer meant it: the apostrophe that guards a formula taken off.
[[nodiscard]] QString Unguarded(const QString& field);

}  // namespace wexo4
