#pragma once

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "tutor/LearnerModel.h"

namespace wexo4 {

// What a class's records tell of each learner, counted for the report: the
// numbers only, in no language. Learners are merged across records by the
// name a person would read as the same (LearnerKey); an exercise runs from
// the row that poses it to the digit that finishes it, and is abandoned when
// another is posed, the program quits or the record ends first.
//
// A step is right at the first try when its box and digit came with no
// wrong act and no hint. Time practised is the time between a learner's
// acts within an exercise, leaving out any pause longer than PauseLimit, so
// that a window left open does not count as practice.

inline constexpr qint64 PauseLimitSeconds = 5 * 60;

// Right at the first try out of the steps worked.
struct FirstTries {
    int steps = 0;
    int right = 0;
    void Add(const FirstTries& other) {
        steps += other.steps;
        right += other.right;
    }
};

// A times-table fact, the smaller factor first: 7 x 8 is {7, 8}.
struct FactKey {
    int low = 0;
    int high = 0;
    auto operator<=>(const FactKey&) const = default;
};

struct ExerciseProgress {
    QString exercise;  // as the record names it: 295x23
    QDateTime start;
    bool finished = false;
    qint64 seconds = 0;  // practised, pauses left out
    std::optional<int> rung;
    FirstTries firstTries;
    int wrongBoxes = 0;
    int wrongDigits = 0;
    std::map<QString, int> mistakes;  // the named kinds' keys, by the answers showing them
    int hints = 0;
};

struct DayProgress {
    QDate date;
    int finished = 0;
    int abandoned = 0;
    qint64 seconds = 0;
    std::optional<int> rung;  // the highest level worked that day
    FirstTries firstTries;
};

// How often a mistake kind or a fact went wrong, and when last.
struct Repeated {
    int answers = 0;
    int recentAnswers = 0;  // in this week and the last
    QDate last;
};

// The days a report counts, both included, as local dates; an end left
// open is an invalid date. Rows after the last day count for nothing; rows
// before the first make the level the learner had reached, the learner
// model and the day last seen, and count toward nothing else.
struct Period {
    QDate first;
    QDate last;
    [[nodiscard]] bool IsOpen() const { return !first.isValid() && !last.isValid(); }
};

// The exercises of a learner kept for the report: the last ones only.
inline constexpr std::size_t ExercisesKept = 10;

struct LearnerProgress {
    QString name;  // as last written in a record; empty for a learner recorded without one
    std::vector<DayProgress> days;            // by date
    std::vector<ExerciseProgress> exercises;  // the last ExercisesKept, by start
    std::optional<int> firstRung;             // the level of the first exercise that had one
    std::map<QString, Repeated> mistakes;     // by kind key; "unclear" is no kind and is left out
    std::map<FactKey, Repeated> facts;        // times-table slips, by fact
    QDateTime lastSeen;                       // the last row up to the period's end
    std::optional<int> levelBefore;           // the highest level reached before the period
    FirstTries thisWeek;
    FirstTries lastWeek;
    // The learner model made again from every row of the learner up to the
    // period's end, in the order read: the bugs it believes and the facts
    // not yet mastered.
    tutor::LearnerModel model;

    [[nodiscard]] int Finished() const;
    [[nodiscard]] qint64 Seconds() const;
    [[nodiscard]] std::optional<int> FirstRung() const { return firstRung; }
    // The level at the period's start: the one reached before it, else the
    // level of the first exercise in it.
    [[nodiscard]] std::optional<int> StartRung() const {
        return levelBefore ? levelBefore : firstRung;
    }
    // The highest level reached by the period's end, before it included.
    [[nodiscard]] std::optional<int> TopRung() const;
    [[nodiscard]] bool PractisedThisWeek() const { return thisWeek.steps > 0; }
};

// A row of a record the report could not read: the record's name and the line.
struct UnreadableRow {
    QString record;
    qint64 line = 0;
};

// A record to read, as a stream from where the device stands.
struct RecordText {
    QString name;  // shown on the page: the file's name
    QIODevice* device = nullptr;
};

struct ClassProgress {
    // Every learner with a row up to the period's end, those with none in
    // the period too. Sorted so that the learners who need help come first:
    // the lowest share of steps right at the first try this week first; then
    // those who have not practised this week, the longest unseen first; ties
    // by name.
    std::vector<LearnerProgress> learners;
    QList<UnreadableRow> unreadable;  // the first twenty
    qint64 unreadableCount = 0;
    // Rows, all readable, that found no room: those of the learners, days
    // and exercises after the report was full.
    qint64 leftOut = 0;
    QDate first;  // the first and the last day with a row in the period, invalid for none
    QDate last;
    QDate thisWeek;  // the first day of the week that holds `today`
    Period period;   // as asked
};

// Reads the records as streams, in bounded memory whatever they hold: a
// large school's records of years fit, and past that the rows of further
// learners, days and exercises are counted in `leftOut`. One that holds no record
// of this program adds nothing, and is left to the caller to refuse. The
// weeks are the locale's: they start on its first day of the week; "this
// week" holds `today`, which for a period that ends before today is its
// last day.
[[nodiscard]] ClassProgress ReadClassProgress(const QList<RecordText>& records, const QDate& today,
                                              Qt::DayOfWeek firstDayOfWeek,
                                              const Period& period = {});

}  // namespace wexo4
