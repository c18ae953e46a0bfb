#include "record/MistakeWords.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace wexo4 {

namespace {

// The kinds the tutor names, as a teacher reads them on the report. Each
// says what the learner does, after the learner's name or alone in a list.
constexpr std::array<std::pair<const char*, const char*>, 11> Words{{
    //: A mistake that repeats, on the teacher's report: the learner writes a
    //: whole two-digit result in one box instead of carrying its tens.
    {"whole-number", QT_TRANSLATE_NOOP("wexo4::Report", "writes a two-digit result in one box")},
    //: A mistake on the teacher's report: more than one character in a box.
    {"not-one-digit", QT_TRANSLATE_NOOP("wexo4::Report", "types more than one digit in a box")},
    //: A mistake on the teacher's report: the carry is not added.
    {"forgot-carry", QT_TRANSLATE_NOOP("wexo4::Report", "forgets to add the carry")},
    //: A mistake on the teacher's report: the digit to carry is written in the
    //: box instead of the ones digit.
    {"wrote-carry", QT_TRANSLATE_NOOP("wexo4::Report", "writes the carry instead of the ones")},
    //: A mistake on the teacher's report: two digits added where they are to
    //: be multiplied.
    {"added-not-multiplied", QT_TRANSLATE_NOOP("wexo4::Report", "adds where the line multiplies")},
    //: A mistake on the teacher's report: another digit of the top number
    //: (the multiplicand) multiplied.
    {"other-top-digit",
     QT_TRANSLATE_NOOP("wexo4::Report", "multiplies the wrong digit of the top number")},
    //: A mistake on the teacher's report: a times-table fact recalled wrongly.
    {"times-table", QT_TRANSLATE_NOOP("wexo4::Report", "slips in the times table")},
    //: A mistake on the teacher's report: multiplied by the multiplier's digit
    //: of another line.
    {"other-multiplier-digit",
     QT_TRANSLATE_NOOP("wexo4::Report", "multiplies by the digit of another line")},
    //: A mistake on the teacher's report: the carry added to the digit before
    //: multiplying instead of after.
    {"carry-before-multiplying",
     QT_TRANSLATE_NOOP("wexo4::Report", "adds the carry before multiplying")},
    //: A mistake on the teacher's report: the two digits and the carry all
    //: added, where the line multiplies and then adds the carry.
    {"added-with-carry",
     QT_TRANSLATE_NOOP("wexo4::Report", "adds the digits and the carry instead of multiplying")},
    //: A mistake on the teacher's report: in the sum, a later line of working
    //: added as if it were not moved one column left.
    {"second-line-shift",
     QT_TRANSLATE_NOOP("wexo4::Report", "adds a later line as if it were not moved left")},
}};

}  // namespace

QString MistakeInWords(const QString& key) {
    const auto* found = std::find_if(Words.begin(), Words.end(),
                                     [&key](const auto& word) { return key == word.first; });
    return found == Words.end() ? key : QCoreApplication::translate("wexo4::Report", found->second);
}

}  // namespace wexo4
