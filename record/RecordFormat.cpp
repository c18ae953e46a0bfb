/*
 * Turns the tutor's acts into CSV rows and holds the steps for reading such rows back. An act or a
 * quit first becomes a set of fields kept by column, whatever the version; RowOf then leaves out
 * the columns that a version lacks and escapes the rest. The header, the rows and the field
 * positions all come from the Columns table, so they agree on the order. Reading undoes writing
 * from the outside in: SplitFields takes off the quotes first, and Unguarded then takes the guard
 * off a single field.
 */
#include "record/RecordFormat.h"

#include <cstdlib>

namespace wexo4 {

namespace {

constexpr QChar Guard('\'');

// Put and RowOf find a field by the column's enum value, while FieldIndexes is filled by place in
// the table, so the two must be the same number. Time must also stand first and be there from the
// first version: HeaderNames puts the version on the first name, and RowOf leaves out the comma
// before Time alone.
constexpr bool TableInColumnOrder() {
    for (std::size_t index = 0; index < Columns.size(); ++index) {
        if (static_cast<std::size_t>(Columns[index].column) != index) {
            return false;
        }
    }
    return Columns.front().column == Column::Time && Columns.front().since == FirstVersion;
}
static_assert(TableInColumnOrder(), "the column table lists every column once, in its order");

// Where each column stands in a version's rows (-1 where it has none), and
// how many there are: worked out once from the table, as every row asks.
struct VersionColumns {
    std::array<int, ColumnCount> index{};
    std::size_t count = 0;
};
constexpr std::array<VersionColumns, NewestVersion + 1> IndexesOfEveryVersion() {
    // Indexed by the version number itself, hence the one extra entry; those below FirstVersion
    // keep a count of zero.
    std::array<VersionColumns, NewestVersion + 1> versions{};
    for (int version = FirstVersion; version <= NewestVersion; ++version) {
        VersionColumns& columns = versions[static_cast<std::size_t>(version)];
        for (std::size_t at = 0; at < ColumnCount; ++at) {
            // The count so far is the next free place. With three columns that came in versions 1,
            // 2 and 1, version 1 gets the places 0, -1, 1 and a count of 2, and version 2 gets 0,
            // 1, 2 and a count of 3.
            columns.index[at] =
                Columns[at].since <= version ? static_cast<int>(columns.count++) : -1;
        }
    }
    return versions;
}
constexpr std::array<VersionColumns, NewestVersion + 1> FieldIndexes = IndexesOfEveryVersion();

bool LooksLikeFormula(const QString& text) {
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && starts.contains(text.front());
}

// A text that starts with a space is guarded too, as a spreadsheet may trim
// it before it looks for a formula; and one that starts with the guard
// itself, so that reading a field back takes off only what the writer put on.
bool NeedsGuard(const QString& text) {
    return LooksLikeFormula(text) || text.startsWith(' ') || text.startsWith(Guard);
}

// A quoted field is one cell whatever the separators. Calc's Text Import
// dialog, as it first comes, parts fields at tabs and semicolons as well as
// at commas, so a name such as "Ann; Bob" is quoted too.
bool NeedsQuotes(const QString& text) {
    // Line ends are not looked for, as CsvField has already made them spaces.
    return text.contains(',') || text.contains(';') || text.contains('\t') || text.contains('"');
}

// No value gives an empty field, which keeps it apart from a real 0.
QString Number(const std::optional<int>& value) {
    return value ? QString::number(*value) : QString();
}

// Three outcomes: an act that was not judged leaves the field empty instead of counting as wrong.
QString ResultName(const std::optional<bool>& right) {
    if (!right) {
        return {};
    }
    return *right ? QStringLiteral("right") : QStringLiteral("wrong");
}

QString TwoDigits(int number) {
    return QString::number(number).rightJustified(2, '0');
}

// Fields that are never put stay empty, and RowOf still writes their commas.
void Put(RowFields& fields, Column column, QString value) {
    fields[static_cast<std::size_t>(column)] = std::move(value);
}

// The columns that every row shares.
RowFields TimeFields(const QDateTime& time, const QString& learner) {
    RowFields fields;
    Put(fields, Column::Time, RecordTime(time));
    Put(fields, Column::LocalTime, LocalRecordTime(time));
    Put(fields, Column::Learner, learner);
    return fields;
}

// The columns that every row of an exercise shares.
RowFields ExerciseFields(const QDateTime& time, const QString& learner, const tutor::Act& act) {
    RowFields fields = TimeFields(time, learner);
    Put(fields, Column::Exercise,
        QStringLiteral("%1x%2").arg(act.multiplicand).arg(act.multiplier));
    Put(fields, Column::Shape,
        QStringLiteral("%1x%2").arg(act.multiplicandDigits).arg(act.multiplierDigits));
    Put(fields, Column::Rung, Number(act.rung));
    return fields;
}

// The program's own numbers and times stay as they are: a loss of points
// negative, and the local time one that a spreadsheet reads as a date.
bool IsOwnValue(Column column) {
    return column == Column::Points || column == Column::LocalTime;
}

// Reads the digits at `at`, exactly `count` of them; -1 where they are not.
int Digits(QByteArrayView text, qsizetype& at, qsizetype count) {
    if (at + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (qsizetype end = at + count; at < end; ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Moves on only when the character matches; at the end of the text it is simply false.
bool Take(QByteArrayView text, qsizetype& at, char expected) {
    if (at < text.size() && text[at] == expected) {
        ++at;
        return true;
    }
    return false;
}

// An offset as RecordTime writes it: +HH:MM, or +HH:MM:SS with seconds;
// none if it is not one.
std::optional<int> ReadOffset(QByteArrayView text, qsizetype& at) {
    constexpr int MinutesPerHour = 60;
    int sign = 0;
    if (Take(text, at, '+')) {
        sign = 1;
    } else if (Take(text, at, '-')) {
        sign = -1;
    } else {
        return std::nullopt;
    }
    const int hours = Digits(text, at, 2);
    const int minutes = Take(text, at, ':') ? Digits(text, at, 2) : -1;
    int seconds = 0;
    // Whatever follows the minutes has to be the seconds: with anything but a colon and two digits
    // there, the whole offset is refused.
    if (at < text.size()) {
        seconds = Take(text, at, ':') ? Digits(text, at, 2) : -1;
    }
    if (hours < 0 || minutes < 0 || minutes >= MinutesPerHour || seconds < 0 ||
        seconds >= MinutesPerHour) {
        return std::nullopt;
    }
    // The sign goes over the whole sum, so -03:30 is -(3 * 60 + 30) * 60 = -12600 seconds, not
    // three hours back and thirty minutes forward.
    return sign * ((hours * MinutesPerHour + minutes) * MinutesPerHour + seconds);
}

}  // namespace

// Zero stands for a version this program does not know, and this range check is what keeps
// FieldIndexes from being read out of bounds.
std::size_t ColumnCountOf(int version) {
    return version < FirstVersion || version > NewestVersion
               ? 0
               : FieldIndexes[static_cast<std::size_t>(version)].count;
}

// None both for an unknown version and for a column that came in after the given one.
std::optional<std::size_t> FieldIndex(Column column, int version) {
    if (ColumnCountOf(version) == 0) {
        return std::nullopt;
    }
    const int index =
        FieldIndexes[static_cast<std::size_t>(version)].index[static_cast<std::size_t>(column)];
    return index < 0 ? std::nullopt : std::optional<std::size_t>(index);
}

QStringList HeaderNames(int version) {
    QStringList names;
    for (const ColumnName& column : Columns) {
        if (column.since <= version) {
            names << QString::fromLatin1(column.name);
        }
    }
    if (!names.isEmpty()) {
        names.front() += QStringLiteral(" (wexo4 record %1)").arg(version);
    }
    return names;
}

// The names are joined as they are, without CsvField, so a column name in the table must hold no
// comma or quote, and only Latin-1 characters.
QByteArray HeaderRow(int version) {
    return ByteOrderMark.toByteArray() + HeaderNames(version).join(',').toLatin1() + RowEnd;
}

const char* ActName(tutor::ActKind kind) {
    // There is no default case, so that a compiler which checks switches over enums can point out
    // a kind added later.
    switch (kind) {
        case tutor::ActKind::NewProblem:
            return "new-problem";
        case tutor::ActKind::BoxChosen:
            return "box";
        case tutor::ActKind::DigitEntered:
            return "digit";
        case tutor::ActKind::HintAsked:
            return "hint";
    }
    return "";
}

// Put together from plain numbers, so that the user's locale has no say in it; fractions of a
// second are dropped.
QString LocalRecordTime(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    return QString::number(date.year()) + '-' + TwoDigits(date.month()) + '-' +
           TwoDigits(date.day()) + 'T' + TwoDigits(clock.hour()) + ':' + TwoDigits(clock.minute()) +
           ':' + TwoDigits(clock.second());
}

QString RecordTime(const QDateTime& time) {
    constexpr int SecondsPerMinute = 60;
    const int offset = time.offsetFromUtc();
    // The parts are worked out from the size of the offset and the sign is written apart, as
    // dividing a negative number would give negative parts. For -12600 that is 210 minutes,
    // written -03:30.
    const int seconds = std::abs(offset);
    const int minutes = seconds / SecondsPerMinute;
    QString text = LocalRecordTime(time) + (offset < 0 ? '-' : '+') +
                   TwoDigits(minutes / SecondsPerMinute) + ':' +
                   TwoDigits(minutes % SecondsPerMinute);
    if (seconds % SecondsPerMinute != 0) {
        text += ':' + TwoDigits(seconds % SecondsPerMinute);
    }
    return text;
}

// The parts are read without a check after each one: a -1 for the month, the day or a part of the
// clock makes the QDate or QTime invalid, which the one test at the end catches, along with text
// left over after the offset.
std::optional<QDateTime> ReadRecordTime(QByteArrayView text) {
    qsizetype at = 0;
    const int year = Digits(text, at, 4);
    const int month = Take(text, at, '-') ? Digits(text, at, 2) : -1;
    const int day = Take(text, at, '-') ? Digits(text, at, 2) : -1;
    const int hour = Take(text, at, 'T') ? Digits(text, at, 2) : -1;
    const int minute = Take(text, at, ':') ? Digits(text, at, 2) : -1;
    const int second = Take(text, at, ':') ? Digits(text, at, 2) : -1;
    const std::optional<int> offset = ReadOffset(text, at);
    const QDate date(year, month, day);
    const QTime clock(hour, minute, second);
    if (!offset || at != text.size() || !date.isValid() || !clock.isValid()) {
        return std::nullopt;
    }
    return QDateTime(date, clock, Qt::OffsetFromUTC, *offset);
}

// The order matters. Line ends become spaces first, so that a row stays on one line and a text
// that began with one is guarded for its space. The guard comes next, inside the quotes, where it
// is part of the cell: =A1,B1 is written as "'=A1,B1".
QByteArray CsvField(const QString& text) {
    QString flat = text;
    flat.replace('\r', ' ').replace('\n', ' ');
    const QString guarded = NeedsGuard(flat) ? Guard + flat : flat;
    if (!NeedsQuotes(guarded)) {
        return guarded.toUtf8();
    }
    QString quoted = guarded;
    quoted.replace('"', QStringLiteral("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

// Only a guard that CsvField would have put on comes off: '=1 gives =1 and ''tis gives 'tis, but
// 'abc stays whole, since abc needs no guard.
QString Unguarded(const QString& field) {
    return field.startsWith(Guard) && NeedsGuard(field.mid(1)) ? field.mid(1) : field;
}

// The limit counts characters, not UTF-16 units: a high surrogate and the unit after it count as
// one, so that a pair is never cut in half. A limit of zero gives an empty text.
QString FirstCharacters(const QString& text, int limit) {
    qsizetype end = 0;
    for (int count = 0; count < limit && end < text.size(); ++count) {
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    }
    return text.left(end);
}

RowFields ActFields(const QDateTime& time, const QString& learner, const tutor::Act& act) {
    RowFields fields = ExerciseFields(time, learner, act);
    Put(fields, Column::Step, Number(act.step));
    // An act without a cell leaves both fields empty, as a number there would name a real place.
    if (act.cell) {
        Put(fields, Column::Line, QString::number(act.cell->line));
        Put(fields, Column::CellColumn, QString::number(act.cell->column));
    }
    Put(fields, Column::Act, QString::fromLatin1(ActName(act.kind)));
    Put(fields, Column::Entered,
        FirstCharacters(QString::fromStdString(act.entered), EnteredLimit));
    Put(fields, Column::Result, ResultName(act.right));
    Put(fields, Column::Correction, act.correction ? QStringLiteral("yes") : QString());
    Put(fields, Column::Finished, act.finishes ? QStringLiteral("yes") : QString());
    Put(fields, Column::Mistake, QString::fromStdString(act.mistake));
    Put(fields, Column::Hint, QString::number(act.hintLevel));
    Put(fields, Column::Points, QString::number(act.points));
    Put(fields, Column::Score, QString::number(act.scoreAfter));
    return fields;
}

// Without a last act the row holds only the times, the learner and the quit itself.
RowFields QuitFields(const QDateTime& time, const QString& learner,
                     const std::optional<tutor::Act>& last) {
    RowFields fields = last ? ExerciseFields(time, learner, *last) : TimeFields(time, learner);
    if (last) {
        Put(fields, Column::Score, QString::number(last->scoreAfter));
    }
    Put(fields, Column::Act, QString::fromLatin1(QuitName));
    return fields;
}

QByteArray RowOf(const RowFields& fields, int version) {
    QByteArray row;
    for (const ColumnName& column : Columns) {
        if (column.since > version) {
            continue;
        }
        // Asking whether the row is empty is not enough: after an empty time it still is, and the
        // missing comma would move every later field one place left.
        if (!row.isEmpty() || column.column != Column::Time) {
            row += ',';
        }
        const QString& field = fields[static_cast<std::size_t>(column.column)];
        // CsvField would guard a loss of points, turning -2 into '-2, which a spreadsheet takes
        // for text.
        row += IsOwnValue(column.column) ? field.toLatin1() : CsvField(field);
    }
    row += RowEnd;
    return row;
}

QByteArray RecordRow(const QDateTime& time, const QString& learner, const tutor::Act& act) {
    return RowOf(ActFields(time, learner, act));
}

QByteArray QuitRow(const QDateTime& time, const QString& learner,
                   const std::optional<tutor::Act>& last) {
    return RowOf(QuitFields(time, learner, last));
}

// The line comes without its line end. False means a quote that is never closed, text between a
// closing quote and the comma, or a quote inside an unquoted field; `fields` then holds those read
// before it. An empty line is one empty field.
bool SplitFields(QByteArrayView line, std::vector<QByteArray>& fields) {
    fields.clear();
    qsizetype at = 0;
    for (;;) {
        if (at < line.size() && line[at] == '"') {
            QByteArray value;
            for (++at;; ++at) {
                const qsizetype quote = line.indexOf('"', at);
                if (quote < 0) {
                    return false;
                }
                value += line.sliced(at, quote - at);
                at = quote + 1;
                // Two quotes in a row stand for one in the value, and the loop's step passes the
                // second: "a""b" gives a"b. A single quote ends the field.
                if (at < line.size() && line[at] == '"') {
                    value += '"';
                    continue;
                }
                break;
            }
            fields.push_back(std::move(value));
            if (at == line.size()) {
                return true;
            }
            if (line[at] != ',') {
                return false;
            }
            // If this comma was the last character, the next round finds nothing left and adds one
            // empty field, as a row with an empty last column needs.
            ++at;
            continue;
        }
        qsizetype comma = line.indexOf(',', at);
        const qsizetype end = comma < 0 ? line.size() : comma;
        const QByteArrayView field = line.sliced(at, end - at);
        if (field.contains('"')) {
            return false;
        }
        // An unquoted field is not copied but points into the line's bytes, so the line must
        // outlive `fields` and stay unchanged; a quoted one owns its bytes.
        fields.push_back(QByteArray::fromRawData(field.data(), field.size()));
        if (comma < 0) {
            return true;
        }
        at = comma + 1;
    }
}

}  // namespace wexo4
