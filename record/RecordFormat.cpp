#include "record/RecordFormat.h"

#include <QStringList>
#include <QTimeZone>
#include <cstdlib>

namespace wexo4 {

namespace {

constexpr QChar Guard('\'');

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

bool NeedsQuotes(const QString& text) {
    return text.contains(',') || text.contains('"') || text.contains('\t');
}

QString Number(const std::optional<int>& value) {
    return value ? QString::number(*value) : QString();
}

QString ResultName(const std::optional<bool>& right) {
    if (!right) {
        return {};
    }
    return *right ? QStringLiteral("right") : QStringLiteral("wrong");
}

QString TwoDigits(int number) {
    return QString::number(number).rightJustified(2, '0');
}

using Fields = std::array<QString, ColumnCount>;

void Put(Fields& fields, Column column, QString value) {
    fields[static_cast<std::size_t>(column)] = std::move(value);
}

// The columns that every row of an exercise shares.
Fields ExerciseFields(const QDateTime& time, const QString& learner, const tutor::Act& act) {
    Fields fields;
    Put(fields, Column::Time, RecordTime(time));
    Put(fields, Column::Learner, learner);
    Put(fields, Column::Exercise,
        QStringLiteral("%1x%2").arg(act.multiplicand).arg(act.multiplier));
    Put(fields, Column::Shape,
        QStringLiteral("%1x%2").arg(act.multiplicandDigits).arg(act.multiplierDigits));
    Put(fields, Column::Rung, Number(act.rung));
    return fields;
}

// The program's own numbers stay numbers, a loss of points negative.
bool IsNumber(std::size_t index) {
    return index == static_cast<std::size_t>(Column::Points);
}

QByteArray Joined(const Fields& fields) {
    QByteArray row;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0) {
            row += ',';
        }
        row += IsNumber(index) ? fields[index].toLatin1() : CsvField(fields[index]);
    }
    row += RowEnd;
    return row;
}

// A field's text from the start of a CSV field; `at` ends past its comma or line end.
QString ReadField(QByteArrayView text, qsizetype& at, bool& rowEnds, bool& openQuote, int& line) {
    QByteArray value;
    if (at < text.size() && text[at] == '"') {
        ++at;
        for (;;) {
            if (at >= text.size()) {
                openQuote = true;
                rowEnds = true;
                return QString::fromUtf8(value);
            }
            const char c = text[at++];
            if (c == '"') {
                if (at < text.size() && text[at] == '"') {
                    value += '"';
                    ++at;
                    continue;
                }
                break;
            }
            line += c == '\n' ? 1 : 0;
            value += c;
        }
    }
    while (at < text.size() && text[at] != ',' && text[at] != '\n') {
        value += text[at++];
    }
    if (value.endsWith('\r') && (at >= text.size() || text[at] == '\n')) {
        value.chop(1);
    }
    rowEnds = at >= text.size() || text[at] == '\n';
    ++at;
    return QString::fromUtf8(value);
}

}  // namespace

QByteArray HeaderRow() {
    return QByteArray(RecordHeader) + RowEnd;
}

const char* ActName(tutor::ActKind kind) {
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

QString RecordTime(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    const QDate date = time.date();
    const QTime clock = time.time();
    return QString::number(date.year()) + '-' + TwoDigits(date.month()) + '-' +
           TwoDigits(date.day()) + 'T' + TwoDigits(clock.hour()) + ':' + TwoDigits(clock.minute()) +
           ':' + TwoDigits(clock.second()) + (offset < 0 ? '-' : '+') + TwoDigits(minutes / 60) +
           ':' + TwoDigits(minutes % 60);
}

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

QString FirstCharacters(const QString& text, int limit) {
    qsizetype end = 0;
    for (int count = 0; count < limit && end < text.size(); ++count) {
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    }
    return text.left(end);
}

QByteArray RecordRow(const QDateTime& time, const QString& learner, const tutor::Act& act) {
    Fields fields = ExerciseFields(time, learner, act);
    Put(fields, Column::Step, Number(act.step));
    if (act.cell) {
        Put(fields, Column::Line, QString::number(act.cell->line));
        Put(fields, Column::CellColumn, QString::number(act.cell->column));
    }
    Put(fields, Column::Act, QString::fromLatin1(ActName(act.kind)));
    Put(fields, Column::Entered,
        FirstCharacters(QString::fromStdString(act.entered), EnteredLimit));
    Put(fields, Column::Result, ResultName(act.right));
    Put(fields, Column::Finished, act.finishes ? QStringLiteral("yes") : QString());
    Put(fields, Column::Mistake, QString::fromStdString(act.mistake));
    Put(fields, Column::Hint, QString::number(act.hintLevel));
    Put(fields, Column::Points, QString::number(act.points));
    Put(fields, Column::Score, QString::number(act.scoreAfter));
    return Joined(fields);
}

QByteArray QuitRow(const QDateTime& time, const QString& learner,
                   const std::optional<tutor::Act>& last) {
    Fields fields;
    if (last) {
        fields = ExerciseFields(time, learner, *last);
        Put(fields, Column::Score, QString::number(last->scoreAfter));
    } else {
        Put(fields, Column::Time, RecordTime(time));
        Put(fields, Column::Learner, learner);
    }
    Put(fields, Column::Act, QString::fromLatin1(QuitName));
    return Joined(fields);
}

QList<CsvRow> ParseCsv(QByteArrayView text) {
    QList<CsvRow> rows;
    qsizetype at = 0;
    int line = 1;
    while (at < text.size()) {
        CsvRow row;
        row.line = line;
        bool rowEnds = false;
        while (!rowEnds) {
            row.fields << ReadField(text, at, rowEnds, row.openQuote, line);
        }
        ++line;
        rows << std::move(row);
    }
    return rows;
}

QString Unguarded(const QString& field) {
    return field.startsWith(Guard) && NeedsGuard(field.mid(1)) ? field.mid(1) : field;
}

}  // namespace wexo4
