#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>

#include "record/RecordReader.h"
#include "tutor/Act.h"
#include "tutor/LearnerModel.h"

namespace wexo4 {

// The learner model is kept nowhere but in the record: it is made again
// from the learner's rows, in their order, as the tutor heard the acts. A
// row holds all the model takes from an act: the exercise, the step, the
// result, what was typed, the help shown and whether it put a slip right.

// The act a row records, as far as the model reads it; none for a quit, or
// for a row whose exercise is no pair of factors.
[[nodiscard]] std::optional<tutor::Act> ActOfEntry(const RecordEntry& entry);

// The model of the learner (by LearnerKey) from every row of the record
// that names them; an empty model where the record cannot be read.
[[nodiscard]] tutor::LearnerModel RebuildModel(QIODevice& record, const QString& learner);
[[nodiscard]] tutor::LearnerModel RebuildModelFrom(const QString& path, const QString& learner);

// What a learner should practise, as the summary tells a teacher: each bug
// the model believes, in words, with the answers that show it, and the
// facts not yet mastered; a line each, none when there is nothing to say.
// A short account, as a table's cell gives, names fewer of each.
inline constexpr std::size_t BugsNamed = 16;
inline constexpr qsizetype FactsNamed = 8;
[[nodiscard]] QStringList ToPractise(const tutor::LearnerModel& model,
                                     std::size_t bugsNamed = BugsNamed,
                                     qsizetype factsNamed = FactsNamed);

// The same in fewer words, as a table's cell has room for: each bug the
// model believes that is no one fact, in words, without its answers; and the
// facts to practise, each once, those a bug always gets wrong first, then
// those not yet mastered.
struct BriefPractice {
    QStringList bugs;
    QStringList facts;
};
[[nodiscard]] BriefPractice BriefToPractise(const tutor::LearnerModel& model, std::size_t bugsNamed,
                                            qsizetype factsNamed);

// The learner's "To practise" part of the summary, indented under their
// last day; empty where there is nothing to practise.
[[nodiscard]] QString ToPractisePart(const tutor::LearnerModel& model);

}  // namespace wexo4
