#include "cli/CommandLine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "language/VisibleText.h"
#include "tutor/Ladder.h"

namespace wexo4 {

namespace {

constexpr int MisuseExitCode = 2;
constexpr int WriteErrorExitCode = 1;

// The options that Qt's application classes and its X11 platform take out of
// the arguments, as Qt 6 knows them; each may also be written with "--".
constexpr std::array ToolkitOptionsWithValue{"platform",
                                             "platformpluginpath",
                                             "platformtheme",
                                             "plugin",
                                             "qwindowgeometry",
                                             "geometry",
                                             "qwindowtitle",
                                             "title",
                                             "qwindowicon",
                                             "icon",
                                             "session",
                                             "style",
                                             "stylesheet",
                                             "display",
                                             "name",
                                             "visual",
                                             "qmljsdebugger"};
constexpr std::array ToolkitFlags{"reverse", "testability", "widgetcount", "nograb", "dograb"};
// Options that also take their value after an "=".
constexpr std::array ToolkitJoinedOptions{"style", "stylesheet", "qmljsdebugger"};

// "--style" and "-style" -> "style"; an argument that is no option -> "".
QString OptionName(const QString& argument) {
    if (argument.startsWith("--")) {
        return argument.mid(2);
    }
    return argument.startsWith('-') ? argument.mid(1) : QString();
}

template <std::size_t Size>
bool IsIn(const std::array<const char*, Size>& names, const QString& name) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* known) { return name == known; });
}

bool IsJoinedToolkitOption(const QString& name) {
    return IsIn(ToolkitJoinedOptions, name.section('=', 0, 0)) && name.contains('=');
}

QString Translated(const char* text) {
    return QCoreApplication::translate("wexo4::CommandLine", text);
}

// "a, b, c or d", in the language the program speaks.
QString Alternatives(QStringList values) {
    QString last = values.takeLast();
    if (values.isEmpty()) {
        return last;
    }
    //: Joins the last of a list of values typed on the command line, such as
    //: "2x1, 2x2, 3x1 or 4x3" or "none, any or many": %1 is the others,
    //: joined by commas, %2 the last.
    return QCoreApplication::translate("wexo4::CommandLine", "%1 or %2")
        .arg(values.join(", "), last);
}

bool TakeHelp(CommandLineReading& reading, const QString& /*value*/) {
    reading.request = CommandLineRequest::Help;
    return true;
}

bool TakeVersion(CommandLineReading& reading, const QString& /*value*/) {
    if (reading.request != CommandLineRequest::Help) {
        reading.request = CommandLineRequest::Version;
    }
    return true;
}

bool TakeLevel(CommandLineReading& reading, const QString& value) {
    PracticeOptions& practice = reading.practice;
    if (value == "continue") {
        practice.level.reset();
        practice.levelContinue = true;
        return true;
    }
    // No sign, no leading zero, no space: the rung's number as it is shown.
    bool isNumber = false;
    const int level = value.toInt(&isNumber);
    if (!isNumber || QString::number(level) != value || level < tutor::FirstRung ||
        level > tutor::LastRung) {
        return false;
    }
    practice.level = level;
    practice.levelContinue = false;
    return true;
}

QStringList LevelFacts() {
    return {QString::number(tutor::FirstRung), QString::number(tutor::LastRung)};
}

bool TakeSize(CommandLineReading& reading, const QString& value) {
    const std::optional<tutor::Shape> shape = tutor::ShapeNamed(value.toLower().toStdString());
    if (!shape) {
        return false;
    }
    reading.practice.shape = shape;
    return true;
}

QString NameOf(tutor::Shape shape) {
    return QString::fromStdString(tutor::ShapeName(shape));
}

// Every shape, then the smallest and the largest.
QStringList SizeFacts() {
    QStringList names;
    for (const tutor::Shape shape : tutor::AllShapes) {
        names << NameOf(shape);
    }
    return {Alternatives(names), names.first(), names.last()};
}

bool TakeCarries(CommandLineReading& reading, const QString& value) {
    const std::optional<tutor::Carries> carries = tutor::CarriesNamed(value.toStdString());
    if (!carries) {
        return false;
    }
    reading.practice.carries = *carries;
    return true;
}

// Every setting, then every setting with the one taken without the option
// marked as the default.
QStringList CarriesFacts() {
    //: Marks the value an option takes when it is not given, in a line of
    //: "wexo4 --help"; %1 is the value, as typed.
    const QString markedDefault =
        Translated(QT_TRANSLATE_NOOP("wexo4::CommandLine", "%1 (default)"));
    QStringList names;
    QStringList marked;
    for (const tutor::Carries carries : tutor::AllCarries) {
        const QString name = tutor::CarriesName(carries);
        names << name;
        marked << (carries == PracticeOptions{}.carries ? markedDefault.arg(name) : name);
    }
    return {Alternatives(names), Alternatives(marked)};
}

bool TakeCarryDigits(CommandLineReading& reading, const QString& value) {
    const std::optional<tutor::CarryDigitsMode> mode = tutor::CarryDigitsNamed(value.toStdString());
    if (!mode) {
        return false;
    }
    reading.practice.carryDigits = mode;
    return true;
}

// Every setting, then every setting with the practice modes' own marked as
// the default.
QStringList CarryDigitsFacts() {
    const QString markedDefault = Translated("%1 (default)");
    QStringList names;
    QStringList marked;
    for (const tutor::CarryDigitsMode mode : tutor::ChosenCarryDigits) {
        const QString name = tutor::CarryDigitsName(mode);
        names << name;
        marked << (mode == tutor::DefaultCarryDigits ? markedDefault.arg(name) : name);
    }
    return {Alternatives(names), Alternatives(marked)};
}

bool TakeRecord(CommandLineReading& reading, const QString& value) {
    reading.record.enabled = true;
    reading.record.file = value;
    return true;
}

bool TakeLearner(CommandLineReading& reading, const QString& value) {
    reading.record.askLearner = value == "ask";
    reading.record.learner = reading.record.askLearner ? QString() : value;
    return true;
}

bool TakeSummary(CommandLineReading& reading, const QString& value) {
    reading.summary.requested = true;
    reading.summary.file = value;
    return true;
}

bool TakeDetail(CommandLineReading& reading, const QString& /*value*/) {
    reading.summary.detail = true;
    return true;
}

bool TakeReport(CommandLineReading& reading, const QString& /*value*/) {
    reading.report.requested = true;
    return true;
}

bool TakeOutput(CommandLineReading& reading, const QString& value) {
    reading.report.output = value;
    return true;
}

bool TakeOpen(CommandLineReading& reading, const QString& /*value*/) {
    reading.report.open = true;
    return true;
}

// A day as typed for a report's period: 2027-01-31, the form the record and
// every spreadsheet write a date in, which reads the same in every language.
std::optional<QDate> DayTyped(const QString& value) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QDate day = QDate::fromString(value, Qt::ISODate);
    if (!form.match(value).hasMatch() || !day.isValid()) {
        return std::nullopt;
    }
    return day;
}

// A period that would start after today holds nothing yet: a slip of the
// keys, told rather than shown as a page of zeros.
bool TakeSince(CommandLineReading& reading, const QString& value) {
    const std::optional<QDate> day = DayTyped(value);
    if (!day || *day > QDate::currentDate()) {
        return false;
    }
    reading.report.since = *day;
    return true;
}

bool TakeUntil(CommandLineReading& reading, const QString& value) {
    const std::optional<QDate> day = DayTyped(value);
    if (!day) {
        return false;
    }
    reading.report.until = *day;
    return true;
}

// The help's descriptions stand beside the options: each is kept under 50
// characters, so that a line of the help fits a terminal's 79.
constexpr std::array<Option, 15> OptionTable{{
    {.name = "--help",
     .shortName = "-h",
     .take = &TakeHelp,
     //: A line of "wexo4 --help": what -h and --help do. The descriptions
     //: stand beside the options: keep each under 50 characters.
     .help = {{{"", QT_TRANSLATE_NOOP("wexo4::CommandLine", "show this help and exit")}}}},
    {.name = "--version",
     .take = &TakeVersion,
     //: A line of "wexo4 --help": what --version does; under 50 characters.
     .help = {{{"", QT_TRANSLATE_NOOP("wexo4::CommandLine", "show the version and exit")}}}},
    {.name = "--level",
     .takes = Takes::Value,
     .take = &TakeLevel,
     .help = {{//: A line of "wexo4 --help": --level K starts the ladder of levels,
               //: from 2x1 with no carry to 4x3, at level K; %1 and %2 are the
               //: first and the last level, 1 and 10; under 50 characters.
               {" K", QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                        "practise by levels, from level K (%1 to %2)")},
               //: A line of "wexo4 --help": --level continue starts at the level
               //: the learner's record last reached; under 50 characters.
               {" continue",
                QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                  "continue at the level last reached in the record")}}},
     .facts = &LevelFacts,
     //: What --level takes, told under a bad value of it; %1 and %2 are the
     //: first and the last level, 1 and 10. Keep "continue": it is typed.
     .accepted = QT_TRANSLATE_NOOP("wexo4::CommandLine", "a number from %1 to %2, or continue")},
    {.name = "--size",
     .takes = Takes::Value,
     .take = &TakeSize,
     //: A line of "wexo4 --help": --size MxN, such as 4x2, practises one size
     //: only, M digits times N; %2 and %3 are the smallest and the largest
     //: size, 2x1 and 4x3; under 50 characters.
     .help = {{{" MxN",
                QT_TRANSLATE_NOOP("wexo4::CommandLine", "practise one size only, from %2 to %3")}}},
     .facts = &SizeFacts,
     .excludes = {"--level"}},
    {.name = "--carries",
     .takes = Takes::Value,
     .take = &TakeCarries,
     //: A line of "wexo4 --help": with --size, how many carries the exercises
     //: have; %2 is the kinds as typed, such as "none, any (default) or
     //: many"; under 50 characters.
     .help = {{{" KIND", QT_TRANSLATE_NOOP("wexo4::CommandLine", "with --size: carries %2")}}},
     .facts = &CarriesFacts,
     .needs = {"--size"}},
    {.name = "--carry-digits",
     .takes = Takes::Value,
     .take = &TakeCarryDigits,
     //: A line of "wexo4 --help": with --level or --size, whether the carries
     //: show as small digits on the sheet: always, until the learner carries
     //: well, or never; %2 is the settings as typed, such as "shown, fading
     //: (default) or hidden"; under 50 characters.
     .help = {{{" KIND", QT_TRANSLATE_NOOP("wexo4::CommandLine", "carry digits %2")}}},
     .facts = &CarryDigitsFacts,
     .needs = {"--level", "--size"}},
    {.name = "--record",
     .takes = Takes::JoinedValue,
     .take = &TakeRecord,
     //: A line of "wexo4 --help": --record keeps a record of every act of the
     //: learner in a CSV file; under 50 characters.
     .help = {{{"[=FILE]", QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                             "record every act in FILE, or the default record")}}}},
    {.name = "--learner",
     .takes = Takes::Value,
     .take = &TakeLearner,
     //: A line of "wexo4 --help": the learner's name written on each row of
     //: the record; under 50 characters.
     .help = {{{" NAME", QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                           "with --record: the learner's name on each row")},
               //: A line of "wexo4 --help": --learner ask lets the learner pick
               //: their name from the record's learners in a window; under 50
               //: characters.
               {" ask", QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                          "with --record: pick the name in a window first")}}},
     .needs = {"--record"}},
    {.name = "--summary",
     .takes = Takes::JoinedValue,
     .take = &TakeSummary,
     //: A line of "wexo4 --help": --summary prints what the record holds, per
     //: learner and day, with no window; under 50 characters.
     .help = {{{" [FILE]", QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                             "print a summary of the record and exit")}}},
     .excludes = {"--record", "--size", "--level"}},
    {.name = "--detail",
     .take = &TakeDetail,
     //: A line of "wexo4 --help": with --summary, a line per exercise as
     //: well; under 50 characters.
     .help = {{{"", QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                      "with --summary: a line per exercise too")}}},
     .needs = {"--summary"}},
    {.name = "--report",
     .take = &TakeReport,
     //: A line of "wexo4 --help": --report writes the teacher's progress
     //: report of records and folders of records as a web page; under 50
     //: characters. PATH is a record or a folder of records; without one,
     //: the default record.
     .help = {{{" PATH...",
                QT_TRANSLATE_NOOP("wexo4::CommandLine", "write a progress report page and exit")}}},
     .excludes = {"--record", "--size", "--level", "--summary"}},
    {.name = "--output",
     .takes = Takes::Value,
     .take = &TakeOutput,
     //: A line of "wexo4 --help": with --report, the file the page goes to
     //: instead of the user's cache; under 50 characters.
     .help = {{{" FILE",
                QT_TRANSLATE_NOOP("wexo4::CommandLine", "with --report: write the page to FILE")}}},
     .needs = {"--report"}},
    {.name = "--open",
     .take = &TakeOpen,
     //: A line of "wexo4 --help": with --report, open the page in the web
     //: browser; under 50 characters.
     .help = {{{"",
                QT_TRANSLATE_NOOP("wexo4::CommandLine", "with --report: open it in the browser")}}},
     .needs = {"--report"}},
    {.name = "--since",
     .takes = Takes::Value,
     .take = &TakeSince,
     //: A line of "wexo4 --help": with --report, count only the practice
     //: from the day DATE on, DATE included; under 50 characters. Keep DATE
     //: as the --until line has it.
     .help = {{{" DATE", QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                           "with --report: count practice from DATE on")}}},
     //: What --since takes, told under a bad value of it: a day written
     //: year-month-day with digits, as typed, not after today.
     .accepted =
         QT_TRANSLATE_NOOP("wexo4::CommandLine", "a day written as 2026-09-01, today or earlier"),
     .needs = {"--report"}},
    {.name = "--until",
     .takes = Takes::Value,
     .take = &TakeUntil,
     //: A line of "wexo4 --help": with --report, count only the practice up
     //: to the day DATE, DATE included; under 50 characters.
     .help = {{{" DATE", QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                           "with --report: count practice up to DATE")}}},
     //: What --until takes, told under a bad value of it: a day written
     //: year-month-day with digits, as typed, not before the --since day.
     .accepted =
         QT_TRANSLATE_NOOP("wexo4::CommandLine", "a day written as 2026-09-01, not before --since"),
     .needs = {"--report"}},
}};

const Option* OptionNamed(const QString& name) {
    const auto* option = std::find_if(OptionTable.begin(), OptionTable.end(),
                                      [&name](const Option& own) { return name == own.name; });
    return option == OptionTable.end() ? nullptr : option;
}

// "--level=3" and "--level" -> the option --level; "-h" -> --help; not one
// of ours -> none.
const Option* OwnOptionOf(const QString& argument) {
    const auto* option =
        std::find_if(OptionTable.begin(), OptionTable.end(), [&argument](const Option& own) {
            return own.shortName != nullptr && argument == own.shortName;
        });
    if (option != OptionTable.end()) {
        return option;
    }
    return argument.startsWith("--") ? OptionNamed(argument.section('=', 0, 0)) : nullptr;
}

// The option's translatable text with its facts filled in.
QString Filled(const Option& option, const char* text) {
    QString filled = Translated(text);
    const QStringList facts = option.facts != nullptr ? option.facts() : QStringList();
    for (qsizetype index = 0; index < facts.size(); ++index) {
        filled.replace(QString("%%1").arg(index + 1), facts[index]);
    }
    return filled;
}

QString UsageLine() {
    //: The first line of the answer to "wexo4 --help", and under an unknown
    //: option. Keep "wexo4"; OPTION stands for any of the options the help lists.
    return Translated(QT_TRANSLATE_NOOP("wexo4::CommandLine", "Usage: wexo4 [OPTION]...")) + '\n';
}

// "-h, --help", "    --level K": the short name, if any, before the long.
QString Spelling(const Option& option, const OptionHelp& line) {
    const QString shortName = option.shortName != nullptr ? QString(option.shortName) + ", " : "";
    return QString(4 - shortName.size(), ' ') + shortName + option.name + line.spelling;
}

QString OptionLines() {
    qsizetype width = 0;
    for (const Option& option : OptionTable) {
        for (const OptionHelp& line : option.help) {
            if (line.spelling != nullptr) {
                width = std::max(width, Spelling(option, line).size());
            }
        }
    }
    QString lines;
    for (const Option& option : OptionTable) {
        for (const OptionHelp& line : option.help) {
            if (line.spelling != nullptr) {
                lines += QString("  %1  %2\n")
                             .arg(Spelling(option, line), -static_cast<int>(width))
                             .arg(Filled(option, line.description));
            }
        }
    }
    return lines;
}

QString HelpText() {
    //: The answer to "wexo4 --help" in a terminal, under the usage line: what
    //: the program does, in a line of at most 79 characters.
    return UsageLine() +
           Translated(QT_TRANSLATE_NOOP(
               "wexo4::CommandLine",
               "Opens a window for practising long multiplication by the written method.\n")) +
           '\n' + OptionLines() + '\n' +
           //: The end of "wexo4 --help"; lines of at most 79 characters. Keep
           //: the options' names (-platform, -style, -display) as they are:
           //: they are typed.
           Translated(QT_TRANSLATE_NOOP("wexo4::CommandLine",
                                        "The options of the Qt toolkit, such as -platform, -style "
                                        "and -display,\n"
                                        "work as in every Qt program. See also: man wexo4\n"));
}

QString VersionText() {
    //: The answer to "wexo4 --version" in a terminal. %1 is the version
    //: number, such as 1.0.0; the path is where Debian keeps the licence.
    return QCoreApplication::translate("wexo4::CommandLine",
                                       "wexo4 %1\n"
                                       "Free software under the MIT licence; see "
                                       "/usr/share/doc/wexo4/copyright.\n")
        .arg(WEXO4_VERSION);
}

QString UnknownText(const QString& misused) {
    return misused.startsWith('-') && misused.size() > 1
               //: Printed to the terminal for an option wexo4 does not know; %1 is
               //: the option as typed, such as --bogus.
               ? QCoreApplication::translate("wexo4::CommandLine", "wexo4: unknown option '%1'")
                     .arg(VisibleText(misused))
               //: Printed to the terminal for an argument wexo4 does not take, such
               //: as a file name; %1 is the argument as typed.
               : QCoreApplication::translate("wexo4::CommandLine",
                                             "wexo4: unexpected argument '%1'")
                     .arg(VisibleText(misused));
}

QString BadValueText(const CommandLineReading& reading) {
    const Option& option = *OptionNamed(reading.misused);
    const QString accepted =
        option.accepted != nullptr ? Filled(option, option.accepted) : option.facts().first();
    //: Printed to the terminal for a bad value of an option; %1 is the value
    //: as typed, %2 the option, such as --size, %3 what it takes, such as
    //: "none, any or many".
    return QCoreApplication::translate("wexo4::CommandLine",
                                       "wexo4: invalid value '%1' for %2: give %3")
        .arg(VisibleText(reading.value), reading.misused, accepted);
}

QString RefusalText(const CommandLineReading& reading) {
    switch (reading.refusal) {
        case Refusal::MissingValue:
            //: Printed to the terminal for an option given without its value;
            //: %1 is the option, such as --level.
            return QCoreApplication::translate("wexo4::CommandLine",
                                               "wexo4: option '%1' needs a value")
                .arg(reading.misused);
        case Refusal::BadValue:
            return BadValueText(reading);
        case Refusal::Together:
            //: Printed to the terminal for two options that exclude each other;
            //: %1 and %2 are the options, such as --size and --level.
            return QCoreApplication::translate("wexo4::CommandLine",
                                               "wexo4: '%1' and '%2' cannot be used together")
                .arg(reading.misused, reading.other);
        case Refusal::Needs:
            if (!reading.another.isEmpty()) {
                //: Printed to the terminal for an option given without either
                //: of the two it belongs to; %1 is the option, %2 and %3 the
                //: two, such as --level and --size.
                return QCoreApplication::translate(
                           "wexo4::CommandLine",
                           "wexo4: '%1' works only together with '%2' or '%3'")
                    .arg(reading.misused, reading.other, reading.another);
            }
            //: Printed to the terminal for an option given without the one it
            //: belongs to; %1 is the option, %2 the one it needs, such as
            //: --carries and --size.
            return QCoreApplication::translate("wexo4::CommandLine",
                                               "wexo4: '%1' works only together with '%2'")
                .arg(reading.misused, reading.other);
        case Refusal::Unknown:
            break;
    }
    return UnknownText(reading.misused);
}

QString MisuseText(const CommandLineReading& reading) {
    //: Printed to the terminal under an unknown option or argument. Keep
    //: "wexo4 --help" as it is: it is the command to type.
    return RefusalText(reading) + '\n' + UsageLine() +
           QCoreApplication::translate("wexo4::CommandLine",
                                       "Try 'wexo4 --help' for more information.\n");
}

CommandLineReading Refused(Refusal refusal, const QString& misused, const QString& value = {},
                           const QString& other = {}, const QString& another = {}) {
    CommandLineReading reading;
    reading.request = CommandLineRequest::Misuse;
    reading.misused = misused;
    reading.refusal = refusal;
    reading.value = value;
    reading.other = other;
    reading.another = another;
    return reading;
}

// Takes the option at arguments[index], and its value, moving index past
// what it used; a refused reading if the option or its value is refused.
std::optional<CommandLineReading> TakeOwnOption(const Option& option, const QStringList& arguments,
                                                qsizetype& index, CommandLineReading& reading) {
    const QString& argument = arguments[index];
    const bool joined = argument.contains('=');
    QString value = argument.section('=', 1);
    if (option.takes == Takes::Nothing && joined) {
        return Refused(Refusal::Unknown, argument);
    }
    if (option.takes == Takes::Value && !joined) {
        if (index + 1 >= arguments.size()) {
            return Refused(Refusal::MissingValue, option.name);
        }
        value = arguments[++index];
    }
    if ((joined || option.takes == Takes::Value) && value.isEmpty()) {
        return Refused(Refusal::MissingValue, option.name);
    }
    if (!option.take(reading, value)) {
        return Refused(Refusal::BadValue, option.name, value);
    }
    return std::nullopt;
}

// The options given, each once.
using Given = std::vector<const Option*>;

bool IsGiven(const Given& given, const Option* option) {
    return std::find(given.begin(), given.end(), option) != given.end();
}

// Whether one of the options an option needs is given; true if it needs none.
bool NeedsMet(const Option& option, const Given& given) {
    const auto needed = [](const char* name) { return name != nullptr; };
    return std::none_of(option.needs.begin(), option.needs.end(), needed) ||
           std::any_of(option.needs.begin(), option.needs.end(), [&](const char* name) {
               return needed(name) && IsGiven(given, OptionNamed(name));
           });
}

// The options that do not go together, in the table's order: an option
// with one it cannot go with, or without the one it needs.
std::optional<CommandLineReading> Clash(const CommandLineReading& reading, const Given& given) {
    for (const Option& option : OptionTable) {
        if (!IsGiven(given, &option)) {
            continue;
        }
        for (const char* excluded : option.excludes) {
            if (excluded != nullptr && IsGiven(given, OptionNamed(excluded))) {
                return Refused(Refusal::Together, option.name, {}, excluded);
            }
        }
        if (!NeedsMet(option, given)) {
            return Refused(Refusal::Needs, option.name, {}, option.needs[0],
                           option.needs[1] != nullptr ? option.needs[1] : QString());
        }
    }
    // Only the last of a repeated --level counts, and so only it needs a record.
    if (reading.practice.levelContinue && !reading.record.enabled) {
        return Refused(Refusal::Needs, "--level continue", {}, "--record");
    }
    // A period that ends before it starts holds no day.
    if (reading.report.since.isValid() && reading.report.until.isValid() &&
        reading.report.until < reading.report.since) {
        return Refused(Refusal::BadValue, "--until", reading.report.until.toString(Qt::ISODate));
    }
    // Exercises without a carry have no carry digit to show or hide.
    if (reading.practice.carryDigits && reading.practice.shape &&
        reading.practice.carries == tutor::Carries::None) {
        const QString none = QString("--carries ") + tutor::CarriesName(tutor::Carries::None);
        return Refused(Refusal::Together, "--carry-digits", {}, none);
    }
    return std::nullopt;
}

}  // namespace

std::span<const Option> OwnOptions() {
    return OptionTable;
}

CommandLineReading ReadCommandLine(const QStringList& arguments) {
    CommandLineReading reading;
    Given given;
    bool summaryFileGiven = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const QString name = OptionName(argument);
        if (const Option* own = OwnOptionOf(argument)) {
            if (auto refused = TakeOwnOption(*own, arguments, index, reading)) {
                return *refused;
            }
            if (!IsGiven(given, own)) {
                given.push_back(own);
            }
            summaryFileGiven = summaryFileGiven || !reading.summary.file.isEmpty();
        } else if (IsIn(ToolkitOptionsWithValue, name) && index + 1 < arguments.size()) {
            ++index;
        } else if (IsIn(ToolkitFlags, name) || IsJoinedToolkitOption(name)) {
            continue;
        } else if (reading.report.requested && !argument.startsWith('-')) {
            // A record or a folder of records to report on, after --report.
            reading.report.inputs << argument;
        } else if (reading.summary.requested && !summaryFileGiven && !argument.startsWith('-')) {
            // The record to summarise, after --summary.
            reading.summary.file = argument;
            summaryFileGiven = true;
        } else {
            return Refused(Refusal::Unknown, argument);
        }
    }
    if (auto clash = Clash(reading, given)) {
        return *clash;
    }
    if (reading.request == CommandLineRequest::Run && reading.summary.requested) {
        reading.request = CommandLineRequest::Summary;
    }
    if (reading.request == CommandLineRequest::Run && reading.report.requested) {
        reading.request = CommandLineRequest::Report;
    }
    return reading;
}

CommandLineAnswer AnswerCommandLine(const CommandLineReading& reading) {
    switch (reading.request) {
        case CommandLineRequest::Help:
            return {HelpText(), false, 0};
        case CommandLineRequest::Version:
            return {VersionText(), false, 0};
        case CommandLineRequest::Misuse:
            return {MisuseText(reading), true, MisuseExitCode};
        case CommandLineRequest::Summary:
        case CommandLineRequest::Report:
        case CommandLineRequest::Run:
            break;
    }
    return {};
}

namespace {

// Whether the whole text reached the stream's file, flushed.
bool WriteWhole(const QByteArray& text, std::FILE* stream) {
    const auto size = static_cast<std::size_t>(text.size());
    return std::fwrite(text.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

}  // namespace

int WriteAnswer(const CommandLineAnswer& answer, std::FILE* out, std::FILE* err) {
    errno = 0;
    if (WriteWhole(answer.text.toLocal8Bit(), answer.isError ? err : out)) {
        return answer.exitCode;
    }
    //: Printed to the terminal when the answer to --help, --version or a
    //: misuse could not be written, as to a full disk; %1 is the system's
    //: reason, such as "No space left on device".
    const QString problem =
        QCoreApplication::translate("wexo4::CommandLine", "wexo4: write error: %1")
            .arg(qt_error_string(errno));
    static_cast<void>(WriteWhole((problem + '\n').toLocal8Bit(), err));
    return WriteErrorExitCode;
}

}  // namespace wexo4
