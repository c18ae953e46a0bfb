#include "cli/CommandLine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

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

// How an option of the program's own takes its value.
enum class Takes : std::uint8_t {
    Nothing,
    Value,        // after a space or an "="
    JoinedValue,  // only after an "=", and it may go without
};

struct OwnOption {
    const char* name;  // without its two dashes
    Takes takes;
    // Takes the value into the reading; false for a value the option refuses.
    bool (*take)(CommandLineReading& reading, const QString& value);
    // Printed for a value the option refuses; %1 is the value as typed.
    const char* badValue;
};

std::optional<int> Digit(QChar character) {
    if (character < '0' || character > '9') {
        return std::nullopt;
    }
    return character.unicode() - '0';
}

constexpr int TopLevel = 10;

bool TakeLevel(CommandLineReading& reading, const QString& value) {
    PracticeOptions& practice = reading.practice;
    if (value == "continue") {
        practice.level.reset();
        practice.levelContinue = true;
        return true;
    }
    const bool digitsOnly = std::all_of(
        value.begin(), value.end(), [](QChar character) { return Digit(character).has_value(); });
    const int level = digitsOnly && value.size() <= 2 ? value.toInt() : 0;
    if (level < 1 || level > TopLevel) {
        return false;
    }
    practice.level = level;
    practice.levelContinue = false;
    return true;
}

// MxN: a multiplicand of 2 to 4 digits times a multiplier of 1 to 3, never
// longer than the multiplicand.
bool TakeSize(CommandLineReading& reading, const QString& value) {
    constexpr int ShortestMultiplicand = 2;
    constexpr int LongestMultiplicand = 4;
    constexpr int LongestMultiplier = 3;
    if (value.size() != 3 || (value[1] != 'x' && value[1] != 'X')) {
        return false;
    }
    const std::optional<int> multiplicand = Digit(value[0]);
    const std::optional<int> multiplier = Digit(value[2]);
    if (!multiplicand || !multiplier || *multiplicand < ShortestMultiplicand ||
        *multiplicand > LongestMultiplicand || *multiplier < 1 ||
        *multiplier > std::min(LongestMultiplier, *multiplicand)) {
        return false;
    }
    reading.practice.multiplicandDigits = multiplicand;
    reading.practice.multiplierDigits = multiplier;
    return true;
}

bool TakeCarries(CommandLineReading& reading, const QString& value) {
    using Carries = PracticeOptions::Carries;
    constexpr std::array<std::pair<const char*, Carries>, 3> Settings{
        {{"none", Carries::None}, {"any", Carries::Any}, {"many", Carries::Many}}};
    const auto* setting = std::find_if(Settings.begin(), Settings.end(),
                                       [&value](const auto& each) { return value == each.first; });
    if (setting == Settings.end()) {
        return false;
    }
    reading.practice.carries = setting->second;
    return true;
}

bool TakeCarryDigits(CommandLineReading& reading, const QString& value) {
    using CarryDigits = PracticeOptions::CarryDigits;
    constexpr std::array<std::pair<const char*, CarryDigits>, 3> Settings{
        {{"shown", CarryDigits::Shown},
         {"fading", CarryDigits::Fading},
         {"hidden", CarryDigits::Hidden}}};
    const auto* setting = std::find_if(Settings.begin(), Settings.end(),
                                       [&value](const auto& each) { return value == each.first; });
    if (setting == Settings.end()) {
        return false;
    }
    reading.practice.carryDigits = setting->second;
    return true;
}

bool TakeRecord(CommandLineReading& reading, const QString& value) {
    reading.record.enabled = true;
    reading.record.file = value;
    return true;
}

bool TakeLearner(CommandLineReading& reading, const QString& value) {
    reading.record.learner = value;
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

constexpr std::array<OwnOption, 8> OwnOptions{{
    {"level", Takes::Value, &TakeLevel,
     //: Printed to the terminal for a bad value of --level; %1 is the value
     //: as typed. Keep "continue": it is typed.
     QT_TRANSLATE_NOOP("wexo4::CommandLine",
                       "wexo4: invalid level '%1': give a number from 1 to 10, or continue")},
    {"size", Takes::Value, &TakeSize,
     //: Printed to the terminal for a bad value of --size; %1 is the value as
     //: typed. The sizes are typed as they stand: digits times digits.
     QT_TRANSLATE_NOOP("wexo4::CommandLine",
                       "wexo4: invalid size '%1': give 2x1, 2x2, 3x1, 3x2, 3x3, 4x1, 4x2 or 4x3")},
    {"carries", Takes::Value, &TakeCarries,
     //: Printed to the terminal for a bad value of --carries; %1 is the value
     //: as typed. Keep none, any and many: they are typed.
     QT_TRANSLATE_NOOP("wexo4::CommandLine",
                       "wexo4: invalid carries '%1': give none, any or many")},
    {"carry-digits", Takes::Value, &TakeCarryDigits,
     //: Printed to the terminal for a bad value of --carry-digits; %1 is the
     //: value as typed. Keep shown, fading and hidden: they are typed.
     QT_TRANSLATE_NOOP("wexo4::CommandLine",
                       "wexo4: invalid carry digits '%1': give shown, fading or hidden")},
    {"record", Takes::JoinedValue, &TakeRecord, nullptr},
    {"learner", Takes::Value, &TakeLearner, nullptr},
    {"summary", Takes::JoinedValue, &TakeSummary, nullptr},
    {"detail", Takes::Nothing, &TakeDetail, nullptr},
}};

// "--level=3" and "--level" -> the option "level"; not one of ours -> none.
const OwnOption* OwnOptionOf(const QString& argument) {
    if (!argument.startsWith("--")) {
        return nullptr;
    }
    const QString name = argument.mid(2).section('=', 0, 0);
    const auto* option = std::find_if(OwnOptions.begin(), OwnOptions.end(),
                                      [&name](const OwnOption& own) { return name == own.name; });
    return option == OwnOptions.end() ? nullptr : option;
}

struct HelpLine {
    const char* spelling;  // as typed, the same in every language
    const char* description;
};

constexpr std::array<HelpLine, 11> HelpLines{{
    //: A line of "wexo4 --help": what -h and --help do. The descriptions
    //: stand beside the options: keep each under 50 characters.
    {"-h, --help", QT_TRANSLATE_NOOP("wexo4::CommandLine", "show this help and exit")},
    //: A line of "wexo4 --help": what --version does; under 50 characters.
    {"    --version", QT_TRANSLATE_NOOP("wexo4::CommandLine", "show the version and exit")},
    //: A line of "wexo4 --help": --level K starts the ladder of ten levels,
    //: from 2x1 with no carry to 4x3, at level K; under 50 characters.
    {"    --level K",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "practise by levels, from level K (1 to 10)")},
    //: A line of "wexo4 --help": --level continue starts at the level the
    //: learner's record last reached; under 50 characters.
    {"    --level continue",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "go on at the level of the record (--record)")},
    //: A line of "wexo4 --help": --size MxN, such as 4x2, practises one size
    //: only, M digits times N; under 50 characters.
    {"    --size MxN",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "practise one size only, from 2x1 to 4x3")},
    //: A line of "wexo4 --help": with --size, how many carries the exercises
    //: have. Keep none, any and many: they are typed; under 50 characters.
    {"    --carries KIND",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "with --size: carries none, any (default) or many")},
    //: A line of "wexo4 --help": with --level or --size, whether the carries
    //: show as small digits on the sheet: always, until the learner carries
    //: well (the default), or never. Keep KIND; under 50 characters.
    {"    --carry-digits KIND",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "carry digits shown, fading (default) or hidden")},
    //: A line of "wexo4 --help": --record keeps a record of every act of the
    //: learner in a CSV file; under 50 characters.
    {"    --record[=FILE]",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "record every act in FILE, or the default record")},
    //: A line of "wexo4 --help": the learner's name written on each row of
    //: the record; under 50 characters.
    {"    --learner NAME",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "with --record: the learner's name on each row")},
    //: A line of "wexo4 --help": --summary prints what the record holds, per
    //: learner and day, with no window; under 50 characters.
    {"    --summary [FILE]",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "print a summary of the record and exit")},
    //: A line of "wexo4 --help": with --summary, a line per exercise as
    //: well; under 50 characters.
    {"    --detail",
     QT_TRANSLATE_NOOP("wexo4::CommandLine", "with --summary: a line per exercise too")},
}};

QString UsageLine() {
    //: The first line of the answer to "wexo4 --help", and under an unknown
    //: option. Keep "wexo4"; OPTION stands for any of the options the help lists.
    return Translated(QT_TRANSLATE_NOOP("wexo4::CommandLine", "Usage: wexo4 [OPTION]...")) + '\n';
}

QString OptionLines() {
    qsizetype width = 0;
    for (const HelpLine& line : HelpLines) {
        width = std::max(width, QString(line.spelling).size());
    }
    QString lines;
    for (const HelpLine& line : HelpLines) {
        lines += QString("  %1  %2\n")
                     .arg(QString(line.spelling), -static_cast<int>(width))
                     .arg(Translated(line.description));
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
                     .arg(misused)
               //: Printed to the terminal for an argument wexo4 does not take, such
               //: as a file name; %1 is the argument as typed.
               : QCoreApplication::translate("wexo4::CommandLine",
                                             "wexo4: unexpected argument '%1'")
                     .arg(misused);
}

QString BadValueText(const CommandLineReading& reading) {
    const OwnOption* option = OwnOptionOf(reading.misused);
    return Translated(option->badValue).arg(reading.value);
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
            //: Printed to the terminal for an option given without the one it
            //: belongs to; %1 is the option, %2 the one it needs, such as
            //: --carries and --size.
            return QCoreApplication::translate("wexo4::CommandLine",
                                               "wexo4: '%1' works only together with '%2'")
                .arg(reading.misused, reading.other);
        case Refusal::NeedsEither:
            //: Printed to the terminal for an option given without either of
            //: the two it belongs to; %1 is the option, %2 and %3 the two, such
            //: as --level and --size.
            return QCoreApplication::translate("wexo4::CommandLine",
                                               "wexo4: '%1' works only together with '%2' or '%3'")
                .arg(reading.misused, reading.other, reading.another);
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
std::optional<CommandLineReading> TakeOwnOption(const OwnOption& option,
                                                const QStringList& arguments, qsizetype& index,
                                                CommandLineReading& reading) {
    const QString& argument = arguments[index];
    const QString spelled = QString("--") + option.name;
    const bool joined = argument.contains('=');
    QString value = argument.section('=', 1);
    if (option.takes == Takes::Nothing && joined) {
        return Refused(Refusal::Unknown, argument);
    }
    if (option.takes == Takes::Value && !joined) {
        if (index + 1 >= arguments.size()) {
            return Refused(Refusal::MissingValue, spelled);
        }
        value = arguments[++index];
    }
    if ((joined || option.takes == Takes::Value) && value.isEmpty()) {
        return Refused(Refusal::MissingValue, spelled);
    }
    if (!option.take(reading, value)) {
        return Refused(Refusal::BadValue, spelled, value);
    }
    return std::nullopt;
}

// The options that do not go together, in the order they are told.
std::optional<CommandLineReading> Clash(const CommandLineReading& reading, bool carriesGiven) {
    const PracticeOptions& practice = reading.practice;
    const bool sized = practice.multiplicandDigits.has_value();
    const bool laddered = practice.level.has_value() || practice.levelContinue;
    if (sized && laddered) {
        return Refused(Refusal::Together, "--size", {}, "--level");
    }
    if (carriesGiven && !sized) {
        return Refused(Refusal::Needs, "--carries", {}, "--size");
    }
    if (practice.carryDigits && !sized && !laddered) {
        return Refused(Refusal::NeedsEither, "--carry-digits", {}, "--level", "--size");
    }
    // Exercises without a carry have no carry digit to show or hide.
    if (practice.carryDigits && sized && practice.carries == PracticeOptions::Carries::None) {
        return Refused(Refusal::Together, "--carry-digits", {}, "--carries none");
    }
    if (reading.summary.detail && !reading.summary.requested) {
        return Refused(Refusal::Needs, "--detail", {}, "--summary");
    }
    if (practice.levelContinue && !reading.record.enabled) {
        return Refused(Refusal::Needs, "--level continue", {}, "--record");
    }
    if (!reading.record.learner.isEmpty() && !reading.record.enabled) {
        return Refused(Refusal::Needs, "--learner", {}, "--record");
    }
    if (reading.summary.requested && (sized || laddered || reading.record.enabled)) {
        const char* window = reading.record.enabled ? "--record" : sized ? "--size" : "--level";
        return Refused(Refusal::Together, "--summary", {}, window);
    }
    return std::nullopt;
}

}  // namespace

CommandLineReading ReadCommandLine(const QStringList& arguments) {
    CommandLineReading reading;
    bool help = false;
    bool version = false;
    bool carriesGiven = false;
    bool summaryFileGiven = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const QString name = OptionName(argument);
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (const OwnOption* own = OwnOptionOf(argument)) {
            if (auto refused = TakeOwnOption(*own, arguments, index, reading)) {
                return *refused;
            }
            carriesGiven = carriesGiven || own->take == &TakeCarries;
            summaryFileGiven = summaryFileGiven || !reading.summary.file.isEmpty();
        } else if (IsIn(ToolkitOptionsWithValue, name) && index + 1 < arguments.size()) {
            ++index;
        } else if (IsIn(ToolkitFlags, name) || IsJoinedToolkitOption(name)) {
            continue;
        } else if (reading.summary.requested && !summaryFileGiven && !argument.startsWith('-')) {
            // The record to summarise, after --summary.
            reading.summary.file = argument;
            summaryFileGiven = true;
        } else {
            return Refused(Refusal::Unknown, argument);
        }
    }
    if (auto clash = Clash(reading, carriesGiven)) {
        return *clash;
    }
    if (help) {
        reading.request = CommandLineRequest::Help;
    } else if (version) {
        reading.request = CommandLineRequest::Version;
    } else if (reading.summary.requested) {
        reading.request = CommandLineRequest::Summary;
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
