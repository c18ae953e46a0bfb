#include "record/Report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "language/VisibleText.h"
#include "record/LearnerRecord.h"
#include "record/RecordFile.h"
#include "record/RecordReader.h"
#include "record/RecordSummary.h"
#include "record/SummaryWords.h"

namespace wexo4 {

namespace {

constexpr const char* Context = "wexo4::Report";
constexpr std::size_t KindsToPractise = 2;
constexpr qsizetype FactsToPractise = 3;
constexpr int RepeatsAt = 2;              // answers that make a mistake one that repeats
constexpr std::size_t RowsOfRepeats = 5;  // the rest are listed under the table
constexpr int DaysChartedOneByOne = 21;   // more practised days are charted by week
constexpr int Percent = 100;

QString Tr(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// A text from a record, as the page may hold it.
QString Html(const QString& text) {
    return VisibleText(text).toHtmlEscaped();
}

QString NameOf(const LearnerProgress& learner) {
    //: The report's name for a learner recorded without a name.
    return learner.name.isEmpty() ? Tr(QT_TRANSLATE_NOOP("wexo4::Report", "(no name)"))
                                  : learner.name;
}

int PercentOf(const FirstTries& tries) {
    return static_cast<int>(std::lround(static_cast<double>(tries.right) * Percent / tries.steps));
}

// What the page's numbers look like.
class Forms {
public:
    explicit Forms(const QLocale& locale) : locale_(locale) {}

    [[nodiscard]] QString Number(qint64 number) const { return locale_.toString(number); }

    [[nodiscard]] QString PercentText(int percent) const {
        //: A share in percent, as the language writes it: "78 %" in German.
        return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "%1%")).arg(Number(percent));
    }

    [[nodiscard]] QString Share(const FirstTries& tries) const {
        if (tries.steps == 0) {
            //: In the column of steps right first time: no step was
            //: worked that week.
            return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "none worked"));
        }
        //: Steps right first time: %1 the share in percent, %2 the
        //: steps worked, such as "78% of 120".
        return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "%1 of %2"))
            .arg(PercentText(PercentOf(tries)), Number(tries.steps));
    }

    [[nodiscard]] QString Date(const QDate& date) const {
        return locale_.toString(date, QLocale::ShortFormat);
    }
    [[nodiscard]] QString LongDate(const QDate& date) const {
        return locale_.toString(date, QLocale::LongFormat);
    }
    [[nodiscard]] QString Moment(const QDateTime& time) const {
        return Date(time.date()) + ' ' + locale_.toString(time.time(), QLocale::ShortFormat);
    }

    // 295x23 as the page writes it: 295 × 23, the numbers in the locale's digits.
    [[nodiscard]] QString Exercise(const QString& exercise) const {
        const QStringList factors = exercise.split('x');
        bool topOk = false;
        bool byOk = false;
        const int top = factors.value(0).toInt(&topOk);
        const int by = factors.value(1).toInt(&byOk);
        if (factors.size() != 2 || !topOk || !byOk) {
            return Html(exercise);
        }
        return locale_.toString(top) + QStringLiteral(" × ") + locale_.toString(by);
    }

    [[nodiscard]] QString Fact(const FactKey& fact) const {
        return Number(fact.low) + QStringLiteral(" × ") + Number(fact.high);
    }

    [[nodiscard]] QString Level(const LearnerProgress& learner) const {
        const std::optional<int> top = learner.TopRung();
        if (!top) {
            //: The level reached by a learner who practised by size only.
            return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "no levels"));
        }
        const int first = learner.StartRung().value_or(*top);
        if (first == *top) {
            //: The level reached, %1, the same as at the start of the records
            //: or of the period.
            return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "%1, unchanged")).arg(Number(*top));
        }
        //: The level reached, %1, and the level at the start of the records
        //: or of the period, %2.
        return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "%1 (from %2)"))
            .arg(Number(*top), Number(first));
    }

private:
    QLocale locale_;
};

QString Cell(const QString& text, bool number = false) {
    return number ? QStringLiteral("<td class=\"n\">") + text + QStringLiteral("</td>")
                  : QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

QString HeaderRow(const QList<const char*>& headers) {
    QString row = QStringLiteral("<tr>");
    for (const char* header : headers) {
        row += QStringLiteral("<th scope=\"col\">") + Tr(header) + QStringLiteral("</th>");
    }
    return row + QStringLiteral("</tr>\n");
}

QString Paragraph(const QString& text, const char* kind = nullptr) {
    return (kind != nullptr ? QStringLiteral("<p class=\"%1\">").arg(kind)
                            : QStringLiteral("<p>")) +
           text + QStringLiteral("</p>\n");
}

template <typename Key>
std::vector<std::pair<Key, Repeated>> MostFirst(const std::map<Key, Repeated>& repeated,
                                                bool recent, int atLeast) {
    std::vector<std::pair<Key, Repeated>> sorted;
    for (const auto& [key, times] : repeated) {
        if ((recent ? times.recentAnswers : times.answers) >= atLeast) {
            sorted.emplace_back(key, times);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), [recent](const auto& one, const auto& other) {
        return recent ? one.second.recentAnswers > other.second.recentAnswers
                      : one.second.answers > other.second.answers;
    });
    return sorted;
}

// What a learner should practise: what the learner model believes (the
// mistakes that repeat, the facts not yet mastered); where it has nothing to
// say, the named mistakes that repeated of late and the facts that slipped
// then. The class table says it briefly, so that a row stays short: the
// mistakes in words and the facts by name; a learner's page says how many
// answers show each mistake.
QStringList ToPractiseIn(const LearnerProgress& learner, const Forms& forms, bool brief) {
    QStringList parts;
    QStringList named;
    if (brief) {
        const BriefPractice practice =
            BriefToPractise(learner.model, KindsToPractise, FactsToPractise);
        for (const QString& bug : practice.bugs) {
            parts << Html(bug);
        }
        named = practice.facts;
    } else {
        for (const QString& line : ToPractise(learner.model, KindsToPractise, FactsToPractise)) {
            parts << Html(line);
        }
    }
    if (parts.isEmpty() && named.isEmpty()) {
        const auto kinds = MostFirst(learner.mistakes, true, RepeatsAt);
        for (std::size_t index = 0; index < kinds.size() && index < KindsToPractise; ++index) {
            parts << Html(MistakeKindName(kinds[index].first));
        }
        const auto facts = MostFirst(learner.facts, true, 1);
        for (std::size_t index = 0; index < facts.size() && std::cmp_less(index, FactsToPractise);
             ++index) {
            named << forms.Fact(facts[index].first);
        }
    }
    if (!named.isEmpty()) {
        //: On the class page, what to practise: %1 lists times-table facts, such as "7 × 8, 6 × 9".
        parts << Tr(QT_TRANSLATE_NOOP("wexo4::Report", "the facts %1")).arg(named.join(", "));
    }
    return parts;
}

QString ToPractise(const LearnerProgress& learner, const Forms& forms, bool brief) {
    const QStringList parts = ToPractiseIn(learner, forms, brief);
    //: On the class page, for a learner with no mistake that repeats of late.
    return parts.isEmpty() ? Tr(QT_TRANSLATE_NOOP("wexo4::Report", "nothing stands out"))
                           : parts.join("; ");
}

QString LearnerId(std::size_t index) {
    return QStringLiteral("learner-%1").arg(index + 1);
}

// The class table's columns of numbers, in their order. A learner takes
// two lines of it: the name, then the numbers on the first, what to practise
// on the second, under the numbers, where it has the width of the table;
// so that a class of 30 prints on one page. The second line of the header
// makes the cells' headers ambiguous, so every cell names its own.
struct ClassColumn {
    const char* header;
    QString (*value)(const LearnerProgress& learner, const Forms& forms);
    bool number;
};
constexpr std::array<ClassColumn, 7> ClassColumns{{
    //: A column of the class table: on how many days the learner practised.
    {QT_TRANSLATE_NOOP("wexo4::Report", "Days practised"),
     [](const LearnerProgress& learner, const Forms& forms) {
         return forms.Number(static_cast<qint64>(learner.days.size()));
     },
     true},
    //: A column of the class table: how many exercises the learner finished.
    {QT_TRANSLATE_NOOP("wexo4::Report", "Exercises finished"),
     [](const LearnerProgress& learner, const Forms& forms) {
         return forms.Number(learner.Finished());
     },
     true},
    //: A column of the class table: how long the learner practised, such as 1 h 20 min.
    {QT_TRANSLATE_NOOP("wexo4::Report", "Time practised"),
     [](const LearnerProgress& learner, const Forms& /*forms*/) {
         return Duration(learner.Seconds());
     },
     true},
    //: A column of the class table: the highest level of the ladder reached.
    {QT_TRANSLATE_NOOP("wexo4::Report", "Level reached"),
     [](const LearnerProgress& learner, const Forms& forms) { return forms.Level(learner); },
     false},
    //: A column: the steps right first time this week.
    {QT_TRANSLATE_NOOP("wexo4::Report", "Right first time, this week"),
     [](const LearnerProgress& learner, const Forms& forms) {
         return forms.Share(learner.thisWeek);
     },
     false},
    //: A column: the steps right first time the week before.
    {QT_TRANSLATE_NOOP("wexo4::Report", "Last week"),
     [](const LearnerProgress& learner, const Forms& forms) {
         return forms.Share(learner.lastWeek);
     },
     false},
    {QT_TRANSLATE_NOOP("wexo4::Report", "Last seen"),
     [](const LearnerProgress& learner, const Forms& forms) {
         return forms.Date(learner.lastSeen.date());
     },
     true},
}};

QString ColumnId(std::size_t column) {
    return QStringLiteral("class-column-%1").arg(column + 1);
}

QString ClassRows(const LearnerProgress& learner, std::size_t index, const Forms& forms) {
    const QString row = LearnerId(index) + QStringLiteral("-row");
    QString rows = QStringLiteral(
                       "<tbody>\n<tr><th scope=\"row\" rowspan=\"2\" id=\"%1\">"
                       "<a href=\"#%2\">%3</a></th>")
                       .arg(row, LearnerId(index), Html(NameOf(learner)));
    for (std::size_t column = 0; column < ClassColumns.size(); ++column) {
        rows += QStringLiteral("<td%1 headers=\"%2 %3\">%4</td>")
                    .arg(ClassColumns[column].number ? QStringLiteral(" class=\"n\"") : QString(),
                         ColumnId(column), row, ClassColumns[column].value(learner, forms));
    }
    return rows + QStringLiteral(
                      "</tr>\n<tr><td class=\"p\" colspan=\"%1\" headers=\"class-practise "
                      "%2\">%3</td></tr>\n</tbody>\n")
                      .arg(ClassColumns.size())
                      .arg(row, ToPractise(learner, forms, true));
}

QString ClassTable(const ClassProgress& progress, const Forms& forms) {
    //: A column of the class table: the learner's name.
    QString table = QStringLiteral(
                        "<table class=\"class\">\n<thead>\n<tr><th scope=\"col\" "
                        "rowspan=\"2\">%1</th>")
                        .arg(Tr(QT_TRANSLATE_NOOP("wexo4::Report", "Learner")));
    for (std::size_t column = 0; column < ClassColumns.size(); ++column) {
        table += QStringLiteral("<th scope=\"col\" id=\"%1\">%2</th>")
                     .arg(ColumnId(column), Tr(ClassColumns[column].header));
    }
    table += QStringLiteral(
                 "</tr>\n<tr><th id=\"class-practise\" colspan=\"%1\">%2</th></tr>\n"
                 "</thead>\n")
                 .arg(ClassColumns.size())
                 //: A column of the class table: what the learner should practise next, in words.
                 .arg(Tr(QT_TRANSLATE_NOOP("wexo4::Report", "To practise")));
    for (std::size_t index = 0; index < progress.learners.size(); ++index) {
        table += ClassRows(progress.learners[index], index, forms);
    }
    return table + QStringLiteral("</table>\n");
}

// The rows left out, all readable, and the rows that could not be read.
QString Unreadable(const ClassProgress& progress, const Forms& forms) {
    //: Under the class table: %1 how many rows of the records, all
    //: readable, found no room in the report, which holds a large school's
    //: records of years: those of the learners, days and exercises after it
    //: was full.
    QString leftOut =
        progress.leftOut == 0
            ? QString()
            : Paragraph(Tr(QT_TRANSLATE_NOOP("wexo4::Report",
                                             "Rows not in the report, as it was full: %1."))
                            .arg(forms.Number(progress.leftOut)));
    if (progress.unreadableCount == 0) {
        return leftOut;
    }
    QStringList rows;
    for (const UnreadableRow& row : progress.unreadable) {
        //: Where a row that could not be read is: %1 the record's file, %2 its line.
        rows << Tr(QT_TRANSLATE_NOOP("wexo4::Report", "%1, line %2"))
                    .arg(Html(row.record), forms.Number(row.line));
    }
    if (progress.unreadableCount > progress.unreadable.size()) {
        rows << QStringLiteral("…");
    }
    //: Under the class table: %1 how many rows of the records could not be
    //: read and were left out, %2 where they are.
    return leftOut +
           Paragraph(Tr(QT_TRANSLATE_NOOP("wexo4::Report",
                                          "Rows that could not be read, left out: %1 (%2)."))
                         .arg(forms.Number(progress.unreadableCount), rows.join("; ")));
}

QString NoPractice() {
    //: Instead of the charts and tables of a learner's page, or of the class
    //: table, where no exercise was worked in the period the report counts.
    return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "No exercise worked in this period."));
}

// Under the title: the records read, the days they hold or the period
// chosen, and when the page was made.
QString Provenance(const ClassProgress& progress, const ReportPage& page, const Forms& forms,
                   const QString& records) {
    if (progress.period.IsOpen()) {
        //: Under the report's title: %1 the records read, %2 and %3 the first
        //: and the last day they hold, %4 when the report was made.
        return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "From %1, practice from %2 to %3. Made %4."))
            .arg(records, forms.LongDate(progress.first), forms.LongDate(progress.last),
                 forms.Moment(page.made));
    }
    const QDate first = progress.period.first.isValid() ? progress.period.first : progress.first;
    const QDate last = progress.period.last.isValid() ? progress.period.last : page.made.date();
    if (!first.isValid()) {
        //: Under the report's title, for a period chosen with --until alone
        //: and no practice in it: %1 the records read, %2 the period's last
        //: day, %3 when the report was made.
        return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "From %1, the period up to %2. Made %3."))
            .arg(records, forms.LongDate(last), forms.Moment(page.made));
    }
    //: Under the report's title, for a period chosen with --since or
    //: --until: %1 the records read, %2 and %3 the period's first and last
    //: day, both counted, %4 when the report was made.
    return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "From %1, the period from %2 to %3. Made %4."))
        .arg(records, forms.LongDate(first), forms.LongDate(last), forms.Moment(page.made));
}

QString ClassSection(const ClassProgress& progress, const ReportPage& page, const Forms& forms,
                     const QString& title) {
    QStringList records;
    for (const QString& record : page.records) {
        records << Html(record);
    }
    QString section = QStringLiteral("<section id=\"class\" class=\"page\">\n<h1>") + title +
                      QStringLiteral("</h1>\n");
    section += Paragraph(Provenance(progress, page, forms, records.join(", ")), "made");
    if (progress.learners.empty()) {
        //: The report of records that hold no practice yet.
        const char* none = QT_TRANSLATE_NOOP("wexo4::Report", "The records hold no practice yet.");
        return section + Paragraph(progress.period.IsOpen() ? Tr(none) : NoPractice()) +
               Unreadable(progress, forms) + QStringLiteral("</section>\n");
    }
    section += QStringLiteral("<h2>") +
               //: The heading of the class table on the teacher's report.
               Tr(QT_TRANSLATE_NOOP("wexo4::Report", "The class at a glance")) +
               QStringLiteral("</h2>\n");
    //: How the class table is sorted, said above it.
    section += Paragraph(
        Tr(QT_TRANSLATE_NOOP(
            "wexo4::Report",
            "Who needs help most comes first: the lowest share of steps right first time "
            "this week first, then those who have not practised this week, the longest unseen "
            "first.")),
        "rule");
    section += ClassTable(progress, forms);
    //: The words of the class table, said under it; %1 the first day of this week.
    section += Paragraph(
        Tr(QT_TRANSLATE_NOOP(
               "wexo4::Report",
               "A step is right first time when its box and its digit came with no wrong "
               "choice and no hint. This week began on %1. Time practised counts the time between "
               "acts, leaving out pauses longer than five minutes. To practise: the mistakes that "
               "two or more answers showed this week and last week, and the times-table facts "
               "that slipped then."))
            .arg(forms.LongDate(progress.thisWeek)),
        "rule");
    return section + Unreadable(progress, forms) + QStringLiteral("</section>\n");
}

// The charts: small SVG drawn in black and grey on white, so that they
// print in black and white, with a title and the numbers as text for a
// screen reader.
namespace chart {

constexpr int Width = 640;
constexpr int Height = 180;
constexpr int Left = 62;  // room for "100 %" left of the axis
constexpr int Right = 16;
constexpr int Top = 14;
constexpr int Bottom = 34;
constexpr int PlotWidth = Width - Left - Right;
constexpr int PlotHeight = Height - Top - Bottom;
constexpr int TopLevel = 10;

struct Point {
    QString label;  // under the axis
    double value = 0;
    QString said;  // what the point is, in words
};

QString Open(const QString& id, const QString& title, const QStringList& said) {
    return QStringLiteral(
               "<svg id=\"%3\" viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%4: %5\" "
               "xmlns=\"http://www.w3.org/2000/svg\"><title>%4</title>")
        .arg(Width)
        .arg(Height)
        .arg(id, title, said.join("; "));
}

// A coordinate, to the pixel: the charts are drawn on a grid of 640 by 200.
QString At(double value) {
    return QString::number(std::lround(value));
}

QString Text(double x, double y, const QString& text, const char* anchor) {
    return QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\">%4</text>")
        .arg(At(x), At(y), anchor, text);
}

// "M62 166H624": a line across the plot at y, as a piece of a path.
QString Across(double y) {
    return QStringLiteral("M%1 %2H%3").arg(Left).arg(At(y)).arg(Width - Right);
}

// The grid lines, in one path, and their labels, from `bottom` up to `top`.
QString Scale(const std::vector<std::pair<double, QString>>& ticks, double top, double bottom) {
    QString grid;
    QString labels;
    for (const auto& [value, label] : ticks) {
        const double y = Top + PlotHeight * (top - value) / (top - bottom);
        grid += Across(y);
        if (!label.isEmpty()) {
            labels += Text(Left - 6, y + 4, label, "end");
        }
    }
    return QStringLiteral("<path class=\"grid\" d=\"%1\"/>").arg(grid) + labels;
}

double XOf(std::size_t index, std::size_t count, bool bars) {
    const double slot = static_cast<double>(PlotWidth) / static_cast<double>(count);
    return bars ? Left + slot * static_cast<double>(index)
                : Left + slot * (static_cast<double>(index) + 0.5);
}

// Labels under the axis: every one when few, else as many as fit, the last
// always, and none so near it that the two would run into each other.
QString AxisLabels(const std::vector<Point>& points) {
    constexpr int LabelsThatFit = 7;
    const std::size_t every =
        std::max<std::size_t>(1, (points.size() + LabelsThatFit - 1) / LabelsThatFit);
    QString labels;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const bool last = index + 1 == points.size();
        if (last || (index % every == 0 && index + every < points.size())) {
            labels += Text(XOf(index, points.size(), false), Height - Bottom + 18,
                           points[index].label, "middle");
        }
    }
    return labels;
}

QStringList Said(const std::vector<Point>& points) {
    QStringList said;
    for (const Point& point : points) {
        said << point.said;
    }
    return said;
}

QString Levels(const QString& id, const QString& title, const std::vector<Point>& points,
               const Forms& forms) {
    QString svg = Open(id, title, Said(points));
    std::vector<std::pair<double, QString>> ticks;
    for (int level = 1; level <= TopLevel; ++level) {
        ticks.emplace_back(level,
                           level % 3 == 1 || level == TopLevel ? forms.Number(level) : QString());
    }
    svg += Scale(ticks, TopLevel, 1);
    QString line;
    QString marks;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const double x = XOf(index, points.size(), false);
        const double y = Top + PlotHeight * (TopLevel - points[index].value) / (TopLevel - 1);
        line += At(x) + ',' + At(y) + ' ';
        marks += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"4\"/>").arg(At(x), At(y));
    }
    svg += QStringLiteral("<polyline class=\"line\" points=\"%1\"/>").arg(line.trimmed()) + marks;
    return svg + AxisLabels(points) + QStringLiteral("</svg>\n");
}

QString Shares(const QString& id, const QString& title, const std::vector<Point>& points,
               const Forms& forms) {
    constexpr int Tick = 25;
    QString svg = Open(id, title, Said(points));
    std::vector<std::pair<double, QString>> ticks;
    for (int share = 0; share <= Percent; share += Tick) {
        ticks.emplace_back(share, share % (2 * Tick) == 0 ? forms.PercentText(share) : QString());
    }
    svg += Scale(ticks, Percent, 0);
    const double slot = static_cast<double>(PlotWidth) / static_cast<double>(points.size());
    const double barWidth = std::max(2.0, slot * 0.6);
    QString bars;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const double height = PlotHeight * points[index].value / Percent;
        const double x = XOf(index, points.size(), true) + (slot - barWidth) / 2;
        bars += QStringLiteral("M%1 %2h%3v%4h-%3z")
                    .arg(At(x), At(Top + PlotHeight - height), At(barWidth), At(height));
    }
    return svg + QStringLiteral("<path class=\"bar\" d=\"%1\"/>").arg(bars) +
           QStringLiteral("<path class=\"axis\" d=\"%1\"/>").arg(Across(Top + PlotHeight)) +
           AxisLabels(points) + QStringLiteral("</svg>\n");
}

}  // namespace chart

QString Heading(const char* text) {
    return QStringLiteral("<h3>") + Tr(text) + QStringLiteral("</h3>\n");
}

QString LevelChart(const LearnerProgress& learner, std::size_t index, const Forms& forms) {
    std::vector<chart::Point> points;
    for (const DayProgress& day : learner.days) {
        if (day.rung) {
            //: A point of the chart of levels, for a screen reader: %1 the day, %2 the level.
            points.push_back({forms.Date(day.date), static_cast<double>(*day.rung),
                              Tr(QT_TRANSLATE_NOOP("wexo4::Report", "%1: level %2"))
                                  .arg(forms.Date(day.date), forms.Number(*day.rung))});
        }
    }
    //: The heading, and the title, of a chart of a learner's level on each day practised.
    const char* title = QT_TRANSLATE_NOOP("wexo4::Report", "Level over the days");
    if (points.empty()) {
        //: Instead of the chart of levels, for a learner who practised by size only.
        return Heading(title) +
               Paragraph(Tr(QT_TRANSLATE_NOOP("wexo4::Report", "No practice by levels yet.")));
    }
    return Heading(title) + chart::Levels(LearnerId(index) + "-levels", Tr(title), points, forms);
}

QString FirstTryChart(const LearnerProgress& learner, std::size_t index, const Forms& forms,
                      Qt::DayOfWeek firstDay) {
    const bool byWeek = learner.days.size() > DaysChartedOneByOne;
    std::vector<std::pair<QDate, FirstTries>> periods;
    for (const DayProgress& day : learner.days) {
        const QDate start =
            byWeek ? day.date.addDays(-((day.date.dayOfWeek() - firstDay + 7) % 7)) : day.date;
        if (periods.empty() || periods.back().first != start) {
            periods.emplace_back(start, FirstTries{});
        }
        periods.back().second.Add(day.firstTries);
    }
    std::vector<chart::Point> points;
    for (const auto& [start, tries] : periods) {
        const int share = tries.steps > 0 ? PercentOf(tries) : 0;
        //: A bar of the chart of steps right first time, for a screen
        //: reader: %1 the day or the week's first day, %2 the share and steps.
        points.push_back({forms.Date(start), static_cast<double>(share),
                          Tr(QT_TRANSLATE_NOOP("wexo4::Report", "%1: %2"))
                              .arg(forms.Date(start), forms.Share(tries))});
    }
    //: The heading, and the title, of a bar chart: the share of steps right
    //: first time in each week.
    const char* weekly = QT_TRANSLATE_NOOP("wexo4::Report", "Steps right first time, by week");
    //: The heading, and the title, of a bar chart: the share of steps right
    //: first time on each day practised.
    const char* daily = QT_TRANSLATE_NOOP("wexo4::Report", "Steps right first time, by day");
    const char* title = byWeek ? weekly : daily;
    return Heading(title) +
           chart::Shares(LearnerId(index) + "-first-try", Tr(title), points, forms);
}

template <typename Key>
QString RepeatsTable(const std::map<Key, Repeated>& repeated, int atLeast, const char* first,
                     const char* none, const Forms& forms,
                     QString (*named)(const Key&, const Forms&)) {
    const auto sorted = MostFirst(repeated, false, atLeast);
    if (sorted.empty()) {
        return Paragraph(Tr(none));
    }
    QString table = QStringLiteral("<table class=\"repeats\">\n<thead>") +
                    HeaderRow({first,
                               //: A column: how many answers showed the mistake.
                               QT_TRANSLATE_NOOP("wexo4::Report", "Answers"),
                               //: A column: the last day the mistake was seen.
                               QT_TRANSLATE_NOOP("wexo4::Report", "Last seen")}) +
                    QStringLiteral("</thead>\n<tbody>\n");
    QStringList others;
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        const auto& [key, times] = sorted[index];
        if (index >= RowsOfRepeats) {
            others << named(key, forms);
            continue;
        }
        table += QStringLiteral("<tr>") + Cell(named(key, forms)) +
                 Cell(forms.Number(times.answers), true) + Cell(forms.Date(times.last), true) +
                 QStringLiteral("</tr>\n");
    }
    table += QStringLiteral("</tbody>\n</table>\n");
    if (!others.isEmpty()) {
        //: Under the table of the mistakes or the facts that repeat most: %1
        //: lists the others, less often seen, so that the page stays one page.
        table += Paragraph(
            Tr(QT_TRANSLATE_NOOP("wexo4::Report", "Less often: %1.")).arg(others.join(", ")));
    }
    return table;
}

QString KindNamed(const QString& key, const Forms& /*forms*/) {
    return Html(MistakeKindName(key));
}

QString FactNamed(const FactKey& fact, const Forms& forms) {
    return forms.Fact(fact);
}

QString ExerciseRow(const ExerciseProgress& exercise, const Forms& forms) {
    QStringList mistakes;
    for (const auto& [key, answers] : exercise.mistakes) {
        // A count only where the mistake came more than once.
        mistakes << Html(MistakeKindName(key)) +
                        (answers > 1 ? QStringLiteral(" (") + forms.Number(answers) + ')'
                                     : QString());
    }
    //: Whether an exercise was finished: it was.
    const char* finished = QT_TRANSLATE_NOOP("wexo4::Report", "finished");
    //: Whether an exercise was finished: it was left unfinished.
    const char* unfinished = QT_TRANSLATE_NOOP("wexo4::Report", "left unfinished");
    return QStringLiteral("<tr>") + Cell(forms.Moment(exercise.start), true) +
           Cell(forms.Exercise(exercise.exercise), true) +
           Cell(Tr(exercise.finished ? finished : unfinished)) +
           Cell(Duration(exercise.seconds), true) + Cell(forms.Share(exercise.firstTries)) +
           Cell(forms.Number(exercise.wrongBoxes), true) +
           Cell(forms.Number(exercise.wrongDigits), true) + QStringLiteral("<td class=\"m\">") +
           mistakes.join(", ") + QStringLiteral("</td>") +
           Cell(forms.Number(exercise.hints), true) + QStringLiteral("</tr>\n");
}

QString LastExercises(const LearnerProgress& learner, const Forms& forms) {
    //: The heading of the table of a learner's last ten exercises.
    QString table =
        Heading(QT_TRANSLATE_NOOP("wexo4::Report", "The last ten exercises")) +
        QStringLiteral("<table class=\"exercises\">\n<thead>") +
        HeaderRow({
            //: A column of the last exercises: when the exercise started.
            QT_TRANSLATE_NOOP("wexo4::Report", "Started"),
            //: A column of the last exercises: the exercise, such as 295 × 23.
            QT_TRANSLATE_NOOP("wexo4::Report", "Exercise"),
            //: A column: whether the exercise was finished.
            QT_TRANSLATE_NOOP("wexo4::Report", "Result"),
            //: A column of the last exercises: how long the exercise took.
            QT_TRANSLATE_NOOP("wexo4::Report", "Time taken"),
            //: A column of the last exercises: the steps right first time.
            QT_TRANSLATE_NOOP("wexo4::Report", "Right first time"),
            //: A column of the last exercises: how many boxes were chosen out of turn.
            QT_TRANSLATE_NOOP("wexo4::Report", "Wrong boxes"),
            //: A column of the last exercises: how many wrong digits were typed.
            QT_TRANSLATE_NOOP("wexo4::Report", "Wrong digits"),
            //: A column of the last exercises: the mistakes the program named, in words.
            QT_TRANSLATE_NOOP("wexo4::Report", "Mistakes named"),
            //: A column of the last exercises: how many hints were asked for.
            QT_TRANSLATE_NOOP("wexo4::Report", "Hints"),
        }) +
        QStringLiteral("</thead>\n<tbody>\n");
    const std::size_t shown = std::min<std::size_t>(learner.exercises.size(), ExercisesKept);
    for (std::size_t index = learner.exercises.size() - shown; index < learner.exercises.size();
         ++index) {
        table += ExerciseRow(learner.exercises[index], forms);
    }
    return table + QStringLiteral("</tbody>\n</table>\n");
}

QString BackToTheClass() {
    //: A link at the end of a learner's page, shown on screen only.
    return QStringLiteral("<p class=\"screen\"><a href=\"#class\">%1</a></p>\n")
        .arg(Tr(QT_TRANSLATE_NOOP("wexo4::Report", "Back to the class")));
}

QString LearnerSection(const LearnerProgress& learner, std::size_t index, const Forms& forms,
                       Qt::DayOfWeek firstDay) {
    int abandoned = 0;
    for (const DayProgress& day : learner.days) {
        abandoned += day.abandoned;
    }
    QString section = QStringLiteral("<section id=\"%1\" class=\"page learner\">\n<h2>%2</h2>\n")
                          .arg(LearnerId(index), Html(NameOf(learner)));
    //: A learner's page, under the name: %1 days practised, %2 exercises
    //: finished, %3 left unfinished, %4 the time practised, %5 the level
    //: reached (and where it started), %6 the last day seen.
    section += Paragraph(
        Tr(QT_TRANSLATE_NOOP("wexo4::Report",
                             "Days practised: %1. Exercises finished: %2, left unfinished: %3. "
                             "Time practised: %4. Level reached: %5. Last seen: %6."))
            .arg(forms.Number(static_cast<qint64>(learner.days.size())),
                 forms.Number(learner.Finished()), forms.Number(abandoned),
                 Duration(learner.Seconds()), forms.Level(learner),
                 forms.LongDate(learner.lastSeen.date())));
    //: A learner's page, under the numbers: %1 what the learner should
    //: practise, in words, as the class table says it.
    section += Paragraph(Tr(QT_TRANSLATE_NOOP("wexo4::Report", "To practise: %1."))
                             .arg(ToPractise(learner, forms, false)));
    if (learner.days.empty()) {
        return section + Paragraph(NoPractice()) + BackToTheClass() +
               QStringLiteral("</section>\n");
    }
    // The two charts side by side where the page is wide enough, as printed.
    section += QStringLiteral("<div class=\"charts\">\n<div class=\"chart\">\n") +
               LevelChart(learner, index, forms) +
               QStringLiteral("</div>\n<div class=\"chart\">\n") +
               FirstTryChart(learner, index, forms, firstDay) + QStringLiteral("</div>\n</div>\n");
    //: The heading of the table of a learner's mistakes that two or more answers showed.
    // The mistakes and the facts side by side too, where there is room.
    section += QStringLiteral("<div class=\"charts\">\n<div class=\"chart\">\n") +
               Heading(QT_TRANSLATE_NOOP("wexo4::Report", "Mistakes that repeat")) +
               RepeatsTable<QString>(
                   //: A column: a kind of mistake, in words.
                   learner.mistakes, RepeatsAt, QT_TRANSLATE_NOOP("wexo4::Report", "Mistake"),
                   //: Instead of the table of mistakes that repeat.
                   QT_TRANSLATE_NOOP("wexo4::Report", "No mistake repeats."), forms, &KindNamed);
    section +=
        QStringLiteral("</div>\n<div class=\"chart\">\n") +
        //: The heading of the table of the times-table facts a learner slipped in.
        Heading(QT_TRANSLATE_NOOP("wexo4::Report", "Facts to practise")) +
        RepeatsTable<FactKey>(learner.facts, 1,
                              //: A column: a times-table fact, such as 7 × 8.
                              QT_TRANSLATE_NOOP("wexo4::Report", "Fact"),
                              //: Instead of the table of facts to practise.
                              QT_TRANSLATE_NOOP("wexo4::Report", "No times-table fact slipped."),
                              forms, &FactNamed) +
        QStringLiteral("</div>\n</div>\n");
    section += LastExercises(learner, forms);
    return section + BackToTheClass() + QStringLiteral("</section>\n");
}

// Black on white, lines and greys that print in black and white; tables
// that wrap their words rather than grow past the page; each learner on a
// page of their own when printed, on A4 and Letter alike. Printed, the class
// table of 30 learners with long names and much to practise fits its page:
// two lines a learner at 8.5 pt, the names in the plain weight, the narrow
// margins of a page that holds much; a longer class goes on over the next
// page under its header again.
constexpr const char* Style =
    "html{color:#000;background:#fff}"
    "body{font:12pt/1.4 sans-serif;margin:1em auto;max-width:62em;padding:0 1em}"
    "h1{font-size:1.7em;margin:0 0 .3em}h2{font-size:1.4em;margin:.6em 0 .3em}"
    "h3{font-size:1.1em;margin:1.1em 0 .3em}"
    "table{border-collapse:collapse;width:100%;margin:.3em 0 .8em}"
    "th,td{border:1px solid #444;padding:.2em .4em;text-align:left;vertical-align:top;"
    "overflow-wrap:anywhere}"
    "thead th{background:#e6e6e6}tbody th{font-weight:bold;min-width:8em}"
    "table.exercises td{white-space:nowrap}table.exercises td.m{white-space:normal}"
    "thead th{overflow-wrap:normal}td.n{text-align:right;white-space:nowrap;overflow-wrap:normal}"
    "tr,table.class tbody{break-inside:avoid}thead{display:table-header-group}"
    "table.class tbody td{border-bottom:0}table.class td.p{border-top:0}"
    ".rule,.made{font-size:.92em}"
    "a{color:#00c}"
    "svg{display:block;width:100%;height:auto}"
    ".charts{display:flex;flex-wrap:wrap;gap:0 2em}.chart{flex:1 1 20em;min-width:0;max-width:40em}"
    "svg text{font:16px sans-serif;fill:#000}"
    "svg .grid{stroke:#bbb;stroke-width:1}svg .axis{stroke:#000;stroke-width:1.5}"
    "svg .line{fill:none;stroke:#000;stroke-width:2.5}svg circle{fill:#000}"
    "svg .bar{fill:#777;stroke:#000;stroke-width:1}"
    "@page{margin:7mm 10mm}"
    "@media print{body{font-size:9pt;line-height:1.25;margin:0;max-width:none;padding:0}"
    "h1{font-size:12pt;margin:0}h2{font-size:10pt;margin:.2em 0 0}"
    "section.learner h2{font-size:12pt}h3{font-size:9.5pt;margin:.7em 0 .2em}"
    ".rule,.made{font-size:8.5pt;line-height:1.2;margin:.1em 0}th,td{padding:.1em .3em}"
    "table.class{font-size:8.5pt;line-height:1.08;margin:.15em 0}"
    "table.class th,table.class td{padding:0 .25em}"
    "table.class th{font-weight:normal;overflow-wrap:anywhere}table.class thead "
    "th{line-height:1.05}"
    "table.class td{white-space:nowrap;overflow-wrap:normal}"
    "table.class td.p{white-space:normal;overflow-wrap:anywhere}"
    "table.class tbody th{min-width:0;overflow-wrap:anywhere}"
    "table.class thead th[rowspan]{width:26%}#class-column-1,#class-column-2{width:8.5%}"
    "#class-column-5{width:13%}"
    "table.exercises{font-size:8.5pt}"
    "section.learner{break-before:page}a{color:#000;text-decoration:none}"
    ".screen{display:none}.chart{flex-basis:8cm}}";

}  // namespace

QString ReportHtml(const ClassProgress& progress, const ReportPage& page) {
    const Forms forms(page.locale);
    const Qt::DayOfWeek firstDay = page.locale.firstDayOfWeek();
    //: The title of the teacher's report, and its heading.
    const QString title = Tr(QT_TRANSLATE_NOOP("wexo4::Report", "Progress report"));
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src "
                       "'none'; style-src 'unsafe-inline'\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n")
                       .arg(page.language, title, QString::fromLatin1(Style));
    html += ClassSection(progress, page, forms, title);
    for (std::size_t index = 0; index < progress.learners.size(); ++index) {
        html += LearnerSection(progress.learners[index], index, forms, firstDay);
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

namespace {

QString CannotRead(const QString& path, const QString& reason) {
    //: Printed for --report when a record cannot be read; %1 is its file,
    //: %2 the system's reason.
    return Tr(QT_TRANSLATE_NOOP("wexo4::Report", "wexo4: cannot read %1: %2"))
        .arg(VisibleText(QDir::toNativeSeparators(path)), reason);
}

// Adds the record in the file, opened and at its start, or says why it is
// none: a file named is refused, one found in a folder only left out.
QString AddRecord(ReportRecords& records, const QString& path, bool named) {
    RecordSource source = OpenRecordToRead(path);
    if (!source.file) {
        return named ? CannotRead(path, source.failure) : QString();
    }
    if (RecordReader(*source.file).Version() == 0 || !source.file->seek(0)) {
        //: Printed for --report when a file named holds something else; %1 is the file.
        return named ? Tr(QT_TRANSLATE_NOOP("wexo4::Report",
                                            "wexo4: %1 is not a record of this program"))
                           .arg(VisibleText(QDir::toNativeSeparators(path)))
                     : QString();
    }
    records.names << QFileInfo(path).fileName();
    records.files.push_back(std::move(source.file));
    return {};
}

}  // namespace

ReportRecords ReadReportRecords(const QStringList& inputs) {
    ReportRecords records;
    if (inputs.isEmpty()) {
        const QString path = DefaultRecordPath();
        if (path.isEmpty()) {
            records.failure = NoHomeFolder();
            return records;
        }
        if (!QFileInfo::exists(path)) {
            //: Printed, and shown in a window from the desktop, when there is
            //: no record to report on; %1 is where the record would be.
            records.failure =
                Tr(QT_TRANSLATE_NOOP("wexo4::Report",
                                     "There is no record yet, so there is no progress to show. A "
                                     "record is kept from the first practice with a name "
                                     "(Practise with my name); it will be %1."))
                    .arg(VisibleText(QDir::toNativeSeparators(path)));
            return records;
        }
        records.failure = AddRecord(records, path, true);
        return records;
    }
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (!info.isDir()) {
            records.failure = AddRecord(records, input, true);
        } else {
            const QFileInfoList files = QDir(input).entryInfoList(
                {QStringLiteral("*.csv"), QStringLiteral("*.CSV")}, QDir::Files, QDir::Name);
            for (const QFileInfo& file : files) {
                static_cast<void>(AddRecord(records, file.filePath(), false));
            }
        }
        if (!records.failure.isEmpty()) {
            return records;
        }
    }
    if (records.files.empty()) {
        //: Printed for --report when the folders named hold no record; %1 lists them.
        records.failure = Tr(QT_TRANSLATE_NOOP("wexo4::Report", "wexo4: no record in %1"))
                              .arg(VisibleText(inputs.join(", ")));
    }
    return records;
}

QString DefaultReportPath() {
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache)) {
        cache = QDir::homePath() + QStringLiteral("/.cache");
    }
    return cache + QStringLiteral("/wexo4/report.html");
}

WrittenReport WriteReport(const QStringList& inputs, const QString& output, const QString& language,
                          const Period& period) {
    const ReportRecords records = ReadReportRecords(inputs);
    if (!records.failure.isEmpty()) {
        return {{}, records.failure};
    }
    QList<RecordText> texts;
    for (std::size_t index = 0; index < records.files.size(); ++index) {
        texts.append({records.names[static_cast<qsizetype>(index)], records.files[index].get()});
    }
    const QLocale locale = LocaleForLanguage(language);
    const QDateTime now = QDateTime::currentDateTime();
    // A period that ends after today ends today; "this week" is the week of its last day.
    Period counted = period;
    if (!period.IsOpen()) {
        counted.last = period.last.isValid() ? std::min(period.last, now.date()) : now.date();
    }
    const ClassProgress progress =
        ReadClassProgress(texts, counted.last.isValid() ? counted.last : now.date(),
                          locale.firstDayOfWeek(), counted);
    const QString tag =
        language.isEmpty() ? QStringLiteral("en") : QString(language).replace('_', '-');
    const QByteArray html = ReportHtml(progress, {locale, tag, now, records.names}).toUtf8();
    const QString path = output.isEmpty() ? DefaultReportPath() : output;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size() || !file.commit()) {
        return {{},
                //: Printed for --report when the report cannot be written; %1 is
                //: its file, %2 the system's reason.
                Tr(QT_TRANSLATE_NOOP("wexo4::Report", "wexo4: cannot write %1: %2"))
                    .arg(VisibleText(QDir::toNativeSeparators(path)), file.errorString())};
    }
    return {QFileInfo(path).absoluteFilePath(), {}};
}

CommandLineAnswer AnswerReport(const QStringList& inputs, const QString& output,
                               const QString& language, const Period& period) {
    const WrittenReport written = WriteReport(inputs, output, language, period);
    if (!written.failure.isEmpty()) {
        return {written.failure + '\n', true, 1};
    }
    return {VisibleText(QDir::toNativeSeparators(written.path)) + '\n', false, 0};
}

}  // namespace wexo4
