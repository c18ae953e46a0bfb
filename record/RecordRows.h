#pragma once

#include <QString>

namespace wexo4 {

// The same learner as a person would tell it: the name in its composed
// Unicode form (NFC), its case folded and its surrounding spaces taken off.
// "ali çelik " and "Ali Çelik" are one learner; so are a name typed with a
// combining accent and one typed with the accented letter. The rows
// themselves are read with RecordReader.
[[nodiscard]] QString LearnerKey(const QString& name);

}  // namespace wexo4
