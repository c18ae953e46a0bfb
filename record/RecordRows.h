#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "record/RecordFormat.h"

namespace wexo4 {

// One row of a record as its readers take it: the fields they count by,
// the guard against formulas taken off the learner's name.
struct RecordedAct {
    int line = 0;  // where the row starts in its file, from 1
    QDateTime time;
    QString learner;
    QString exercise;
    std::optional<int> rung;
    int step = 0;  // 0 for a new problem and quit
    std::optional<int> cellLine, cellColumn;
    QString act;
    bool wrong = false;
    bool finishes = false;
    QString mistake;
    int hint = 0;
};

// The levels a hint row may name: 0 names the mistake, 1..3 the levels of help.
inline constexpr int HintLevels = 4;

// The row read, or none if it is no whole row of this program's record: a
// field count that is not the record's, a quote left open, a time, an act,
// a result or a number that the program never writes.
[[nodiscard]] std::optional<RecordedAct> ReadRecordedAct(const CsvRow& csv);

// Whether the rows start with this program's header row.
[[nodiscard]] bool StartsWithHeader(const QList<CsvRow>& rows);

// The act names the readers compare with.
[[nodiscard]] bool IsAct(const RecordedAct& row, tutor::ActKind kind);
[[nodiscard]] bool IsQuit(const RecordedAct& row);

// The same learner as a person would tell it: the name in its composed
// Unicode form (NFC), its case folded and its surrounding spaces taken off.
// "ali çelik " and "Ali Çelik" are one learner; so are a name typed with a
// combining accent and one typed with the accented letter.
[[nodiscard]] QString LearnerKey(const QString& name);

}  // namespace wexo4
