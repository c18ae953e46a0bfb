#include "record/RecordRows.h"

namespace wexo4 {

QString LearnerKey(const QString& name) {
    // Folding the case may decompose a letter ("İ"), so the form is composed again after it.
    return name.normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C)
        .trimmed();
}

}  // namespace wexo4
