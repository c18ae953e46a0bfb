#include "record/SummaryWords.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "tutor/Hints.h"

namespace wexo4 {

namespace {

constexpr const char* Context = "wexo4::Summary";

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// Each kind the tutor names, as the summary's reader, a teacher, would call it.
constexpr std::array<std::pair<tutor::MistakeKind, const char*>, tutor::MistakeKindCount> KindNames{
    {
        //: A kind of mistake in the summary, as a teacher would name it: the
        //: whole product or sum, two digits, written in one box.
        {tutor::MistakeKind::WholeNumber,
         QT_TRANSLATE_NOOP("wexo4::Summary", "two digits in one box")},
        //: A kind of mistake in the summary: more than one character in a box.
        {tutor::MistakeKind::NotOneDigit,
         QT_TRANSLATE_NOOP("wexo4::Summary", "more than one digit")},
        //: A kind of mistake in the summary: the carry was not added.
        {tutor::MistakeKind::ForgotCarry, QT_TRANSLATE_NOOP("wexo4::Summary", "forgot the carry")},
        //: A kind of mistake in the summary: the digit to carry was written
        //: instead of the ones digit.
        {tutor::MistakeKind::WroteCarry, QT_TRANSLATE_NOOP("wexo4::Summary", "wrote the carry")},
        //: A kind of mistake in the summary: two digits added where they are
        //: multiplied.
        {tutor::MistakeKind::AddedNotMultiplied,
         QT_TRANSLATE_NOOP("wexo4::Summary", "added instead of multiplied")},
        //: A kind of mistake in the summary: another digit of the top number
        //: (the multiplicand) was multiplied.
        {tutor::MistakeKind::OtherTopDigit,
         QT_TRANSLATE_NOOP("wexo4::Summary", "other digit of the top number")},
        //: A kind of mistake in the summary: a slip in the times table.
        {tutor::MistakeKind::TimesTable, QT_TRANSLATE_NOOP("wexo4::Summary", "times table")},
        //: A kind of mistake in the summary: multiplied by the digit of the
        //: bottom number (the multiplier) that belongs to another line.
        {tutor::MistakeKind::OtherMultiplierDigit,
         QT_TRANSLATE_NOOP("wexo4::Summary", "other digit of the bottom number")},
        //: A kind of mistake in the summary: the carry added before multiplying.
        {tutor::MistakeKind::CarryBeforeMultiplying,
         QT_TRANSLATE_NOOP("wexo4::Summary", "carry added before multiplying")},
        //: A kind of mistake in the summary: the two digits and the carry added
        //: where the digits are multiplied.
        {tutor::MistakeKind::AddedWithCarry,
         QT_TRANSLATE_NOOP("wexo4::Summary", "added with the carry")},
        //: A kind of mistake in the summary: a line of working added as if it
        //: stood straight under the first, not shifted left.
        {tutor::MistakeKind::SecondLineShift,
         QT_TRANSLATE_NOOP("wexo4::Summary", "line not shifted")},
    }};

// The record's word for a digit that more than one kind explains.
constexpr auto UnclearKey = "unclear";

}  // namespace

QString MistakeKindName(const QString& key) {
    if (key.isEmpty()) {
        //: A kind of mistake in the summary: a wrong digit that fits no kind
        //: the program knows.
        return Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "mistake not identified"));
    }
    if (key == QLatin1String(UnclearKey)) {
        //: A kind of mistake in the summary: a wrong digit that more than one
        //: kind of mistake explains, so that none was named.
        return Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "several possible mistakes"));
    }
    const auto* named = std::find_if(KindNames.begin(), KindNames.end(), [&key](const auto& kind) {
        return key == QLatin1String(tutor::Hints::KeyOf(kind.first));
    });
    if (named != KindNames.end()) {
        return Translated(named->second);
    }
    //: A kind of mistake in the summary: one the record names that this
    //: version of the program does not know, as a newer version may write.
    return Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "kind not known"));
}

QString Counted(const char* text, qint64 count) {
    return QCoreApplication::translate(Context, text, nullptr,
                                       static_cast<int>(std::clamp<qint64>(count, 0, INT_MAX)));
}

QString Duration(qint64 seconds) {
    constexpr qint64 Minute = 60;
    constexpr qint64 Hour = 60 * Minute;
    if (seconds < 0) {
        //: A duration the record cannot tell, as when the clock was set back.
        return Translated(QT_TRANSLATE_NOOP("wexo4::Summary", "unknown"));
    }
    //: A duration's hours, written with the unit's short form, as "1 h".
    const QString hours = Counted(QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n h"), seconds / Hour);
    //: A duration's minutes, written with the unit's short form, as "12 min".
    const QString minutes =
        Counted(QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n min"), seconds % Hour / Minute);
    //: A duration's seconds, written with the unit's short form, as "40 s".
    const QString rest = Counted(QT_TRANSLATE_N_NOOP("wexo4::Summary", "%n s"), seconds % Minute);
    //: A duration of two units, the larger first, as "12 min 40 s" or
    //: "1 h 5 min".
    const char* twoUnits = QT_TRANSLATE_NOOP("wexo4::Summary", "%1 %2");
    if (seconds >= Hour) {
        return Translated(twoUnits).arg(hours, minutes);
    }
    return seconds >= Minute ? Translated(twoUnits).arg(minutes, rest) : rest;
}

}  // namespace wexo4
