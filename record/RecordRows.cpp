#include "record/RecordRows.h"

#include <QStringList>

namespace wexo4 {

namespace {

QString Field(const CsvRow& row, Column column) {
    return row.fields[static_cast<qsizetype>(column)];
}

bool IsKnownAct(const QString& act) {
    static const QStringList acts{
        ActName(tutor::ActKind::NewProblem), ActName(tutor::ActKind::BoxChosen),
        ActName(tutor::ActKind::DigitEntered), ActName(tutor::ActKind::HintAsked), QuitName};
    return acts.contains(act);
}

std::optional<int> OptionalNumber(const QString& text, bool& ok) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool number = false;
    const int value = text.toInt(&number);
    ok = ok && number;
    return value;
}

}  // namespace

std::optional<RecordedAct> ReadRecordedAct(const CsvRow& csv) {
    if (csv.openQuote || csv.fields.size() != static_cast<qsizetype>(ColumnCount)) {
        return std::nullopt;
    }
    RecordedAct row;
    row.line = csv.line;
    row.time = QDateTime::fromString(Field(csv, Column::Time), Qt::ISODate);
    row.learner = Unguarded(Field(csv, Column::Learner));
    row.exercise = Field(csv, Column::Exercise);
    row.act = Field(csv, Column::Act);
    const QString result = Field(csv, Column::Result);
    row.wrong = result == QLatin1String("wrong");
    row.finishes = Field(csv, Column::Finished) == QLatin1String("yes");
    row.mistake = Field(csv, Column::Mistake);
    bool ok = row.time.isValid() && IsKnownAct(row.act) &&
              (result.isEmpty() || row.wrong || result == QLatin1String("right"));
    row.rung = OptionalNumber(Field(csv, Column::Rung), ok);
    row.step = OptionalNumber(Field(csv, Column::Step), ok).value_or(0);
    row.cellLine = OptionalNumber(Field(csv, Column::Line), ok);
    row.cellColumn = OptionalNumber(Field(csv, Column::CellColumn), ok);
    row.hint = OptionalNumber(Field(csv, Column::Hint), ok).value_or(0);
    ok = ok && row.hint >= 0 && row.hint < HintLevels;
    return ok ? std::optional<RecordedAct>(row) : std::nullopt;
}

bool StartsWithHeader(const QList<CsvRow>& rows) {
    return !rows.isEmpty() && rows.front().fields.join(',') == QLatin1String(RecordHeader);
}

bool IsAct(const RecordedAct& row, tutor::ActKind kind) {
    return row.act == QLatin1String(ActName(kind));
}

bool IsQuit(const RecordedAct& row) {
    return row.act == QLatin1String(QuitName);
}

QString LearnerKey(const QString& name) {
    // Folding the case may decompose a letter ("İ"), so the form is composed again after it.
    return name.normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C)
        .trimmed();
}

}  // namespace wexo4
